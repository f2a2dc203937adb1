/*
 * Declares the catalogue root, which owns one list object per kind of entity, hands out object IDs
 * and chains every live entity through the entities' own fPrevObject and fNextObject fields.
 * Because of this intrusive chain, ObjectList and ObjectCount follow entities without a separate
 * container, and registration and removal cost constant time. Changes are reported by setting the
 * flag through SetDataChanged, which calls OnGpl6Notify when one is set.
 */
#pragma once
// The catalogue root: owns one list per kind of catalogue entity; filled by
// the SF6 import and afterwards only read.

#include "catalogue/customgpl6object.h"
#include "catalogue/gpl6enums.h"

#include <QStringList>
#include <functional>
#include <memory>

class Tgpl6DataAdressliste;
class Tgpl6DataBeschichtungsliste;
class Tgpl6DataBezeichnungsvorgaben;
class Tgpl6DataCodeSubstBeschListe;
class Tgpl6DataCodeSubstFarbeListe;
class Tgpl6DataCodeSubstGlasListe;
class Tgpl6DataExportgruppenliste;
class Tgpl6DataFormelGruppeListe;
class Tgpl6DataFormelHKKB;
class Tgpl6DataFormelHkkbSimple;
class Tgpl6DataGlasliste;
class Tgpl6DataKombinationsListe;
class Tgpl6DataLieferbereichsbezeichnungsliste;
class Tgpl6DataOrderOptionsNames;
class Tgpl6DataPreisbezeichnungsliste;
class Tgpl6DataPrismenCylinder;
class Tgpl6DataProduktgruppenliste;
class Tgpl6DataProtokollliste;
class Tgpl6DataVariableliste;
class Tgpl6DataXFDF;
class Tgpl6CombinationTreeList;
class TgplxDataMaterialEigenschaftliste;
class TgplxWirkungsTemplates;

class Tgpl6Dataobject
{
public:
    // The catalogue is empty after construction.
    Tgpl6Dataobject();
    ~Tgpl6Dataobject();
    // Copying is forbidden: a copy would share the same chained entities and the same owned lists.
    Tgpl6Dataobject(const Tgpl6Dataobject &) = delete;
    Tgpl6Dataobject &operator=(const Tgpl6Dataobject &) = delete;

    // Empties every list; with InitData the lists create their default entries.
    void ClearData(bool InitData);

    // Pre-increments before returning, so the returned ID is always one above the last value
    // stored. For example, after SetLastObjectId(40) the next call returns 41.
    qint32 NextObjectID() { return ++fLastObjectID; }
    qint32 LastObjectId() const { return fLastObjectID; }
    // Sets the counter directly, for instance to continue numbering after imported IDs. Values
    // below IDs already handed out are not checked here.
    void SetLastObjectId(qint32 aValue) { fLastObjectID = aValue; }

    // Every live entity of this root, in creation order.
    QList<TCustomgpl6Object *> ObjectList() const;
    qsizetype ObjectCount() const { return fObjectCount; }
    // Both in constant time: a package creates millions of price entries.
    void RegisterObject(TCustomgpl6Object *aObject)
    {
        // Appends at the tail. For an empty chain, the line below sets fFirstObject, so both ends
        // point to the new entity and the count becomes 1. The entity must not already be in a
        // chain, because its links are overwritten without unlinking it first.
        aObject->fPrevObject = fLastObject;
        aObject->fNextObject = nullptr;
        (fLastObject ? fLastObject->fNextObject : fFirstObject) = aObject;
        fLastObject = aObject;
        ++fObjectCount;
    }
    // Splices the entity out in constant time. For a chain A-B-C, removing B links A to C;
    // removing the only entity sets both fFirstObject and fLastObject to null. The entity must
    // currently be in this root's chain, or the ends and the count go wrong.
    void UnregisterObject(TCustomgpl6Object *aObject)
    {
        (aObject->fPrevObject ? aObject->fPrevObject->fNextObject : fFirstObject) = aObject->fNextObject;
        (aObject->fNextObject ? aObject->fNextObject->fPrevObject : fLastObject) = aObject->fPrevObject;
        // Clearing the entity's own links leaves no stale pointers into the chain.
        aObject->fPrevObject = aObject->fNextObject = nullptr;
        --fObjectCount;
    }
    // Price entries under evaluation, so that a formula referring back to itself stops.
    QList<const TCustomgpl6Object *> &RekursionsListe() { return fRekursionsListe; }

    bool DataChanged() const { return fDataChanged; }
    void SetDataChanged(bool aValue);
    // Called by SetDataChanged with nftDatachanged; when it is empty, no notification is sent.
    std::function<void(Tgpl6Dataobject *, Tgpl6NotifyType)> OnGpl6Notify;
    std::function<void(Tgpl6Dataobject *, const QString &)> OnGpl6Infostring;

