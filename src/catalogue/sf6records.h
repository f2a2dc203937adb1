#pragma once
// The record types of the SF6 data package, each read from one fixed-column line.

#include "base/datetime.h"
#include "base/exceptions.h"
#include "catalogue/durchmesser.h"
#include "catalogue/gpl6enums.h"
#include "catalogue/sf6gemerktespalte.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <span>

class TSf6Line;
struct TGlaspreisangabe;

// Five values numbered 1 ... 5 as the package numbers its price fields; any other
// number raises EnxArgumentOutOfRangeException, so an off-by-one cannot go unnoticed.
template<class T>
class TSf6Fields5
{
public:
    T &operator[](int aNr) { return fValues[Index(aNr)]; }
    const T &operator[](int aNr) const { return fValues[Index(aNr)]; }

    // The place 0 ... 4 of field aNr. Inline: the import reads five price fields per price line.
    static std::size_t Index(int aNr)
    {
        if (aNr < 1 || aNr > 5) [[unlikely]]
            RaiseOutOfRange(aNr);
        return std::size_t(aNr - 1);
    }

private:
    Q_DECL_COLD_FUNCTION static void RaiseOutOfRange(int aNr)
    {
        CheckIndexRange(aNr, 1, 5, QStringLiteral("TSf6Fields5.Items"));
    }
    std::array<T, 5> fValues{};
};

// "Head.dat": key/value lines.
struct TSf6DataHead
{
    QString Version;
    QString SoftwareID;
    QString Comment;
    QString uidmanufacturer;
    QString uidpostedit;
    TDateTime GueltigAb = 0;
    TDateTime GueltigBis = 0;
    QString Land;
    QString SprachVersion;
    QString HerstellerCode;
    QString HerstellerSubCode;
    QString Herstellername;
    QString HerstellerSubname;
    QString Herstellername1; // no key sets these two
    QString Herstellername2;
    QString Strasse;
    QString PLZ;
    QString Ort;
    QString PlzPf;
    QString Postfach;
    QString TelefonZentrale;
    QString FaxZentrale;
    QString TelefonBestellannahme;
    QString FaxBestellannahme;
    QString HerstellerMailTo;
    QString HerstellerUrl;
    bool PreisdefinitionCylinderPlus = true;
    int ZB = 0;
    int ZG1 = 0;
    int ZG2 = 0;
    int PG1 = 0;
    int PG2 = 0;
    int PG3 = 0;
    int PG4 = 0;
    int PG5 = 0;
    QString WaehrungVorKomma;
    QString WaehrungnachKomma;
    Tgpl6PricefieldDecimals PriceFieldDecimals = pfdTwoDecimals;
    TSf6Fields5<Tgpl6PreisFeldTyp> Preisfeldtyp;
    TSf6Fields5<QString> PreisfeldBezeichnung;
    int Zeichensatz = 0;
    QString XfdfPdfFilename;
    QString XfdfFilename;

    // Keys in any letter case; unknown keys are ignored, a repeated key's last line wins.
    static TSf6DataHead FromLines(const QStringList &aLines);
    // part1 * 1 000 000 + part2 * 1 000 + part3 of the dotted version (6.10.3: 6010003);
    // a part beyond three digits counts as 999.
    qint64 VersionNumber() const;
    static qint64 VersionNumberOf(const QString &aVersion);
    // What the price columns are divided by: 100 for two decimals, 1 for none.
    double PriceDivisor() const;
};

