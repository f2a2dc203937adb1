/*
 * A delivery group owns its lens and coating deliverable sets, and passes clearing and code
 * renames on to them.
 */
#include "catalogue/liefergruppe.h"

#include "catalogue/lieferbare.h"

Tgpl6DataLiefergruppe::Tgpl6DataLiefergruppe(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    // Both sets must exist before ClearData runs, since it clears them as well.
    fLieferbareBeschichtungen = std::make_unique<Tgpl6DataLieferbareBeschichtungen>(aRootgpl6Dataobject, this);
    fLieferbareGlaeser = std::make_unique<Tgpl6DataLieferbareGlaeser>(aRootgpl6Dataobject, this);
    ClearData(false);
}

// Defined here, where both set types are complete, as the unique_ptr deleters require.
Tgpl6DataLiefergruppe::~Tgpl6DataLiefergruppe() = default;

void Tgpl6DataLiefergruppe::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
    fBezeichnung.clear();
    FBeschreibung.clear();
    fId = 0;
    fLieferbareBeschichtungen->ClearData(InitData);
    fLieferbareGlaeser->ClearData(InitData);
}

void Tgpl6DataLiefergruppe::ChangeGlasEDVCode(const QString &aAlt, const QString &aNeu)
{
    fLieferbareGlaeser->ChangeGlasEDVCode(aAlt, aNeu);
}

void Tgpl6DataLiefergruppe::ChangeBeschEDVCode(const QString &aAlt, const QString &aNeu)
{
    fLieferbareBeschichtungen->ChangeBeschEDVCode(aAlt, aNeu);
}
