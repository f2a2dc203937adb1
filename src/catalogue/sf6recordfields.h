/*
 * Defines how each fixed-column line of an SF6 member maps onto a record and onto a catalogue
 * object. Each table is a tuple of Sf6Field rows, each pairing a column reader with a record
 * member and, where given, the object member or setter that receives the value. TSf6ObjektLeser
 * and Sf6ReadObjekt walk these tuples, one row after another, for every line. Sf6WithColumns
 * chooses between byte columns and decoded-text columns for a line. Price tables go through
 * TSf6Preisspalten, which adds the package's price divisor and shifts columns for the older lens
 * price layout.
 */
#pragma once
// The column tables of the SF6 records: each row reads one column into its record
// field and, where the catalogue keeps the value as it is, into the catalogue object.

#include "catalogue/beschichtung.h"
#include "catalogue/farbe.h"
#include "catalogue/glas.h"
#include "catalogue/glasbasiskurve.h"
#include "catalogue/glasgeometrie.h"
#include "catalogue/glaswirkung.h"
#include "catalogue/sf6field.h"
#include "catalogue/sf6package.h"
#include "catalogue/sf6records.h"

#include <optional>

// Calls aRead with the line's columns: read from its bytes in place where every
// character is one byte, otherwise from its decoded text.
template<class Read>
auto Sf6WithColumns(const TSf6Line &aLine, Read aRead)
{
    // A line that is not UTF-8 always counts as one byte per character, and a UTF-8 line counts as
    // such only when no byte is 0x80 or above. Reading columns straight from the bytes then skips
    // decoding the line, which matters over the many lines of a large member.
    if (aLine.OneBytePerCharacter())
        return aRead(TSf6ByteColumns(aLine.Bytes()));
    // Decoding makes the columns count characters, not bytes: in a UTF-8 line with a two-byte
    // letter in a name, every later byte column would stand one position too far right. The text
    // stays in this local for the whole call of aRead.
    const QString text = aLine.Text();
    // Both returns take part in deducing the function's return type, so aRead has to return the
    // same type for TSf6ByteColumns and for TSf6Columns.
    return aRead(TSf6Columns(text));
}

// The columns of a price line: the price divisor of the package and, for a lens price
// line of the older layout (four-column diameter), every column from 8 on one earlier.
template<class Columns>
class TSf6Preisspalten
{
public:
    // aVersatz is added only to column numbers of 8 and above; aPreisteiler is handed out
    // unchanged through Preisteiler() for TSf6Preis.
    TSf6Preisspalten(const Columns &aColumns, int aVersatz, double aPreisteiler)
        : fColumns(aColumns), fVersatz(aVersatz), fPreisteiler(aPreisteiler)
    {
    }

    // TSf6Preis divides every price by this, so any columns a price field reads from must offer
    // it.
    double Preisteiler() const { return fPreisteiler; }
    // Each accessor moves both ends of its range through Spalte, so a range that starts below 8
    // and ends at 8 or beyond changes its width, not just its position.
    QString Code(int aFrom, int aTo) const { return fColumns.Code(Spalte(aFrom), Spalte(aTo)); }
    qint64 Integer(int aFrom, int aTo) const { return fColumns.Integer(Spalte(aFrom), Spalte(aTo)); }
    // Forwards the out-parameter and the success flag as they are; only the column numbers change.
    bool Digits(int aFrom, int aTo, qint64 &aValue) const
    {
        return fColumns.Digits(Spalte(aFrom), Spalte(aTo), aValue);
    }
    // The divisor is passed through unchanged; only the columns move.
    double Decimal(int aFrom, int aTo, double aDivisor) const
    {
        return fColumns.Decimal(Spalte(aFrom), Spalte(aTo), aDivisor);
    }
    // Worked example with aVersatz -1: Diameter(7, 11) reads columns 7 to 10, a four-column
    // diameter, and the group in 12-13 is read from 11-12.
    Tgpl6Durchmesser Diameter(int aFrom, int aTo) const { return fColumns.Diameter(Spalte(aFrom), Spalte(aTo)); }
    // The template keyword is needed because fColumns has a dependent type.
    template<class E>
    E Enum(int aFrom, int aTo) const
    {
        return fColumns.template Enum<E>(Spalte(aFrom), Spalte(aTo));
    }
    // Only the start column is given, so only it is shifted when it is 8 or more.
    Tgpl6MaterialSet Materials(int aFrom) const { return fColumns.Materials(Spalte(aFrom)); }

    // Where column aNr of the table stands in this line's layout.
    int Spalte(int aNr) const { return aNr >= 8 ? aNr + fVersatz : aNr; }

private:
    // Held by reference: a TSf6Preisspalten must not outlive the columns it was built on.
    const Columns &fColumns;
    // Added to every column number of 8 and above; zero leaves the layout as the table gives it.
    int fVersatz;
    // The package's divisor, returned by Preisteiler().
    double fPreisteiler;
};

// A price group: the integer, at most aHoechste.
struct TSf6Gruppe
{
    // von and bis are the integer's columns, hoechste the cap applied to the result.
    int von, bis, hoechste;
    // The reading is cut down to hoechste and never raised: with SphGruppe {12, 13, 49}, "55"
    // gives 49 and "12" stays 12.
    int operator()(const auto &c) const { return qMin(int(c.Integer(von, bis)), hoechste); }
};

// Price field aNr (1 ... 5) of a price line, divided by the package's price divisor.
struct TSf6Preis
{
    // The price's number, 1 to 5; the columns follow from it.
    int nr;
    // Each price takes seven columns from column 19: nr 1 reads 19-25, nr 2 26-32, nr 5 47-53.
    constexpr int Von() const { return 19 + (nr - 1) * 7; }
    constexpr int Bis() const { return Von() + 6; }
    // c must offer Preisteiler(), as TSf6Preisspalten does; the column numbers here are the
    // table's, which Preisspalten may shift further.
    double operator()(const auto &c) const { return c.Decimal(Von(), Bis(), c.Preisteiler()); }
};

