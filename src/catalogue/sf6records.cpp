#include "catalogue/sf6records.h"

#include "base/valuetext.h"
#include "catalogue/sf6columns.h"
#include "catalogue/sf6package.h"

#include <QHash>

#include <algorithm>
#include <functional>

namespace {

using THeadSetter = std::function<void(TSf6DataHead &, const QString &)>;

// The head keys in lower case with what each sets.
const QHash<QString, THeadSetter> &HeadSetters()
{
    static const QHash<QString, THeadSetter> setters = [] {
        QHash<QString, THeadSetter> s;
        const auto text = [&s](const char *key, QString TSf6DataHead::*field) {
            s.insert(QString::fromLatin1(key), [field](TSf6DataHead &h, const QString &v) { h.*field = v; });
        };
        const auto date = [&s](const char *key, TDateTime TSf6DataHead::*field) {
            s.insert(QString::fromLatin1(key), [field](TSf6DataHead &h, const QString &v) { h.*field = Sf6Date(v); });
        };
        const auto integer = [&s](const char *key, int TSf6DataHead::*field) {
            s.insert(QString::fromLatin1(key),
                     [field](TSf6DataHead &h, const QString &v) { h.*field = int(ParseInteger(v)); });
        };
        text("version", &TSf6DataHead::Version);
        text("software-id", &TSf6DataHead::SoftwareID);
        text("comment", &TSf6DataHead::Comment);
        text("uid-manufacturer", &TSf6DataHead::uidmanufacturer);
        text("uid-postedit", &TSf6DataHead::uidpostedit);
        date("valid-from", &TSf6DataHead::GueltigAb);
        date("valid-until", &TSf6DataHead::GueltigBis);
        text("country", &TSf6DataHead::Land);
        text("language", &TSf6DataHead::SprachVersion);
        text("manufacturer-code", &TSf6DataHead::HerstellerCode);
        text("manufacturer-subcode", &TSf6DataHead::HerstellerSubCode);
        text("manufacturer-name", &TSf6DataHead::Herstellername);
        text("manufacturer-subname", &TSf6DataHead::HerstellerSubname);
        text("street", &TSf6DataHead::Strasse);
        text("zip-code", &TSf6DataHead::PLZ);
        text("city", &TSf6DataHead::Ort);
        text("po-box-zip-code", &TSf6DataHead::PlzPf);
        text("po-box-text", &TSf6DataHead::Postfach);
        text("phone", &TSf6DataHead::TelefonZentrale);
        text("fax", &TSf6DataHead::FaxZentrale);
        text("phone-order", &TSf6DataHead::TelefonBestellannahme);
        text("fax-order", &TSf6DataHead::FaxBestellannahme);
        text("mail", &TSf6DataHead::HerstellerMailTo);
        text("url", &TSf6DataHead::HerstellerUrl);
        s.insert(QStringLiteral("pricedefinition-cylinder"),
                 [](TSf6DataHead &h, const QString &v) { h.PreisdefinitionCylinderPlus = v != QLatin1String("-"); });
        integer("cylindergroup-base", &TSf6DataHead::ZB);
        integer("cylindergroup-1", &TSf6DataHead::ZG1);
        integer("cylindergroup-2", &TSf6DataHead::ZG2);
        integer("prismgroup-1", &TSf6DataHead::PG1);
        integer("prismgroup-2", &TSf6DataHead::PG2);
        integer("prismgroup-3", &TSf6DataHead::PG3);
        integer("prismgroup-4", &TSf6DataHead::PG4);
        integer("prismgroup-5", &TSf6DataHead::PG5);
        text("currencydescription", &TSf6DataHead::WaehrungVorKomma);
        text("currencydescription-decimals", &TSf6DataHead::WaehrungnachKomma);
        s.insert(QStringLiteral("pricefield-decimals"), [](TSf6DataHead &h, const QString &v) {
            h.PriceFieldDecimals = FromSf6Code<Tgpl6PricefieldDecimals>(int(ParseInteger(v)));
        });
        for (int i = 1; i <= 5; ++i) {
            const QString nr = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
            s.insert(QStringLiteral("pricefield-") + nr, [i](TSf6DataHead &h, const QString &v) {
                h.Preisfeldtyp[i] = FromSf6Code<Tgpl6PreisFeldTyp>(int(ParseInteger(v)));
            });
            s.insert(QStringLiteral("pricefield-description-") + nr,
                     [i](TSf6DataHead &h, const QString &v) { h.PreisfeldBezeichnung[i] = v; });
        }
        integer("characterset", &TSf6DataHead::Zeichensatz);
        text("printpricelist-filename-pdf", &TSf6DataHead::XfdfPdfFilename);
        text("printpricelist-filename-xfdf", &TSf6DataHead::XfdfFilename);
        return s;
    }();
    return setters;
}

// Calls aRead with the line's columns: read from its bytes in place where every
// character is one byte, otherwise from its decoded text.
template<class Read>
auto WithColumns(const TSf6Line &aLine, Read aRead)
{
    if (aLine.OneBytePerCharacter())
        return aRead(TSf6ByteColumns(aLine.Bytes()));
    const QString text = aLine.Text();
    return aRead(TSf6Columns(text));
}

} // namespace

