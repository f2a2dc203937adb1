/*
 * Implements one coating, tint or surcharge entry of the catalogue and the list of these entries.
 * Each entry keeps ten numbered codes and names and owns its colour, price, info and option
 * sub-lists. It answers questions about availability, kind and compatibility. The nine prism and
 * cylinder surcharges take their names and bonus flag from the root's PrismenCylinder limits
 * instead of their own fields. The list finds entries by their first code through a code-to-index
 * cache, checked on every hit and rebuilt when stale. A rename of a first code is passed to the
 * combination, product group and export group lists before it is stored.
 */
#include "catalogue/beschichtung.h"

#include "base/exceptions.h"
#include "base/languages.h"
#include "base/valuetext.h"
#include "catalogue/beschichtungspreis.h"
#include "catalogue/edvcode.h"
#include "catalogue/exportgruppe.h"
#include "catalogue/farbe.h"
#include "catalogue/formel.h"
#include "catalogue/glas.h"
#include "catalogue/glaswirkung.h"
#include "catalogue/gpl6dataobject.h"
#include "catalogue/gpl6strings.h"
#include "catalogue/info.h"
#include "catalogue/kombination.h"
#include "catalogue/orderoptions.h"
#include "catalogue/prismencylinder.h"
#include "catalogue/produktgruppe.h"

// The owned sub-lists are built in the initializer list because ClearData, called in the body,
// resets each of them through its pointer.
Tgpl6DataBeschichtung::Tgpl6DataBeschichtung(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
    , fFarbListe(std::make_unique<Tgpl6DataFarbListe>(aRootgpl6Dataobject, this))
    , fBeschichtungsPreisListe(std::make_unique<Tgpl6DataBeschichtungspreisListe>(aRootgpl6Dataobject, this))
    , fInfo(std::make_unique<Tgpl6DataInfo>(aRootgpl6Dataobject, this))
    , fgpl6StringsSonderpreisGlasEDVCodes(
          std::make_unique<Tgpl6DataStrings>(aRootgpl6Dataobject, this, QStringLiteral("EDV"), QStringLiteral("SOPR")))
    , fFormelZuweisung(std::make_unique<Tgpl6DataFormelZuweisung>(aRootgpl6Dataobject, this))
    , fOrderOptions(std::make_unique<Tgpl6DataOrderOptions>(aRootgpl6Dataobject, this))
{
    ClearData(false);
}

Tgpl6DataBeschichtung::~Tgpl6DataBeschichtung() = default;

// Resets every field to its default and clears each owned sub-list with the same InitData. The
// surcharge entries are added by the list's ClearData, not by this one.
void Tgpl6DataBeschichtung::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
    fAussenTorischeGlaeser = false;
    fBiTorischeGlaeser = false;
    fUV = false;
    fPhototrop = false;
    fBonusfaehig = bfNein;
    fAbweichendeDicke = adiNein;
    fAbweichendeForm = afNein;
    fDezentration = false;
    fHart = hasNein;
    fEntspiegelung = etkeine;
    fEndrandung = erNein;
    fBeschichtungEntfernen = false;
    fPrismatischerHoehenausgleich = false;
    fMattieren = false;
    fStvEinschraenkung = stvokeineAngabe;
    fAbweichendeDurchmesser = aduNein;
    fFilterkategorie = 0;
    fWirkungAusserhalbLieferbereich = false;
    fFarbe = faKeine;
    fVerspiegelung = false;
    fAbweichendeDurchbiegung = false;
    fClean = clsNein;
    fUVB = 0;
    fUVKante = 0;
    fUVA = 0;
    fBezeichnung.fill(QString());
    fKurzBezeichnung.fill(QString());
    fGruppenBezeichnung.fill(QString());
    fEDVCode.fill(QString());
    fLieferbarBis = 0;
    fLieferbarAb = 0;
    fFarbListe->ClearData(InitData);
    fAbweichendeAddition = false;
    fBeschichtungsPreisListe->ClearData(InitData);
    fInfo->ClearData(InitData);
    fgpl6StringsSonderpreisGlasEDVCodes->ClearData(InitData);
    fSf4Edv.fill(QString());
    fSf4Bezeichnung.fill(QString());
    fMaterialSet.Clear();
    fMarkeEco = mgStandard;
    fVersicherung = false;
    fsphVon = -99.99;
    fsphbis = 99.99;
    fDMVon = 0;
    fDMBis = 99;
    FSpHTorEgal = true;
    FEinMehrEgal = true;
    fFormelZuweisung->ClearData(InitData);
    fFilterkategorieBelichtet = 0;
    fCustomSortOrderId = 0;
    fOnlinebestellung = false;
    fOrderOptions->ClearData(InitData);
    fEDVCodeHaus.clear();
    fKontraststeigernd = false;
    fPolarisierend = false;
    fWellenfrontoptimierung = false;
    fEinzelglasbestellung = ebonichtmoeglich;
    fEditorListenFarbe = 0xFFFFFF;
    fBlaulichtfilter = false;
    fBranding = false;
    fGueltigFuerKatalogFormat.Clear();
}

