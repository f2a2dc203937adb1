#include "catalogue/glas.h"

Tgpl6DataGlas::Tgpl6DataGlas(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataGlas::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
}
