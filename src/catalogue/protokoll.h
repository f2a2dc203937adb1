#pragma once
// The catalogue's change log; only editing operations, which this program does
// not offer, write to it.

#include "catalogue/customgpl6object.h"

class Tgpl6DataProtokoll : public TCustomgpl6Object
{
public:
    Tgpl6DataProtokoll(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;

    QString FBeschreibung;
    QString FBenutzer;
    TDateTime FDatum = 0;
};

class Tgpl6DataProtokollliste : public Tgpl6ObjectList<Tgpl6DataProtokoll>
{
public:
    using Tgpl6ObjectList<Tgpl6DataProtokoll>::Tgpl6ObjectList;
};
