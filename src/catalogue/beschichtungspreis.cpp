/*
 * Keeps the price cells of one coating and finds the cell for a lens. A cell is either a special
 * price for one lens code and price column, or a general price for a combination of
 * spherical/toric, single/multifocal, material and price column. The list keeps one hash index for
 * each kind, and GetBeschichtungspreis looks up and creates cells only through these indexes.
 * Deletions rebuild both indexes. A cell's price comes from its source: a local price set through
 * SetPreis, otherwise whatever the price-source helpers evaluate.
 */
#include "catalogue/beschichtungspreis.h"

#include "catalogue/beschichtung.h"
#include "catalogue/edvcode.h"
#include "catalogue/formel.h"
#include "catalogue/glas.h"
#include "catalogue/glaswirkung.h"
#include "catalogue/gpl6strings.h"
#include "catalogue/gpl6dataobject.h"
#include "catalogue/preisbezeichnung.h"
#include "catalogue/preisquelle.h"

Tgpl6DataBeschichtungspreis::Tgpl6DataBeschichtungspreis(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    // The local formula does not exist yet at this point, so ClearData only resets the plain
    // fields.
    ClearData(false);
}

Tgpl6DataBeschichtungspreis::~Tgpl6DataBeschichtungspreis() = default;

void Tgpl6DataBeschichtungspreis::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
    fSonderPreisGlasEDV.clear();
    fSphaerischTorisch = bstEgal;
    fMaterial = emegal;
    fMehrstaerken = bemEgal;
    fPreisBezeichnungsID = 0;
    if (fLokaleFormel)
        fLokaleFormel->ClearData(InitData);
    FPreisquelle = pqtGlobaleFormel;
    fPreis = 0;
    fGlasBonusfaehig = true;
}

Tgpl6DataFormelLokalBeschichtung &Tgpl6DataBeschichtungspreis::LokaleFormel() const
{
    // The formula is created on first use, even through a const cell, and has this cell as its
    // parent.
    if (!fLokaleFormel)
        fLokaleFormel = std::make_unique<Tgpl6DataFormelLokalBeschichtung>(
            Rootgpl6Dataobject(), const_cast<Tgpl6DataBeschichtungspreis *>(this));
    return *fLokaleFormel;
}

Tgpl6BeschichtungEinMehr Tgpl6DataBeschichtungspreis::GetMehrstaerken() const
{
    // A special-price cell belongs to one lens, so the single/multifocal distinction does not
    // apply to it.
    return fSonderPreisGlasEDV.isEmpty() ? fMehrstaerken : bemEgal;
}

Tgpl6Material Tgpl6DataBeschichtungspreis::GetMaterial() const
{
    // A special-price cell takes the material of its lens when the lens code is found; otherwise
    // it uses the stored material.
    if (fSonderPreisGlasEDV.isEmpty() || !Rootgpl6Dataobject())
        return fMaterial;
    const Tgpl6DataGlas *glas = Rootgpl6Dataobject()->Glasliste().GlasObjectByEdvCode(fSonderPreisGlasEDV, 1);
    return glas ? glas->fSf6Material : fMaterial;
}

void Tgpl6DataBeschichtungspreis::SetPreis(double aValue)
{
    fPreis = aValue;
    // Setting a value switches the source to the local price, so the global formula no longer
    // applies. ClearFixPreise switches it back.
    FPreisquelle = pqtLokalerPreis;
}

int Tgpl6DataBeschichtungspreis::GetPreis(double &aPreis, bool clearRekursionsliste) const
{
    return EvaluatePreis(this, FPreisquelle, fPreis, aPreis, clearRekursionsliste);
}

double Tgpl6DataBeschichtungspreis::GetPreis_2() const
{
    // No price available reads as 0. PreisWennVorhanden tells a missing price apart from a real 0.
    return PreisWennVorhanden().value_or(0);
}

std::optional<double> Tgpl6DataBeschichtungspreis::PreisWennVorhanden() const
{
    return ::PreisWennVorhanden(this, FPreisquelle, fPreis);
}