TSf6DataHead TSf6DataHead::FromLines(const QStringList &aLines)
{
    TSf6DataHead head;
    const auto &setters = HeadSetters();
    for (const QString &line : aLines) {
        const TSf6Columns c(line);
        const auto it = setters.constFind(c.Code(1, 30).toLower());
        if (it != setters.constEnd())
            (*it)(head, c.Code(31, 280));
    }
    return head;
}

qint64 TSf6DataHead::VersionNumberOf(const QString &aVersion)
{
    const QStringList parts = aVersion.split(QLatin1Char('.'));
    qint64 number = 0;
    // A part has three digits; a longer one counts as 999 (or -999), which keeps the
    // order of versions and the sum within 64 bits.
    for (int i = 0; i < 3; ++i)
        number = number * 1000 + std::clamp<qint64>(i < parts.size() ? ParseInteger(parts[i]) : 0, -999, 999);
    return number;
}

qint64 TSf6DataHead::VersionNumber() const
{
    return VersionNumberOf(Version);
}

double TSf6DataHead::PriceDivisor() const
{
    return PriceFieldDecimals == pfdNoDeceimals ? 1.0 : 100.0;
}

template<class Columns>
static TSf6DataLensType ReadLensType(const Columns &c)
{
    TSf6DataLensType r;
    r.EDVCode = c.Code(1, 6);
    r.Bezeichnung = c.Code(7, 46);
    r.LieferbarAb = c.Date(47, 54);
    r.LieferbarBis = c.Date(55, 62);
    r.EinMehrstaerken = c.template Enum<Tgpl6Einmehrstaerken>(63, 63);
    r.Ausgleich = c.Flag(64, 64);
    r.AusgleichKonditionGlas = int(c.Integer(65, 67));
    r.AusgleichKonditionBesch = int(c.Integer(68, 70));
    r.MarkeEco = c.template Enum<Tgpl6MarkeEco>(71, 71);
    r.Material = c.template Enum<Tgpl6Material>(72, 72);
    r.Brechungsindex = c.Decimal(73, 77, 10000);
    r.dichte = c.Decimal(78, 80, 100);
    r.abbe = c.Decimal(81, 84, 100);
    r.asphaerisch = c.template Enum<TGpl6Asphaerisch>(85, 85);
    r.LentiGlas = c.Flag(86, 86);
    r.Entspiegelung = c.template Enum<Tgpl6Entspiegelung>(87, 87);
    r.Farbe = c.template Enum<Tgpl6Farbe>(88, 88);
    r.Phototrop = c.Flag(89, 89);
    r.Hart = c.template Enum<TGpl6Hartschicht>(90, 90);
    r.Clean = c.template Enum<TGpl6Cleanschicht>(91, 91);
    r.UV = c.Flag(92, 92);
    r.Verspiegelt = c.Flag(93, 93);
    r.MDM = c.Flag(94, 94);
    r.AbweichendeDM = c.template Enum<Tgpl6AbweichendeDM>(95, 95);
    r.AbweichendeDicke = c.Flag(96, 96);
    r.Versicherung = c.Flag(97, 97);
    r.PrismaInkl = c.Flag(98, 98);
    r.Filterkategorie = int(c.Integer(99, 99));
    r.StvEinschraenkung = c.template Enum<Tgpl6Strasseneinschraenkung>(100, 100);
    r.UVKante = c.Decimal(101, 103, 1);
    r.UVA = c.Decimal(104, 107, 100);
    r.UVB = c.Decimal(108, 111, 100);
    r.ErweiterteGarantie = c.Flag(112, 112);
    r.Einzelglasbestellung = c.template Enum<Tgpl6Einzelglasbestellung>(113, 113);
    r.TravelerService = c.Flag(114, 114);
    r.SortOrder = int(c.Integer(115, 117));
    r.KurzBezeichnung = c.Raw(118, 132);
    r.FilterkategorieBelichtet = int(c.Integer(137, 137));
    r.OfficeGlasAddDeg = c.template Enum<Tgpl6OfficeGlasAddDeg>(138, 138);
    r.Polarisierend = c.Flag(139, 139);
    r.Kontraststeigernd = c.Flag(140, 140);
    r.HauptschnittInklAdd = c.Flag(141, 141);
    r.WellenfrontOptimierungInkl = c.Flag(142, 142);
    r.BlaulichtfilterInkl = c.Flag(143, 143);
    return r;
}

