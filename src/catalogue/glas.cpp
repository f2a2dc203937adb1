/*
 * Holds lens records and the lens list of the catalogue. A lens owns sub-lists for geometry,
 * powers, base curves, prices, price groups, info, formula assignment, order options and
 * combination trees, and keeps ten numbered codes, names and short names. Setting code 1 to a new
 * value carries the rename into product groups, export groups and combination rules through the
 * root object, and tells the owning list that a code changed. The list finds lenses by code 1
 * through a cached map from code to index, checking each hit and rebuilding on a stale or missing
 * entry. It also builds filtered and sorted name lists and renumbers the custom sort order. Free
 * functions turn material and lens type into localized text and back.
 */
#include "catalogue/glas.h"

#include "base/languages.h"
#include "base/valuetext.h"
#include "catalogue/adresse.h"
#include "catalogue/combinationtree.h"
#include "catalogue/beschichtung.h"
#include "catalogue/exportgruppe.h"
#include "catalogue/formel.h"
#include "catalogue/glasbasiskurve.h"
#include "catalogue/glasgeometrie.h"
#include "catalogue/glaspreis.h"
#include "catalogue/glaswirkung.h"
#include "catalogue/gpl6dataobject.h"
#include "catalogue/edvcode.h"
#include "catalogue/gpl6text.h"
#include "catalogue/kombination.h"
#include "catalogue/info.h"
#include "catalogue/lieferbare.h"
#include "catalogue/materialeigenschaft.h"
#include "catalogue/orderoptions.h"
#include "catalogue/preisgruppen.h"
#include "catalogue/produktgruppe.h"

#include <algorithm>
#include <numeric>

namespace {
// Designation numbers are 1-10 throughout this file; getters read empty and setters ignore any
// other number.
bool ValidNr(int aNr)
{
    return aNr >= 1 && aNr <= 10;
}

// Every material, emegal included, and every lens type, in the order the name lookups below try
// them; where two names match, the later one wins.
constexpr std::array<Tgpl6Material, 5> AlleMaterialien{emegal, emSilikat, emKunststoff, emPolycarbonat, emTrivex};
constexpr std::array<Tgpl6Einmehrstaerken, 5> AlleEinMehr{emEinstaerken, emBifo, emTrifo, emGleitsicht, emOffice};
} // namespace

Tgpl6DataGlas::Tgpl6DataGlas(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    fGlasGeometrieListe = std::make_unique<Tgpl6DataGlasGeometrieListe>(aRootgpl6Dataobject, this);
    fWirkungsListe = std::make_unique<Tgpl6DataGlasWirkungsListe>(aRootgpl6Dataobject, this);
    fGlasBasiskurvenListe = std::make_unique<Tgpl6DataGlasBasiskurvenListe>(aRootgpl6Dataobject, this);
    fGlasPreisListe = std::make_unique<Tgpl6DataGlasPreisListe>(aRootgpl6Dataobject, this);
    // The price groups are created before the price list is tied to them just below.
    FPreisgruppen = std::make_unique<Tgpl6DataPreisgruppen>(aRootgpl6Dataobject, this);
    // The price cells are created for the groups the lens's price table uses.
    fGlasPreisListe->SetPreisgruppen(FPreisgruppen.get());
    fInfo = std::make_unique<Tgpl6DataInfo>(aRootgpl6Dataobject, this);
    fFormelZuweisung = std::make_unique<Tgpl6DataFormelZuweisung>(aRootgpl6Dataobject, this);
    fOrderOptions = std::make_unique<Tgpl6DataOrderOptions>(aRootgpl6Dataobject, this);
    fCombinationTreeForSf6Liste = std::make_unique<Tgpl6CombinationTreeList>(aRootgpl6Dataobject, this);
    // Clearing comes last because it also clears every sub-list created above.
    ClearData(false);
}

Tgpl6DataGlas::~Tgpl6DataGlas() = default;

