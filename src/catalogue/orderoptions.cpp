#include "catalogue/orderoptions.h"

Tgpl6DataOrderOptions::Tgpl6DataOrderOptions(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataOrderOptions::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
}

Tgpl6DataOrderOptionsRange::Tgpl6DataOrderOptionsRange(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataOrderOptionsRange::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
}

Tgpl6DataOrderOptionsNames::Tgpl6DataOrderOptionsNames(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataOrderOptionsNames::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
}
