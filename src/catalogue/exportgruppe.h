#pragma once
// Export groups; the import creates none.

#include "catalogue/customgpl6object.h"

class Tgpl6DataExportgruppe : public TCustomgpl6Object
{
public:
    Tgpl6DataExportgruppe(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;
};

class Tgpl6DataExportgruppenliste : public Tgpl6ObjectList<Tgpl6DataExportgruppe>
{
public:
    using Tgpl6ObjectList<Tgpl6DataExportgruppe>::Tgpl6ObjectList;
};
