#pragma once
// A lens product of the maker and the lens list.

#include "catalogue/customgpl6object.h"

class Tgpl6DataGlas : public TCustomgpl6Object
{
public:
    Tgpl6DataGlas(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;
};

class Tgpl6DataGlasliste : public Tgpl6ObjectList<Tgpl6DataGlas>
{
public:
    using Tgpl6ObjectList<Tgpl6DataGlas>::Tgpl6ObjectList;
};