// "LensType.Dat": one lens product.
struct TSf6DataLensType
{
    QString EDVCode;
    QString Bezeichnung;
    TDateTime LieferbarAb = 0;
    TDateTime LieferbarBis = 0;
    Tgpl6Einmehrstaerken EinMehrstaerken = emEinstaerken;
    bool Ausgleich = false;
    int AusgleichKonditionGlas = 0;
    int AusgleichKonditionBesch = 0;
    Tgpl6MarkeEco MarkeEco = mgStandard;
    Tgpl6Material Material = emegal;
    double Brechungsindex = 0;
    double dichte = 0;
    double abbe = 0;
    TGpl6Asphaerisch asphaerisch = aspSphaerisch;
    bool LentiGlas = false;
    Tgpl6Entspiegelung Entspiegelung = etkeine;
    Tgpl6Farbe Farbe = faKeine;
    bool Phototrop = false;
    TGpl6Hartschicht Hart = hasNein;
    TGpl6Cleanschicht Clean = clsNein;
    bool UV = false;
    bool Verspiegelt = false;
    bool MDM = false;
    Tgpl6AbweichendeDM AbweichendeDM = admNein;
    bool AbweichendeDicke = false;
    bool Versicherung = false;
    bool PrismaInkl = false;
    int Filterkategorie = 0;
    Tgpl6Strasseneinschraenkung StvEinschraenkung = stvokeineAngabe;
    double UVKante = 0;
    double UVA = 0;
    double UVB = 0;
    bool ErweiterteGarantie = false;
    Tgpl6Einzelglasbestellung Einzelglasbestellung = ebnichtmoeglich;
    bool TravelerService = false;
    int SortOrder = 0;
    QString KurzBezeichnung;
    int FilterkategorieBelichtet = 0;
    Tgpl6OfficeGlasAddDeg OfficeGlasAddDeg = gadKeineAngabeNotwendig;
    bool Polarisierend = false;
    bool Kontraststeigernd = false;
    bool HauptschnittInklAdd = false;
    bool WellenfrontOptimierungInkl = false;
    bool BlaulichtfilterInkl = false;

    static TSf6DataLensType FromLine(const QString &aLine);
    static TSf6DataLensType FromLine(const TSf6Line &aLine);
};

// "LensRange.Dat": one power range of a lens.
struct TSf6DataLensRange
{
    QString EDVCode;
    Tgpl6Durchmesser dm;
    double SphVon = 0;
    double SphBis = 0;
    double CylVon = 0;
    double CylBis = 0;
    int CylWirkVon = 0;
    int CylWirkBis = 0;
    double PrismaBis = 0;
    double AddVon = 0;
    double AddBis = 0;
    Tgpl6WirkAddStufe AddStufe = as100;
    QString SchichtCode1;
    QString SchichtCode2;
    QString SchichtCode3;
    QString SchichtCode4;
    QString SchichtCode5;
    bool SchichtImPreis = false;
    TDateTime LieferbarAb = 0;
    TDateTime LieferbarBis = 0;
    bool Lagerglas = false;
    int Lieferzeit = 0;
    bool Bonusfaehig = false;
    bool DFUERabatt = false;
    bool Onlinebestellung = false;
    int LieferbereichIndex = 0;
    Tgpl6Durchmesser KleinsterDM;
    int AbstufungZumKleinstenDM = 0;
    Tgpl6WirkAddStufe SphStufe = as100;
    Tgpl6WirkAddStufe CylStufe = as100;
    int KleinsteDezentration = 0;

    static TSf6DataLensRange FromLine(const QString &aLine);
    static TSf6DataLensRange FromLine(const TSf6Line &aLine);
};

// "BaseCurve.Dat" / "LensBaseCurves.Dat": one base-curve range of a lens.
struct TSf6DataBaseCurve
{
    QString EDVCode;
    Tgpl6Durchmesser dm;
    double SphVon = 0;
    double SphBis = 0;
    double CylVon = 0;
    double CylBis = 0;
    int CylWirkVon = 0;
    int CylWirkBis = 0;
    double Basiskurve = 0;
    Tgpl6Durchmesser KleinsterDM;
    int AbstufungZumKleinstenDM = 0;

    static TSf6DataBaseCurve FromLine(const QString &aLine);
    static TSf6DataBaseCurve FromLine(const TSf6Line &aLine);
};