// Shared by the setters: checks aNr against 1..10 through CheckIndexRange, naming the calling
// method in the message, then gives element aNr - 1, so number 1 is the first element.
QString &Tgpl6DataBeschichtung::Slot(std::array<QString, 10> &aArray, int aNr, const char *aMethod)
{
    CheckIndexRange(aNr, 1, 10, QStringLiteral("Tgpl6DataBeschichtung.") + QLatin1String(aMethod));
    return aArray[aNr - 1];
}

// Lenient counterpart used by the getters: a number outside 1..10 gives an empty string instead of
// a range check.
static QString Entry(const std::array<QString, 10> &aArray, int aNr)
{
    return aNr >= 1 && aNr <= 10 ? aArray[aNr - 1] : QString();
}

QString Tgpl6DataBeschichtung::GetEDVCode(int aNr) const
{
    return Entry(fEDVCode, aNr);
}

QString Tgpl6DataBeschichtung::GetKurzBezeichnung(int aNr) const
{
    return Entry(fKurzBezeichnung, aNr);
}

QString Tgpl6DataBeschichtung::GetGruppenBezeichnung(int aNr) const
{
    return Entry(fGruppenBezeichnung, aNr);
}

// For the surcharge entries the name is built anew on each call from the root's limits and the
// language text, and the stored name is ignored. Without a root the stored name is returned.
QString Tgpl6DataBeschichtung::GetBezeichnung(int aNr) const
{
    const Tgpl6Dataobject *root = Rootgpl6Dataobject();
    if (!root || !IsPrismaOrZylinder())
        return Entry(fBezeichnung, aNr);
    const Tgpl6DataPrismenCylinder &grenzen = root->PrismenCylinder();
    const QString code = EdvUpper(GetEDVCode(1));
    const auto text = [](TnxLanguageItems_Gpl6 item, qint32 grenze, const char *einheit) {
        return LanguageGpl6().LanguageItemValueFromType(item) + QLatin1Char(' ') + QString::number(grenze)
               + QLatin1Char(' ') + QLatin1String(einheit);
    };
    // Z2 and Z3 share fZG2, as "up to" and "above" it. With fZG1 = 2, Z1 reads as the
    // cylinder-up-to text followed by " 2 dpt".
    if (code == u"Z1")
        return text(gpl6Lng000_Cylinderbis, grenzen.fZG1, "dpt");
    if (code == u"Z2")
        return text(gpl6Lng000_Cylinderbis, grenzen.fZG2, "dpt");
    if (code == u"Z3")
        return text(gpl6Lng000_Cylinderueber, grenzen.fZG2, "dpt");
    // P6 is "above" the fifth prism limit. P1 to P5 index the array below by their digit, so "P3"
    // reads fPG3.
    if (code == u"P6")
        return text(gpl6Lng000_Prismaueber, grenzen.fPG5, "cm/m");
    const qint32 prismenGrenzen[] = {grenzen.fPG1, grenzen.fPG2, grenzen.fPG3, grenzen.fPG4, grenzen.fPG5};
    return text(gpl6Lng000_Prismabis, prismenGrenzen[code.at(1).digitValue() - 1], "cm/m");
}