template<class Columns>
static TSf6DataLensRange ReadLensRange(const Columns &c)
{
    TSf6DataLensRange r;
    r.EDVCode = c.Code(1, 6);
    r.dm = c.Diameter(7, 11);
    r.SphVon = c.Decimal(12, 16, 100);
    r.SphBis = c.Decimal(17, 21, 100);
    r.CylVon = c.Decimal(22, 25, 100);
    r.CylBis = c.Decimal(26, 29, 100);
    r.CylWirkVon = int(c.Integer(30, 32));
    r.CylWirkBis = int(c.Integer(33, 35));
    r.PrismaBis = c.Decimal(36, 39, 100);
    r.AddVon = c.Decimal(40, 43, 100);
    r.AddBis = c.Decimal(44, 47, 100);
    r.AddStufe = c.template Enum<Tgpl6WirkAddStufe>(48, 48);
    r.SchichtCode1 = c.Trimmed(49, 54);
    r.SchichtCode2 = c.Trimmed(55, 60);
    r.SchichtCode3 = c.Trimmed(61, 66);
    r.SchichtCode4 = c.Trimmed(67, 72);
    r.SchichtCode5 = c.Trimmed(73, 78);
    r.SchichtImPreis = c.Flag(79, 79);
    r.LieferbarAb = c.Date(80, 87);
    r.LieferbarBis = c.Date(88, 95);
    r.Lagerglas = c.Flag(96, 96);
    r.Lieferzeit = int(c.Integer(97, 99));
    r.Bonusfaehig = c.Flag(101, 101);
    r.DFUERabatt = c.Flag(102, 102);
    r.Onlinebestellung = c.Flag(103, 103);
    r.LieferbereichIndex = int(c.Integer(104, 106));
    r.KleinsterDM = c.Diameter(107, 110);
    r.AbstufungZumKleinstenDM = int(c.Integer(111, 112));
    r.SphStufe = c.template Enum<Tgpl6WirkAddStufe>(113, 113);
    r.CylStufe = c.template Enum<Tgpl6WirkAddStufe>(114, 114);
    r.KleinsteDezentration = int(c.Integer(115, 116));
    return r;
}

template<class Columns>
static TSf6DataBaseCurve ReadBaseCurve(const Columns &c)
{
    TSf6DataBaseCurve r;
    r.EDVCode = c.Code(1, 6);
    r.dm = c.Diameter(7, 11);
    r.SphVon = c.Decimal(12, 16, 100);
    r.SphBis = c.Decimal(17, 21, 100);
    r.CylVon = c.Decimal(22, 25, 100);
    r.CylBis = c.Decimal(26, 29, 100);
    r.CylWirkVon = int(c.Integer(30, 32));
    r.CylWirkBis = int(c.Integer(33, 35));
    // Whole hundredths only: a decimal point makes the integer reading fail.
    r.Basiskurve = double(c.Integer(36, 39)) / 100.0;
    r.KleinsterDM = c.Diameter(40, 43);
    r.AbstufungZumKleinstenDM = int(c.Integer(44, 45));
    return r;
}

