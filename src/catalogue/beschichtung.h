#pragma once
// A coating, tint or option entry and the coating list.

#include "catalogue/customgpl6object.h"
#include "catalogue/edvcode.h"
#include "catalogue/gpl6enums.h"

#include <QStringList>
#include <array>
#include <memory>
#include <unordered_map>

class Tgpl6DataBeschichtungspreisListe;
class Tgpl6DataFarbe;
class Tgpl6DataFarbListe;
class Tgpl6DataGlas;
class Tgpl6DataFormelZuweisung;
class Tgpl6DataInfo;
class Tgpl6DataOrderOptions;
class Tgpl6DataStrings;

// Every kind of entry, and the lens materials an ordinary query covers.
inline const Tgpl6FormelBeschichtungsTypSet AlleBeschichtungsTypen{btEt, btFarbe, BtSonstiges, btPrismaCylinder};
inline const Tgpl6MaterialSet AlleGlasMaterialien{emSilikat, emKunststoff, emPolycarbonat, emTrivex};

// Catalogue formats an entry is meant for (carried, not used by this program).
enum Tgpl6KatalogFormat : std::uint8_t { kfLc7Sf6, kfSf6, kfLc7 };
using Tgpl6KatalogFormatSet = TEnumSet<Tgpl6KatalogFormat, 3>;