void Tgpl6DataBeschichtung::SetEdvCode(int aNr, const QString &aValue)
{
    QString &code = Slot(fEDVCode, aNr, "SetEdvCode");
    // Only a real rename of number 1 is passed on: the old code must be non-empty, it must differ
    // by SameEdvCode, and a root must exist. The other lists are told before the new code is
    // stored, while this entry still carries the old one.
    if (aNr == 1 && !code.isEmpty() && !SameEdvCode(code, aValue) && Rootgpl6Dataobject()) {
        Rootgpl6Dataobject()->KombinationsListe().ChangeBeschEDVCode(code, aValue);
        Rootgpl6Dataobject()->ProduktgruppenListe().ChangeBeschEDVCode(code, aValue);
        Rootgpl6Dataobject()->ExportgruppenListe().ChangeBeschEDVCode(code, aValue);
    }
    code = aValue;
    // After number 1 changes, the parent is told through EdvCodeChanged, but only when it is a
    // coating list.
    if (aNr == 1)
        if (auto *liste = dynamic_cast<Tgpl6DataBeschichtungsliste *>(Parent()))
            liste->EdvCodeChanged();
}

void Tgpl6DataBeschichtung::SetBezeichnung(int aNr, const QString &aValue)
{
    // The number is range-checked even for surcharge entries, whose value is dropped because
    // GetBezeichnung builds their names.
    QString &name = Slot(fBezeichnung, aNr, "SetBezeichnung");
    if (!IsPrismaOrZylinder())
        name = aValue;
}

void Tgpl6DataBeschichtung::SetKurzBezeichnung(int aNr, const QString &aValue)
{
    Slot(fKurzBezeichnung, aNr, "SetKurzBezeichnung") = aValue;
}

void Tgpl6DataBeschichtung::SetGruppenBezeichnung(int aNr, const QString &aValue)
{
    Slot(fGruppenBezeichnung, aNr, "SetGruppenBezeichnung") = aValue;
}

// Two characters, a letter in either case and a digit in range: no copies, since the
// kind of every entry is asked on every list refresh.
static bool IsSurchargeCode(const QString &aCode, char16_t aLetter, char16_t aMaxDigit)
{
    // aLetter + 32 is the lower-case ASCII letter, so "p3" matches as well, while "P7" or a lone
    // "P" does not.
    return aCode.size() == 2 && (aCode.at(0) == QChar(aLetter) || aCode.at(0) == QChar(aLetter + 32))
           && aCode.at(1) >= u'1' && aCode.at(1) <= QChar(aMaxDigit);
}

bool Tgpl6DataBeschichtung::IsPrisma() const
{
    return IsSurchargeCode(fEDVCode[0], u'P', u'6');
}

bool Tgpl6DataBeschichtung::IsZylinder() const
{
    return IsSurchargeCode(fEDVCode[0], u'Z', u'3');
}

bool Tgpl6DataBeschichtung::IsEt(bool EtNurOhneFarbeintraege) const
{
    // With EtNurOhneFarbeintraege set, an anti-reflection entry that also has colour entries does
    // not count.
    return fEntspiegelung != etkeine && !(EtNurOhneFarbeintraege && fFarbListe->FarbeintraegeVorhanden());
}

Tgpl6FormelBeschichtungsTypSet Tgpl6DataBeschichtung::BeschichtungsTypSet() const
{
    // Unlike BeschichtungsTyp, several kinds can be set at once here.
    Tgpl6FormelBeschichtungsTypSet result;
    if (IsFarbe())
        result.Include(btFarbe);
    if (IsEt(false))
        result.Include(btEt);
    if (IsSonstiges())
        result.Include(BtSonstiges);
    if (IsPrismaOrZylinder())
        result.Include(btPrismaCylinder);
    return result;
}

Tgpl6FormelBeschichtungsTyp Tgpl6DataBeschichtung::BeschichtungsTyp() const
{
    // Gives one kind only, tested in the order anti-reflection, tint, surcharge, other: an
    // anti-reflection entry with colours gives btEt here.
    if (fEntspiegelung != etkeine)
        return btEt;
    if (IsFarbe())
        return btFarbe;
    if (IsPrismaOrZylinder())
        return btPrismaCylinder;
    return BtSonstiges;
}

Tgpl6OptionBonusfaehig Tgpl6DataBeschichtung::GetBonusfaehig() const
{
    // Surcharge entries take the flag from the root's prism or cylinder setting. Other entries,
    // and any entry without a root, keep fBonusfaehig.
    const Tgpl6Dataobject *root = Rootgpl6Dataobject();
    if (!root || !IsPrismaOrZylinder())
        return fBonusfaehig;
    const Tgpl6DataPrismenCylinder &grenzen = root->PrismenCylinder();
    const bool bonus = IsPrisma() ? grenzen.fPrismaIsBonusfaehig : grenzen.fCylinderIsBonusfaehig;
    return bonus ? bfJa : bfNein;
}

