/*
 * Holds the order-form settings for field types. Four sets say over which channel a field is
 * required or optional, and their setters keep each field type in at most one of them; OptionsMuss
 * and OptionsVerwendet combine the sets. Value ranges live in a list of entries that the setters
 * create on demand and the getters read with zero defaults. The maker's names are indexed by field
 * type and a number from 1 to 10, with separate titles for field types from
 * OrderOptionsFeldTypAb900 on. OptionsToStrings turns a set into display texts.
 */
#include "catalogue/orderoptions.h"

#include "base/languages.h"

#include <algorithm>

static bool ValidFeldTyp(int aFeldTyp)
{
    // Field types are ordinals 0 to OrderOptionsFeldTypCount-1, and every array index below relies
    // on this check.
    return aFeldTyp >= 0 && aFeldTyp < OrderOptionsFeldTypCount;
}

static bool ValidNr(int aNr)
{
    // Name numbers 1 to 10 map to array indexes 0 to 9.
    return aNr >= 1 && aNr <= 10;
}

Tgpl6DataOrderOptions::Tgpl6DataOrderOptions(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
    , fOrderOptionsRange(std::make_unique<Tgpl6DataOrderOptionsRange>(aRootgpl6Dataobject, this))
{
    ClearData(false);
}

Tgpl6DataOrderOptions::~Tgpl6DataOrderOptions() = default;

void Tgpl6DataOrderOptions::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
    FOptionsTelFaxMuss.Clear();
    FOptionsTelFaxDFUEMuss.Clear();
    FOptionsDFUEMuss.Clear();
    FOptionsTelFaxDFUEKann.Clear();
    fOrderOptionsRange->ClearData(InitData);
}

// Example: with TelFaxMuss {A, B}, SetOptionsDFUEMuss({B, C}) leaves DFUEMuss {B, C} and
// TelFaxMuss {A}. The target is assigned first and skipped by address, so only the other three
// sets lose field types.
void Tgpl6DataOrderOptions::SetExclusive(Tgpl6OrderOptionsFeldTypSet &aTarget,
                                         const Tgpl6OrderOptionsFeldTypSet &aValue)
{
    aTarget = aValue;
    Tgpl6OrderOptionsFeldTypSet *sets[] = {&FOptionsTelFaxMuss, &FOptionsTelFaxDFUEMuss, &FOptionsDFUEMuss,
                                           &FOptionsTelFaxDFUEKann};
    for (int i = 0; i < OrderOptionsFeldTypCount; ++i) {
        const auto feldTyp = Tgpl6OrderOptionsFeldTyp(i);
        if (!aValue.Contains(feldTyp))
            continue;
        for (Tgpl6OrderOptionsFeldTypSet *other : sets)
            if (other != &aTarget)
                other->Exclude(feldTyp);
    }
}

void Tgpl6DataOrderOptions::SetOptionsTelFaxMuss(const Tgpl6OrderOptionsFeldTypSet &aValue)
{
    SetExclusive(FOptionsTelFaxMuss, aValue);
}

void Tgpl6DataOrderOptions::SetOptionsTelFaxDFUEMuss(const Tgpl6OrderOptionsFeldTypSet &aValue)
{
    SetExclusive(FOptionsTelFaxDFUEMuss, aValue);
}

void Tgpl6DataOrderOptions::SetOptionsDFUEMuss(const Tgpl6OrderOptionsFeldTypSet &aValue)
{
    SetExclusive(FOptionsDFUEMuss, aValue);
}

void Tgpl6DataOrderOptions::SetOptionsTelFaxDFUEKann(const Tgpl6OrderOptionsFeldTypSet &aValue)
{
    SetExclusive(FOptionsTelFaxDFUEKann, aValue);
}

Tgpl6OrderOptionsFeldTypSet Tgpl6DataOrderOptions::OptionsMuss() const
{
    // A field counts as required over any of the three channels; the optional set is left out.
    return FOptionsTelFaxMuss | FOptionsTelFaxDFUEMuss | FOptionsDFUEMuss;
}

// A field counts as used when it is required over any channel or optional.
Tgpl6OrderOptionsFeldTypSet Tgpl6DataOrderOptions::OptionsVerwendet() const
{
    return OptionsMuss() | FOptionsTelFaxDFUEKann;
}

