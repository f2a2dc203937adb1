#pragma once
// A coating, tint or option entry and the coating list.

#include "catalogue/customgpl6object.h"

class Tgpl6DataBeschichtung : public TCustomgpl6Object
{
public:
    Tgpl6DataBeschichtung(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;
};

class Tgpl6DataBeschichtungsliste : public Tgpl6ObjectList<Tgpl6DataBeschichtung>
{
public:
    using Tgpl6ObjectList<Tgpl6DataBeschichtung>::Tgpl6ObjectList;
};