void Tgpl6DataBeschichtungspreisListe::ClearData(bool InitData)
{
    Tgpl6ObjectList::ClearData(InitData);
    // The indexes hold pointers to cells, so they are emptied together with the cells.
    fSonderIndex.clear();
    fAllgemeinIndex.clear();
}

void Tgpl6DataBeschichtungspreisListe::Delete(qsizetype aIndex)
{
    // Rebuilding drops the pointer to the removed cell. It also lets an earlier cell with the same
    // key back into the index.
    Tgpl6ObjectList::Delete(aIndex);
    RebuildIndex();
}

QString Tgpl6DataBeschichtungspreisListe::SonderKey(const QString &aGlasEdv, qint32 aId)
{
    // A tab separates the lens code from the column id. For example, lens code X with id 3 and
    // lens code X3 with id 0 would otherwise give the same text.
    return EdvUpper(aGlasEdv) + QLatin1Char('\t') + QString::number(aId);
}

quint64 Tgpl6DataBeschichtungspreisListe::AllgemeinKey(Tgpl6BeschichtungSphTor aSt, Tgpl6BeschichtungEinMehr aEm,
                                                       Tgpl6Material aMaterial, qint32 aId)
{
    // The id fills bits 24 and up, and each enum takes one byte below it. For example, id 5 with
    // the three enum values 1, 2 and 3 gives 0x05010203.
    return (quint64(quint32(aId)) << 24) | (quint64(aSt) << 16) | (quint64(aEm) << 8) | quint64(aMaterial);
}

void Tgpl6DataBeschichtungspreisListe::IndexEntry(Tgpl6DataBeschichtungspreis *aPreis)
{
    // Later cells overwrite earlier ones: the last cell with a key wins.
    if (!aPreis->fSonderPreisGlasEDV.isEmpty())
        fSonderIndex.insert(SonderKey(aPreis->fSonderPreisGlasEDV, aPreis->fPreisBezeichnungsID), aPreis);
    else
        fAllgemeinIndex.insert(AllgemeinKey(aPreis->fSphaerischTorisch, aPreis->GetMehrstaerken(), aPreis->fMaterial,
                                            aPreis->fPreisBezeichnungsID),
                               aPreis);
}

void Tgpl6DataBeschichtungspreisListe::RebuildIndex()
{
    fSonderIndex.clear();
    fAllgemeinIndex.clear();
    for (Tgpl6DataBeschichtungspreis *preis : *this)
        IndexEntry(preis);
}

Tgpl6DataBeschichtung *Tgpl6DataBeschichtungspreisListe::ParentBeschichtung() const
{
    return dynamic_cast<Tgpl6DataBeschichtung *>(Parent());
}

Tgpl6DataBeschichtungspreis *Tgpl6DataBeschichtungspreisListe::GetBeschichtungspreis(
    Tgpl6BeschichtungSphTor aSt, Tgpl6BeschichtungEinMehr aEm, bool aCreate, const QString &aSonderPreisGlasEdv,
    qint32 aId, Tgpl6Material aMaterial)
{
    // Price column 0 never has a cell. A general cell needs a material other than emegal.
    if (aId == 0 || (aMaterial == emegal && aSonderPreisGlasEdv.isEmpty()))
        return nullptr;
    Tgpl6DataBeschichtungspreis *result = aSonderPreisGlasEdv.isEmpty()
                                              ? fAllgemeinIndex.value(AllgemeinKey(aSt, aEm, aMaterial, aId))
                                              : fSonderIndex.value(SonderKey(aSonderPreisGlasEdv, aId));
    // A new cell is made only when creation is asked for, the list belongs to a coating, a root
    // exists and the price column id is known to the root.
    if (result || !aCreate || !ParentBeschichtung() || !Rootgpl6Dataobject()
        || !Rootgpl6Dataobject()->Preisbezeichnungsliste().PreisbezeichnungObjectById(aId))
        return result;
    result = NewItem();
    result->fSphaerischTorisch = aSt;
    result->fMehrstaerken = aEm;
    result->fSonderPreisGlasEDV = aSonderPreisGlasEdv;
    result->fPreisBezeichnungsID = aId;
    result->fMaterial = aMaterial;
    // Indexing the new cell at once lets the next call with the same key find it instead of
    // creating a duplicate.
    IndexEntry(result);
    return result;
}