// Anything ordered on top of a lens: anti-reflection coating, tint (with its colours),
// other option, or one of the nine prism/cylinder surcharge entries.
class Tgpl6DataBeschichtung : public TCustomgpl6Object
{
public:
    Tgpl6DataBeschichtung(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    ~Tgpl6DataBeschichtung() override;
    void ClearData(bool InitData) override;

    // Designation numbers 1-10; any other number reads as empty.
    QString GetEDVCode(int aNr) const;
    // For the prism/cylinder entries the name made from the current limits.
    QString GetBezeichnung(int aNr) const;
    QString GetKurzBezeichnung(int aNr) const;
    QString GetGruppenBezeichnung(int aNr) const;
    // Numbers outside 1-10 raise EnxArgumentOutOfRangeException. A new code for number 1
    // is first carried into the combination rules that name the old one.
    void SetEdvCode(int aNr, const QString &aValue);
    // Ignored for the prism/cylinder entries, whose names are generated.
    void SetBezeichnung(int aNr, const QString &aValue);
    void SetKurzBezeichnung(int aNr, const QString &aValue);
    void SetGruppenBezeichnung(int aNr, const QString &aValue);

    qint32 CustomSortOrderId() const { return fCustomSortOrderId; }
    void SetCustomSortOrderId(qint32 aValue) { fCustomSortOrderId = aValue; }
    bool SpHTorEgal() const { return FSpHTorEgal; }
    void SetSpHTorEgal(bool aValue) { FSpHTorEgal = aValue; }
    bool EinMehrEgal() const { return FEinMehrEgal; }
    void SetEinMehrEgal(bool aValue) { FEinMehrEgal = aValue; }

    // Kind tests, all on code number 1.
    bool IsPrisma() const;
    bool IsZylinder() const;
    bool IsPrismaOrZylinder() const { return IsPrisma() || IsZylinder(); }
    bool IsEt(bool EtNurOhneFarbeintraege) const;
    bool IsFarbe() const { return fFarbe != faKeine; }
    bool IsSonstiges() const { return !IsPrismaOrZylinder() && !IsEt(false) && !IsFarbe(); }
    Tgpl6FormelBeschichtungsTypSet BeschichtungsTypSet() const;
    Tgpl6FormelBeschichtungsTyp BeschichtungsTyp() const;
    // For the prism/cylinder entries taken from the root's limits.
    Tgpl6OptionBonusfaehig GetBonusfaehig() const;
    // Deliverable on the date; a date of 0 and open bounds always are.
    bool Lieferbar(TDateTime aDatum) const;
    // False when both entries have one of the properties of which a lens can carry only one.
    bool ZusammenLieferbar(const Tgpl6DataBeschichtung &aAndere) const;

    Tgpl6DataFarbListe &FarbListe() const { return *fFarbListe; }
    Tgpl6DataBeschichtungspreisListe &BeschichtungsPreisListe() const { return *fBeschichtungsPreisListe; }
    Tgpl6DataInfo &Info() const { return *fInfo; }
    Tgpl6DataStrings &SonderpreisGlasEDVCodes() const { return *fgpl6StringsSonderpreisGlasEDVCodes; }
    Tgpl6DataFormelZuweisung &FormelZuweisung() const { return *fFormelZuweisung; }
    Tgpl6DataOrderOptions &OrderOptions() const { return *fOrderOptions; }

    bool fAussenTorischeGlaeser = false;
    bool fBiTorischeGlaeser = false;
    bool fUV = false;
    bool fPhototrop = false;
    Tgpl6OptionBonusfaehig fBonusfaehig = bfNein;
    Tgpl6AbweichendeDicke fAbweichendeDicke = adiNein;
    Tgpl6AbweichendeForm fAbweichendeForm = afNein;
    bool fDezentration = false;
    TGpl6Hartschicht fHart = hasNein;
    Tgpl6Entspiegelung fEntspiegelung = etkeine;
    Tgpl6Endrandung fEndrandung = erNein;
    bool fBeschichtungEntfernen = false;
    bool fPrismatischerHoehenausgleich = false;
    bool fMattieren = false;
    Tgpl6Strasseneinschraenkung fStvEinschraenkung = stvokeineAngabe;
    Tgpl6AbweichenderDurchmesser fAbweichendeDurchmesser = aduNein;
    quint8 fFilterkategorie = 0;
    bool fWirkungAusserhalbLieferbereich = false;
    Tgpl6Farbe fFarbe = faKeine;
    bool fVerspiegelung = false;
    bool fAbweichendeDurchbiegung = false;
    TGpl6Cleanschicht fClean = clsNein;
    double fUVB = 0;
    double fUVKante = 0;
    double fUVA = 0;
    TDateTime fLieferbarBis = 0;
    TDateTime fLieferbarAb = 0;
    bool fAbweichendeAddition = false;
    std::array<QString, 5> fSf4Edv;
    std::array<QString, 5> fSf4Bezeichnung;
    Tgpl6MaterialSet fMaterialSet;
    Tgpl6MarkeEco fMarkeEco = mgStandard;
    bool fVersicherung = false;
    double fsphVon = -99.99;
    double fsphbis = 99.99;
    qint32 fDMVon = 0;
    qint32 fDMBis = 99;
    quint8 fFilterkategorieBelichtet = 0;
    bool fOnlinebestellung = false;
    QString fEDVCodeHaus;
    bool fKontraststeigernd = false;
    bool fPolarisierend = false;
    bool fWellenfrontoptimierung = false;
    Tgpl6EinzelglasbestellungOptions fEinzelglasbestellung = ebonichtmoeglich;
    quint32 fEditorListenFarbe = 0xFFFFFF;
    bool fBlaulichtfilter = false;
    bool fBranding = false;
    Tgpl6KatalogFormatSet fGueltigFuerKatalogFormat;

private:
    static QString &Slot(std::array<QString, 10> &aArray, int aNr, const char *aMethod);

    std::array<QString, 10> fBezeichnung;
    std::array<QString, 10> fKurzBezeichnung;
    std::array<QString, 10> fGruppenBezeichnung;
    std::array<QString, 10> fEDVCode;
    std::unique_ptr<Tgpl6DataFarbListe> fFarbListe;
    std::unique_ptr<Tgpl6DataBeschichtungspreisListe> fBeschichtungsPreisListe;
    std::unique_ptr<Tgpl6DataInfo> fInfo;
    std::unique_ptr<Tgpl6DataStrings> fgpl6StringsSonderpreisGlasEDVCodes;
    bool FSpHTorEgal = true;
    bool FEinMehrEgal = true;
    std::unique_ptr<Tgpl6DataFormelZuweisung> fFormelZuweisung;
    qint32 fCustomSortOrderId = 0;
    std::unique_ptr<Tgpl6DataOrderOptions> fOrderOptions;
};

// The coating list; after a clear with InitData it holds the nine prism/cylinder entries.
class Tgpl6DataBeschichtungsliste : public Tgpl6ObjectList<Tgpl6DataBeschichtung>
{
public:
    using Tgpl6ObjectList<Tgpl6DataBeschichtung>::Tgpl6ObjectList;

    // The surcharge codes, in the order their entries are created.
    static const QStringList &PrismaCylinderCodes();

