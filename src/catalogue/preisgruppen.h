#pragma once
// The sphere and cylinder price groups a lens's price table uses.

#include "catalogue/customgpl6object.h"

class Tgpl6DataPreisgruppen : public TCustomgpl6Object
{
public:
    Tgpl6DataPreisgruppen(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;
};
