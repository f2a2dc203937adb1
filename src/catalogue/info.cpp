#include "catalogue/info.h"

Tgpl6DataInfo::Tgpl6DataInfo(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataInfo::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
}
