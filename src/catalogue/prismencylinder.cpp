#include "catalogue/prismencylinder.h"

Tgpl6DataPrismenCylinder::Tgpl6DataPrismenCylinder(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataPrismenCylinder::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
}
