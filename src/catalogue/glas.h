#pragma once
// A lens product of the maker, the lens list with its lookups and name lists,
// and the lens type names (material and lens type in words).

#include "catalogue/customgpl6object.h"
#include "catalogue/edvcode.h"
#include "catalogue/gpl6enums.h"

#include <QSet>
#include <QStringList>
#include <array>
#include <memory>
#include <unordered_map>

class Tgpl6CombinationTreeList;
class Tgpl6DataAdresse;
class Tgpl6DataFormelZuweisung;
class Tgpl6DataGlasBasiskurvenListe;
class Tgpl6DataGlasGeometrieListe;
class Tgpl6DataGlasPreisListe;
class Tgpl6DataGlasWirkungsListe;
class Tgpl6DataInfo;
class Tgpl6DataOrderOptions;
class Tgpl6DataPreisgruppen;

// A colour value as the catalogue editor stores it (blue, green, red bytes).
using TColor = quint32;
constexpr TColor clWhite = 0xFFFFFF;

class Tgpl6DataGlas : public TCustomgpl6Object
{
public:
    Tgpl6DataGlas(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    ~Tgpl6DataGlas() override;
    void ClearData(bool InitData) override;

    // Designation numbers 1..10; outside them getters give "" and setters do nothing.
    QString GetEDVCode(int aNr) const;
    QString GetBezeichnung(int aNr) const;
    QString GetKurzBezeichnung(int aNr) const;
    // A changed code (number 1) is first renamed in product and export groups.
    void SetEdvCode(int aNr, const QString &aEdv);
    void SetBezeichnung(int aNr, const QString &aBezeichnung);
    void SetKurzBezeichnung(int aNr, const QString &aKurzBezeichnung);

    qint32 CustomSortOrderId() const { return fCustomSortOrderId; }
    // Stores the value; the list then renumbers all lenses when it may resort.
    void SetCustomSortOrderId(qint32 aValue);

    // The material of the lens's material property; emSilikat without one.
    Tgpl6Material GetMaterial() const;
    // Deliverable on the date; a date of 0 and open bounds always are.
    bool Lieferbar(TDateTime aDatum) const;
    // A stock lens: at least one power range is a stock range.
    bool IsLagerGlas() const;
    bool ContainsMaterialAndEinMehrStaerken(Tgpl6MaterialSet aMaterial, Tgpl6EinmehrstaerkenSet aEinMehr) const;
    // The names of the product groups in which the lens is (not) deliverable.
    void GetProduktgruppen(QStringList &aStrings, bool aLieferbar) const;
    // The option codes that may be combined with this lens by product group.
    // aAlleBeschichtungsEdvCodes are all option codes as the option list lists them.
    void BeschichtungenInGleicherProduktgruppeEdvCodesToStrings(QStringList &aStrings,
                                                                const QStringList &aAlleBeschichtungsEdvCodes) const;
    // The option codes that cannot be ordered with this lens because of product groups.
    void BeschichtungenNichtInGleicherProduktgruppeEdvCodesToStrings(
        QStringList &aStrings, const QStringList &aAlleBeschichtungsEdvCodes) const;
    // As above, with all option codes of the catalogue's option list.
    void BeschichtungenInGleicherProduktgruppeEdvCodesToStrings(QStringList &aStrings) const;
    void BeschichtungenNichtInGleicherProduktgruppeEdvCodesToStrings(QStringList &aStrings) const;
    // The colour codes of the options that cannot be ordered with this lens because of product groups.
    void FarbenNichtInGleicherProduktgruppeEdvCodesToStrings(QStringList &aStrings) const;

    Tgpl6DataGlasGeometrieListe &GlasGeometrieListe() const { return *fGlasGeometrieListe; }
    Tgpl6DataGlasWirkungsListe &WirkungsListe() const { return *fWirkungsListe; }
    Tgpl6DataGlasBasiskurvenListe &GlasBasiskurvenListe() const { return *fGlasBasiskurvenListe; }
    Tgpl6DataGlasPreisListe &GlasPreisListe() const { return *fGlasPreisListe; }
    Tgpl6DataPreisgruppen &Preisgruppen() const { return *FPreisgruppen; }
    Tgpl6DataInfo &Info() const { return *fInfo; }
    Tgpl6DataFormelZuweisung &FormelZuweisung() const { return *fFormelZuweisung; }
    Tgpl6DataOrderOptions &OrderOptions() const { return *fOrderOptions; }
    Tgpl6CombinationTreeList &CombinationTreeForSf6Liste() const { return *fCombinationTreeForSf6Liste; }

    qint32 fMaterialEigenschaftId = 0;
    double fSf6abbe = 0;
    double fSf6Brechungsindex = 0;
    double fSf6Dichte = 0;
    Tgpl6Material fSf6Material = emSilikat;
    TGpl6Asphaerisch fAsphaerisch = aspSphaerisch;
    Tgpl6Einmehrstaerken fEinMehrstaerken = emEinstaerken;
    Tgpl6MarkeEco fMarkeEco = mgStandard;
    bool fLentiGlas = false;
    bool fAusgleich = false;
    TDateTime fLieferbarAb = 0;
    TDateTime fLieferbarBis = 0;
    double fUVKante = 0;
    double fUVB = 0;
    double fUVA = 0;
    Tgpl6Einzelglasbestellung fEinzelglasbestellung = ebnichtmoeglich;
    qint32 fFilterkategorie = 0;
    qint32 fFilterkategorieBelichtet = 0;
    Tgpl6Strasseneinschraenkung fStvEinschraenkung = stvokeineAngabe;
    bool fUV = false;
    bool fMDM = false;
    bool fVerspiegelt = false;
    bool fAbweichendeDicke = false;
    bool fPhototrop = false;
    Tgpl6Entspiegelung fEntspiegelung = etkeine;
    TGpl6Hartschicht fHart = hasNein;
    Tgpl6Farbe fFarbe = faKeine;
    TGpl6Cleanschicht fClean = clsNein;
    Tgpl6AbweichendeDM fAbweichendeDM = admNein;
    qint32 fAusgleichKonditionBesch = 100;
    qint32 fAusgleichKonditionGlas = 100;
    bool fVersicherung = false;
    bool fPrismaInkl = false;
    bool fErweiterteGarantie = false;
    bool fTravelerService = false;
    qint32 fEditorDurchmesserAusrichtung = 0;
    qint32 fOldFieldKleinsterDurchesserAbstufung = 0;
    qint32 fOldFieldKleinsterMoeglicherDurchesser = 0;
    QString fEDVCodeHaus;
    Tgpl6OfficeGlasAddDeg fOfficeGlasAddDeg = gadKeineAngabeNotwendig;
    bool fKontraststeigernd = false;
    bool fPolarisierend = false;
    bool fHauptschnittInklAdd = false;
    bool fWellenfrontOptimierungInkl = false;
    TColor fEditorListenFarbe = clWhite;
    QStringList fNotizen;
    bool fBlaulichtfilterInkl = false;
    qint32 fCustomSortOrderIdOptimized = 0;
    bool fGlasDeaktiviert = false;

private:
    // The list renumbers sort orders without resorting again.
    friend class Tgpl6DataGlasliste;

    std::array<QString, 10> fEDVCode;
    std::array<QString, 10> fBezeichnung;
    std::array<QString, 10> fKurzBezeichnung;
    std::unique_ptr<Tgpl6DataGlasGeometrieListe> fGlasGeometrieListe;
    std::unique_ptr<Tgpl6DataGlasWirkungsListe> fWirkungsListe;
    std::unique_ptr<Tgpl6DataGlasBasiskurvenListe> fGlasBasiskurvenListe;
    std::unique_ptr<Tgpl6DataGlasPreisListe> fGlasPreisListe;
    std::unique_ptr<Tgpl6DataPreisgruppen> FPreisgruppen;
    std::unique_ptr<Tgpl6DataInfo> fInfo;
    std::unique_ptr<Tgpl6DataFormelZuweisung> fFormelZuweisung;
    qint32 fCustomSortOrderId = 0;
    std::unique_ptr<Tgpl6DataOrderOptions> fOrderOptions;
    std::unique_ptr<Tgpl6CombinationTreeList> fCombinationTreeForSf6Liste;
};

class Tgpl6DataGlasliste : public Tgpl6ObjectList<Tgpl6DataGlas>
{
public:
    using Tgpl6ObjectList<Tgpl6DataGlas>::Tgpl6ObjectList;