Tgpl6DataOrderOptionsRange::Tgpl6DataOrderOptionsRange(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
    , FParentOrderOptions(dynamic_cast<Tgpl6DataOrderOptions *>(aParent))
{
    ClearData(false);
}

void Tgpl6DataOrderOptionsRange::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
    fBereiche.clear();
}

const Tgpl6DataOrderOptionsRange::TBereich *Tgpl6DataOrderOptionsRange::Bereich(int aFeldTyp) const
{
    // Linear search; null when the field type has no entry.
    const auto it = std::ranges::find(fBereiche, aFeldTyp, &TBereich::feldTyp);
    return it != fBereiche.end() ? &*it : nullptr;
}

Tgpl6DataOrderOptionsRange::TBereich *Tgpl6DataOrderOptionsRange::NeuerBereich(int aFeldTyp)
{
    // An invalid field type gets no entry, so the setters drop the value and the getters keep
    // returning 0 for it.
    if (!ValidFeldTyp(aFeldTyp))
        return nullptr;
    const auto it = std::ranges::find(fBereiche, aFeldTyp, &TBereich::feldTyp);
    // An existing entry is reused, so each field type has at most one. A new entry starts unused
    // with all values 0, and the caller then sets its one field.
    return it != fBereiche.end() ? &*it : &fBereiche.emplace_back(TBereich{aFeldTyp, false, 0, 0, 0});
}

double Tgpl6DataOrderOptionsRange::GetMinValue(int aFeldTyp) const
{
    const TBereich *b = Bereich(aFeldTyp);
    // An absent entry reads as 0, the same as a stored 0.
    return b ? b->min : 0;
}

double Tgpl6DataOrderOptionsRange::GetMaxValue(int aFeldTyp) const
{
    const TBereich *b = Bereich(aFeldTyp);
    return b ? b->max : 0;
}

double Tgpl6DataOrderOptionsRange::GetStufeValue(int aFeldTyp) const
{
    const TBereich *b = Bereich(aFeldTyp);
    return b ? b->stufe : 0;
}

bool Tgpl6DataOrderOptionsRange::GetUseRange(int aFeldTyp) const
{
    const TBereich *b = Bereich(aFeldTyp);
    return b && b->useRange;
}

void Tgpl6DataOrderOptionsRange::SetMinValue(int aFeldTyp, double aValue)
{
    if (TBereich *b = NeuerBereich(aFeldTyp))
        b->min = aValue;
}

void Tgpl6DataOrderOptionsRange::SetMaxValue(int aFeldTyp, double aValue)
{
    if (TBereich *b = NeuerBereich(aFeldTyp))
        b->max = aValue;
}

void Tgpl6DataOrderOptionsRange::SetStufeValue(int aFeldTyp, double aValue)
{
    if (TBereich *b = NeuerBereich(aFeldTyp))
        b->stufe = aValue;
}

void Tgpl6DataOrderOptionsRange::SetUseRange(int aFeldTyp, bool aValue)
{
    if (TBereich *b = NeuerBereich(aFeldTyp))
        b->useRange = aValue;
}

Tgpl6DataOrderOptionsNames::Tgpl6DataOrderOptionsNames(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataOrderOptionsNames::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
    // Clearing empties every name; the array sizes stay fixed.
    for (auto &namen : fHerstellerbezeichnungLang)
        namen.fill(QString());
    for (auto &namen : fHerstellerbezeichnungKurz)
        namen.fill(QString());
    fTitelnameAb900.fill(QString());
}

QString Tgpl6DataOrderOptionsNames::GetHerstellerbezeichnungLang(int aFeldTyp, int aNr) const
{
    // Out-of-range arguments read as an empty string here and change nothing in the setters.
    return ValidFeldTyp(aFeldTyp) && ValidNr(aNr) ? fHerstellerbezeichnungLang[aFeldTyp][aNr - 1] : QString();
}

QString Tgpl6DataOrderOptionsNames::GetHerstellerbezeichnungKurz(int aFeldTyp, int aNr) const
{
    return ValidFeldTyp(aFeldTyp) && ValidNr(aNr) ? fHerstellerbezeichnungKurz[aFeldTyp][aNr - 1] : QString();
}