template<class Columns>
static TSf6DataLensGeo ReadLensGeo(const Columns &c)
{
    TSf6DataLensGeo r;
    r.EDVCode = c.Code(1, 6);
    const QString kind = c.Code(7, 10);
    const QString ellipticFlag = c.Raw(11, 11);
    const bool elliptic = ellipticFlag == u"E" || ellipticFlag == u"e";
    if (kind == QLatin1String("00"))
        r.DurchmesserEigenschaft = elliptic ? gdAlleZentrischenDurchmesserElliptisch : gdAlleZentrischenDurchmesserRund;
    else if (kind == QLatin1String("0000"))
        r.DurchmesserEigenschaft = elliptic ? gdAlleDezentriertenDurchmesserElliptisch
                                            : gdAlleDezentriertenDurchmesserRund;
    else
        r.DurchmesserEigenschaft = gdAngegebenerDurchmesser;
    const bool given = r.DurchmesserEigenschaft == gdAngegebenerDurchmesser;
    if (given)
        r.dm = c.Diameter(7, 11);
    r.WirkungKomplett = c.Raw(12, 21).trimmed().isEmpty();
    r.WirkungSHvon = c.Decimal(12, 16, 100);
    r.WirkungSHBis = c.Decimal(17, 21, 100);
    r.DmVerikaleHalbachse = given ? c.Decimal(22, 25, 100) : 0;
    r.DmHorizontaleHalbachse = given ? c.Decimal(26, 29, 100) : 0;
    r.Nahteiltyp = c.template Enum<Tgpl6Nahteiltyp>(30, 30);
    r.VertAbstFernbezugspunkt = c.Decimal(31, 35, 100);
    r.HoriAbstFernbezugspunkt = c.Decimal(36, 40, 100);
    r.VertAbstTrennkante = c.Decimal(41, 45, 100);
    r.HoriAbstTrennkante = c.Decimal(46, 50, 100);
    r.VertAbstMittelpunktNahteil = c.Decimal(51, 55, 100);
    r.UntererRadiusNahteil = c.Decimal(56, 59, 100);
    r.ObererRadiusNahteil = c.Decimal(60, 63, 100);
    r.BreiteNahteil = c.Decimal(64, 67, 100);
    r.HoeheNahteil = c.Decimal(68, 71, 100);
    r.HoeheZwischenteil = c.Decimal(72, 75, 100);
    r.VertAbstZentrierKreuzFerne = c.Decimal(76, 79, 100);
    r.Blickrichtung = c.template Enum<Tgpl6Blickrichtung>(80, 80);
    r.MaxVertAbstNahbezugspunkt = c.Decimal(81, 84, 100);
    r.MinVertAbstNahbezugspunkt = c.Decimal(85, 88, 100);
    r.MaxHoriAbstNahbezugspunkt = c.Decimal(89, 92, 100);
    r.MinHoriAbstNahbezugspunkt = c.Decimal(93, 96, 100);
    r.KleinsteDezentration = int(c.Integer(97, 98));
    r.MinHoriAbstFernbezugspunkt = c.Decimal(99, 103, 100);
    r.MinVertAbstZentrierKreuzFerne = c.Decimal(104, 107, 100);
    return r;
}

