#pragma once
// Material properties shared by lenses of equal material data.

#include "catalogue/customgpl6object.h"
#include "catalogue/gpl6enums.h"

class TgplxDataMaterialEigenschaft : public TCustomgpl6Object
{
public:
    TgplxDataMaterialEigenschaft(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;

    Tgpl6Material fMaterial = emSilikat;
    double fopticalIndex = 0;
    double fabbe = 0;
    QString fBezeichnung;
    qint32 fId = 0;
    double fspecificWeight = 0;
};

class TgplxDataMaterialEigenschaftliste : public Tgpl6ObjectList<TgplxDataMaterialEigenschaft>
{
public:
    using Tgpl6ObjectList<TgplxDataMaterialEigenschaft>::Tgpl6ObjectList;

    TgplxDataMaterialEigenschaft *MaterialEigenschaftById(qint32 aId) const;
    // The first property with the material and, within a relative tolerance of
    // 1e-12, the same index, Abbe number and density; null when none.
    TgplxDataMaterialEigenschaft *FindMaterialEigenschaft(Tgpl6Material aMaterial, double aIndex, double aAbbe,
                                                          double aDichte) const;
    // A new property named after its values, with the next id.
    TgplxDataMaterialEigenschaft *AddMaterialEigenschaft(Tgpl6Material aMaterial, double aIndex, double aAbbe,
                                                         double aDichte);
};
