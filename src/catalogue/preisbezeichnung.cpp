#include "catalogue/preisbezeichnung.h"

Tgpl6DataPreisbezeichnung::Tgpl6DataPreisbezeichnung(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataPreisbezeichnung::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
}
