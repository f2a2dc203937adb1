#include "catalogue/adresse.h"

Tgpl6DataAdresse::Tgpl6DataAdresse(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataAdresse::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
}

Tgpl6DataAdressGueltigkeit::Tgpl6DataAdressGueltigkeit(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataAdressGueltigkeit::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
}
