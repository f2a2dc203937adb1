#include "catalogue/gpl6strings.h"

Tgpl6DataStrings::Tgpl6DataStrings(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataStrings::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
}