// Stores a value into element nr of a TSf6Fields5 member of the record, so that several table rows
// can fill one array member.
template<class Record, class T>
struct TSf6Fields5Feld
{
    // The array member of the record that receives the value.
    TSf6Fields5<T> Record::*feld;
    int nr;
    // Writes into the element picked by nr; the options price table gives nr 1 to 5.
    void operator()(Record &r, T aWert) const { (r.*feld)[nr] = aWert; }
};

// Whole hundredths only: a decimal point makes the integer reading fail.
struct TSf6Hundertstel
{
    int von, bis;
    // The whole columns are read as one integer and divided by 100: "0650" gives 6.5.
    double operator()(const auto &c) const { return double(c.Integer(von, bis)) / 100.0; }
};

// "00" stands for every centred diameter, "0000" for every decentred one, "E" after
// them for elliptical ones; anything else is the diameter given in columns 7-11.
struct TSf6GeoDurchmesserArt
{
    // The kind is chosen from two readings: the code in columns 7-10 and the single raw column 11
    // as the elliptic flag.
    Tgpl6GeoDurchmesser operator()(const auto &c) const
    {
        const QString kind = c.Code(7, 10);
        const QString ellipticFlag = c.Raw(11, 11);
        // Either letter case means elliptical; a blank or any other character means round.
        const bool elliptic = ellipticFlag == u"E" || ellipticFlag == u"e";
        // Only an exact "00" or "0000" means all diameters; every other code, a real diameter
        // included, falls through to gdAngegebenerDurchmesser.
        if (kind == QLatin1String("00"))
            return elliptic ? gdAlleZentrischenDurchmesserElliptisch : gdAlleZentrischenDurchmesserRund;
        if (kind == QLatin1String("0000"))
            return elliptic ? gdAlleDezentriertenDurchmesserElliptisch : gdAlleDezentriertenDurchmesserRund;
        return gdAngegebenerDurchmesser;
    }
};

// The diameter and its half-axes exist only where the line gives a diameter.
struct TSf6GeoDurchmesser
{
    Tgpl6Durchmesser operator()(const auto &c) const
    {
        // Runs TSf6GeoDurchmesserArt again rather than using the stored kind, so the result does
        // not depend on the order of the rows; columns 7-11 are then read twice. Otherwise a
        // default-constructed diameter is returned.
        return TSf6GeoDurchmesserArt{}(c) == gdAngegebenerDurchmesser ? c.Diameter(7, 11) : Tgpl6Durchmesser();
    }
};

// A half-axis reader whose value counts only where the line gives a real diameter.
struct TSf6GeoHalbachse
{
    // The decimal column reader used when a diameter is given.
    TSf6Decimal spalte;
    double operator()(const auto &c) const
    {
        // Zero for every "all diameters" line, whatever its columns 22-29 hold.
        return TSf6GeoDurchmesserArt{}(c) == gdAngegebenerDurchmesser ? spalte(c) : 0;
    }
};

// Set when the columns hold nothing but blanks.
struct TSf6Leer
{
    // The inclusive range of columns to test.
    int von, bis;
    // The raw columns are trimmed before the test, so any number of spaces still counts as empty.
    bool operator()(const auto &c) const { return c.Raw(von, bis).trimmed().isEmpty(); }
};

// Older packages end the line after the coatings and mean every colour.
struct TSf6KombiFarbe
{
    // A line that has these columns whole has its colour in them.
    static constexpr bool kAusSpalten = true;
    // Columns 26-28 hold the colour code when the line reaches that far.
    int von = 26, bis = 28;
    // A line shorter than 26 characters gives "***". TSf6ObjektLeser uses the remembered value
    // only when the line reaches column 28, so a short line is always read afresh here.
    QString operator()(const auto &c) const { return c.Length() < von ? QStringLiteral("***") : c.Code(von, bis); }
};

// The catalogue keeps names and codes in its first language.
template<class Objekt, void (Objekt::*Setter)(int, const QString &)>
constexpr auto kSf6Sprache1 = [](Objekt &o, const QString &aWert) { (o.*Setter)(1, aWert); };

// The table's sort order integer goes through SetCustomSortOrderId, not a data member.
template<class Objekt>
constexpr auto kSf6Sortierung = [](Objekt &o, qint32 aWert) { o.SetCustomSortOrderId(aWert); };

