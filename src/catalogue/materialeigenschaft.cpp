#include "catalogue/materialeigenschaft.h"

TgplxDataMaterialEigenschaft::TgplxDataMaterialEigenschaft(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void TgplxDataMaterialEigenschaft::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
}