Tgpl6DataBeschichtungspreis *Tgpl6DataBeschichtungspreisListe::GetBeschichtungspreisEgalVerwenden(
    Tgpl6BeschichtungSphTor aSt, Tgpl6BeschichtungEinMehr aEm, const QString &aGlasEdv, qint32 aId,
    Tgpl6Material aMaterial)
{
    const Tgpl6DataBeschichtung *beschichtung = ParentBeschichtung();
    // The coating's Egal flags collapse those dimensions. A coating that ignores spherical/toric,
    // for instance, keeps a single bstEgal cell per material and column.
    if (beschichtung && beschichtung->EinMehrEgal())
        aEm = bemEgal;
    if (beschichtung && beschichtung->SpHTorEgal())
        aSt = bstEgal;
    bool glasBonusfaehig = true;
    if (!aGlasEdv.isEmpty() && Rootgpl6Dataobject())
        if (const Tgpl6DataGlas *glas = Rootgpl6Dataobject()->Glasliste().GlasObjectByEdvCode(aGlasEdv, 1))
            glasBonusfaehig = !glas->WirkungsListe().KeinWirkungsbereichBonusfaehig();
    // Only lenses listed in the coating's special-price codes get their own cell. Every other lens
    // uses the general cell.
    const bool sonderpreis = beschichtung && beschichtung->SonderpreisGlasEDVCodes().Contains(aGlasEdv);
    Tgpl6DataBeschichtungspreis *preis = GetBeschichtungspreis(aSt, aEm, true, sonderpreis ? aGlasEdv : QString(), aId,
                                                               aMaterial);
    if (preis)
        preis->fGlasBonusfaehig = glasBonusfaehig;
    return preis;
}

double Tgpl6DataBeschichtungspreisListe::GetBeschichtungspreisMitGlasEdvValue(Tgpl6BeschichtungSphTor aSt, qint32 aId,
                                                                              const QString &aGlasEdv,
                                                                              bool *aPreisVorhanden)
{
    if (aPreisVorhanden)
        *aPreisVorhanden = false;
    if (!Rootgpl6Dataobject())
        return 0;
    Tgpl6BeschichtungEinMehr em = bemEgal;
    Tgpl6Material material = emegal;
    // An unknown lens leaves the material at emegal, so only a special-price cell can be found for
    // it. Any lens that is not single vision counts as multifocal.
    if (const Tgpl6DataGlas *glas = Rootgpl6Dataobject()->Glasliste().GlasObjectByEdvCode(aGlasEdv, 1)) {
        em = glas->fEinMehrstaerken == emEinstaerken ? bemEinstaerken : bemMehrstaerken;
        material = glas->GetMaterial();
    }
    const Tgpl6DataBeschichtungspreis *preis = GetBeschichtungspreisEgalVerwenden(aSt, em, aGlasEdv, aId, material);
    const std::optional<double> wert = preis ? preis->PreisWennVorhanden() : std::nullopt;
    if (aPreisVorhanden)
        *aPreisVorhanden = wert.has_value();
    return wert.value_or(0);
}

void Tgpl6DataBeschichtungspreisListe::ClearFixPreise(qint32 aId)
{
    for (Tgpl6DataBeschichtungspreis *preis : *this)
        if (preis->fPreisBezeichnungsID == aId && preis->FPreisquelle == pqtLokalerPreis)
            preis->FPreisquelle = pqtGlobaleFormel;
}

void Tgpl6DataBeschichtungspreisListe::DeletePreisBezeichnung(qint32 aId)
{
    // Deleting from the end keeps the positions not yet visited unchanged. The base Delete skips
    // the per-item rebuild, so the indexes are rebuilt once after the loop.
    for (qsizetype i = Count() - 1; i >= 0; --i)
        if (Item(i)->fPreisBezeichnungsID == aId)
            Tgpl6ObjectList::Delete(i);
    RebuildIndex();
}