using R_LensType = TSf6DataLensType;
using G_Glas = Tgpl6DataGlas;
// Rows run in tuple order, each reading its own columns, so any row can be added or removed
// without touching the others. Columns 133-136 are not read. A text wider than eight columns, such
// as the name in 7-46, is never remembered across lines by TSf6ObjektLeser.
inline constexpr auto kSf6LensTypeFields = std::tuple{
    Sf6Field(TSf6Code{1, 6}, &R_LensType::EDVCode, kSf6Sprache1<G_Glas, &G_Glas::SetEdvCode>),
    Sf6Field(TSf6Code{7, 46}, &R_LensType::Bezeichnung, kSf6Sprache1<G_Glas, &G_Glas::SetBezeichnung>),
    Sf6Field(TSf6Date{47, 54}, &R_LensType::LieferbarAb, &G_Glas::fLieferbarAb),
    Sf6Field(TSf6Date{55, 62}, &R_LensType::LieferbarBis, &G_Glas::fLieferbarBis),
    Sf6Field(TSf6Enum<Tgpl6Einmehrstaerken>{63, 63}, &R_LensType::EinMehrstaerken, &G_Glas::fEinMehrstaerken),
    Sf6Field(TSf6Flag{64, 64}, &R_LensType::Ausgleich, &G_Glas::fAusgleich),
    Sf6Field(TSf6Integer{65, 67}, &R_LensType::AusgleichKonditionGlas, &G_Glas::fAusgleichKonditionGlas),
    Sf6Field(TSf6Integer{68, 70}, &R_LensType::AusgleichKonditionBesch, &G_Glas::fAusgleichKonditionBesch),
    Sf6Field(TSf6Enum<Tgpl6MarkeEco>{71, 71}, &R_LensType::MarkeEco, &G_Glas::fMarkeEco),
    Sf6Field(TSf6Enum<Tgpl6Material>{72, 72}, &R_LensType::Material, &G_Glas::fSf6Material),
    Sf6Field(TSf6Decimal{73, 77, 10000}, &R_LensType::Brechungsindex, &G_Glas::fSf6Brechungsindex),
    Sf6Field(TSf6Decimal{78, 80, 100}, &R_LensType::dichte, &G_Glas::fSf6Dichte),
    Sf6Field(TSf6Decimal{81, 84, 100}, &R_LensType::abbe, &G_Glas::fSf6abbe),
    Sf6Field(TSf6Enum<TGpl6Asphaerisch>{85, 85}, &R_LensType::asphaerisch, &G_Glas::fAsphaerisch),
    Sf6Field(TSf6Flag{86, 86}, &R_LensType::LentiGlas, &G_Glas::fLentiGlas),
    Sf6Field(TSf6Enum<Tgpl6Entspiegelung>{87, 87}, &R_LensType::Entspiegelung, &G_Glas::fEntspiegelung),
    Sf6Field(TSf6Enum<Tgpl6Farbe>{88, 88}, &R_LensType::Farbe, &G_Glas::fFarbe),
    Sf6Field(TSf6Flag{89, 89}, &R_LensType::Phototrop, &G_Glas::fPhototrop),
    Sf6Field(TSf6Enum<TGpl6Hartschicht>{90, 90}, &R_LensType::Hart, &G_Glas::fHart),
    Sf6Field(TSf6Enum<TGpl6Cleanschicht>{91, 91}, &R_LensType::Clean, &G_Glas::fClean),
    Sf6Field(TSf6Flag{92, 92}, &R_LensType::UV, &G_Glas::fUV),
    Sf6Field(TSf6Flag{93, 93}, &R_LensType::Verspiegelt, &G_Glas::fVerspiegelt),
    Sf6Field(TSf6Flag{94, 94}, &R_LensType::MDM, &G_Glas::fMDM),
    Sf6Field(TSf6Enum<Tgpl6AbweichendeDM>{95, 95}, &R_LensType::AbweichendeDM, &G_Glas::fAbweichendeDM),
    Sf6Field(TSf6Flag{96, 96}, &R_LensType::AbweichendeDicke, &G_Glas::fAbweichendeDicke),
    Sf6Field(TSf6Flag{97, 97}, &R_LensType::Versicherung, &G_Glas::fVersicherung),
    Sf6Field(TSf6Flag{98, 98}, &R_LensType::PrismaInkl, &G_Glas::fPrismaInkl),
    Sf6Field(TSf6Integer{99, 99}, &R_LensType::Filterkategorie, &G_Glas::fFilterkategorie),
    Sf6Field(TSf6Enum<Tgpl6Strasseneinschraenkung>{100, 100}, &R_LensType::StvEinschraenkung,
             &G_Glas::fStvEinschraenkung),
    Sf6Field(TSf6Decimal{101, 103, 1}, &R_LensType::UVKante, &G_Glas::fUVKante),
    Sf6Field(TSf6Decimal{104, 107, 100}, &R_LensType::UVA, &G_Glas::fUVA),
    Sf6Field(TSf6Decimal{108, 111, 100}, &R_LensType::UVB, &G_Glas::fUVB),
    Sf6Field(TSf6Flag{112, 112}, &R_LensType::ErweiterteGarantie, &G_Glas::fErweiterteGarantie),
    Sf6Field(TSf6Enum<Tgpl6Einzelglasbestellung>{113, 113}, &R_LensType::Einzelglasbestellung,
             &G_Glas::fEinzelglasbestellung),
    Sf6Field(TSf6Flag{114, 114}, &R_LensType::TravelerService, &G_Glas::fTravelerService),
    Sf6Field(TSf6Integer{115, 117}, &R_LensType::SortOrder, kSf6Sortierung<G_Glas>),
    Sf6Field(TSf6Raw{118, 132}, &R_LensType::KurzBezeichnung, kSf6Sprache1<G_Glas, &G_Glas::SetKurzBezeichnung>),
    Sf6Field(TSf6Integer{137, 137}, &R_LensType::FilterkategorieBelichtet, &G_Glas::fFilterkategorieBelichtet),
    Sf6Field(TSf6Enum<Tgpl6OfficeGlasAddDeg>{138, 138}, &R_LensType::OfficeGlasAddDeg, &G_Glas::fOfficeGlasAddDeg),
    Sf6Field(TSf6Flag{139, 139}, &R_LensType::Polarisierend, &G_Glas::fPolarisierend),
    Sf6Field(TSf6Flag{140, 140}, &R_LensType::Kontraststeigernd, &G_Glas::fKontraststeigernd),
    Sf6Field(TSf6Flag{141, 141}, &R_LensType::HauptschnittInklAdd, &G_Glas::fHauptschnittInklAdd),
    Sf6Field(TSf6Flag{142, 142}, &R_LensType::WellenfrontOptimierungInkl, &G_Glas::fWellenfrontOptimierungInkl),
    Sf6Field(TSf6Flag{143, 143}, &R_LensType::BlaulichtfilterInkl, &G_Glas::fBlaulichtfilterInkl),
};

// The lens of a range, base curve, geometry or price line.
inline constexpr auto kSf6LensRangeCode = Sf6Field(TSf6Code{1, 6}, &TSf6DataLensRange::EDVCode);
// The delivery range index in columns 104-106, defined by itself and also used as a row of
// kSf6LensRangeFields, between 103 and 107.
inline constexpr auto kSf6LensRangeLieferbereich = Sf6Field(TSf6Integer{104, 106},
                                                            &TSf6DataLensRange::LieferbereichIndex,
                                                            &Tgpl6DataGlasWirkung::FLieferbereichIndex);

