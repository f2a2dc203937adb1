#include "catalogue/farbe.h"

Tgpl6DataFarbe::Tgpl6DataFarbe(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataFarbe::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
}
