#pragma once
// A colour of a tint and a tint's colour list.

#include "catalogue/customgpl6object.h"

class Tgpl6DataFarbe : public TCustomgpl6Object
{
public:
    Tgpl6DataFarbe(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;
};

class Tgpl6DataFarbListe : public Tgpl6ObjectList<Tgpl6DataFarbe>
{
public:
    using Tgpl6ObjectList<Tgpl6DataFarbe>::Tgpl6ObjectList;
};
