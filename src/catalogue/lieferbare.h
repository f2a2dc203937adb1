#pragma once
// Sets of deliverable lenses, coatings and export groups.

#include "catalogue/customgpl6object.h"

class Tgpl6DataLieferbareBeschichtungen : public TCustomgpl6Object
{
public:
    Tgpl6DataLieferbareBeschichtungen(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;
};

class Tgpl6DataLieferbareGlaeser : public TCustomgpl6Object
{
public:
    Tgpl6DataLieferbareGlaeser(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;
};

class Tgpl6DataLieferbareExportgruppen : public TCustomgpl6Object
{
public:
    Tgpl6DataLieferbareExportgruppen(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;
};