void Tgpl6DataOrderOptionsNames::SetfHerstellerbezeichnungLang(int aFeldTyp, int aNr, const QString &aValue)
{
    if (ValidFeldTyp(aFeldTyp) && ValidNr(aNr))
        fHerstellerbezeichnungLang[aFeldTyp][aNr - 1] = aValue;
}

void Tgpl6DataOrderOptionsNames::SetfHerstellerbezeichnungKurz(int aFeldTyp, int aNr, const QString &aValue)
{
    if (ValidFeldTyp(aFeldTyp) && ValidNr(aNr))
        fHerstellerbezeichnungKurz[aFeldTyp][aNr - 1] = aValue;
}

QString Tgpl6DataOrderOptionsNames::GetTitelnameAb900(int aFeldTyp) const
{
    // Only field types from OrderOptionsFeldTypAb900 up to the count have a title, and
    // OrderOptionsFeldTypAb900 itself maps to index 0.
    return aFeldTyp >= OrderOptionsFeldTypAb900 && ValidFeldTyp(aFeldTyp)
               ? fTitelnameAb900[aFeldTyp - OrderOptionsFeldTypAb900]
               : QString();
}

void Tgpl6DataOrderOptionsNames::SetTitelnameAb900(int aFeldTyp, const QString &aValue)
{
    if (aFeldTyp >= OrderOptionsFeldTypAb900 && ValidFeldTyp(aFeldTyp))
        fTitelnameAb900[aFeldTyp - OrderOptionsFeldTypAb900] = aValue;
}

// Stepwise takes the nearest filled name at or below aNr. Otherwise aNr's own name is used, or
// name 1 when that is empty. Example with X, Y and an empty name for numbers 1 to 3: aNr 3 gives Y
// stepwise and X otherwise. With all names empty, both modes give an empty string.
QString Tgpl6DataOrderOptionsNames::Lookup123(const TNamen &aNamen, int aFeldTyp, int aNr, bool aStepwise)
{
    if (!ValidFeldTyp(aFeldTyp) || !ValidNr(aNr))
        return QString();
    const auto &namen = aNamen[aFeldTyp];
    if (aStepwise) {
        for (int nr = aNr; nr >= 1; --nr)
            if (!namen[nr - 1].isEmpty())
                return namen[nr - 1];
        return QString();
    }
    return namen[aNr - 1].isEmpty() ? namen[0] : namen[aNr - 1];
}

QString Tgpl6DataOrderOptionsNames::HerstellerbezeichnungKurz123(int aFeldTyp, int aNr, bool aStepwise) const
{
    return Lookup123(fHerstellerbezeichnungKurz, aFeldTyp, aNr, aStepwise);
}

QString Tgpl6DataOrderOptionsNames::HerstellerbezeichnungLang123(int aFeldTyp, int aNr, bool aStepwise) const
{
    return Lookup123(fHerstellerbezeichnungLang, aFeldTyp, aNr, aStepwise);
}