void Tgpl6DataGlas::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
    fEDVCode.fill(QString());
    fBezeichnung.fill(QString());
    fKurzBezeichnung.fill(QString());
    fMaterialEigenschaftId = 0;
    fSf6abbe = fSf6Brechungsindex = fSf6Dichte = 0;
    fSf6Material = emSilikat;
    fAsphaerisch = aspSphaerisch;
    fEinMehrstaerken = emEinstaerken;
    fMarkeEco = mgStandard;
    fLentiGlas = fAusgleich = false;
    fLieferbarAb = fLieferbarBis = 0;
    fUVKante = fUVB = fUVA = 0;
    fEinzelglasbestellung = ebnichtmoeglich;
    fFilterkategorie = fFilterkategorieBelichtet = 0;
    fStvEinschraenkung = stvokeineAngabe;
    fUV = fMDM = fVerspiegelt = fAbweichendeDicke = fPhototrop = false;
    fEntspiegelung = etkeine;
    fHart = hasNein;
    fFarbe = faKeine;
    fClean = clsNein;
    fAbweichendeDM = admNein;
    fGlasGeometrieListe->ClearData(InitData);
    fWirkungsListe->ClearData(InitData);
    fGlasBasiskurvenListe->ClearData(InitData);
    fGlasPreisListe->ClearData(InitData);
    FPreisgruppen->ClearData(InitData);
    fInfo->ClearData(InitData);
    fAusgleichKonditionBesch = fAusgleichKonditionGlas = 100;
    fVersicherung = fPrismaInkl = false;
    fFormelZuweisung->ClearData(InitData);
    fErweiterteGarantie = fTravelerService = false;
    fEditorDurchmesserAusrichtung = 0;
    fCustomSortOrderId = 0;
    fOldFieldKleinsterDurchesserAbstufung = fOldFieldKleinsterMoeglicherDurchesser = 0;
    fOrderOptions->ClearData(InitData);
    fEDVCodeHaus.clear();
    fOfficeGlasAddDeg = gadKeineAngabeNotwendig;
    fKontraststeigernd = fPolarisierend = fHauptschnittInklAdd = fWellenfrontOptimierungInkl = false;
    fEditorListenFarbe = clWhite;
    fNotizen.clear();
    fBlaulichtfilterInkl = false;
    fCustomSortOrderIdOptimized = 0;
    fGlasDeaktiviert = false;
    fCombinationTreeForSf6Liste->ClearData(InitData);
    // Clearing empties code 1, so an owning lens list is told a code changed; when the parent is
    // no lens list, nothing is notified.
    if (auto *liste = dynamic_cast<Tgpl6DataGlasliste *>(Parent()))
        liste->EdvCodeChanged();
}

QString Tgpl6DataGlas::GetEDVCode(int aNr) const
{
    return ValidNr(aNr) ? fEDVCode[aNr - 1] : QString();
}

QString Tgpl6DataGlas::GetBezeichnung(int aNr) const
{
    return ValidNr(aNr) ? fBezeichnung[aNr - 1] : QString();
}

QString Tgpl6DataGlas::GetKurzBezeichnung(int aNr) const
{
    return ValidNr(aNr) ? fKurzBezeichnung[aNr - 1] : QString();
}

void Tgpl6DataGlas::SetEdvCode(int aNr, const QString &aEdv)
{
    // Bad numbers are ignored silently, unlike the colour setter, which raises.
    if (!ValidNr(aNr))
        return;
    if (aNr == 1) {
        const QString &alt = fEDVCode[0];
        // alt still holds the old code, since the slot is overwritten only at the end. The rename
        // reaches the other lists only when an old code exists and the new one differs beyond
        // ASCII case: "g1" to "G1" skips it.
        if (Rootgpl6Dataobject() && !alt.isEmpty() && !SameEdvCode(alt, aEdv)) {
            Rootgpl6Dataobject()->ProduktgruppenListe().ChangeGlasEDVCode(alt, aEdv);
            Rootgpl6Dataobject()->ExportgruppenListe().ChangeGlasEDVCode(alt, aEdv);
            Rootgpl6Dataobject()->KombinationsListe().ChangeGlasEDVCode(alt, aEdv);
        }
        // The list is notified on every write to code 1, a first assignment included, so its code
        // cache cannot keep an index under the old code.
        if (auto *liste = dynamic_cast<Tgpl6DataGlasliste *>(Parent()))
            liste->EdvCodeChanged();
    }
    fEDVCode[aNr - 1] = aEdv;
}