bool Tgpl6DataBeschichtung::Lieferbar(TDateTime aDatum) const
{
    // A zero date means no date check, and a zero bound is open; both bounds are inclusive.
    // Example with fLieferbarAb = 100 and fLieferbarBis = 0: 99 gives false, while 100 and 5000
    // give true.
    if (IsZeroValue(aDatum))
        return true;
    return (IsZeroValue(fLieferbarAb) || aDatum >= fLieferbarAb)
           && (IsZeroValue(fLieferbarBis) || aDatum <= fLieferbarBis);
}

bool Tgpl6DataBeschichtung::ZusammenLieferbar(const Tgpl6DataBeschichtung &aAndere) const
{
    // beide tests one member on both entries after converting it to bool, so an enum field counts
    // when its value is non-zero. Two entries are deliverable together only if no listed property
    // is set on both.
    const auto beide = [&aAndere, this](auto feld) { return bool(this->*feld) && bool(aAndere.*feld); };
    return !(
        beide(&Tgpl6DataBeschichtung::fEntspiegelung) || beide(&Tgpl6DataBeschichtung::fPhototrop)
        || beide(&Tgpl6DataBeschichtung::fHart) || beide(&Tgpl6DataBeschichtung::fClean)
        || beide(&Tgpl6DataBeschichtung::fUV) || beide(&Tgpl6DataBeschichtung::fVerspiegelung)
        || beide(&Tgpl6DataBeschichtung::fAbweichendeDurchbiegung)
        || beide(&Tgpl6DataBeschichtung::fAbweichendeAddition)
        || beide(&Tgpl6DataBeschichtung::fWirkungAusserhalbLieferbereich)
        || beide(&Tgpl6DataBeschichtung::fDezentration) || beide(&Tgpl6DataBeschichtung::fPrismatischerHoehenausgleich)
        || beide(&Tgpl6DataBeschichtung::fMattieren) || beide(&Tgpl6DataBeschichtung::fBeschichtungEntfernen)
        || beide(&Tgpl6DataBeschichtung::fBiTorischeGlaeser) || beide(&Tgpl6DataBeschichtung::fPolarisierend)
        || beide(&Tgpl6DataBeschichtung::fKontraststeigernd) || beide(&Tgpl6DataBeschichtung::fWellenfrontoptimierung)
        || beide(&Tgpl6DataBeschichtung::fBranding) || beide(&Tgpl6DataBeschichtung::fBlaulichtfilter)
        || beide(&Tgpl6DataBeschichtung::fAussenTorischeGlaeser));
}

// Gives an empty list without a root; otherwise the list's method with its default filters.
QStringList AlleBeschichtungsEdvCodes(const Tgpl6Dataobject *aRoot)
{
    QStringList codes;
    if (aRoot)
        aRoot->Beschichtungsliste().AlleBeschichtungsEdvCodesToStrings(codes);
    return codes;
}

bool GlasBeschichtungKonflikt(const Tgpl6DataGlas *aGlas, const Tgpl6DataBeschichtung *aBeschichtung)
{
    // A missing glass or coating counts as a conflict. Otherwise a pair below conflicts when it is
    // set on both; the glass names the same properties through its own fields and enums.
    if (!aGlas || !aBeschichtung)
        return true;
    return (aGlas->fEntspiegelung != etkeine && aBeschichtung->fEntspiegelung != etkeine)
           || (aGlas->fPhototrop && aBeschichtung->fPhototrop)
           || (aGlas->fHart != hasNein && aBeschichtung->fHart != hasNein)
           || (aGlas->fClean != clsNein && aBeschichtung->fClean != clsNein) || (aGlas->fUV && aBeschichtung->fUV)
           || (aGlas->fVerspiegelt && aBeschichtung->fVerspiegelung)
           || (aGlas->fAbweichendeDM != admNein && aBeschichtung->fAbweichendeDurchmesser != aduNein);
}

