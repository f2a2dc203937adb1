#include "catalogue/kombination.h"

Tgpl6DataKombination::Tgpl6DataKombination(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataKombination::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
}
