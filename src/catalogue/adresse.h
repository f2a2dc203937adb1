#pragma once
// The maker's addresses and the address validity of rules and ranges.

#include "catalogue/customgpl6object.h"

class Tgpl6DataAdresse : public TCustomgpl6Object
{
public:
    Tgpl6DataAdresse(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;
};

class Tgpl6DataAdressliste : public Tgpl6ObjectList<Tgpl6DataAdresse>
{
public:
    using Tgpl6ObjectList<Tgpl6DataAdresse>::Tgpl6ObjectList;
};

class Tgpl6DataAdressGueltigkeit : public TCustomgpl6Object
{
public:
    Tgpl6DataAdressGueltigkeit(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;
};