using R_LensRange = TSf6DataLensRange;
using G_Wirkung = Tgpl6DataGlasWirkung;
// Each TSf6VonBis row reads two decimals into one TSf6VonBisWert, stores them in the two record
// members named by TSf6VonBisFelder and hands both to one setter of the object. Column 100 is not
// read. The main diameter takes five columns (7-11) and the smallest diameter four (107-110).
inline constexpr auto kSf6LensRangeFields = std::tuple{
    kSf6LensRangeCode,
    Sf6Field(TSf6Diameter{7, 11}, &R_LensRange::dm, &G_Wirkung::fDM),
    Sf6Field(TSf6VonBis{{12, 16, 100}, {17, 21, 100}},
             TSf6VonBisFelder<R_LensRange>{&R_LensRange::SphVon, &R_LensRange::SphBis}, &G_Wirkung::SetSphVonBis),
    Sf6Field(TSf6VonBis{{22, 25, 100}, {26, 29, 100}},
             TSf6VonBisFelder<R_LensRange>{&R_LensRange::CylVon, &R_LensRange::CylBis}, &G_Wirkung::SetCylVonBis),
    Sf6Field(TSf6Integer{30, 32}, &R_LensRange::CylWirkVon, &G_Wirkung::fCylWirkVon),
    Sf6Field(TSf6Integer{33, 35}, &R_LensRange::CylWirkBis, &G_Wirkung::fCylWirkBis),
    Sf6Field(TSf6Decimal{36, 39, 100}, &R_LensRange::PrismaBis, &G_Wirkung::fPrismaBis),
    Sf6Field(TSf6VonBis{{40, 43, 100}, {44, 47, 100}},
             TSf6VonBisFelder<R_LensRange>{&R_LensRange::AddVon, &R_LensRange::AddBis}, &G_Wirkung::SetAddVonBis),
    Sf6Field(TSf6Enum<Tgpl6WirkAddStufe>{48, 48}, &R_LensRange::AddStufe, &G_Wirkung::fAddStufe),
    Sf6Field(TSf6Trimmed{49, 54}, &R_LensRange::SchichtCode1, &G_Wirkung::fSchichtCode1),
    Sf6Field(TSf6Trimmed{55, 60}, &R_LensRange::SchichtCode2, &G_Wirkung::fSchichtCode2),
    Sf6Field(TSf6Trimmed{61, 66}, &R_LensRange::SchichtCode3, &G_Wirkung::fSchichtCode3),
    Sf6Field(TSf6Trimmed{67, 72}, &R_LensRange::SchichtCode4, &G_Wirkung::fSchichtCode4),
    Sf6Field(TSf6Trimmed{73, 78}, &R_LensRange::SchichtCode5, &G_Wirkung::fSchichtCode5),
    Sf6Field(TSf6Flag{79, 79}, &R_LensRange::SchichtImPreis, &G_Wirkung::fSchichtImPreis),
    Sf6Field(TSf6Date{80, 87}, &R_LensRange::LieferbarAb, &G_Wirkung::fLieferbarAb),
    Sf6Field(TSf6Date{88, 95}, &R_LensRange::LieferbarBis, &G_Wirkung::fLieferbarBis),
    Sf6Field(TSf6Flag{96, 96}, &R_LensRange::Lagerglas, &G_Wirkung::fLagerglas),
    Sf6Field(TSf6Integer{97, 99}, &R_LensRange::Lieferzeit, &G_Wirkung::fLieferzeit),
    Sf6Field(TSf6Flag{101, 101}, &R_LensRange::Bonusfaehig, &G_Wirkung::fRabattfaehig),
    Sf6Field(TSf6Flag{102, 102}, &R_LensRange::DFUERabatt, &G_Wirkung::fDFUERabatt),
    Sf6Field(TSf6Flag{103, 103}, &R_LensRange::Onlinebestellung, &G_Wirkung::fOnlinebestellung),
    kSf6LensRangeLieferbereich,
    Sf6Field(TSf6Diameter{107, 110}, &R_LensRange::KleinsterDM, &G_Wirkung::fKleinsterDM),
    Sf6Field(TSf6Integer{111, 112}, &R_LensRange::AbstufungZumKleinstenDM, &G_Wirkung::fAbstufungZumKleinstenDM),
    Sf6Field(TSf6Enum<Tgpl6WirkAddStufe>{113, 113}, &R_LensRange::SphStufe, &G_Wirkung::fSphStufe),
    Sf6Field(TSf6Enum<Tgpl6WirkAddStufe>{114, 114}, &R_LensRange::CylStufe, &G_Wirkung::fCylStufe),
    Sf6Field(TSf6Integer{115, 116}, &R_LensRange::KleinsteDezentration, &G_Wirkung::fKleinsteDezentration),
};

using R_BaseCurve = TSf6DataBaseCurve;
using G_Basiskurve = Tgpl6DataGlasBasiskurve;
// The lens code in columns 1-6, for the record only.
inline constexpr auto kSf6BaseCurveCode = Sf6Field(TSf6Code{1, 6}, &R_BaseCurve::EDVCode);
// Columns 1-35 match the lens range table; from 36 on, the layout is its own: base curve in
// hundredths (36-39), smallest diameter (40-43) and its step (44-45).
inline constexpr auto kSf6BaseCurveFields = std::tuple{
    kSf6BaseCurveCode,
    Sf6Field(TSf6Diameter{7, 11}, &R_BaseCurve::dm, &G_Basiskurve::fDM),
    Sf6Field(TSf6VonBis{{12, 16, 100}, {17, 21, 100}},
             TSf6VonBisFelder<R_BaseCurve>{&R_BaseCurve::SphVon, &R_BaseCurve::SphBis}, &G_Basiskurve::SetSphVonBis),
    Sf6Field(TSf6VonBis{{22, 25, 100}, {26, 29, 100}},
             TSf6VonBisFelder<R_BaseCurve>{&R_BaseCurve::CylVon, &R_BaseCurve::CylBis}, &G_Basiskurve::SetCylVonBis),
    Sf6Field(TSf6Integer{30, 32}, &R_BaseCurve::CylWirkVon, &G_Basiskurve::fCylWirkVon),
    Sf6Field(TSf6Integer{33, 35}, &R_BaseCurve::CylWirkBis, &G_Basiskurve::fCylWirkBis),
    Sf6Field(TSf6Hundertstel{36, 39}, &R_BaseCurve::Basiskurve, &G_Basiskurve::fBasiskurve),
    Sf6Field(TSf6Diameter{40, 43}, &R_BaseCurve::KleinsterDM, &G_Basiskurve::fKleinsterDM),
    Sf6Field(TSf6Integer{44, 45}, &R_BaseCurve::AbstufungZumKleinstenDM, &G_Basiskurve::fAbstufungZumKleinstenDM),
};

