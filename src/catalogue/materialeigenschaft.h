#pragma once
// Material properties shared by lenses of equal material data.

#include "catalogue/customgpl6object.h"

class TgplxDataMaterialEigenschaft : public TCustomgpl6Object
{
public:
    TgplxDataMaterialEigenschaft(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;
};

class TgplxDataMaterialEigenschaftliste : public Tgpl6ObjectList<TgplxDataMaterialEigenschaft>
{
public:
    using Tgpl6ObjectList<TgplxDataMaterialEigenschaft>::Tgpl6ObjectList;
};
