/*
 * Builds an export group with its own lists of deliverable coatings and lenses, and lets the group
 * list pass a renamed lens or coating code on to each group's matching list.
 */
#include "catalogue/exportgruppe.h"

#include "catalogue/lieferbare.h"

Tgpl6DataExportgruppe::Tgpl6DataExportgruppe(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    fLieferbareBeschichtungen = std::make_unique<Tgpl6DataLieferbareBeschichtungen>(aRootgpl6Dataobject, this);
    fLieferbareGlaeser = std::make_unique<Tgpl6DataLieferbareGlaeser>(aRootgpl6Dataobject, this);
    // Runs only after both lists exist, because ClearData also clears them.
    ClearData(false);
}

Tgpl6DataExportgruppe::~Tgpl6DataExportgruppe() = default;

void Tgpl6DataExportgruppe::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
    fBezeichnung.clear();
    FBeschreibung.clear();
    fId = 0;
    fLieferbareBeschichtungen->ClearData(InitData);
    fLieferbareGlaeser->ClearData(InitData);
}

void Tgpl6DataExportgruppenliste::ChangeGlasEDVCode(const QString &aAlt, const QString &aNeu)
{
    // Visits every group in list order; the rename itself happens inside each group's list of
    // deliverable lenses, or of deliverable coatings in the loop below.
    for (Tgpl6DataExportgruppe *gruppe : *this)
        gruppe->LieferbareGlaeser().ChangeGlasEDVCode(aAlt, aNeu);
}

void Tgpl6DataExportgruppenliste::ChangeBeschEDVCode(const QString &aAlt, const QString &aNeu)
{
    for (Tgpl6DataExportgruppe *gruppe : *this)
        gruppe->LieferbareBeschichtungen().ChangeBeschEDVCode(aAlt, aNeu);
}