// "LensGeo.Dat": one geometry entry of a lens.
struct TSf6DataLensGeo
{
    QString EDVCode;
    Tgpl6GeoDurchmesser DurchmesserEigenschaft = gdAngegebenerDurchmesser;
    Tgpl6Durchmesser dm;
    bool WirkungKomplett = false;
    double WirkungSHvon = 0;
    double WirkungSHBis = 0;
    double DmVerikaleHalbachse = 0;
    double DmHorizontaleHalbachse = 0;
    Tgpl6Nahteiltyp Nahteiltyp = ntC;
    double VertAbstFernbezugspunkt = 0;
    double HoriAbstFernbezugspunkt = 0;
    double VertAbstTrennkante = 0;
    double HoriAbstTrennkante = 0;
    double VertAbstMittelpunktNahteil = 0;
    double UntererRadiusNahteil = 0;
    double ObererRadiusNahteil = 0;
    double BreiteNahteil = 0;
    double HoeheNahteil = 0;
    double HoeheZwischenteil = 0;
    double VertAbstZentrierKreuzFerne = 0;
    Tgpl6Blickrichtung Blickrichtung = brNullBlickRichtung;
    double MaxVertAbstNahbezugspunkt = 0;
    double MinVertAbstNahbezugspunkt = 0;
    double MaxHoriAbstNahbezugspunkt = 0;
    double MinHoriAbstNahbezugspunkt = 0;
    int KleinsteDezentration = 0;
    double MinHoriAbstFernbezugspunkt = 0;
    double MinVertAbstZentrierKreuzFerne = 0;

    static TSf6DataLensGeo FromLine(const QString &aLine);
    static TSf6DataLensGeo FromLine(const TSf6Line &aLine);
};

// "LensPrice.Dat": the five prices of one lens price cell.
struct TSf6DataLensPrice
{
    QString EDVCode;
    Tgpl6Durchmesser dm;
    int SphGruppe = 0;
    int CylGruppe = 0;
    int LieferbereichIndex = 0;
    TSf6Fields5<double> Preis; // Preis[i] belongs to the head's price field i
    // Preis[i] in cents where its column holds plain digits at two decimals, as a
    // package writes them: stored without a conversion of the double.
    TSf6Fields5<std::optional<qint32>> Cent;

    // Versions above this number write the five-column diameter.
    static constexpr qint64 kLastFourColumnDiameterVersion = 6008999;

    // The layout follows aVersionNumber (TSf6DataHead::VersionNumber); the prices
    // are divided by aPriceDivisor (TSf6DataHead::PriceDivisor).
    static TSf6DataLensPrice FromLine(const QString &aLine, qint64 aVersionNumber, double aPriceDivisor);
    static TSf6DataLensPrice FromLine(const TSf6Line &aLine, qint64 aVersionNumber, double aPriceDivisor);
};

// Reads the lens price lines of one package one after the other, for the import, which
// reads them by the hundred thousand: no string per line, only the fields it stores, a
// double only for a price without cents, and the columns of a line that is long enough
// and one byte a character read in place at their fixed places.
class TSf6LensPriceReader
{
public:
    // The layout follows aVersionNumber (TSf6DataHead::VersionNumber); the prices are
    // divided by aPriceDivisor (TSf6DataHead::PriceDivisor).
    TSf6LensPriceReader(qint64 aVersionNumber, double aPriceDivisor);

    // As TSf6DataLensPrice::FromLine into aRecord, but the code is kept and the prices go
    // straight into aPreise, each entry the price field its id names (1 ... 5): in cents
    // where Cent would hold them (the price is then left as it is), else as Preis would
    // hold it; Preis and Cent stay as they are.
    void ReadAllButCode(const TSf6Line &aLine, TSf6DataLensPrice &aRecord, std::span<TGlaspreisangabe> aPreise);

private:
    void ReadColumns(const TSf6Line &aLine, TSf6DataLensPrice &aRecord, std::span<TGlaspreisangabe> aPreise) const;

