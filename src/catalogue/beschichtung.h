#pragma once
// A coating, tint or option entry and the coating list.

#include "catalogue/customgpl6object.h"
#include "catalogue/gpl6enums.h"

#include <QHash>
#include <QStringList>
#include <array>
#include <memory>

class Tgpl6DataBeschichtungspreisListe;
class Tgpl6DataFarbListe;
class Tgpl6DataFormelZuweisung;
class Tgpl6DataInfo;
class Tgpl6DataOrderOptions;
class Tgpl6DataStrings;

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
    // The codes of the entries deliverable at the date (0: any) that share a kind and a
    // material with the sets and, with a search text, whose code or name contains it;
    // list order, one empty entry first when asked.
    void AlleBeschichtungsEdvCodesToStrings(QStringList &aStrings, bool MitLeerstring, const QString &aSuchbegriff,
                                            TDateTime aLieferdatum, Tgpl6FormelBeschichtungsTypSet aBeschichtungsTyp,
                                            Tgpl6MaterialSet aMaterial) const;

    bool CustomSortOrderIdCanResort() const { return fCustomSortOrderIdCanResort; }
    void SetCustomSortOrderIdCanResort(bool aValue) { fCustomSortOrderIdCanResort = aValue; }

private:
    bool fCustomSortOrderIdCanResort = true;
    mutable QHash<QString, qsizetype> fBeschEdvCache;
};
