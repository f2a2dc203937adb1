#pragma once
// The prism and cylinder price group limits.

#include "catalogue/customgpl6object.h"

class Tgpl6DataPrismenCylinder : public TCustomgpl6Object
{
public:
    Tgpl6DataPrismenCylinder(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;

    // The prism surcharge code "P1" ... "P6" for a prism value.
    QString GruppenEdvFromPrismenwert(double aPrisma) const;

    qint32 fPG2 = 0;
    qint32 fZB = 0;
    qint32 fPG1 = 0;
    qint32 fPG3 = 0;
    qint32 fPG5 = 0;
    qint32 fPG4 = 0;
    qint32 fZG1 = 0;
    qint32 fZG2 = 0;
    bool fPrismaIsBonusfaehig = false;
    bool fCylinderIsBonusfaehig = false;
};