// The standard display text of the field types below the maker's own fields, by ordinal;
// -1 where the language objects have no text.
static constexpr int kOhneText = -1;
// OptionsToStrings reads the entry at a field type's ordinal, so the entries must follow the order
// of the field-type enumeration. A kOhneText entry makes its type yield no text.
static constexpr std::array<int, OrderOptionsFeldTypAb900> kFeldTypTexte = {
    gpl6Lng000_boNichtgefuellt,
    gpl6Lng000_boHSAKorrektur,
    gpl6Lng000_boHSARefraktion,
    gpl6Lng000_boNormalPD,
    gpl6Lng000_boEinschleifPD,
    gpl6Lng000_boEinzelPD,
    gpl6Lng000_boZylinderAchse,
    gpl6Lng000_boRefraktionFerne,
    gpl6Lng000_boRefraktionNaehe,
    gpl6Lng000_boFassungsvorneigungGradmm,
    gpl6Lng000_boFassungsvorneigungGrad,
    gpl6Lng000_boFassungsvorneigungmm,
    gpl6Lng000_boFassungsscheibenwinkel,
    gpl6Lng000_boBasiskurveWert,
    gpl6Lng000_boBasiskurveFlachSteil,
    gpl6Lng000_boBasiskurveMusterscheibe,
    gpl6Lng000_boBoxBreite,
    gpl6Lng000_boBoxHoehe,
    gpl6Lng000_boAZG,
    gpl6Lng000_boEinschleifhoehe,
    gpl6Lng000_boInset,
    gpl6Lng000_boKopfneigung,
    gpl6Lng000_boKopfneigungGeringMittelStark,
    gpl6Lng000_boKopfdrehwinkel,
    gpl6Lng000_boAugendrehpunktAbstandBStrich,
    gpl6Lng000_boAugendrehpunktAbstandZStrich,
    gpl6Lng000_boVornameKunde,
    gpl6Lng000_boNachnameKunde,
    gpl6Lng000_boPraeferenz,
    kOhneText /* dominant eye */,
    gpl6Lng000_boProgressionslaenge,
    gpl6Lng000_boProgressionslaengeFrameFit,
    gpl6Lng000_boProgressionslaengeNahFernpunkte,
    gpl6Lng000_boProgressionslaengeCCodeWert,
    gpl6Lng000_boHeadEyeMoverQuotient,
    gpl6Lng000_boStabilitaetsKoeffizient,
    gpl6Lng000_boAdditionsmessverfahren,
    gpl6Lng000_boGrobForm,
    gpl6Lng000_boFeinForm,
    gpl6Lng000_boFormNrDatenbank,
    gpl6Lng000_boRanddicke,
    gpl6Lng000_boMittendicke,
    gpl6Lng000_boDickeAmBohrloch,
    gpl6Lng000_boDesignTyp,
    gpl6Lng000_boBrandingposition,
    gpl6Lng000_boBranding,
    gpl6Lng000_boGravurtext,
    gpl6Lng000_boGravurBitmap,
    gpl6Lng000_boGravurposition,
    gpl6Lng000_boRefraktionsabstandNaehe,
    gpl6Lng000_boRefraktionsabstandFerne,
    gpl6Lng000_boHorizontaleDezentration,
    gpl6Lng000_boBerechnungsartProgressionslaenge,
    gpl6Lng000_boHauptsehentfernungNaehe,
    gpl6Lng000_boDesignwert,
    gpl6Lng000_boDesignpunktFerne,
    gpl6Lng000_boDesignpunktNaehe,
    gpl6Lng000_boDesignpunktMitte,
    gpl6Lng000_boArbeitsentfernungHauptsehentfernungMitte,
    gpl6Lng000_boArbeitsentfernungHauptsehentfernungRaum,
    gpl6Lng000_boDesignzahlRaum,
    gpl6Lng000_boDesignzahlMitte,
    gpl6Lng000_boDesignzahlNaehe,
    gpl6Lng000_boWellenfrontoptimierung,
    gpl6Lng000_boHaendigkeit,
    gpl6Lng000_boThinningPrismAutoType,
    gpl6Lng000_boThinningPrismValue,
    gpl6Lng000_boPupillendurchmesser,
    gpl6Lng000_boBeleuchtungsstaerke,
    kOhneText /* nvb */,
    kOhneText /* body height */,
};

// Texts come in field-type order, at most one per contained type. Types below
// OrderOptionsFeldTypAb900 use the language text unless marked kOhneText; the others use the
// maker's title when it is not empty. The list can therefore be shorter than the set: a set
// holding only the dominant-eye type gives an empty list.
QStringList Tgpl6DataOrderOptionsNames::OptionsToStrings(const Tgpl6OrderOptionsFeldTypSet &aOptions) const
{
    QStringList result;
    for (int i = 0; i < OrderOptionsFeldTypCount; ++i) {
        if (!aOptions.Contains(Tgpl6OrderOptionsFeldTyp(i)))
            continue;
        if (i < OrderOptionsFeldTypAb900) {
            if (kFeldTypTexte[i] != kOhneText)
                result.append(LanguageGpl6().LanguageItemValueFromType(TnxLanguageItems_Gpl6(kFeldTypTexte[i])));
        } else if (const QString titel = GetTitelnameAb900(i); !titel.isEmpty()) {
            result.append(titel);
        }
    }
    return result;
}