// The nine surcharge codes, built once; CreatePrismaCylinder adds entries in this order.
const QStringList &Tgpl6DataBeschichtungsliste::PrismaCylinderCodes()
{
    static const QStringList codes = {QStringLiteral("Z1"), QStringLiteral("Z2"), QStringLiteral("Z3"),
                                      QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3"),
                                      QStringLiteral("P4"), QStringLiteral("P5"), QStringLiteral("P6")};
    return codes;
}

// The cache holds indices of the entries just removed, so it is emptied and marked incomplete.
// Only with InitData are the surcharge entries created again, without replacing any.
void Tgpl6DataBeschichtungsliste::ClearData(bool InitData)
{
    Tgpl6ObjectList::ClearData(InitData);
    fBeschEdvCache.clear();
    fBeschEdvCacheVollstaendig = false;
    if (InitData)
        CreatePrismaCylinder(false);
}

// An existing code is kept unless OverrideExisting is set; then it is removed and a new entry is
// appended, so overridden entries move to the end. New entries get all four materials, and their
// code goes into an empty slot, so nothing is passed on.
void Tgpl6DataBeschichtungsliste::CreatePrismaCylinder(bool OverrideExisting)
{
    for (const QString &code : PrismaCylinderCodes()) {
        if (Tgpl6DataBeschichtung *vorhanden = BeschichtungsObjectByEdvCode(code)) {
            if (!OverrideExisting)
                continue;
            Remove(vorhanden);
        }
        Tgpl6DataBeschichtung *eintrag = AddBeschichtung();
        eintrag->SetEdvCode(1, code);
        eintrag->fMaterialSet = {emSilikat, emKunststoff, emPolycarbonat, emTrivex};
    }
}

// Maps every non-empty first code to its index, then marks the cache complete. try_emplace keeps
// the first index of a duplicate code, as the linear search also returns the first match.
void Tgpl6DataBeschichtungsliste::RebuildBeschEdvCache() const
{
    fBeschEdvCache.clear();
    for (qsizetype i = 0; i < Count(); ++i) {
        const QString code = Item(i)->GetEDVCode(1);
        if (!EdvCodeIsEmpty(code))
            fBeschEdvCache.try_emplace(code, i);
    }
    fBeschEdvCacheVollstaendig = true;
}

// Numbers other than 1 are scanned linearly. For number 1, a cached index is trusted only while
// the entry there still has an equal code. A complete cache without the key answers null at once;
// otherwise the cache is rebuilt once and asked again.
Tgpl6DataBeschichtung *Tgpl6DataBeschichtungsliste::BeschichtungsObjectByEdvCode(const QString &aEdvCode, int aNr) const
{
    if (EdvCodeIsEmpty(aEdvCode))
        return nullptr;
    const TEdvCodeEqual gleich;
    if (aNr != 1) {
        // Only number 1 is in use; the others are searched without the cache.
        for (Tgpl6DataBeschichtung *eintrag : *this)
            if (gleich(eintrag->GetEDVCode(aNr), aEdvCode))
                return eintrag;
        return nullptr;
    }
    const auto cached = [&]() -> Tgpl6DataBeschichtung * {
        const auto it = fBeschEdvCache.find(aEdvCode);
        if (it == fBeschEdvCache.end())
            return nullptr;
        Tgpl6DataBeschichtung *eintrag = ItemOrNull(it->second);
        return eintrag && gleich(eintrag->GetEDVCode(1), aEdvCode) ? eintrag : nullptr;
    };
    if (Tgpl6DataBeschichtung *eintrag = cached())
        return eintrag;
    if (fBeschEdvCacheVollstaendig && !fBeschEdvCache.contains(aEdvCode))
        return nullptr;
    // A stale or missing entry: entries were removed or codes changed since the cache was filled.
    RebuildBeschEdvCache();
    return cached();
}

