/*
 * A change-log entry with a description, a user and a date, cleared to empty texts and a zero
 * date.
 */
#include "catalogue/protokoll.h"

Tgpl6DataProtokoll::Tgpl6DataProtokoll(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataProtokoll::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
    FBeschreibung.clear();
    FBenutzer.clear();
    FDatum = 0;
}
