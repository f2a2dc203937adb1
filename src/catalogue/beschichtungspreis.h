#pragma once
// A coating price cell and a coating's price list.

#include "catalogue/customgpl6object.h"

class Tgpl6DataBeschichtungspreis : public TCustomgpl6Object
{
public:
    Tgpl6DataBeschichtungspreis(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;
};

class Tgpl6DataBeschichtungspreisListe : public Tgpl6ObjectList<Tgpl6DataBeschichtungspreis>
{
public:
    using Tgpl6ObjectList<Tgpl6DataBeschichtungspreis>::Tgpl6ObjectList;
};