void Tgpl6DataGlas::SetBezeichnung(int aNr, const QString &aBezeichnung)
{
    if (ValidNr(aNr))
        fBezeichnung[aNr - 1] = aBezeichnung;
}

void Tgpl6DataGlas::SetKurzBezeichnung(int aNr, const QString &aKurzBezeichnung)
{
    if (ValidNr(aNr))
        fKurzBezeichnung[aNr - 1] = aKurzBezeichnung;
}

void Tgpl6DataGlas::SetCustomSortOrderId(qint32 aValue)
{
    fCustomSortOrderId = aValue;
    auto *liste = dynamic_cast<Tgpl6DataGlasliste *>(Parent());
    // The list clears this flag while ResortCustomSortOrderId runs, so a set made during a
    // renumbering starts no second one.
    if (liste && liste->CustomSortOrderIdCanResort())
        liste->ResortCustomSortOrderId(this);
}

Tgpl6Material Tgpl6DataGlas::GetMaterial() const
{
    // The material comes from the shared property list through fMaterialEigenschaftId, not from
    // fSf6Material; with no root or an unknown id, for example 0 before
    // ReorgMaterialEigenschaften, it falls back to emSilikat.
    if (!Rootgpl6Dataobject())
        return emSilikat;
    const TgplxDataMaterialEigenschaft *eigenschaft =
        Rootgpl6Dataobject()->MaterialEigenschaftliste().MaterialEigenschaftById(fMaterialEigenschaftId);
    return eigenschaft ? eigenschaft->fMaterial : emSilikat;
}

bool Tgpl6DataGlas::Lieferbar(TDateTime aDatum) const
{
    // A zero date means no date filter. A zero bound is open, and set bounds are inclusive: with
    // only fLieferbarAb set, every date on or after it counts as deliverable.
    if (IsZeroValue(aDatum))
        return true;
    return (IsZeroValue(fLieferbarAb) || aDatum >= fLieferbarAb)
           && (IsZeroValue(fLieferbarBis) || aDatum <= fLieferbarBis);
}

bool Tgpl6DataGlas::IsLagerGlas() const
{
    // A single power entry marked as stock lens makes the whole lens a stock lens.
    for (const Tgpl6DataGlasWirkung *wirkung : *fWirkungsListe)
        if (wirkung->fLagerglas)
            return true;
    return false;
}

bool Tgpl6DataGlas::ContainsMaterialAndEinMehrStaerken(Tgpl6MaterialSet aMaterial,
                                                       Tgpl6EinmehrstaerkenSet aEinMehr) const
{
    // emegal in the filter set accepts any material; the lens type must be in aEinMehr.
    return (aMaterial.Contains(emegal) || aMaterial.Contains(GetMaterial())) && aEinMehr.Contains(fEinMehrstaerken);
}

void Tgpl6DataGlas::GetProduktgruppen(QStringList &aStrings, bool aLieferbar) const
{
    // Cleared even when there is no root. With aLieferbar false the result names the groups where
    // the lens is not deliverable.
    aStrings.clear();
    if (!Rootgpl6Dataobject())
        return;
    const QString edv = GetEDVCode(1);
    for (const Tgpl6DataProduktgruppe *gruppe : Rootgpl6Dataobject()->ProduktgruppenListe())
        if (gruppe->LieferbareGlaeser().IsGlasEdvCodeLieferbar(edv) == aLieferbar)
            aStrings.append(gruppe->fBezeichnung);
}

