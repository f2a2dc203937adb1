/*
 * Stores material property entries, each a material with optical index, Abbe number and density,
 * and finds or adds them by value. FindMaterialEigenschaft compares the numbers within a small
 * tolerance. AddMaterialEigenschaft gives each new entry a unique name built from its values, plus
 * the next id.
 */
#include "catalogue/materialeigenschaft.h"

#include "base/languages.h"
#include "base/valuetext.h"
#include "catalogue/glas.h"

#include <algorithm>
#include <cmath>

namespace {
// The tolerance is relative above magnitude 1 and an absolute 1e-12 below it. Example: 1.5 and
// 1.5+1e-13 match since 1e-13 <= 1.5e-12, and 0 and 1e-13 match against 1e-12. NaN matches
// nothing.
bool SameValue(double a, double b)
{
    const double scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) <= 1e-12 * std::max(scale, 1.0);
}
} // namespace

TgplxDataMaterialEigenschaft::TgplxDataMaterialEigenschaft(Tgpl6Dataobject *aRootgpl6Dataobject,
                                                           TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void TgplxDataMaterialEigenschaft::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
    fMaterial = emSilikat;
    fopticalIndex = 0;
    fabbe = 0;
    fBezeichnung.clear();
    fId = 0;
    fspecificWeight = 0;
}

TgplxDataMaterialEigenschaft *TgplxDataMaterialEigenschaftliste::MaterialEigenschaftById(qint32 aId) const
{
    for (TgplxDataMaterialEigenschaft *eigenschaft : *this)
        if (eigenschaft->fId == aId)
            return eigenschaft;
    return nullptr;
}

TgplxDataMaterialEigenschaft *TgplxDataMaterialEigenschaftliste::FindMaterialEigenschaft(Tgpl6Material aMaterial,
                                                                                         double aIndex, double aAbbe,
                                                                                         double aDichte) const
{
    for (TgplxDataMaterialEigenschaft *eigenschaft : *this)
        if (eigenschaft->fMaterial == aMaterial && SameValue(eigenschaft->fopticalIndex, aIndex)
            && SameValue(eigenschaft->fabbe, aAbbe) && SameValue(eigenschaft->fspecificWeight, aDichte))
            return eigenschaft;
    return nullptr;
}

TgplxDataMaterialEigenschaft *TgplxDataMaterialEigenschaftliste::AddMaterialEigenschaft(Tgpl6Material aMaterial,
                                                                                        double aIndex, double aAbbe,
                                                                                        double aDichte)
{
    // Add does not look for an equal entry first, so values already present get a second entry,
    // told apart by the numbered suffix below.
    const QString basis = MaterialText(aMaterial) + QStringLiteral(" I:") + FormatGeneral(aIndex)
                          + QStringLiteral(" A:") + FormatGeneral(aAbbe) + QStringLiteral(" G:")
                          + FormatGeneral(aDichte);
    auto nameUsed = [this](const QString &aName) {
        for (const TgplxDataMaterialEigenschaft *eigenschaft : *this)
            if (eigenschaft->fBezeichnung == aName)
                return true;
        return false;
    };
    QString name = basis;
    // The first free name wins: with "X" and "X (1)" taken, the new name is "X (2)". Names are
    // compared with case.
    for (int n = 1; nameUsed(name); ++n)
        name = basis + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')');
    // Ids go one above the largest, so the first entry gets 1 and gaps are not reused.
    qint32 maxId = 0;
    for (const TgplxDataMaterialEigenschaft *eigenschaft : *this)
        maxId = std::max(maxId, eigenschaft->fId);

    TgplxDataMaterialEigenschaft *eigenschaft = NewItem();
    eigenschaft->fMaterial = aMaterial;
    eigenschaft->fopticalIndex = aIndex;
    eigenschaft->fabbe = aAbbe;
    eigenschaft->fspecificWeight = aDichte;
    eigenschaft->fBezeichnung = name;
    eigenschaft->fId = maxId + 1;
    return eigenschaft;
}