    void ClearData(bool InitData) override;
    Tgpl6DataBeschichtung *AddBeschichtung() { return NewItem(); }
    // Ensures an entry for each surcharge code; with OverrideExisting an existing one is replaced.
    void CreatePrismaCylinder(bool OverrideExisting);
    // The first entry with that code (trailing blanks ignored), or null; through a
    // position cache whose hits are verified.
    Tgpl6DataBeschichtung *BeschichtungsObjectByEdvCode(const QString &aEdvCode, int aNr = 1) const;
    // The first entry of that name; with a lens code a later entry of that name wins
    // when it is offered for the lens's material.
    Tgpl6DataBeschichtung *BeschichtungsObjectByName(const QString &aName, int aNr = 1,
                                                     const QString &aGlasEdv = QString()) const;
    QString BeschichtungsEdvCodeByName(const QString &aName, int aNr = 1, const QString &aGlasEdv = QString()) const;
    QString BeschichtungsNameByEdvCode(const QString &aEdvCode) const;
    bool BeschichtungIsFarbe(const QString &aEdvCode) const;
    // The code of the tint that owns the colour; empty when none.
    QString BeschichtungsEdvFromFarbEdv_2(const QString &aFarbEdv) const;
    // The names of the entries with these codes in catalogue order; with FarbNamenVerwenden
    // a tint gives the names of its colours instead.
    void BeschichtungsnamenFromEdvCodes(const QStringList &aEdvCodes, QStringList &aNamen,
                                        bool FarbNamenVerwenden) const;
    // The codes, in list order, of the entries deliverable at the date that share a kind
    // and a material with the sets and contain the search text in code or name.
    void AlleBeschichtungsEdvCodesToStrings(QStringList &aStrings, bool MitLeerstring = false,
                                            const QString &aSuchbegriff = QString(), TDateTime aLieferdatum = 0,
                                            Tgpl6FormelBeschichtungsTypSet aBeschichtungsTyp = AlleBeschichtungsTypen,
                                            Tgpl6MaterialSet aMaterial = AlleGlasMaterialien) const;
    void AlleBeschichtungsEdvCodesAusserhalbLieferdatumToStrings(QStringList &aStrings, TDateTime aDatum) const;

    // Colours over all tints in list order: the first tint that has the colour wins.
    Tgpl6DataFarbe *FarbObjectFromFarbEdv(const QString &aFarbEdv, int aNr = 1) const;
    QString FarbEdvCodeFromFarbnamen(const QString &aFarbname, int aNr = 1) const;
    QString FarbFarbnamenFromFarbEdvCode(const QString &aFarbEdv) const;
    // One name per code, same order; empty text for an unknown code.
    void FarbFarbnamenFromFarbEdvCodes(const QStringList &aFarbEdvCodes, QStringList &aNamen) const;
    Tgpl6DataFarbe *FarbObjectFromFarbNamen(const QString &aFarbname, int aNr = 1) const;
    // The codes of all colours of the entries with these codes, in the order of the codes.
    void FarbEDVCodesFromBeschichtungsEDVCodes(const QStringList &aEdvCodes, QStringList &aFarbEdvCodes) const;

    // The price of the coating for the lens in that price column; 0 when the code has no entry.
    // aPreisVorhanden tells whether there is one, as 0 is also a price.
    double GetBeschichtungspreisMitGlasEdvValue(const QString &aEdvCode, Tgpl6BeschichtungSphTor aSt,
                                                const QString &aGlasEdv, qint32 aId,
                                                bool *aPreisVorhanden = nullptr) const;

    bool CustomSortOrderIdCanResort() const { return fCustomSortOrderIdCanResort; }
    void SetCustomSortOrderIdCanResort(bool aValue) { fCustomSortOrderIdCanResort = aValue; }

private:
    friend class Tgpl6DataBeschichtung;
    // A code of number 1 changed, so a miss in the cache is no longer certain.
    void EdvCodeChanged() { fBeschEdvCacheVollstaendig = false; }
    void RebuildBeschEdvCache() const;

    bool fCustomSortOrderIdCanResort = true;
    // Code (number 1) -> position; every hit is verified against the entry there.
    mutable std::unordered_map<QString, qsizetype, TEdvCodeHash, TEdvCodeEqual> fBeschEdvCache;
    // The cache holds every code of number 1, so a code absent from it has no entry.
    mutable bool fBeschEdvCacheVollstaendig = false;
};

// All option codes of a catalogue (every kind, the four lens materials, no date); empty without a root.
QStringList AlleBeschichtungsEdvCodes(const Tgpl6Dataobject *aRoot);

// Whether the coating cannot be added to the lens: either is missing, or both carry
// an anti-reflection coating, photochromism, hard or clean coat, UV, mirror or special
// diameter.
bool GlasBeschichtungKonflikt(const Tgpl6DataGlas *aGlas, const Tgpl6DataBeschichtung *aBeschichtung);