void Tgpl6DataGlas::BeschichtungenInGleicherProduktgruppeEdvCodesToStrings(
    QStringList &aStrings, const QStringList &aAlleBeschichtungsEdvCodes) const
{
    QStringList gruppen;
    GetProduktgruppen(gruppen, true);
    const qsizetype anzahlGruppen = Rootgpl6Dataobject() ? Rootgpl6Dataobject()->ProduktgruppenListe().Count() : 0;
    // Without a root both counts are 0, so all codes come back and the call below is never reached
    // with a null root. A lens deliverable in every group also gets every coating without a
    // per-group check.
    if (gruppen.size() == anzahlGruppen) {
        aStrings = aAlleBeschichtungsEdvCodes;
        return;
    }
    Rootgpl6Dataobject()->ProduktgruppenListe().LieferbarBeschichtungsEdvCodesInProduktgruppenToStrings(
        gruppen, aAlleBeschichtungsEdvCodes, aStrings);
}

void Tgpl6DataGlas::BeschichtungenNichtInGleicherProduktgruppeEdvCodesToStrings(
    QStringList &aStrings, const QStringList &aAlleBeschichtungsEdvCodes) const
{
    // The complement of the codes deliverable in one of the lens's groups, tested group
    // by group rather than through the sorted union, since this runs on every refresh.
    QStringList gruppen;
    GetProduktgruppen(gruppen, true);
    aStrings.clear();
    const Tgpl6Dataobject *root = Rootgpl6Dataobject();
    // Empty when the lens is deliverable in every group, mirroring the method above, which then
    // returns all codes.
    if (!root || gruppen.size() == root->ProduktgruppenListe().Count())
        return;
    QList<const Tgpl6DataLieferbareBeschichtungen *> lieferbar;
    // Group names that no longer resolve are skipped.
    for (const QString &name : std::as_const(gruppen))
        if (const Tgpl6DataProduktgruppe *gruppe = root->ProduktgruppenListe().ProduktgruppeObjectByName(name))
            lieferbar.append(&gruppe->LieferbareBeschichtungen());
    // Codes keep their input order. When the lens is in no group, lieferbar is empty, none_of is
    // true and every code is returned.
    for (const QString &edv : aAlleBeschichtungsEdvCodes)
        if (std::none_of(lieferbar.cbegin(), lieferbar.cend(), [&edv](const Tgpl6DataLieferbareBeschichtungen *set) {
                return set->IsBeschichtungsEdvCodeLieferbar(edv);
            }))
            aStrings.append(edv);
}

void Tgpl6DataGlas::BeschichtungenInGleicherProduktgruppeEdvCodesToStrings(QStringList &aStrings) const
{
    // These overloads take the full coating code list from the root object.
    BeschichtungenInGleicherProduktgruppeEdvCodesToStrings(aStrings, AlleBeschichtungsEdvCodes(Rootgpl6Dataobject()));
}

void Tgpl6DataGlas::BeschichtungenNichtInGleicherProduktgruppeEdvCodesToStrings(QStringList &aStrings) const
{
    BeschichtungenNichtInGleicherProduktgruppeEdvCodesToStrings(aStrings,
                                                                AlleBeschichtungsEdvCodes(Rootgpl6Dataobject()));
}

void Tgpl6DataGlas::FarbenNichtInGleicherProduktgruppeEdvCodesToStrings(QStringList &aStrings) const
{
    QStringList beschichtungen;
    // Colours follow their coatings: the result is the colour codes of the coatings that are not
    // deliverable in the lens's groups.
    BeschichtungenNichtInGleicherProduktgruppeEdvCodesToStrings(beschichtungen);
    aStrings.clear();
    if (Rootgpl6Dataobject())
        Rootgpl6Dataobject()->Beschichtungsliste().FarbEDVCodesFromBeschichtungsEDVCodes(beschichtungen, aStrings);
}

