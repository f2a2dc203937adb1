/*
 * Builds, clears and tears down the catalogue root's owned lists, and serves the root's entity
 * chain and change flag. The constructor creates every list, and the destructor frees them in
 * exactly the reverse order. ClearData empties all lists and restarts ID numbering without
 * touching the change flag or notifying anyone. ObjectList and SetDataChanged read and report the
 * state kept in the header's inline members.
 */
#include "catalogue/gpl6dataobject.h"

#include "catalogue/adresse.h"
#include "catalogue/beschichtung.h"
#include "catalogue/bezeichnungsvorgaben.h"
#include "catalogue/codesubst.h"
#include "catalogue/combinationtree.h"
#include "catalogue/exportgruppe.h"
#include "catalogue/formel.h"
#include "catalogue/glas.h"
#include "catalogue/kombination.h"
#include "catalogue/lieferbereichsbezeichnung.h"
#include "catalogue/materialeigenschaft.h"
#include "catalogue/orderoptions.h"
#include "catalogue/preisbezeichnung.h"
#include "catalogue/prismencylinder.h"
#include "catalogue/produktgruppe.h"
#include "catalogue/protokoll.h"
#include "catalogue/xfdf.h"

// Every list gets this root and no parent. Because all of them exist from here on, the header's
// accessors can dereference them without checks for the root's whole life.
Tgpl6Dataobject::Tgpl6Dataobject()
{
    fBezeichnungsvorgaben = std::make_unique<Tgpl6DataBezeichnungsvorgaben>(this, nullptr);
    fProduktgruppenListe = std::make_unique<Tgpl6DataProduktgruppenliste>(this, nullptr);
    fExportgruppenListe = std::make_unique<Tgpl6DataExportgruppenliste>(this, nullptr);
    fAdressliste = std::make_unique<Tgpl6DataAdressliste>(this, nullptr);
    fPreisbezeichnungsliste = std::make_unique<Tgpl6DataPreisbezeichnungsliste>(this, nullptr);
    fGlasliste = std::make_unique<Tgpl6DataGlasliste>(this, nullptr);
    fBeschichtungsliste = std::make_unique<Tgpl6DataBeschichtungsliste>(this, nullptr);
    fKombinationsListe = std::make_unique<Tgpl6DataKombinationsListe>(this, nullptr);
    fVariableliste = std::make_unique<Tgpl6DataVariableliste>(this, nullptr);
    fPrismenCylinder = std::make_unique<Tgpl6DataPrismenCylinder>(this, nullptr);
    fLieferbereichsListe = std::make_unique<Tgpl6DataLieferbereichsbezeichnungsliste>(this, nullptr);
    fFormelListe = std::make_unique<Tgpl6DataFormelGruppeListe>(this, nullptr);
    fFormelHKKB = std::make_unique<Tgpl6DataFormelHKKB>(this, nullptr);
    fProtokollListe = std::make_unique<Tgpl6DataProtokollliste>(this, nullptr);
    fCodeSubstGlasList = std::make_unique<Tgpl6DataCodeSubstGlasListe>(this, nullptr);
    fCodeSubstBeschList = std::make_unique<Tgpl6DataCodeSubstBeschListe>(this, nullptr);
    fCodeSubstFarbeList = std::make_unique<Tgpl6DataCodeSubstFarbeListe>(this, nullptr);
    fOrderOptionsNames = std::make_unique<Tgpl6DataOrderOptionsNames>(this, nullptr);
    fCombinationNodeContainerTemplates = std::make_unique<Tgpl6CombinationTreeList>(this, nullptr);
    fCombinationTreeList = std::make_unique<Tgpl6CombinationTreeList>(this, nullptr);
    fFormelHkkbSimple = std::make_unique<Tgpl6DataFormelHkkbSimple>(this, nullptr);
    fXFDF = std::make_unique<Tgpl6DataXFDF>(this, nullptr);
    fWirkungsTemplates = std::make_unique<TgplxWirkungsTemplates>(this, nullptr);
    fMaterialEigenschaftliste = std::make_unique<TgplxDataMaterialEigenschaftliste>(this, nullptr);
}