using R_LensGeo = TSf6DataLensGeo;
using G_Geometrie = Tgpl6DataGlasGeometrie;
// The lens code in columns 1-6, for the record only.
inline constexpr auto kSf6LensGeoCode = Sf6Field(TSf6Code{1, 6}, &R_LensGeo::EDVCode);
// The diameter kind from columns 7-11 decides whether dm and the two half-axes hold values.
// Columns 12-21 are read twice: once as the blank test for WirkungKomplett and once as the two
// decimal values.
inline constexpr auto kSf6LensGeoFields = std::tuple{
    kSf6LensGeoCode,
    Sf6Field(TSf6GeoDurchmesserArt{}, &R_LensGeo::DurchmesserEigenschaft, &G_Geometrie::fDurchmesserEigenschaft),
    Sf6Field(TSf6GeoDurchmesser{}, &R_LensGeo::dm, &G_Geometrie::fDM),
    Sf6Field(TSf6Leer{12, 21}, &R_LensGeo::WirkungKomplett, &G_Geometrie::fWirkungKomplett),
    Sf6Field(TSf6Decimal{12, 16, 100}, &R_LensGeo::WirkungSHvon, &G_Geometrie::fWirkungSHvon),
    Sf6Field(TSf6Decimal{17, 21, 100}, &R_LensGeo::WirkungSHBis, &G_Geometrie::fWirkungSHBis),
    Sf6Field(TSf6GeoHalbachse{{22, 25, 100}}, &R_LensGeo::DmVerikaleHalbachse, &G_Geometrie::fDmVerikaleHalbachse),
    Sf6Field(TSf6GeoHalbachse{{26, 29, 100}}, &R_LensGeo::DmHorizontaleHalbachse,
             &G_Geometrie::fDmHorizontaleHalbachse),
    Sf6Field(TSf6Enum<Tgpl6Nahteiltyp>{30, 30}, &R_LensGeo::Nahteiltyp, &G_Geometrie::fNahteiltyp),
    Sf6Field(TSf6Decimal{31, 35, 100}, &R_LensGeo::VertAbstFernbezugspunkt, &G_Geometrie::fVertAbstFernbezugspunkt),
    Sf6Field(TSf6Decimal{36, 40, 100}, &R_LensGeo::HoriAbstFernbezugspunkt, &G_Geometrie::fHoriAbstFernbezugspunkt),
    Sf6Field(TSf6Decimal{41, 45, 100}, &R_LensGeo::VertAbstTrennkante, &G_Geometrie::fVertAbstTrennkante),
    Sf6Field(TSf6Decimal{46, 50, 100}, &R_LensGeo::HoriAbstTrennkante, &G_Geometrie::fHoriAbstTrennkante),
    Sf6Field(TSf6Decimal{51, 55, 100}, &R_LensGeo::VertAbstMittelpunktNahteil,
             &G_Geometrie::fVertAbstMittelpunktNahteil),
    Sf6Field(TSf6Decimal{56, 59, 100}, &R_LensGeo::UntererRadiusNahteil, &G_Geometrie::fUntererRadiusNahteil),
    Sf6Field(TSf6Decimal{60, 63, 100}, &R_LensGeo::ObererRadiusNahteil, &G_Geometrie::fObererRadiusNahteil),
    Sf6Field(TSf6Decimal{64, 67, 100}, &R_LensGeo::BreiteNahteil, &G_Geometrie::fBreiteNahteil),
    Sf6Field(TSf6Decimal{68, 71, 100}, &R_LensGeo::HoeheNahteil, &G_Geometrie::fHoeheNahteil),
    Sf6Field(TSf6Decimal{72, 75, 100}, &R_LensGeo::HoeheZwischenteil, &G_Geometrie::fHoeheZwischenteil),
    Sf6Field(TSf6Decimal{76, 79, 100}, &R_LensGeo::VertAbstZentrierKreuzFerne,
             &G_Geometrie::fVertAbstZentrierKreuzFerne),
    Sf6Field(TSf6Enum<Tgpl6Blickrichtung>{80, 80}, &R_LensGeo::Blickrichtung, &G_Geometrie::fBlickrichtung),
    Sf6Field(TSf6Decimal{81, 84, 100}, &R_LensGeo::MaxVertAbstNahbezugspunkt, &G_Geometrie::fMaxVertAbstNahbezugspunkt),
    Sf6Field(TSf6Decimal{85, 88, 100}, &R_LensGeo::MinVertAbstNahbezugspunkt, &G_Geometrie::fMinVertAbstNahbezugspunkt),
    Sf6Field(TSf6Decimal{89, 92, 100}, &R_LensGeo::MaxHoriAbstNahbezugspunkt, &G_Geometrie::fMaxHoriAbstNahbezugspunkt),
    Sf6Field(TSf6Decimal{93, 96, 100}, &R_LensGeo::MinHoriAbstNahbezugspunkt, &G_Geometrie::fMinHoriAbstNahbezugspunkt),
    Sf6Field(TSf6Integer{97, 98}, &R_LensGeo::KleinsteDezentration, &G_Geometrie::fKleinsteDezentration),
    Sf6Field(TSf6Decimal{99, 103, 100}, &R_LensGeo::MinHoriAbstFernbezugspunkt,
             &G_Geometrie::fMinHoriAbstFernbezugspunkt),
    Sf6Field(TSf6Decimal{104, 107, 100}, &R_LensGeo::MinVertAbstZentrierKreuzFerne,
             &G_Geometrie::fMinVertAbstZentrierKreuzFerne),
};