void Tgpl6DataGlasliste::ClearData(bool InitData)
{
    Tgpl6ObjectList<Tgpl6DataGlas>::ClearData(InitData);
    // The cache goes with the items and is marked incomplete, so the next lookup rebuilds it.
    fGlasEdvCache.clear();
    fGlasEdvCacheVollstaendig = false;
}

Tgpl6DataGlas *Tgpl6DataGlasliste::AddGlas()
{
    Tgpl6DataGlas *glas = NewItem();
    // Far above the usual ids, so the new lens sorts last; when the list may resort, it is then
    // renumbered, for example to 5 when ids 0-4 are present.
    glas->SetCustomSortOrderId(100000);
    return glas;
}

void Tgpl6DataGlasliste::RebuildGlasEdvCache() const
{
    fGlasEdvCache.clear();
    for (qsizetype i = 0; i < Count(); ++i) {
        const QString code = ItemOrNull(i)->GetEDVCode(1);
        if (!EdvCodeIsEmpty(code))
            fGlasEdvCache.try_emplace(code, i);
    }
    // While this flag stays set, a code missing from the cache counts as not present and triggers
    // no rebuild.
    fGlasEdvCacheVollstaendig = true;
}

Tgpl6DataGlas *Tgpl6DataGlasliste::GlasObjectByEdvCode(const QString &aEdv, int aNr) const
{
    // A blank code or a number outside 1-10 gives null before the cache is touched.
    if (EdvCodeIsEmpty(aEdv) || !ValidNr(aNr))
        return nullptr;
    const TEdvCodeEqual gleich;
    if (aNr != 1) {
        // Only number 1 is in use; the others are searched without the cache.
        for (Tgpl6DataGlas *glas : *this)
            if (gleich(glas->GetEDVCode(aNr), aEdv))
                return glas;
        return nullptr;
    }
    // A hit is checked against the lens now at that index, since that lens may have moved or
    // changed its code since the cache was filled.
    auto cached = [&]() -> Tgpl6DataGlas * {
        const auto it = fGlasEdvCache.find(aEdv);
        if (it == fGlasEdvCache.end())
            return nullptr;
        Tgpl6DataGlas *glas = ItemOrNull(it->second);
        return glas && gleich(glas->GetEDVCode(1), aEdv) ? glas : nullptr;
    };
    if (Tgpl6DataGlas *glas = cached())
        return glas;
    // A complete cache without the key proves the code is absent; a key present but stale falls
    // through to the rebuild.
    if (fGlasEdvCacheVollstaendig && !fGlasEdvCache.contains(aEdv))
        return nullptr;
    // A stale or missing entry: lenses moved or codes changed since the cache was filled.
    RebuildGlasEdvCache();
    // One retry after the rebuild; a second miss gives null.
    return cached();
}

Tgpl6DataGlas *Tgpl6DataGlasliste::GlasObjectByEdvCode(const QString &aEdv, const QSet<int> &aNrSet) const
{
    // Numbers are tried in ascending order whatever the set holds, and values outside 1-10 are
    // ignored; the first number that finds a lens wins.
    for (int nr = 1; nr <= 10; ++nr)
        if (aNrSet.contains(nr))
            if (Tgpl6DataGlas *glas = GlasObjectByEdvCode(aEdv, nr))
                return glas;
    return nullptr;
}

Tgpl6DataGlas *Tgpl6DataGlasliste::GlasObjectByName(const QString &aName, int aNr) const
{
    if (aName.isEmpty() || !ValidNr(aNr))
        return nullptr;
    // The first lens whose name matches without regard to case is returned.
    for (Tgpl6DataGlas *glas : *this)
        if (glas->GetBezeichnung(aNr).compare(aName, Qt::CaseInsensitive) == 0)
            return glas;
    return nullptr;
}