// Frees the lists in the exact reverse of the constructor's order, so the list created last goes
// first. Each list's entities leave the chain through UnregisterObject during their own reset, and
// fObjectCount falls with them.
Tgpl6Dataobject::~Tgpl6Dataobject()
{
    // Entities unregister themselves when freed; the members go first, so the
    // registry still exists while they do.
    fMaterialEigenschaftliste.reset();
    fWirkungsTemplates.reset();
    fXFDF.reset();
    fFormelHkkbSimple.reset();
    fCombinationTreeList.reset();
    fCombinationNodeContainerTemplates.reset();
    fOrderOptionsNames.reset();
    fCodeSubstFarbeList.reset();
    fCodeSubstBeschList.reset();
    fCodeSubstGlasList.reset();
    fProtokollListe.reset();
    fFormelHKKB.reset();
    fFormelListe.reset();
    fLieferbereichsListe.reset();
    fPrismenCylinder.reset();
    fVariableliste.reset();
    fKombinationsListe.reset();
    fBeschichtungsliste.reset();
    fGlasliste.reset();
    fPreisbezeichnungsliste.reset();
    fAdressliste.reset();
    fExportgruppenListe.reset();
    fProduktgruppenListe.reset();
    fBezeichnungsvorgaben.reset();
}

// Clears the lists in its own order, not the construction order. It neither calls SetDataChanged
// nor notifies, so fDataChanged keeps whatever value it had before.
void Tgpl6Dataobject::ClearData(bool InitData)
{
    // Reset to 1, so the next NextObjectID returns 2. A freshly built root starts at 0 and hands
    // out 1 first.
    fLastObjectID = 1;
    fAdressliste->ClearData(InitData);
    fPreisbezeichnungsliste->ClearData(InitData);
    fGlasliste->ClearData(InitData);
    fBeschichtungsliste->ClearData(InitData);
    fKombinationsListe->ClearData(InitData);
    fVariableliste->ClearData(InitData);
    fPrismenCylinder->ClearData(InitData);
    fLieferbereichsListe->ClearData(InitData);
    fFormelListe->ClearData(InitData);
    fFormelHKKB->ClearData(InitData);
    fProtokollListe->ClearData(InitData);
    fBezeichnungsvorgaben->ClearData(InitData);
    fProduktgruppenListe->ClearData(InitData);
    fExportgruppenListe->ClearData(InitData);
    fCodeSubstGlasList->ClearData(InitData);
    fCodeSubstBeschList->ClearData(InitData);
    fCodeSubstFarbeList->ClearData(InitData);
    fOrderOptionsNames->ClearData(InitData);
    fCombinationNodeContainerTemplates->ClearData(InitData);
    fCombinationTreeList->ClearData(InitData);
    fFormelHkkbSimple->ClearData(InitData);
    fXFDF->ClearData(InitData);
    // The notes and price-list change texts are plain string lists, so they are emptied directly
    // rather than through a ClearData call.
    fNotizen.clear();
    fPricelistChanges.clear();
    fWirkungsTemplates->ClearData(InitData);
    fMaterialEigenschaftliste->ClearData(InitData);
}

// Walks the chain from fFirstObject along fNextObject. RegisterObject and UnregisterObject keep
// fObjectCount equal to the chain length, so reserve needs no regrowth. The result is a snapshot:
// entities registered or freed later do not change it.
QList<TCustomgpl6Object *> Tgpl6Dataobject::ObjectList() const
{
    QList<TCustomgpl6Object *> list;
    list.reserve(fObjectCount);
    for (TCustomgpl6Object *object = fFirstObject; object; object = object->fNextObject)
        list.append(object);
    return list;
}

// Notifies on every call, even when the value is unchanged and also when it is set to false. With
// no callback set, only the flag changes.
void Tgpl6Dataobject::SetDataChanged(bool aValue)
{
    fDataChanged = aValue;
    if (OnGpl6Notify)
        OnGpl6Notify(this, nftDatachanged);
}
