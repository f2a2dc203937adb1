#pragma once
// Base-curve ranges of a lens, stored as delivered.

#include "catalogue/customgpl6object.h"

class Tgpl6DataGlasBasiskurve : public TCustomgpl6Object
{
public:
    Tgpl6DataGlasBasiskurve(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;
};

class Tgpl6DataGlasBasiskurvenListe : public Tgpl6ObjectList<Tgpl6DataGlasBasiskurve>
{
public:
    using Tgpl6ObjectList<Tgpl6DataGlasBasiskurve>::Tgpl6ObjectList;
};