    int fVersatz;
    double fPreisteiler;
    // The lines of a lens repeat a few diameters: the diameter of the line read in place
    // last, with the five columns from the diameter's first on.
    static constexpr qsizetype kDmSpalten = 5;
    TSf6GemerkteSpalte<Tgpl6Durchmesser, kDmSpalten> fDm;
};

// "Options.Dat": one coating or option.
struct TSf6DataOptions
{
    QString EDVCode;
    QString Bezeichnung;
    TDateTime LieferbarAb = 0;
    TDateTime LieferbarBis = 0;
    Tgpl6MarkeEco MarkeEco = mgStandard;
    Tgpl6MaterialSet MaterialSet{emegal};
    Tgpl6Entspiegelung Entspiegelung = etkeine;
    Tgpl6Farbe Farbe = faKeine;
    bool Phototrop = false;
    TGpl6Hartschicht Hart = hasNein;
    TGpl6Cleanschicht Clean = clsNein;
    bool UV = false;
    bool Verspiegelung = false;
    Tgpl6Endrandung Endrandung = erNein;
    Tgpl6AbweichenderDurchmesser AbweichendeDurchmesser = aduNein;
    Tgpl6AbweichendeDicke AbweichendeDicke = adiNein;
    bool AbweichendeDurchbiegung = false;
    bool AbweichendeAddition = false;
    Tgpl6AbweichendeForm AbweichendeForm = afNein;
    bool WirkungAusserhalbLieferbereich = false;
    bool Dezentration = false;
    bool PrismatischerHoehenausgleich = false;
    bool Mattieren = false;
    bool BeschichtungEntfernen = false;
    bool BiTorischeGlaeser = false;
    bool AussenTorischeGlaeser = false;
    Tgpl6OptionBonusfaehig Bonusfaehig = bfNein;
    bool Versicherung = false;
    Tgpl6Strasseneinschraenkung StvEinschraenkung = stvokeineAngabe;
    int Filterkategorie = 0;
    double UVKante = 0;
    double UVA = 0;
    double UVB = 0;
    double SphVon = 0;
    double SphBis = 0;
    int DMVon = 0;
    int DMBis = 0;
    int SortOrder = 0;
    QString KurzBezeichnung;
    int FilterkategorieBelichtet = 0;
    bool Onlinebestellung = false;
    bool Polarisierend = false;
    bool Kontraststeigernd = false;
    bool Wellenfrontoptimierung = false;
    QString Gruppenbezeichnung;
    Tgpl6EinzelglasbestellungOptions Einzelglasbestellung = ebonichtmoeglich;
    bool Branding = false;
    bool Blaulichtfilter = false;

    static TSf6DataOptions FromLine(const QString &aLine);
    static TSf6DataOptions FromLine(const TSf6Line &aLine);
    // "Z1" ... "Z3" and "P1" ... "P6" carry cylinder and prism surcharges; they are
    // no coatings. Any letter case.
    static bool IsPriceCarrierCode(const QString &aEdvCode);
};

// "OptionsColor.Dat": one colour of a tint option.
struct TSf6DataoptionsColor
{
    QString EDVCodeColor;
    QString EDVCodeSchicht;
    QString Bezeichnung;
    int AbsorptionOben = 0;
    int AbsorptionUnten = 0;
    qint32 rgboben = 0;
    qint32 RGBMitte = 0;
    qint32 rgbunten = 0;
    Tgpl6Strasseneinschraenkung StvEinschraenkung = stvokeineAngabe;
    int Filterkategorie = 0;
    double UVKante = 0;
    double UVA = 0;
    double UVB = 0;

    static TSf6DataoptionsColor FromLine(const QString &aLine);
    static TSf6DataoptionsColor FromLine(const TSf6Line &aLine);
};

