#pragma once
// The designations of the five price columns.

#include "catalogue/customgpl6object.h"

class Tgpl6DataPreisbezeichnung : public TCustomgpl6Object
{
public:
    Tgpl6DataPreisbezeichnung(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;
};

class Tgpl6DataPreisbezeichnungsliste : public Tgpl6ObjectList<Tgpl6DataPreisbezeichnung>
{
public:
    using Tgpl6ObjectList<Tgpl6DataPreisbezeichnung>::Tgpl6ObjectList;
};
