#include "catalogue/glasbasiskurve.h"

Tgpl6DataGlasBasiskurve::Tgpl6DataGlasBasiskurve(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataGlasBasiskurve::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
}