// A price line goes to the lens's price table whole; the code comes first, since the
// lines of one lens follow each other and share it. Read through TSf6Preisspalten.
using R_LensPrice = TSf6DataLensPrice;
// The lens code in columns 1-6 of a price line; it has no catalogue target.
inline constexpr auto kSf6LensPriceCode = Sf6Field(TSf6Code{1, 6}, &R_LensPrice::EDVCode);
// The five prices follow in columns of kSf6LensPricePreise (TSf6LensPriceReader::ReadAllButCode):
// each read once as digits for both the price and its cents, the hot path of an import.
inline constexpr TSf6Preis kSf6LensPricePreise[] = {{1}, {2}, {3}, {4}, {5}};
// Record only, no object targets. Through TSf6Preisspalten the diameter starts at 7 but ends at
// Spalte(11), and the group and index columns move with the offset. The sphere group is capped at
// 49 and the cylinder group at 9; the index in 16-18 ends just before the first price at 19.
inline constexpr auto kSf6LensPriceFieldsButCode = std::tuple{
    Sf6Field(TSf6Diameter{7, 11}, &R_LensPrice::dm),
    Sf6Field(TSf6Gruppe{12, 13, 49}, &R_LensPrice::SphGruppe),
    Sf6Field(TSf6Gruppe{14, 15, 9}, &R_LensPrice::CylGruppe),
    Sf6Field(TSf6Integer{16, 18}, &R_LensPrice::LieferbereichIndex),
};

using R_Options = TSf6DataOptions;
using G_Besch = Tgpl6DataBeschichtung;
// The options code is trimmed (TSf6Trimmed) and goes to the first language's EDV code of the
// coating.
inline constexpr auto kSf6OptionsCode = Sf6Field(TSf6Trimmed{1, 6}, &R_Options::EDVCode,
                                                 kSf6Sprache1<G_Besch, &G_Besch::SetEdvCode>);
// The material set starts at column 64, and the next row starts at 68. UVA and UVB are divided by
// 10 here, not 100 as in the lens type table. The short name (120-134) and the group name
// (140-179) are taken raw, untrimmed.
inline constexpr auto kSf6OptionsFields = std::tuple{
    kSf6OptionsCode,
    Sf6Field(TSf6Trimmed{7, 46}, &R_Options::Bezeichnung, kSf6Sprache1<G_Besch, &G_Besch::SetBezeichnung>),
    Sf6Field(TSf6Date{47, 54}, &R_Options::LieferbarAb, &G_Besch::fLieferbarAb),
    Sf6Field(TSf6Date{55, 62}, &R_Options::LieferbarBis, &G_Besch::fLieferbarBis),
    Sf6Field(TSf6Enum<Tgpl6MarkeEco>{63, 63}, &R_Options::MarkeEco, &G_Besch::fMarkeEco),
    Sf6Field(TSf6Materials{64}, &R_Options::MaterialSet, &G_Besch::fMaterialSet),
    Sf6Field(TSf6Enum<Tgpl6Entspiegelung>{68, 68}, &R_Options::Entspiegelung, &G_Besch::fEntspiegelung),
    Sf6Field(TSf6Enum<Tgpl6Farbe>{69, 69}, &R_Options::Farbe, &G_Besch::fFarbe),
    Sf6Field(TSf6Flag{70, 70}, &R_Options::Phototrop, &G_Besch::fPhototrop),
    Sf6Field(TSf6Enum<TGpl6Hartschicht>{71, 71}, &R_Options::Hart, &G_Besch::fHart),
    Sf6Field(TSf6Enum<TGpl6Cleanschicht>{72, 72}, &R_Options::Clean, &G_Besch::fClean),
    Sf6Field(TSf6Flag{73, 73}, &R_Options::UV, &G_Besch::fUV),
    Sf6Field(TSf6Flag{74, 74}, &R_Options::Verspiegelung, &G_Besch::fVerspiegelung),
    Sf6Field(TSf6Enum<Tgpl6Endrandung>{75, 75}, &R_Options::Endrandung, &G_Besch::fEndrandung),
    Sf6Field(TSf6Enum<Tgpl6AbweichenderDurchmesser>{76, 76}, &R_Options::AbweichendeDurchmesser,
             &G_Besch::fAbweichendeDurchmesser),
    Sf6Field(TSf6Enum<Tgpl6AbweichendeDicke>{77, 77}, &R_Options::AbweichendeDicke, &G_Besch::fAbweichendeDicke),
    Sf6Field(TSf6Flag{78, 78}, &R_Options::AbweichendeDurchbiegung, &G_Besch::fAbweichendeDurchbiegung),
    Sf6Field(TSf6Flag{79, 79}, &R_Options::AbweichendeAddition, &G_Besch::fAbweichendeAddition),
    Sf6Field(TSf6Enum<Tgpl6AbweichendeForm>{80, 80}, &R_Options::AbweichendeForm, &G_Besch::fAbweichendeForm),
    Sf6Field(TSf6Flag{81, 81}, &R_Options::WirkungAusserhalbLieferbereich, &G_Besch::fWirkungAusserhalbLieferbereich),
    Sf6Field(TSf6Flag{82, 82}, &R_Options::Dezentration, &G_Besch::fDezentration),
    Sf6Field(TSf6Flag{83, 83}, &R_Options::PrismatischerHoehenausgleich, &G_Besch::fPrismatischerHoehenausgleich),
    Sf6Field(TSf6Flag{84, 84}, &R_Options::Mattieren, &G_Besch::fMattieren),
    Sf6Field(TSf6Flag{85, 85}, &R_Options::BeschichtungEntfernen, &G_Besch::fBeschichtungEntfernen),
    Sf6Field(TSf6Flag{86, 86}, &R_Options::BiTorischeGlaeser, &G_Besch::fBiTorischeGlaeser),
    Sf6Field(TSf6Flag{87, 87}, &R_Options::AussenTorischeGlaeser, &G_Besch::fAussenTorischeGlaeser),
    Sf6Field(TSf6Enum<Tgpl6OptionBonusfaehig>{88, 88}, &R_Options::Bonusfaehig, &G_Besch::fBonusfaehig),
    Sf6Field(TSf6Flag{89, 89}, &R_Options::Versicherung, &G_Besch::fVersicherung),
    Sf6Field(TSf6Enum<Tgpl6Strasseneinschraenkung>{90, 90}, &R_Options::StvEinschraenkung,
             &G_Besch::fStvEinschraenkung),
    Sf6Field(TSf6Integer{91, 91}, &R_Options::Filterkategorie, &G_Besch::fFilterkategorie),
    Sf6Field(TSf6Decimal{92, 94, 1}, &R_Options::UVKante, &G_Besch::fUVKante),
    Sf6Field(TSf6Decimal{95, 98, 10}, &R_Options::UVA, &G_Besch::fUVA),
    Sf6Field(TSf6Decimal{99, 102, 10}, &R_Options::UVB, &G_Besch::fUVB),
    Sf6Field(TSf6Decimal{103, 107, 100}, &R_Options::SphVon, &G_Besch::fsphVon),
    Sf6Field(TSf6Decimal{108, 112, 100}, &R_Options::SphBis, &G_Besch::fsphbis),
    Sf6Field(TSf6Integer{113, 114}, &R_Options::DMVon, &G_Besch::fDMVon),
    Sf6Field(TSf6Integer{115, 116}, &R_Options::DMBis, &G_Besch::fDMBis),
    Sf6Field(TSf6Integer{117, 119}, &R_Options::SortOrder, kSf6Sortierung<G_Besch>),
    Sf6Field(TSf6Raw{120, 134}, &R_Options::KurzBezeichnung, kSf6Sprache1<G_Besch, &G_Besch::SetKurzBezeichnung>),
    Sf6Field(TSf6Integer{135, 135}, &R_Options::FilterkategorieBelichtet, &G_Besch::fFilterkategorieBelichtet),
    Sf6Field(TSf6Flag{136, 136}, &R_Options::Onlinebestellung, &G_Besch::fOnlinebestellung),
    Sf6Field(TSf6Flag{137, 137}, &R_Options::Polarisierend, &G_Besch::fPolarisierend),
    Sf6Field(TSf6Flag{138, 138}, &R_Options::Kontraststeigernd, &G_Besch::fKontraststeigernd),
    Sf6Field(TSf6Flag{139, 139}, &R_Options::Wellenfrontoptimierung, &G_Besch::fWellenfrontoptimierung),
    Sf6Field(TSf6Raw{140, 179}, &R_Options::Gruppenbezeichnung, kSf6Sprache1<G_Besch, &G_Besch::SetGruppenBezeichnung>),
    Sf6Field(TSf6Enum<Tgpl6EinzelglasbestellungOptions>{180, 180}, &R_Options::Einzelglasbestellung,
             &G_Besch::fEinzelglasbestellung),
    Sf6Field(TSf6Flag{181, 181}, &R_Options::Branding, &G_Besch::fBranding),
    Sf6Field(TSf6Flag{182, 182}, &R_Options::Blaulichtfilter, &G_Besch::fBlaulichtfilter),
};

