#pragma once
// Information texts of a lens or coating, per designation number and field type.

#include "catalogue/customgpl6object.h"

class Tgpl6DataInfo : public TCustomgpl6Object
{
public:
    Tgpl6DataInfo(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;
};
