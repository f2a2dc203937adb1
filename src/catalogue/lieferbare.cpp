#include "catalogue/lieferbare.h"

Tgpl6DataLieferbareBeschichtungen::Tgpl6DataLieferbareBeschichtungen(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataLieferbareBeschichtungen::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
}

Tgpl6DataLieferbareGlaeser::Tgpl6DataLieferbareGlaeser(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataLieferbareGlaeser::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
}

Tgpl6DataLieferbareExportgruppen::Tgpl6DataLieferbareExportgruppen(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataLieferbareExportgruppen::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
}