template<class Columns>
static void ReadLensPrice(TSf6DataLensPrice &r, const Columns &c, qint64 aVersionNumber, double aPriceDivisor)
{
    // The older layout has a four-column diameter, so every later field sits one column earlier.
    const int shift = aVersionNumber > TSf6DataLensPrice::kLastFourColumnDiameterVersion ? 0 : -1;
    r.dm = c.Diameter(7, 11 + shift);
    r.SphGruppe = qMin(int(c.Integer(12 + shift, 13 + shift)), 49);
    r.CylGruppe = qMin(int(c.Integer(14 + shift, 15 + shift)), 9);
    r.LieferbereichIndex = int(c.Integer(16 + shift, 18 + shift));
    for (int i = 1; i <= 5; ++i) {
        const int from = 19 + shift + (i - 1) * 7;
        qint64 digits = 0;
        if (c.Digits(from, from + 6, digits)) {
            // As Decimal reads digits.
            r.Preis[i] = double(digits) / aPriceDivisor;
            r.Cent[i] = aPriceDivisor == 100.0 ? std::optional(qint32(digits)) : std::nullopt;
        } else {
            r.Preis[i] = c.Decimal(from, from + 6, aPriceDivisor);
            r.Cent[i] = std::nullopt;
        }
    }
}

TSf6DataLensPrice TSf6DataLensPrice::FromLine(const QString &aLine, qint64 aVersionNumber, double aPriceDivisor)
{
    TSf6DataLensPrice r;
    r.EDVCode = TSf6Columns(aLine).Code(1, 6);
    r.ReadAllButCode(aLine, aVersionNumber, aPriceDivisor);
    return r;
}

TSf6DataLensPrice TSf6DataLensPrice::FromLine(const TSf6Line &aLine, qint64 aVersionNumber, double aPriceDivisor)
{
    TSf6DataLensPrice r;
    r.EDVCode = WithColumns(aLine, [](const auto &c) { return c.Code(1, 6); });
    r.ReadAllButCode(aLine, aVersionNumber, aPriceDivisor);
    return r;
}

void TSf6DataLensPrice::ReadAllButCode(QStringView aLine, qint64 aVersionNumber, double aPriceDivisor)
{
    ReadLensPrice(*this, TSf6Columns(aLine), aVersionNumber, aPriceDivisor);
}

void TSf6DataLensPrice::ReadAllButCode(const TSf6Line &aLine, qint64 aVersionNumber, double aPriceDivisor)
{
    WithColumns(aLine, [&](const auto &c) { ReadLensPrice(*this, c, aVersionNumber, aPriceDivisor); });
}

template<class Columns>
static TSf6DataOptions ReadOptions(const Columns &c)
{
    TSf6DataOptions r;
    r.EDVCode = c.Trimmed(1, 6);
    r.Bezeichnung = c.Trimmed(7, 46);
    r.LieferbarAb = c.Date(47, 54);
    r.LieferbarBis = c.Date(55, 62);
    r.MarkeEco = c.template Enum<Tgpl6MarkeEco>(63, 63);
    r.MaterialSet = c.Materials(64);
    r.Entspiegelung = c.template Enum<Tgpl6Entspiegelung>(68, 68);
    r.Farbe = c.template Enum<Tgpl6Farbe>(69, 69);
    r.Phototrop = c.Flag(70, 70);
    r.Hart = c.template Enum<TGpl6Hartschicht>(71, 71);
    r.Clean = c.template Enum<TGpl6Cleanschicht>(72, 72);
    r.UV = c.Flag(73, 73);
    r.Verspiegelung = c.Flag(74, 74);
    r.Endrandung = c.template Enum<Tgpl6Endrandung>(75, 75);
    r.AbweichendeDurchmesser = c.template Enum<Tgpl6AbweichenderDurchmesser>(76, 76);
    r.AbweichendeDicke = c.template Enum<Tgpl6AbweichendeDicke>(77, 77);
    r.AbweichendeDurchbiegung = c.Flag(78, 78);
    r.AbweichendeAddition = c.Flag(79, 79);
    r.AbweichendeForm = c.template Enum<Tgpl6AbweichendeForm>(80, 80);
    r.WirkungAusserhalbLieferbereich = c.Flag(81, 81);
    r.Dezentration = c.Flag(82, 82);
    r.PrismatischerHoehenausgleich = c.Flag(83, 83);
    r.Mattieren = c.Flag(84, 84);
    r.BeschichtungEntfernen = c.Flag(85, 85);
    r.BiTorischeGlaeser = c.Flag(86, 86);
    r.AussenTorischeGlaeser = c.Flag(87, 87);
    r.Bonusfaehig = c.template Enum<Tgpl6OptionBonusfaehig>(88, 88);
    r.Versicherung = c.Flag(89, 89);
    r.StvEinschraenkung = c.template Enum<Tgpl6Strasseneinschraenkung>(90, 90);
    r.Filterkategorie = int(c.Integer(91, 91));
    r.UVKante = c.Decimal(92, 94, 1);
    r.UVA = c.Decimal(95, 98, 10);
    r.UVB = c.Decimal(99, 102, 10);
    r.SphVon = c.Decimal(103, 107, 100);
    r.SphBis = c.Decimal(108, 112, 100);
    r.DMVon = int(c.Integer(113, 114));
    r.DMBis = int(c.Integer(115, 116));
    r.SortOrder = int(c.Integer(117, 119));
    r.KurzBezeichnung = c.Raw(120, 134);
    r.FilterkategorieBelichtet = int(c.Integer(135, 135));
    r.Onlinebestellung = c.Flag(136, 136);
    r.Polarisierend = c.Flag(137, 137);
    r.Kontraststeigernd = c.Flag(138, 138);
    r.Wellenfrontoptimierung = c.Flag(139, 139);
    r.Gruppenbezeichnung = c.Raw(140, 179);
    r.Einzelglasbestellung = c.template Enum<Tgpl6EinzelglasbestellungOptions>(180, 180);
    r.Branding = c.Flag(181, 181);
    r.Blaulichtfilter = c.Flag(182, 182);
    return r;
}