using R_Color = TSf6DataoptionsColor;
using G_Farbe = Tgpl6DataFarbe;
// The coating code sits in columns 4-9, after the three-column colour code.
inline constexpr auto kSf6OptionsColorSchicht = Sf6Field(TSf6Code{4, 9}, &R_Color::EDVCodeSchicht);
// The three RGB values start nine columns apart (54, 63, 72), and the fields after them start at
// 81.
inline constexpr auto kSf6OptionsColorFields = std::tuple{
    Sf6Field(TSf6Code{1, 3}, &R_Color::EDVCodeColor, kSf6Sprache1<G_Farbe, &G_Farbe::SetEdvCode>),
    kSf6OptionsColorSchicht,
    Sf6Field(TSf6Code{10, 49}, &R_Color::Bezeichnung, kSf6Sprache1<G_Farbe, &G_Farbe::SetBezeichnung>),
    Sf6Field(TSf6Integer{50, 51}, &R_Color::AbsorptionOben, &G_Farbe::fAbsorptionOben),
    Sf6Field(TSf6Integer{52, 53}, &R_Color::AbsorptionUnten, &G_Farbe::fAbsorptionUnten),
    Sf6Field(TSf6Colour{54}, &R_Color::rgboben, &G_Farbe::fRGBOben),
    Sf6Field(TSf6Colour{63}, &R_Color::RGBMitte, &G_Farbe::fRGBMitte),
    Sf6Field(TSf6Colour{72}, &R_Color::rgbunten, &G_Farbe::fRGBUnten),
    Sf6Field(TSf6Enum<Tgpl6Strasseneinschraenkung>{81, 81}, &R_Color::StvEinschraenkung, &G_Farbe::fStvEinschraenkung),
    Sf6Field(TSf6Integer{82, 82}, &R_Color::Filterkategorie, &G_Farbe::fFilterkategorie),
    Sf6Field(TSf6Decimal{83, 85, 1}, &R_Color::UVKante, &G_Farbe::fUVKante),
    Sf6Field(TSf6Decimal{86, 89, 10}, &R_Color::UVA, &G_Farbe::fUVA),
    Sf6Field(TSf6Decimal{90, 93, 10}, &R_Color::UVB, &G_Farbe::fUVB),
};

// Read through TSf6Preisspalten.
using R_OptionsPrice = TSf6DataoptionsPrice;
// Record only. Columns 1-12 hold the coating and lens codes, 13-14 two single-column enums and 15
// on the material set; the five prices follow in 19-53. Price nr is written into element nr of
// Preis.
inline constexpr auto kSf6OptionsPriceFields = std::tuple{
    Sf6Field(TSf6Code{1, 6}, &R_OptionsPrice::EDVCodeSchicht),
    Sf6Field(TSf6Code{7, 12}, &R_OptionsPrice::EDVCodeGlas),
    Sf6Field(TSf6Enum<Tgpl6BeschichtungSphTor>{13, 13}, &R_OptionsPrice::SphTor),
    Sf6Field(TSf6Enum<Tgpl6BeschichtungEinMehr>{14, 14}, &R_OptionsPrice::EinMehr),
    Sf6Field(TSf6Materials{15}, &R_OptionsPrice::MaterialSet),
    Sf6Field(TSf6Preis{1}, TSf6Fields5Feld<R_OptionsPrice, double>{&R_OptionsPrice::Preis, 1}),
    Sf6Field(TSf6Preis{2}, TSf6Fields5Feld<R_OptionsPrice, double>{&R_OptionsPrice::Preis, 2}),
    Sf6Field(TSf6Preis{3}, TSf6Fields5Feld<R_OptionsPrice, double>{&R_OptionsPrice::Preis, 3}),
    Sf6Field(TSf6Preis{4}, TSf6Fields5Feld<R_OptionsPrice, double>{&R_OptionsPrice::Preis, 4}),
    Sf6Field(TSf6Preis{5}, TSf6Fields5Feld<R_OptionsPrice, double>{&R_OptionsPrice::Preis, 5}),
};

