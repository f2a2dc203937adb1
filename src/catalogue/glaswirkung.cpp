#include "catalogue/glaswirkung.h"

Tgpl6DataGlasWirkung::Tgpl6DataGlasWirkung(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataGlasWirkung::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
}