QString Tgpl6DataGlasliste::GlasnameByEdvCode(const QString &aEdv) const
{
    const Tgpl6DataGlas *glas = GlasObjectByEdvCode(aEdv, 1);
    return glas ? glas->GetBezeichnung(1) : QString();
}

Tgpl6Einmehrstaerken Tgpl6DataGlasliste::EinMehrstaerkenFromGlasEdv(const QString &aEdv) const
{
    const Tgpl6DataGlas *glas = GlasObjectByEdvCode(aEdv, 1);
    // An unknown code gives emEinstaerken, just as MaterialFromGlasEdv gives emSilikat.
    return glas ? glas->fEinMehrstaerken : emEinstaerken;
}

Tgpl6Material Tgpl6DataGlasliste::MaterialFromGlasEdv(const QString &aEdv) const
{
    const Tgpl6DataGlas *glas = GlasObjectByEdvCode(aEdv, 1);
    return glas ? glas->GetMaterial() : emSilikat;
}

void Tgpl6DataGlasliste::AlleGlasnamenToStrings(QStringList &aStrings, bool MitLeerstring, Tgpl6MaterialSet aMaterial,
                                                Tgpl6EinmehrstaerkenSet aEinMehrstaerken, bool aSorted,
                                                const QString &OhneGlasEDV, TDateTime aLieferdatum,
                                                TGpl6LagerglasFilter aLagerglasFilter, bool aEdvCodeTabGlasname,
                                                QList<Tgpl6DataGlas *> *aObjects, const QString &aSuchbegriff) const
{
    TEdvCodeSet ohne;
    // OhneGlasEDV holds one code per line. Lines are trimmed and blank ones skipped, and the set
    // ignores ASCII case and trailing blanks.
    for (const QString &zeile : OhneGlasEDV.split(QLatin1Char('\n')))
        if (const QString code = zeile.trimmed(); !code.isEmpty())
            ohne.Insert(code);
    // Upper-cased once and matched as a substring of code 1 or name 1; either one is enough.
    const QString suche = aSuchbegriff.toUpper();

    struct Eintrag
    {
        QString text;
        Tgpl6DataGlas *glas;
    };
    QList<Eintrag> eintraege;
    for (Tgpl6DataGlas *glas : *this) {
        // Filters run in order: material and type, delivery date, excluded codes, stock lens
        // filter, search text.
        if (!glas->ContainsMaterialAndEinMehrStaerken(aMaterial, aEinMehrstaerken) || !glas->Lieferbar(aLieferdatum))
            continue;
        const QString edv = glas->GetEDVCode(1);
        if (ohne.Contains(edv))
            continue;
        // Any other filter value lets every lens through.
        if ((aLagerglasFilter == lgfNurLagerGlaeser && !glas->IsLagerGlas())
            || (aLagerglasFilter == lgfKeineLagerGlaeser && glas->IsLagerGlas()))
            continue;
        const QString name = glas->GetBezeichnung(1);
        if (!suche.isEmpty() && !edv.toUpper().contains(suche) && !name.toUpper().contains(suche))
            continue;
        // With aEdvCodeTabGlasname the text reads code, tab, name, so sorting then goes by code
        // first.
        eintraege.append({aEdvCodeTabGlasname ? edv + QLatin1Char('\t') + name : name, glas});
    }
    if (aSorted)
        std::stable_sort(eintraege.begin(), eintraege.end(),
                         [](const Eintrag &a, const Eintrag &b) { return CompareTextCollated(a.text, b.text) < 0; });
    if (MitLeerstring)
        eintraege.prepend({QString(), nullptr});

    aStrings.clear();
    if (aObjects)
        aObjects->clear();
    for (const Eintrag &eintrag : eintraege) {
        aStrings.append(eintrag.text);
        if (aObjects)
            aObjects->append(eintrag.glas);
    }
}

