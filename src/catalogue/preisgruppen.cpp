#include "catalogue/preisgruppen.h"

Tgpl6DataPreisgruppen::Tgpl6DataPreisgruppen(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataPreisgruppen::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
}
