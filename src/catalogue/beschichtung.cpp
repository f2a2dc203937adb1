#include "catalogue/beschichtung.h"

Tgpl6DataBeschichtung::Tgpl6DataBeschichtung(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataBeschichtung::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
}
