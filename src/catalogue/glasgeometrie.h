#pragma once
// Geometry entries of a lens, stored as delivered.

#include "catalogue/customgpl6object.h"

class Tgpl6DataGlasGeometrie : public TCustomgpl6Object
{
public:
    Tgpl6DataGlasGeometrie(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;
};

class Tgpl6DataGlasGeometrieListe : public Tgpl6ObjectList<Tgpl6DataGlasGeometrie>
{
public:
    using Tgpl6ObjectList<Tgpl6DataGlasGeometrie>::Tgpl6ObjectList;
};