bool TSf6DataOptions::IsPriceCarrierCode(const QString &aEdvCode)
{
    static const QStringList carriers = {
        QStringLiteral("Z1"), QStringLiteral("Z2"), QStringLiteral("Z3"), QStringLiteral("P1"), QStringLiteral("P2"),
        QStringLiteral("P3"), QStringLiteral("P4"), QStringLiteral("P5"), QStringLiteral("P6"),
    };
    return carriers.contains(aEdvCode.toUpper());
}

template<class Columns>
static TSf6DataoptionsColor ReadoptionsColor(const Columns &c)
{
    TSf6DataoptionsColor r;
    r.EDVCodeColor = c.Code(1, 3);
    r.EDVCodeSchicht = c.Code(4, 9);
    r.Bezeichnung = c.Code(10, 49);
    r.AbsorptionOben = int(c.Integer(50, 51));
    r.AbsorptionUnten = int(c.Integer(52, 53));
    r.rgboben = c.Colour(54);
    r.RGBMitte = c.Colour(63);
    r.rgbunten = c.Colour(72);
    r.StvEinschraenkung = c.template Enum<Tgpl6Strasseneinschraenkung>(81, 81);
    r.Filterkategorie = int(c.Integer(82, 82));
    r.UVKante = c.Decimal(83, 85, 1);
    r.UVA = c.Decimal(86, 89, 10);
    r.UVB = c.Decimal(90, 93, 10);
    return r;
}

template<class Columns>
static TSf6DataoptionsPrice ReadoptionsPrice(const Columns &c, double aPriceDivisor)
{
    TSf6DataoptionsPrice r;
    r.EDVCodeSchicht = c.Code(1, 6);
    r.EDVCodeGlas = c.Code(7, 12);
    r.SphTor = c.template Enum<Tgpl6BeschichtungSphTor>(13, 13);
    r.EinMehr = c.template Enum<Tgpl6BeschichtungEinMehr>(14, 14);
    r.MaterialSet = c.Materials(15);
    for (int i = 1; i <= 5; ++i) {
        const int from = 19 + (i - 1) * 7;
        r.Preis[i] = c.Decimal(from, from + 6, aPriceDivisor);
    }
    return r;
}

template<class Columns>
static TSf6DataCombination ReadCombination(const Columns &c)
{
    TSf6DataCombination r;
    r.EDVCode = c.Code(1, 6);
    r.Lieferbarkeit = c.template Enum<Tgpl6Kombination>(7, 7);
    r.EdvCodeSchicht1 = c.Code(8, 13);
    r.EdvCodeSchicht2 = c.Code(14, 19);
    r.EdvCodeSchicht3 = c.Code(20, 25);
    // Older packages end the line after the coatings and mean every colour.
    r.EdvCodeFarbe = c.Length() < 26 ? QStringLiteral("***") : c.Code(26, 28);
    return r;
}

