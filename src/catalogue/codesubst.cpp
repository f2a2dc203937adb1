#include "catalogue/codesubst.h"

Tgpl6DataCodeSubstGlas::Tgpl6DataCodeSubstGlas(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataCodeSubstGlas::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
}

Tgpl6DataCodeSubstBesch::Tgpl6DataCodeSubstBesch(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataCodeSubstBesch::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
}

Tgpl6DataCodeSubstFarbe::Tgpl6DataCodeSubstFarbe(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataCodeSubstFarbe::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
}