    void ClearData(bool InitData) override;

    // A new lens at the end, with sort order 100000.
    Tgpl6DataGlas *AddGlas();
    Tgpl6DataGlas *GlasObjectByIndex(qsizetype aIndex) const { return ItemOrNull(aIndex); }
    qsizetype IndexByObject(const Tgpl6DataGlas *aGlas) const { return FastIndexOf(aGlas); }

    // Code without regard to case and trailing blanks; the first lens in list
    // order wins; null for an empty code or no match.
    Tgpl6DataGlas *GlasObjectByEdvCode(const QString &aEdv, int aNr) const;
    // Tries the numbers 1..10 of the set in ascending order.
    Tgpl6DataGlas *GlasObjectByEdvCode(const QString &aEdv, const QSet<int> &aNrSet) const;
    // The first lens whose name equals the name without regard to case.
    Tgpl6DataGlas *GlasObjectByName(const QString &aName, int aNr) const;
    QString GlasnameByEdvCode(const QString &aEdv) const;
    Tgpl6Einmehrstaerken EinMehrstaerkenFromGlasEdv(const QString &aEdv) const;
    Tgpl6Material MaterialFromGlasEdv(const QString &aEdv) const;

    // The names of the lenses that pass the filters; OhneGlasEDV holds one
    // excluded code per line. With aObjects the lens of every entry is given in
    // the same position (null for the empty first entry).
    void AlleGlasnamenToStrings(QStringList &aStrings, bool MitLeerstring, Tgpl6MaterialSet aMaterial,
                                Tgpl6EinmehrstaerkenSet aEinMehrstaerken, bool aSorted, const QString &OhneGlasEDV,
                                TDateTime aLieferdatum, TGpl6LagerglasFilter aLagerglasFilter, bool aEdvCodeTabGlasname,
                                QList<Tgpl6DataGlas *> *aObjects, const QString &aSuchbegriff) const;
    // The codes (number 1) of all lenses in list order.
    void AlleGlasEdvCodesToStrings(QStringList &aStrings) const;

