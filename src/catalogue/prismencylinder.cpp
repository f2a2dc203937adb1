/*
 * Holds the prism and cylinder group limits with their bonus flags, and gives a prism value the
 * code of the first limit it does not exceed.
 */
#include "catalogue/prismencylinder.h"

Tgpl6DataPrismenCylinder::Tgpl6DataPrismenCylinder(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataPrismenCylinder::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
    fZB = 4;
    fZG1 = 6;
    fZG2 = 8;
    fPG1 = 3;
    fPG2 = 6;
    fPG3 = 10;
    fPG4 = 15;
    fPG5 = 0;
    fPrismaIsBonusfaehig = false;
    fCylinderIsBonusfaehig = false;
}

QString Tgpl6DataPrismenCylinder::GruppenEdvFromPrismenwert(double aPrisma) const
{
    const qint32 limits[] = {fPG1, fPG2, fPG3, fPG4, fPG5};
    // With the defaults 3, 6, 10, 15 and 0, a prism of 4 gives P2, and 20 gives P6 because it
    // exceeds 15 and also 0.
    for (int i = 0; i < 5; ++i)
        if (aPrisma <= limits[i])
            return QStringLiteral("P") + QString::number(i + 1);
    return QStringLiteral("P6");
}