// Names are matched case-insensitively on number aNr. Without a glass the first match wins. With a
// glass, a later match replaces the result when its material set holds the glass's material, so
// the last such entry wins and the first match is only the fallback.
Tgpl6DataBeschichtung *Tgpl6DataBeschichtungsliste::BeschichtungsObjectByName(const QString &aName, int aNr,
                                                                              const QString &aGlasEdv) const
{
    if (aName.isEmpty())
        return nullptr;
    const Tgpl6DataGlas *glas = nullptr;
    if (!aGlasEdv.isEmpty() && Rootgpl6Dataobject())
        glas = Rootgpl6Dataobject()->Glasliste().GlasObjectByEdvCode(aGlasEdv, 1);
    Tgpl6DataBeschichtung *result = nullptr;
    for (Tgpl6DataBeschichtung *eintrag : *this) {
        if (eintrag->GetBezeichnung(aNr).compare(aName, Qt::CaseInsensitive) != 0)
            continue;
        if (!result || (glas && eintrag->fMaterialSet.Contains(glas->GetMaterial())))
            result = eintrag;
    }
    return result;
}

QString Tgpl6DataBeschichtungsliste::BeschichtungsEdvCodeByName(const QString &aName, int aNr,
                                                                const QString &aGlasEdv) const
{
    const Tgpl6DataBeschichtung *eintrag = BeschichtungsObjectByName(aName, aNr, aGlasEdv);
    return eintrag ? eintrag->GetEDVCode(aNr) : QString();
}

QString Tgpl6DataBeschichtungsliste::BeschichtungsNameByEdvCode(const QString &aEdvCode) const
{
    const Tgpl6DataBeschichtung *eintrag = BeschichtungsObjectByEdvCode(aEdvCode);
    return eintrag ? eintrag->GetBezeichnung(1) : QString();
}

bool Tgpl6DataBeschichtungsliste::BeschichtungIsFarbe(const QString &aEdvCode) const
{
    const Tgpl6DataBeschichtung *eintrag = BeschichtungsObjectByEdvCode(aEdvCode);
    return eintrag && eintrag->IsFarbe();
}

// Goes from a colour code to the coating that owns that colour.
QString Tgpl6DataBeschichtungsliste::BeschichtungsEdvFromFarbEdv_2(const QString &aFarbEdv) const
{
    const Tgpl6DataFarbe *farbe = FarbObjectFromFarbEdv(aFarbEdv);
    const Tgpl6DataBeschichtung *tint = farbe ? farbe->ParentBeschichtung() : nullptr;
    return tint ? tint->GetEDVCode(1) : QString();
}

// Names come in the list's order, not in that of aEdvCodes, and codes match through TEdvCodeSet. A
// tint may add several colour names instead of its own name.
void Tgpl6DataBeschichtungsliste::BeschichtungsnamenFromEdvCodes(const QStringList &aEdvCodes, QStringList &aNamen,
                                                                 bool FarbNamenVerwenden) const
{
    aNamen.clear();
    const TEdvCodeSet codes(aEdvCodes);
    for (const Tgpl6DataBeschichtung *eintrag : *this) {
        if (!codes.Contains(eintrag->GetEDVCode(1)))
            continue;
        if (FarbNamenVerwenden && eintrag->IsFarbe())
            eintrag->FarbListe().AlleFarbnamenToStrings(aNamen, false);
        else
            aNamen.append(eintrag->GetBezeichnung(1));
    }
}

// An entry is listed only if it is deliverable on aLieferdatum, shares a material with aMaterial
// and shares a kind with aBeschichtungsTyp. With a search term, its first code or first name must
// also contain the term in any case. The optional empty string comes first.
void Tgpl6DataBeschichtungsliste::AlleBeschichtungsEdvCodesToStrings(QStringList &aStrings, bool MitLeerstring,
                                                                     const QString &aSuchbegriff,
                                                                     TDateTime aLieferdatum,
                                                                     Tgpl6FormelBeschichtungsTypSet aBeschichtungsTyp,
                                                                     Tgpl6MaterialSet aMaterial) const
{
    aStrings.clear();
    if (MitLeerstring)
        aStrings.append(QString());
    for (const Tgpl6DataBeschichtung *eintrag : *this) {
        if (!eintrag->Lieferbar(aLieferdatum) || (eintrag->fMaterialSet & aMaterial).IsEmpty()
            || (eintrag->BeschichtungsTypSet() & aBeschichtungsTyp).IsEmpty())
            continue;
        const QString code = eintrag->GetEDVCode(1);
        if (!aSuchbegriff.isEmpty() && !code.contains(aSuchbegriff, Qt::CaseInsensitive)
            && !eintrag->GetBezeichnung(1).contains(aSuchbegriff, Qt::CaseInsensitive))
            continue;
        aStrings.append(code);
    }
}