    // Links every lens without one to a shared material property.
    void ReorgMaterialEigenschaften();
    // Ranks the lenses by sort order; with an address only those deliverable for it.
    void DoSortCustomSortOrderIdOptimized(const Tgpl6DataAdresse *aAdresse);

    bool CustomSortOrderIdCanResort() const { return fCustomSortOrderIdCanResort; }
    void SetCustomSortOrderIdCanResort(bool aValue) { fCustomSortOrderIdCanResort = aValue; }

private:
    friend class Tgpl6DataGlas;
    // Renumbers the sort orders 0, 1, 2 ...; the changed lens goes before equal ones.
    void ResortCustomSortOrderId(const Tgpl6DataGlas *aGeaendert);
    // A code of number 1 changed, so a miss in the cache is no longer certain.
    void EdvCodeChanged() { fGlasEdvCacheVollstaendig = false; }
    // Fills the cache with every lens's code (number 1), the first lens winning.
    void RebuildGlasEdvCache() const;

    bool fCustomSortOrderIdCanResort = true;
    // Code (number 1) -> position; every hit is verified against the lens at that position.
    mutable std::unordered_map<QString, qsizetype, TEdvCodeHash, TEdvCodeEqual> fGlasEdvCache;
    // The cache holds every code of number 1, so a code absent from it has no lens.
    mutable bool fGlasEdvCacheVollstaendig = false;
};

// Display texts of the material ("egal", "Silikat" ...) and the lens type ("Einstärken" ...).
QString MaterialText(Tgpl6Material aMaterial);
QString EinMehrstaerkenText(Tgpl6Einmehrstaerken aEinMehr);

// Material and lens type in words. Kind 1 names emegal like emSilikat; kind 2
// gives nothing for emegal; kind 3 names it "Material Unbekannt".
QString GlastypName(Tgpl6Einmehrstaerken aEinMehr, Tgpl6Material aMaterial, TGpl6GlastypNameReihenfolge aReihenfolge,
                    int aArt);
void GlastypNamenToStrings(QStringList &aStrings, Tgpl6EinmehrstaerkenSet aEinMehr, Tgpl6MaterialSet aMaterial,
                           bool aClear, TGpl6GlastypNameReihenfolge aReihenfolge);
// The lens type whose name (kind 1, any material) matches; emEinstaerken when none.
Tgpl6Einmehrstaerken EinMehrstaerkenFromGlastypName(const QString &aText, TGpl6GlastypNameReihenfolge aReihenfolge);
// The material whose name matches; aDefault when the text is empty or none matches.
Tgpl6Material MaterialFromGlastypName(const QString &aText, TGpl6GlastypNameReihenfolge aReihenfolge,
                                      Tgpl6Material aDefault);