    // Each accessor dereferences its list without a null check; the constructor creates all of
    // them, so they stay valid until the destructor resets them. Even through a const root, these
    // accessors hand out modifiable lists.
    Tgpl6DataProtokollliste &ProtokollListe() const { return *fProtokollListe; }
    Tgpl6DataAdressliste &Adressliste() const { return *fAdressliste; }
    Tgpl6DataPreisbezeichnungsliste &Preisbezeichnungsliste() const { return *fPreisbezeichnungsliste; }
    Tgpl6DataGlasliste &Glasliste() const { return *fGlasliste; }
    Tgpl6DataBeschichtungsliste &Beschichtungsliste() const { return *fBeschichtungsliste; }
    Tgpl6DataKombinationsListe &KombinationsListe() const { return *fKombinationsListe; }
    Tgpl6DataVariableliste &Variableliste() const { return *fVariableliste; }
    Tgpl6DataPrismenCylinder &PrismenCylinder() const { return *fPrismenCylinder; }
    // Unlike the lists, the notes are held by value and cleared directly by ClearData.
    QStringList &Notizen() { return fNotizen; }
    QStringList &PricelistChanges() { return fPricelistChanges; }
    const QStringList &PricelistChanges() const { return fPricelistChanges; }
    Tgpl6DataLieferbereichsbezeichnungsliste &LieferbereichsListe() const { return *fLieferbereichsListe; }
    Tgpl6DataFormelGruppeListe &FormelListe() const { return *fFormelListe; }
    Tgpl6DataFormelHKKB &FormelHKKB() const { return *fFormelHKKB; }
    Tgpl6DataBezeichnungsvorgaben &Bezeichnungsvorgaben() const { return *fBezeichnungsvorgaben; }
    Tgpl6DataProduktgruppenliste &ProduktgruppenListe() const { return *fProduktgruppenListe; }
    Tgpl6DataExportgruppenliste &ExportgruppenListe() const { return *fExportgruppenListe; }
    Tgpl6DataCodeSubstGlasListe &CodeSubstGlasList() const { return *fCodeSubstGlasList; }
    Tgpl6DataCodeSubstBeschListe &CodeSubstBeschList() const { return *fCodeSubstBeschList; }
    Tgpl6DataCodeSubstFarbeListe &CodeSubstFarbeList() const { return *fCodeSubstFarbeList; }
    Tgpl6DataOrderOptionsNames &OrderOptionsNames() const { return *fOrderOptionsNames; }
    Tgpl6CombinationTreeList &CombinationNodeContainerTemplates() const { return *fCombinationNodeContainerTemplates; }
    Tgpl6CombinationTreeList &CombinationTreeList() const { return *fCombinationTreeList; }
    Tgpl6DataFormelHkkbSimple &FormelHkkbSimple() const { return *fFormelHkkbSimple; }
    Tgpl6DataXFDF &XFDF() const { return *fXFDF; }
    TgplxWirkungsTemplates &WirkungsTemplates() const { return *fWirkungsTemplates; }
    TgplxDataMaterialEigenschaftliste &MaterialEigenschaftliste() const { return *fMaterialEigenschaftliste; }

private:
    // Starts at 0, so a new root's first ID is 1, while ClearData sets it to 1.
    qint32 fLastObjectID = 0;
    // Every live entity, chained through the entities themselves.
    TCustomgpl6Object *fFirstObject = nullptr;
    // Tail of the chain, so RegisterObject can append without walking the chain.
    TCustomgpl6Object *fLastObject = nullptr;
    qsizetype fObjectCount = 0;
    QList<const TCustomgpl6Object *> fRekursionsListe;
    // Declared in the same order as the constructor creates them, and the destructor resets them
    // in the reverse of that order.
    std::unique_ptr<Tgpl6DataBezeichnungsvorgaben> fBezeichnungsvorgaben;
    std::unique_ptr<Tgpl6DataProduktgruppenliste> fProduktgruppenListe;
    std::unique_ptr<Tgpl6DataExportgruppenliste> fExportgruppenListe;
    std::unique_ptr<Tgpl6DataAdressliste> fAdressliste;
    std::unique_ptr<Tgpl6DataPreisbezeichnungsliste> fPreisbezeichnungsliste;
    std::unique_ptr<Tgpl6DataGlasliste> fGlasliste;
    std::unique_ptr<Tgpl6DataBeschichtungsliste> fBeschichtungsliste;
    std::unique_ptr<Tgpl6DataKombinationsListe> fKombinationsListe;
    std::unique_ptr<Tgpl6DataVariableliste> fVariableliste;
    std::unique_ptr<Tgpl6DataPrismenCylinder> fPrismenCylinder;
    std::unique_ptr<Tgpl6DataLieferbereichsbezeichnungsliste> fLieferbereichsListe;
    std::unique_ptr<Tgpl6DataFormelGruppeListe> fFormelListe;
    std::unique_ptr<Tgpl6DataFormelHKKB> fFormelHKKB;
    std::unique_ptr<Tgpl6DataProtokollliste> fProtokollListe;
    std::unique_ptr<Tgpl6DataCodeSubstGlasListe> fCodeSubstGlasList;
    std::unique_ptr<Tgpl6DataCodeSubstBeschListe> fCodeSubstBeschList;
    std::unique_ptr<Tgpl6DataCodeSubstFarbeListe> fCodeSubstFarbeList;
    std::unique_ptr<Tgpl6DataOrderOptionsNames> fOrderOptionsNames;
    std::unique_ptr<Tgpl6CombinationTreeList> fCombinationNodeContainerTemplates;
    std::unique_ptr<Tgpl6CombinationTreeList> fCombinationTreeList;
    QStringList fNotizen;
    QStringList fPricelistChanges;
    std::unique_ptr<Tgpl6DataFormelHkkbSimple> fFormelHkkbSimple;
    std::unique_ptr<Tgpl6DataXFDF> fXFDF;
    std::unique_ptr<TgplxWirkungsTemplates> fWirkungsTemplates;
    std::unique_ptr<TgplxDataMaterialEigenschaftliste> fMaterialEigenschaftliste;
    // Changed only through SetDataChanged; ClearData leaves it alone.
    bool fDataChanged = false;
};