// Since Lieferbar accepts every entry on a zero date, a zero aDatum lists nothing.
void Tgpl6DataBeschichtungsliste::AlleBeschichtungsEdvCodesAusserhalbLieferdatumToStrings(QStringList &aStrings,
                                                                                          TDateTime aDatum) const
{
    aStrings.clear();
    for (const Tgpl6DataBeschichtung *eintrag : *this)
        if (!eintrag->Lieferbar(aDatum))
            aStrings.append(eintrag->GetEDVCode(1));
}

// Only tint entries are searched, in list order, and the first colour found wins.
Tgpl6DataFarbe *Tgpl6DataBeschichtungsliste::FarbObjectFromFarbEdv(const QString &aFarbEdv, int aNr) const
{
    if (aFarbEdv.isEmpty())
        return nullptr;
    for (const Tgpl6DataBeschichtung *eintrag : *this)
        if (eintrag->IsFarbe())
            if (Tgpl6DataFarbe *farbe = eintrag->FarbListe().FarbObjectByEdvCode(aFarbEdv, aNr))
                return farbe;
    return nullptr;
}

QString Tgpl6DataBeschichtungsliste::FarbEdvCodeFromFarbnamen(const QString &aFarbname, int aNr) const
{
    for (const Tgpl6DataBeschichtung *eintrag : *this)
        if (eintrag->IsFarbe())
            if (const QString code = eintrag->FarbListe().FarbEdvCodeByName(aFarbname, aNr); !code.isEmpty())
                return code;
    return QString();
}

QString Tgpl6DataBeschichtungsliste::FarbFarbnamenFromFarbEdvCode(const QString &aFarbEdv) const
{
    for (const Tgpl6DataBeschichtung *eintrag : *this)
        if (eintrag->IsFarbe())
            if (const QString name = eintrag->FarbListe().FarbnameByEdvCode(aFarbEdv); !name.isEmpty())
                return name;
    return QString();
}

// Gives one name per code, empty where none is found. The names are collected apart and assigned
// at the end, so aNamen may be the input list itself.
void Tgpl6DataBeschichtungsliste::FarbFarbnamenFromFarbEdvCodes(const QStringList &aFarbEdvCodes,
                                                                QStringList &aNamen) const
{
    QStringList namen;
    for (const QString &code : aFarbEdvCodes)
        namen.append(FarbFarbnamenFromFarbEdvCode(code));
    aNamen = namen;
}

// Makes two scans: the name gives a code, and the code gives the object. An unknown name gives an
// empty code and so a null.
Tgpl6DataFarbe *Tgpl6DataBeschichtungsliste::FarbObjectFromFarbNamen(const QString &aFarbname, int aNr) const
{
    return FarbObjectFromFarbEdv(FarbEdvCodeFromFarbnamen(aFarbname, aNr), aNr);
}

// Collects the colour codes of all given coatings in input order; unknown codes add nothing. The
// result is built apart, so both lists may be the same object.
void Tgpl6DataBeschichtungsliste::FarbEDVCodesFromBeschichtungsEDVCodes(const QStringList &aEdvCodes,
                                                                        QStringList &aFarbEdvCodes) const
{
    QStringList farben;
    for (const QString &code : aEdvCodes)
        if (const Tgpl6DataBeschichtung *eintrag = BeschichtungsObjectByEdvCode(code))
            eintrag->FarbListe().AlleFarbEdvCodesToStrings(farben, false);
    aFarbEdvCodes = farben;
}

double Tgpl6DataBeschichtungsliste::GetBeschichtungspreisMitGlasEdvValue(const QString &aEdvCode,
                                                                         Tgpl6BeschichtungSphTor aSt,
                                                                         const QString &aGlasEdv, qint32 aId,
                                                                         bool *aPreisVorhanden) const
{
    // The flag is cleared first, so it stays false for an unknown code, which gives price 0.
    if (aPreisVorhanden)
        *aPreisVorhanden = false;
    const Tgpl6DataBeschichtung *eintrag = BeschichtungsObjectByEdvCode(aEdvCode);
    return eintrag ? eintrag->BeschichtungsPreisListe().GetBeschichtungspreisMitGlasEdvValue(aSt, aId, aGlasEdv,
                                                                                             aPreisVorhanden)
                   : 0;
}
