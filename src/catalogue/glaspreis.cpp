#include "catalogue/glaspreis.h"

Tgpl6DataGlasPreis::Tgpl6DataGlasPreis(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataGlasPreis::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
}