template<class Columns>
static TSf6DataInformation ReadInformation(const Columns &c)
{
    TSf6DataInformation r;
    r.ProduktTypGlasBesch = int(c.Integer(1, 1));
    r.EDVCode = c.Code(2, 7);
    r.InfotypNr = c.template Enum<Tgpl6InformationFieldType>(8, 9);
    r.ZeilenNr = int(c.Integer(10, 12));
    r.InfoZeile = c.Raw(13, 262);
    return r;
}

template<class Columns>
static TSf6DataOrderOptions ReadOrderOptions(const Columns &c)
{
    TSf6DataOrderOptions r;
    r.ProduktTypGlasBesch = int(c.Integer(1, 1));
    r.EDVCode = c.Code(2, 7);
    r.FeldTyp = c.template Enum<Tgpl6OrderOptionsFeldTyp>(8, 11);
    r.Prioritaet = int(c.Integer(12, 12));
    return r;
}

template<class Columns>
static TSf6DataOrderOptionsNames ReadOrderOptionsNames(const Columns &c)
{
    TSf6DataOrderOptionsNames r;
    r.FeldTyp = c.template Enum<Tgpl6OrderOptionsFeldTyp>(1, 4);
    r.HerstellerBezeichnungKurz = c.Code(5, 19);
    r.HerstellerBezeichnungLang = c.Code(20, 59);
    return r;
}

template<class Columns>
static TSf6DataOrderOptionsRange ReadOrderOptionsRange(const Columns &c)
{
    TSf6DataOrderOptionsRange r;
    r.ProduktTypGlasBesch = int(c.Integer(1, 1));
    r.EDVCode = c.Code(2, 7);
    r.FeldTyp = c.template Enum<Tgpl6OrderOptionsFeldTyp>(8, 11);
    r.Min = c.Decimal(12, 19, 100);
    r.Max = c.Decimal(20, 27, 100);
    r.Stufe = c.Decimal(28, 35, 100);
    return r;
}

template<class Columns>
static TSf6DataProductgroup ReadProductgroup(const Columns &c)
{
    TSf6DataProductgroup r;
    r.ProduktTypGlasBesch = int(c.Integer(1, 1));
    r.EDVCode = c.Code(2, 7);
    r.ProduktgruppenName = c.Code(8, 37);
    return r;
}

template<class Columns>
static TSf6DataCodeSubst ReadCodeSubst(const Columns &c)
{
    TSf6DataCodeSubst r;
    r.ProduktTypGlasBesch = int(c.Integer(1, 1));
    r.EdvAlt = c.Code(2, 7);
    r.Aktion = c.template Enum<TGpl6CodeSubstAction>(8, 8);
    r.EdvNeu1 = c.Code(9, 14);
    r.EdvNeu2 = c.Code(15, 20);
    r.EdvNeu3 = c.Code(21, 26);
    return r;
}

TSf6DataLensType TSf6DataLensType::FromLine(const QString &aLine)
{
    return ReadLensType(TSf6Columns(aLine));
}

TSf6DataLensType TSf6DataLensType::FromLine(const TSf6Line &aLine)
{
    return WithColumns(aLine, [](const auto &c) { return ReadLensType(c); });
}

TSf6DataLensRange TSf6DataLensRange::FromLine(const QString &aLine)
{
    return ReadLensRange(TSf6Columns(aLine));
}

TSf6DataLensRange TSf6DataLensRange::FromLine(const TSf6Line &aLine)
{
    return WithColumns(aLine, [](const auto &c) { return ReadLensRange(c); });
}

TSf6DataBaseCurve TSf6DataBaseCurve::FromLine(const QString &aLine)
{
    return ReadBaseCurve(TSf6Columns(aLine));
}

TSf6DataBaseCurve TSf6DataBaseCurve::FromLine(const TSf6Line &aLine)
{
    return WithColumns(aLine, [](const auto &c) { return ReadBaseCurve(c); });
}

TSf6DataLensGeo TSf6DataLensGeo::FromLine(const QString &aLine)
{
    return ReadLensGeo(TSf6Columns(aLine));
}

