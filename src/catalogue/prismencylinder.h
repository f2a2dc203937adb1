#pragma once
// The prism and cylinder price group limits.

#include "catalogue/customgpl6object.h"

class Tgpl6DataPrismenCylinder : public TCustomgpl6Object
{
public:
    Tgpl6DataPrismenCylinder(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;
};