void Tgpl6DataGlasliste::AlleGlasEdvCodesToStrings(QStringList &aStrings) const
{
    aStrings.clear();
    for (const Tgpl6DataGlas *glas : *this)
        aStrings.append(glas->GetEDVCode(1));
}

void Tgpl6DataGlasliste::ReorgMaterialEigenschaften()
{
    if (!Rootgpl6Dataobject())
        return;
    TgplxDataMaterialEigenschaftliste &eigenschaften = Rootgpl6Dataobject()->MaterialEigenschaftliste();
    for (Tgpl6DataGlas *glas : *this) {
        // Lenses that already have a property id are left unchanged.
        if (glas->fMaterialEigenschaftId > 0)
            continue;
        // Others get the id of a matching property found by their SF6 material, index, Abbe number
        // and density, or of a new one, so GetMaterial then resolves through that id.
        TgplxDataMaterialEigenschaft *eigenschaft = eigenschaften.FindMaterialEigenschaft(
            glas->fSf6Material, glas->fSf6Brechungsindex, glas->fSf6abbe, glas->fSf6Dichte);
        if (!eigenschaft)
            eigenschaft = eigenschaften.AddMaterialEigenschaft(glas->fSf6Material, glas->fSf6Brechungsindex,
                                                               glas->fSf6abbe, glas->fSf6Dichte);
        glas->fMaterialEigenschaftId = eigenschaft->fId;
    }
}

void Tgpl6DataGlasliste::DoSortCustomSortOrderIdOptimized(const Tgpl6DataAdresse *aAdresse)
{
    QList<Tgpl6DataGlas *> glaeser;
    for (Tgpl6DataGlas *glas : *this) {
        // Lenses the address does not supply get 0, which the first supplied lens also gets below;
        // a null address keeps every lens.
        if (aAdresse && !aAdresse->LieferbareGlaeser().IsGlasEdvCodeLieferbar(glas->GetEDVCode(1)))
            glas->fCustomSortOrderIdOptimized = 0;
        else
            glaeser.append(glas);
    }
    std::stable_sort(glaeser.begin(), glaeser.end(), [](const Tgpl6DataGlas *a, const Tgpl6DataGlas *b) {
        return a->CustomSortOrderId() < b->CustomSortOrderId();
    });
    // Supplied lenses are numbered 0, 1, 2, … in order of their custom sort id.
    for (qsizetype i = 0; i < glaeser.size(); ++i)
        glaeser[i]->fCustomSortOrderIdOptimized = qint32(i);
}

void Tgpl6DataGlasliste::ResortCustomSortOrderId(const Tgpl6DataGlas *aGeaendert)
{
    // Off while renumbering, so the renumbering starts no second one.
    fCustomSortOrderIdCanResort = false;
    QList<Tgpl6DataGlas *> glaeser;
    for (Tgpl6DataGlas *glas : *this)
        glaeser.append(glas);
    std::stable_sort(glaeser.begin(), glaeser.end(), [aGeaendert](const Tgpl6DataGlas *a, const Tgpl6DataGlas *b) {
        if (a->CustomSortOrderId() != b->CustomSortOrderId())
            return a->CustomSortOrderId() < b->CustomSortOrderId();
        // Equal ids put the changed lens first. Lenses A0, B1, C2, D3 with D set to 1 sort as A,
        // D, B, C and are renumbered 0-3, so D takes slot 1 and B and C move down.
        return a == aGeaendert && b != aGeaendert;
    });
    for (qsizetype i = 0; i < glaeser.size(); ++i)
        glaeser[i]->fCustomSortOrderId = qint32(i);
    // The optimized numbers are rebuilt for all lenses, with no address filter.
    DoSortCustomSortOrderIdOptimized(nullptr);
    fCustomSortOrderIdCanResort = true;
}

