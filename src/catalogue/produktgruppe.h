#pragma once
// Product groups and their deliverable lens and coating sets.

#include "catalogue/customgpl6object.h"

class Tgpl6DataProduktgruppe : public TCustomgpl6Object
{
public:
    Tgpl6DataProduktgruppe(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;
};

class Tgpl6DataProduktgruppenliste : public Tgpl6ObjectList<Tgpl6DataProduktgruppe>
{
public:
    using Tgpl6ObjectList<Tgpl6DataProduktgruppe>::Tgpl6ObjectList;
};