// The import reads a rule's lines into the record itself, which it then hands to the
// rule list: the record is its own object here.
using R_Combination = TSf6DataCombination;
// Each row names the same member as field and as target, since the record also serves as the
// object. The colour row falls back to "***" for lines that end after the third coating code at
// 25.
inline constexpr auto kSf6CombinationFields = std::tuple{
    Sf6Field(TSf6Code{1, 6}, &R_Combination::EDVCode, &R_Combination::EDVCode),
    Sf6Field(TSf6Enum<Tgpl6Kombination>{7, 7}, &R_Combination::Lieferbarkeit, &R_Combination::Lieferbarkeit),
    Sf6Field(TSf6Code{8, 13}, &R_Combination::EdvCodeSchicht1, &R_Combination::EdvCodeSchicht1),
    Sf6Field(TSf6Code{14, 19}, &R_Combination::EdvCodeSchicht2, &R_Combination::EdvCodeSchicht2),
    Sf6Field(TSf6Code{20, 25}, &R_Combination::EdvCodeSchicht3, &R_Combination::EdvCodeSchicht3),
    Sf6Field(TSf6KombiFarbe{}, &R_Combination::EdvCodeFarbe, &R_Combination::EdvCodeFarbe),
};

using R_Information = TSf6DataInformation;
// Record only. The info type enum takes two columns (8-9), and the text line is taken raw over 250
// columns, 13-262.
inline constexpr auto kSf6InformationFields = std::tuple{
    Sf6Field(TSf6Integer{1, 1}, &R_Information::ProduktTypGlasBesch),
    Sf6Field(TSf6Code{2, 7}, &R_Information::EDVCode),
    Sf6Field(TSf6Enum<Tgpl6InformationFieldType>{8, 9}, &R_Information::InfotypNr),
    Sf6Field(TSf6Integer{10, 12}, &R_Information::ZeilenNr),
    Sf6Field(TSf6Raw{13, 262}, &R_Information::InfoZeile),
};

// Record only: product type, code, a four-column field type enum and a one-digit priority.
inline constexpr auto kSf6OrderOptionsFields = std::tuple{
    Sf6Field(TSf6Integer{1, 1}, &TSf6DataOrderOptions::ProduktTypGlasBesch),
    Sf6Field(TSf6Code{2, 7}, &TSf6DataOrderOptions::EDVCode),
    Sf6Field(TSf6Enum<Tgpl6OrderOptionsFeldTyp>{8, 11}, &TSf6DataOrderOptions::FeldTyp),
    Sf6Field(TSf6Integer{12, 12}, &TSf6DataOrderOptions::Prioritaet),
};

// Here the field type enum sits at columns 1-4, followed by a 15-column short name and a 40-column
// long name.
inline constexpr auto kSf6OrderOptionsNamesFields = std::tuple{
    Sf6Field(TSf6Enum<Tgpl6OrderOptionsFeldTyp>{1, 4}, &TSf6DataOrderOptionsNames::FeldTyp),
    Sf6Field(TSf6Code{5, 19}, &TSf6DataOrderOptionsNames::HerstellerBezeichnungKurz),
    Sf6Field(TSf6Code{20, 59}, &TSf6DataOrderOptionsNames::HerstellerBezeichnungLang),
};

// Min, Max and step each take eight columns, divided by 100, after the same first eleven columns
// as kSf6OrderOptionsFields.
inline constexpr auto kSf6OrderOptionsRangeFields = std::tuple{
    Sf6Field(TSf6Integer{1, 1}, &TSf6DataOrderOptionsRange::ProduktTypGlasBesch),
    Sf6Field(TSf6Code{2, 7}, &TSf6DataOrderOptionsRange::EDVCode),
    Sf6Field(TSf6Enum<Tgpl6OrderOptionsFeldTyp>{8, 11}, &TSf6DataOrderOptionsRange::FeldTyp),
    Sf6Field(TSf6Decimal{12, 19, 100}, &TSf6DataOrderOptionsRange::Min),
    Sf6Field(TSf6Decimal{20, 27, 100}, &TSf6DataOrderOptionsRange::Max),
    Sf6Field(TSf6Decimal{28, 35, 100}, &TSf6DataOrderOptionsRange::Stufe),
};

// Record only; the group name takes thirty columns, 8-37.
inline constexpr auto kSf6ProductgroupFields = std::tuple{
    Sf6Field(TSf6Integer{1, 1}, &TSf6DataProductgroup::ProduktTypGlasBesch),
    Sf6Field(TSf6Code{2, 7}, &TSf6DataProductgroup::EDVCode),
    Sf6Field(TSf6Code{8, 37}, &TSf6DataProductgroup::ProduktgruppenName),
};

// An old code, an action from column 8, then up to three new codes in six-column blocks at 9, 15
// and 21.
inline constexpr auto kSf6CodeSubstFields = std::tuple{
    Sf6Field(TSf6Integer{1, 1}, &TSf6DataCodeSubst::ProduktTypGlasBesch),
    Sf6Field(TSf6Code{2, 7}, &TSf6DataCodeSubst::EdvAlt),
    Sf6Field(TSf6Enum<TGpl6CodeSubstAction>{8, 8}, &TSf6DataCodeSubst::Aktion),
    Sf6Field(TSf6Code{9, 14}, &TSf6DataCodeSubst::EdvNeu1),
    Sf6Field(TSf6Code{15, 20}, &TSf6DataCodeSubst::EdvNeu2),
    Sf6Field(TSf6Code{21, 26}, &TSf6DataCodeSubst::EdvNeu3),
};