QString MaterialText(Tgpl6Material aMaterial)
{
    static constexpr std::array<TnxLanguageItems_Gpl6, 5> items{gpl6Lng000_Egal, gpl6Lng000_Silikat,
                                                                gpl6Lng000_Kunststoff, gpl6Lng000_Polycarbonat,
                                                                gpl6Lng000_Trivex};
    // items is indexed by the enum value, so its order must follow the enum; EinMehrstaerkenText
    // below works the same way.
    return LanguageGpl6().LanguageItemValueFromType(items[aMaterial]);
}

QString EinMehrstaerkenText(Tgpl6Einmehrstaerken aEinMehr)
{
    static constexpr std::array<TnxLanguageItems_Gpl6, 5> items{gpl6Lng000_Einstaerken, gpl6Lng000_Bifo,
                                                                gpl6Lng000_Trifo, gpl6Lng000_Gleitsicht,
                                                                gpl6Lng000_Office};
    return LanguageGpl6().LanguageItemValueFromType(items[aEinMehr]);
}

QString GlastypName(Tgpl6Einmehrstaerken aEinMehr, Tgpl6Material aMaterial, TGpl6GlastypNameReihenfolge aReihenfolge,
                    int aArt)
{
    QString material;
    // aArt only matters for emegal: 1 shows the silicate text, 2 returns an empty name, 3 shows a
    // fixed text, and any other value leaves the material out.
    if (aMaterial != emegal)
        material = MaterialText(aMaterial);
    else if (aArt == 1)
        material = MaterialText(emSilikat);
    else if (aArt == 2)
        return {};
    else if (aArt == 3)
        material = QStringLiteral("Material Unbekannt");
    const QString typ = EinMehrstaerkenText(aEinMehr);
    const QString name = aReihenfolge == gtnrMaterialEinMehr ? material + QLatin1Char(' ') + typ
                                                             : typ + QLatin1Char(' ') + material;
    // trimmed drops the separator space when the material part is empty.
    return name.trimmed();
}

void GlastypNamenToStrings(QStringList &aStrings, Tgpl6EinmehrstaerkenSet aEinMehr, Tgpl6MaterialSet aMaterial,
                           bool aClear, TGpl6GlastypNameReihenfolge aReihenfolge)
{
    if (aClear)
        aStrings.clear();
    // Materials are the outer loop and types the inner one. Names are built with aArt 1, so emegal
    // rows read like silicate ones and repeat when both are in aMaterial.
    for (Tgpl6Material material : AlleMaterialien)
        for (Tgpl6Einmehrstaerken einMehr : AlleEinMehr)
            if (aMaterial.Contains(material) && aEinMehr.Contains(einMehr))
                aStrings.append(GlastypName(einMehr, material, aReihenfolge, 1));
}

Tgpl6Einmehrstaerken EinMehrstaerkenFromGlastypName(const QString &aText, TGpl6GlastypNameReihenfolge aReihenfolge)
{
    Tgpl6Einmehrstaerken result = emEinstaerken;
    for (Tgpl6Material material : AlleMaterialien)
        for (Tgpl6Einmehrstaerken einMehr : AlleEinMehr)
            if (GlastypName(einMehr, material, aReihenfolge, 1).compare(aText, Qt::CaseInsensitive) == 0)
                result = einMehr;
    return result;
}

Tgpl6Material MaterialFromGlastypName(const QString &aText, TGpl6GlastypNameReihenfolge aReihenfolge,
                                      Tgpl6Material aDefault)
{
    // Empty or unmatched text gives aDefault. A silicate name matches both emegal and emSilikat,
    // and emSilikat wins, coming later in AlleMaterialien.
    if (aText.isEmpty())
        return aDefault;
    Tgpl6Material result = aDefault;
    for (Tgpl6Material material : AlleMaterialien)
        for (Tgpl6Einmehrstaerken einMehr : AlleEinMehr)
            if (GlastypName(einMehr, material, aReihenfolge, 1).compare(aText, Qt::CaseInsensitive) == 0)
                result = material;
    return result;
}
