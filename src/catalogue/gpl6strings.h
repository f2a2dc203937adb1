#pragma once
// A list of code texts owned by an entity (e.g. special-price lens codes).

#include "catalogue/customgpl6object.h"

class Tgpl6DataStrings : public TCustomgpl6Object
{
public:
    Tgpl6DataStrings(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;
};
