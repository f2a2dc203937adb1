#pragma once
// Order field requirements, value ranges and the maker's field names.

#include "catalogue/customgpl6object.h"

class Tgpl6DataOrderOptions : public TCustomgpl6Object
{
public:
    Tgpl6DataOrderOptions(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;
};

class Tgpl6DataOrderOptionsRange : public TCustomgpl6Object
{
public:
    Tgpl6DataOrderOptionsRange(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;
};

class Tgpl6DataOrderOptionsNames : public TCustomgpl6Object
{
public:
    Tgpl6DataOrderOptionsNames(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;
};
