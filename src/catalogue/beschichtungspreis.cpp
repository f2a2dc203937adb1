#include "catalogue/beschichtungspreis.h"

Tgpl6DataBeschichtungspreis::Tgpl6DataBeschichtungspreis(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataBeschichtungspreis::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
}
