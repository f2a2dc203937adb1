#pragma once
// A lens price cell and a lens's price list.

#include "catalogue/customgpl6object.h"

class Tgpl6DataGlasPreis : public TCustomgpl6Object
{
public:
    Tgpl6DataGlasPreis(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;
};

class Tgpl6DataGlasPreisListe : public Tgpl6ObjectList<Tgpl6DataGlasPreis>
{
public:
    using Tgpl6ObjectList<Tgpl6DataGlasPreis>::Tgpl6ObjectList;
};
