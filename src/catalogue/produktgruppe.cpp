#include "catalogue/produktgruppe.h"

Tgpl6DataProduktgruppe::Tgpl6DataProduktgruppe(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataProduktgruppe::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
}
