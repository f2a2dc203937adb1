#include "catalogue/exportgruppe.h"

Tgpl6DataExportgruppe::Tgpl6DataExportgruppe(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataExportgruppe::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
}
