#pragma once
// A power range (delivery range) of a lens and the lens's range list.

#include "catalogue/customgpl6object.h"

class Tgpl6DataGlasWirkung : public TCustomgpl6Object
{
public:
    Tgpl6DataGlasWirkung(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;
};

class Tgpl6DataGlasWirkungsListe : public Tgpl6ObjectList<Tgpl6DataGlasWirkung>
{
public:
    using Tgpl6ObjectList<Tgpl6DataGlasWirkung>::Tgpl6ObjectList;
};
