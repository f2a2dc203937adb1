#include "catalogue/glasgeometrie.h"

Tgpl6DataGlasGeometrie::Tgpl6DataGlasGeometrie(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataGlasGeometrie::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
}