TSf6DataLensGeo TSf6DataLensGeo::FromLine(const TSf6Line &aLine)
{
    return WithColumns(aLine, [](const auto &c) { return ReadLensGeo(c); });
}

TSf6DataOptions TSf6DataOptions::FromLine(const QString &aLine)
{
    return ReadOptions(TSf6Columns(aLine));
}

TSf6DataOptions TSf6DataOptions::FromLine(const TSf6Line &aLine)
{
    return WithColumns(aLine, [](const auto &c) { return ReadOptions(c); });
}

TSf6DataoptionsColor TSf6DataoptionsColor::FromLine(const QString &aLine)
{
    return ReadoptionsColor(TSf6Columns(aLine));
}

TSf6DataoptionsColor TSf6DataoptionsColor::FromLine(const TSf6Line &aLine)
{
    return WithColumns(aLine, [](const auto &c) { return ReadoptionsColor(c); });
}

TSf6DataCombination TSf6DataCombination::FromLine(const QString &aLine)
{
    return ReadCombination(TSf6Columns(aLine));
}

TSf6DataCombination TSf6DataCombination::FromLine(const TSf6Line &aLine)
{
    return WithColumns(aLine, [](const auto &c) { return ReadCombination(c); });
}

TSf6DataInformation TSf6DataInformation::FromLine(const QString &aLine)
{
    return ReadInformation(TSf6Columns(aLine));
}

TSf6DataInformation TSf6DataInformation::FromLine(const TSf6Line &aLine)
{
    return WithColumns(aLine, [](const auto &c) { return ReadInformation(c); });
}

TSf6DataOrderOptions TSf6DataOrderOptions::FromLine(const QString &aLine)
{
    return ReadOrderOptions(TSf6Columns(aLine));
}

TSf6DataOrderOptions TSf6DataOrderOptions::FromLine(const TSf6Line &aLine)
{
    return WithColumns(aLine, [](const auto &c) { return ReadOrderOptions(c); });
}

TSf6DataOrderOptionsNames TSf6DataOrderOptionsNames::FromLine(const QString &aLine)
{
    return ReadOrderOptionsNames(TSf6Columns(aLine));
}

TSf6DataOrderOptionsNames TSf6DataOrderOptionsNames::FromLine(const TSf6Line &aLine)
{
    return WithColumns(aLine, [](const auto &c) { return ReadOrderOptionsNames(c); });
}

TSf6DataOrderOptionsRange TSf6DataOrderOptionsRange::FromLine(const QString &aLine)
{
    return ReadOrderOptionsRange(TSf6Columns(aLine));
}

TSf6DataOrderOptionsRange TSf6DataOrderOptionsRange::FromLine(const TSf6Line &aLine)
{
    return WithColumns(aLine, [](const auto &c) { return ReadOrderOptionsRange(c); });
}

TSf6DataProductgroup TSf6DataProductgroup::FromLine(const QString &aLine)
{
    return ReadProductgroup(TSf6Columns(aLine));
}

TSf6DataProductgroup TSf6DataProductgroup::FromLine(const TSf6Line &aLine)
{
    return WithColumns(aLine, [](const auto &c) { return ReadProductgroup(c); });
}

TSf6DataCodeSubst TSf6DataCodeSubst::FromLine(const QString &aLine)
{
    return ReadCodeSubst(TSf6Columns(aLine));
}

TSf6DataCodeSubst TSf6DataCodeSubst::FromLine(const TSf6Line &aLine)
{
    return WithColumns(aLine, [](const auto &c) { return ReadCodeSubst(c); });
}

TSf6DataoptionsPrice TSf6DataoptionsPrice::FromLine(const QString &aLine, double aPriceDivisor)
{
    return ReadoptionsPrice(TSf6Columns(aLine), aPriceDivisor);
}

TSf6DataoptionsPrice TSf6DataoptionsPrice::FromLine(const TSf6Line &aLine, double aPriceDivisor)
{
    return WithColumns(aLine, [aPriceDivisor](const auto &c) { return ReadoptionsPrice(c, aPriceDivisor); });
}
