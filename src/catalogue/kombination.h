#pragma once
// A lens/coating/colour combination rule and the sorted rule list.

#include "catalogue/customgpl6object.h"

class Tgpl6DataKombination : public TCustomgpl6Object
{
public:
    Tgpl6DataKombination(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;
};

class Tgpl6DataKombinationsListe : public Tgpl6ObjectList<Tgpl6DataKombination>
{
public:
    using Tgpl6ObjectList<Tgpl6DataKombination>::Tgpl6ObjectList;
};