// "OptionsPrice.Dat": the five prices of one option price cell.
struct TSf6DataoptionsPrice
{
    QString EDVCodeSchicht;
    QString EDVCodeGlas; // empty: the general price; a lens code: its special price
    Tgpl6BeschichtungSphTor SphTor = bstEgal;
    Tgpl6BeschichtungEinMehr EinMehr = bemEgal;
    Tgpl6MaterialSet MaterialSet{emegal};
    TSf6Fields5<double> Preis;

    static TSf6DataoptionsPrice FromLine(const QString &aLine, double aPriceDivisor);
    static TSf6DataoptionsPrice FromLine(const TSf6Line &aLine, double aPriceDivisor);
};

// "Combination.Dat": one lens/coating/colour combination.
struct TSf6DataCombination
{
    QString EDVCode;
    Tgpl6Kombination Lieferbarkeit = koLieferbar;
    QString EdvCodeSchicht1;
    QString EdvCodeSchicht2;
    QString EdvCodeSchicht3;
    QString EdvCodeFarbe; // "***" (all colours) when the line ends before the colour

    static TSf6DataCombination FromLine(const QString &aLine);
    static TSf6DataCombination FromLine(const TSf6Line &aLine);
};

// "Information.Dat": one line of an information text.
struct TSf6DataInformation
{
    int ProduktTypGlasBesch = 0; // 0 lens, 1 option
    QString EDVCode;
    Tgpl6InformationFieldType InfotypNr = iftNichtDefiniert;
    int ZeilenNr = 0;
    QString InfoZeile;

    static TSf6DataInformation FromLine(const QString &aLine);
    static TSf6DataInformation FromLine(const TSf6Line &aLine);
};

// "OrderOptions.Dat": one order field requirement of a lens or option.
struct TSf6DataOrderOptions
{
    int ProduktTypGlasBesch = 0;
    QString EDVCode;
    Tgpl6OrderOptionsFeldTyp FeldTyp = ooftNichtgefuellt;
    int Prioritaet = 0;

    static TSf6DataOrderOptions FromLine(const QString &aLine);
    static TSf6DataOrderOptions FromLine(const TSf6Line &aLine);
};

// "OrderOptionsNames.Dat": the maker's names of one order field.
struct TSf6DataOrderOptionsNames
{
    Tgpl6OrderOptionsFeldTyp FeldTyp = ooftNichtgefuellt;
    QString HerstellerBezeichnungKurz;
    QString HerstellerBezeichnungLang;

    static TSf6DataOrderOptionsNames FromLine(const QString &aLine);
    static TSf6DataOrderOptionsNames FromLine(const TSf6Line &aLine);
};

// "OrderOptionsRange.Dat": the value range of one order field.
struct TSf6DataOrderOptionsRange
{
    int ProduktTypGlasBesch = 0;
    QString EDVCode;
    Tgpl6OrderOptionsFeldTyp FeldTyp = ooftNichtgefuellt;
    double Min = 0;
    double Max = 0;
    double Stufe = 0;

    static TSf6DataOrderOptionsRange FromLine(const QString &aLine);
    static TSf6DataOrderOptionsRange FromLine(const TSf6Line &aLine);
};

// "Productgroup.Dat": one product group membership.
struct TSf6DataProductgroup
{
    int ProduktTypGlasBesch = 0;
    QString EDVCode;
    QString ProduktgruppenName; // empty: in every product group

    static TSf6DataProductgroup FromLine(const QString &aLine);
    static TSf6DataProductgroup FromLine(const TSf6Line &aLine);
};

// "CodeSubstitution.Dat": one code substitution.
struct TSf6DataCodeSubst
{
    int ProduktTypGlasBesch = 0; // 0 lens, 1 option, 2 colour
    QString EdvAlt;
    TGpl6CodeSubstAction Aktion = csaCodeErsetzen;
    QString EdvNeu1;
    QString EdvNeu2;
    QString EdvNeu3;

    static TSf6DataCodeSubst FromLine(const QString &aLine);
    static TSf6DataCodeSubst FromLine(const TSf6Line &aLine);
};
