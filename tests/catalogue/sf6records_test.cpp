/*
 * Tests the fixed-column reading of package lines. It covers the TSf6Columns conversions over
 * 1-based, inclusive column ranges, the date parser Sf6Date, and the FromLine layout of each
 * record type. It also checks TSf6LensPriceReader against TSf6DataLensPrice::FromLine, and the
 * parsing of head lines and version numbers. Test lines are built with Sf6Line by putting each
 * value at its starting column. Columns past the end of a line give zeros, empty texts and empty
 * diameters rather than errors. Numbers without their own decimal point are divided by a fixed
 * divisor per field, as the worked cases below trace.
 */
#include "base/exceptions.h"
#include "catalogue/glaspreis.h"
#include "catalogue/sf6columns.h"
#include "catalogue/sf6package.h"
#include "catalogue/sf6records.h"
#include "support/sf6packagebuilder.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// Converts a calendar day to the day-count TDateTime the readers return, so expected dates need no
// hand-counted numbers.
TDateTime Day(int y, int m, int d)
{
    return DaysFromDate(QDate(y, m, d));
}

// A lens price line in the layout of newer packages: lens GL1, diameter columns "6065E",
// groups 6 and 2, delivery range 1, five prices in cents.
QString LensPriceLine()
{
    // Columns 7 to 11 hold the diameter with its E, and prices take seven columns each from column
    // 19. With divisor 100, 1250 reads as 12.5 and 99 as 0.99.
    return Sf6Line()
        .Put(1, "GL1")
        .Put(7, "6065E")
        .Put(12, 6, 2)
        .Put(14, 2, 2)
        .Put(16, 1, 3)
        .Put(19, 1250, 7)
        .Put(26, 2500, 7)
        .Put(33, 3750, 7)
        .Put(40, 5000, 7)
        .Put(47, 99, 7);
}
} // namespace

TEST(Sf6Columns, ConversionsReadTheColumnsThatExist)
{
    // The bars only mark field edges. Columns 1 to 5 hold " AB  ", 7 to 13 hold "  x y  ", 15 to
    // 19 hold "-0400" and 21 to 23 hold "12 ", with the bar at 24 as the last column.
    const QString line = QStringLiteral(" AB  |  x y  |-0400|12 |");
    const TSf6Columns c(line);
    // Code drops trailing blanks but keeps the leading one.
    EXPECT_EQ(c.Code(1, 5), QStringLiteral(" AB"));
    EXPECT_EQ(c.Trimmed(7, 13), QStringLiteral("x y"));
    // Raw keeps all five columns exactly as they are.
    EXPECT_EQ(c.Raw(1, 5), QStringLiteral(" AB  "));
    // "12 " reads as 12, because blanks around the digits are allowed.
    EXPECT_EQ(c.Integer(21, 23), 12);
    // "-0400" has no point, so it is divided by the divisor: -400 / 100 = -4.0.
    EXPECT_DOUBLE_EQ(c.Decimal(15, 19, 100), -4.0);
    // Beyond the end of the line: what exists, then nothing.
    EXPECT_EQ(c.Raw(24, 30), QStringLiteral("|"));
    EXPECT_EQ(c.Code(40, 45), QString());
    EXPECT_EQ(c.Integer(40, 45), 0);
    EXPECT_FALSE(c.Flag(40, 40));
    EXPECT_EQ(c.Date(40, 47), 0);
    EXPECT_TRUE(c.Diameter(40, 44).IsEmpty());
}

TEST(Sf6Columns, IntegerAndFlag)
{
    // Blanks around the digits and a leading sign are accepted. An inner blank, a point, any other
    // character, or a lone "-" makes the whole value 0.
    const struct
    {
        const char *text;
        qint64 value;
    } cases[] = {
        {"", 0},   {"0", 0},   {"   ", 0}, {"007", 7}, {" 42  ", 42}, {"-3", -3},
        {"+5", 5}, {"1 2", 0}, {"x1", 0},  {"1.5", 0}, {"-", 0},
    };
    for (const auto &t : cases) {
        const QString text = QString::fromLatin1(t.text);
        EXPECT_EQ(TSf6Columns(text).Integer(1, 10), t.value) << t.text;
        // Flag is true exactly where Integer is above zero, so "-3" gives false and "+5" gives
        // true.
        EXPECT_EQ(TSf6Columns(text).Flag(1, 10), t.value > 0) << t.text;
    }
}

TEST(Sf6Columns, DecimalsInUnitsOrWithTheirOwnPoint)
{
    // Digits without a separator are divided by the divisor: " 0125" / 100 = 1.25 and "15000" /
    // 10000 = 1.5. A point or a comma marks the decimals itself and the divisor is then not
    // applied, so "-4,00" is -4.0, not -0.04. A blank between sign and digits is allowed ("- 025"
    // = -0.25), while two separators or letters give 0.
    const struct
    {
        const char *text;
        double divisor;
        double value;
    } cases[] = {
        {"-0400", 100, -4.0},  {"-4,00", 100, -4.0},   {"-4.00", 100, -4.0}, {" 0125", 100, 1.25},
        {"- 025", 100, -0.25}, {"", 100, 0},           {"abc", 100, 0},      {"15000", 10000, 1.5},
        {"0001250", 1, 1250},  {"0001250", 100, 12.5}, {"1,2.5", 100, 0},
    };
    for (const auto &t : cases)
        EXPECT_DOUBLE_EQ(TSf6Columns(QString::fromLatin1(t.text)).Decimal(1, 10, t.divisor), t.value) << t.text;
}

TEST(Sf6Columns, Dates)
{
    // Dates are YYYYMMDD, optionally followed by hours, or by hours, minutes and seconds.
    // "2024030112" adds 12/24 = 0.5 day, and "20240301063000" adds 6.5 hours = 0.25 + 30/1440. Any
    // impossible part or non-digit makes the whole result 0.
    const struct
    {
        const char *text;
        TDateTime value;
    } cases[] = {
        {"20240229", Day(2024, 2, 29)},
        {"00000000", 0},
        {"", 0},
        {"20230229", 0}, // no such day
        {"20241301", 0}, // no such month
        {"2024030112", Day(2024, 3, 1) + 0.5},
        {"20240301063000", Day(2024, 3, 1) + 0.25 + 30.0 / 1440},
        {"20240301250000", 0}, // an impossible time spoils the date
        {"2024xx01", 0},
    };
    for (const auto &t : cases)
        EXPECT_DOUBLE_EQ(Sf6Date(QString::fromLatin1(t.text)), t.value) << t.text;
}

TEST(Sf6Columns, DiametersInAnyOrder)
{
    // More distinct diameters than the reader remembers, read twice in turn.
    const struct
    {
        const char *text;
        Tgpl6Durchmesser dm;
    } cases[] = {
        {"65   ", {65, 0, false}},  {"6065E", {60, 65, true}}, {"70  e", {70, 0, true}},  {"", {}},
        {"6065 ", {60, 65, false}}, {"55", {55, 0, false}},    {"6065", {60, 65, false}},
    };
    // The second round reads each text again after all the others, so a remembered diameter must
    // give the same result as a fresh reading.
    for (int round = 0; round < 2; ++round)
        for (const auto &t : cases)
            EXPECT_EQ(TSf6Columns(QString::fromLatin1(t.text)).Diameter(1, 5), t.dm) << t.text;
}

TEST(Sf6Columns, MaterialsAndColour)
{
    // Four flag columns follow in the order emSilikat, emKunststoff, emPolycarbonat, emTrivex, as
    // "1111" and "0101" show. With no flag set, or nothing to read, the set is {emegal}; "  1"
    // sets only the third column.
    const struct
    {
        const char *text;
        Tgpl6MaterialSet set;
    } cases[] = {
        {"    ", {emegal}},
        {"", {emegal}},
        {"0000", {emegal}},
        {"0101", {emKunststoff, emTrivex}},
        {"1111", {emSilikat, emKunststoff, emPolycarbonat, emTrivex}},
        {"  1", {emPolycarbonat}},
    };
    for (const auto &t : cases)
        EXPECT_EQ(TSf6Columns(QString::fromLatin1(t.text)).Materials(1), t.set) << t.text;
    // Three three-digit groups are packed as first + 256 × second + 65536 × third. The group 300
    // exceeds a byte, and the expected value keeps only 300 % 256 = 44 of it.
    EXPECT_EQ(TSf6Columns(QStringLiteral("255001300")).Colour(1), 255 + 256 * 1 + 65536 * (300 % 256));
}

TEST(Sf6Records, LensTypeLayout)
{
    // Numeric fields carry fixed implied decimals, traced in the expectations below. 15900 in
    // columns 73 to 77 reads as Brechungsindex 1.59 (divided by 10000). 120 and 3100 read as
    // dichte 1.2 and abbe 31.0 (divided by 100), and 9950 and 9900 as 99.5 and 99.0.
    const QString line = Sf6Line()
                             .Put(1, "EG15  ")
                             .Put(7, "Einstärken 1.5 Super")
                             .Put(47, "20240101")
                             .Put(55, "20301231")
                             .Put(63, 3, 1)
                             .Put(64, 1, 1)
                             .Put(65, 112, 3)
                             .Put(68, 134, 3)
                             .Put(71, 2, 1)
                             .Put(72, 3, 1)
                             .Put(73, 15900, 5)
                             .Put(78, 120, 3)
                             .Put(81, 3100, 4)
                             .Put(85, 3, 1)
                             .Put(86, 1, 1)
                             .Put(87, 8, 1)
                             .Put(88, 4, 1)
                             .Put(89, 1, 1)
                             .Put(90, 2, 1)
                             .Put(91, 1, 1)
                             .Put(92, 1, 1)
                             .Put(93, 0, 1)
                             .Put(94, 1, 1)
                             .Put(95, 2, 1)
                             .Put(96, 1, 1)
                             .Put(97, 1, 1)
                             .Put(98, 1, 1)
                             .Put(99, 3, 1)
                             .Put(100, 2, 1)
                             .Put(101, 400, 3)
                             .Put(104, 9950, 4)
                             .Put(108, 9900, 4)
                             .Put(112, 1, 1)
                             .Put(113, 2, 1)
                             .Put(114, 1, 1)
                             .Put(115, 117, 3)
                             .Put(118, "EG 1.5  ")
                             .Put(133, "9999")
                             .Put(137, 2, 1)
                             .Put(138, 2, 1)
                             .Put(139, 1, 1)
                             .Put(140, 1, 1)
                             .Put(141, 1, 1)
                             .Put(142, 1, 1)
                             .Put(143, 1, 1);
    const TSf6DataLensType r = TSf6DataLensType::FromLine(line);
    EXPECT_EQ(r.EDVCode, QStringLiteral("EG15"));
    EXPECT_EQ(r.Bezeichnung, QStringLiteral("Einstärken 1.5 Super"));
    EXPECT_DOUBLE_EQ(r.LieferbarAb, Day(2024, 1, 1));
    EXPECT_DOUBLE_EQ(r.LieferbarBis, Day(2030, 12, 31));
    // Single-digit codes map to enumeration values: 3 in column 63 gives emGleitsicht here, and 4
    // gives emOffice in the short-line test below.
    EXPECT_EQ(r.EinMehrstaerken, emGleitsicht);
    EXPECT_TRUE(r.Ausgleich);
    EXPECT_EQ(r.AusgleichKonditionGlas, 112);
    EXPECT_EQ(r.AusgleichKonditionBesch, 134);
    EXPECT_EQ(r.MarkeEco, mgEco);
    EXPECT_EQ(r.Material, emPolycarbonat);
    EXPECT_DOUBLE_EQ(r.Brechungsindex, 1.59);
    EXPECT_DOUBLE_EQ(r.dichte, 1.2);
    EXPECT_DOUBLE_EQ(r.abbe, 31.0);
    EXPECT_EQ(r.asphaerisch, aspFreiform);
    EXPECT_TRUE(r.LentiGlas);
    EXPECT_EQ(r.Entspiegelung, etSuperET);
    EXPECT_EQ(r.Farbe, faEinfachVerlauf);
    EXPECT_TRUE(r.Phototrop);
    EXPECT_EQ(r.Hart, hasSuperHart);
    EXPECT_EQ(r.Clean, clsClean);
    EXPECT_TRUE(r.UV);
    EXPECT_FALSE(r.Verspiegelt);
    EXPECT_TRUE(r.MDM);
    EXPECT_EQ(r.AbweichendeDM, admImPlusbereich);
    EXPECT_TRUE(r.AbweichendeDicke);
    EXPECT_TRUE(r.Versicherung);
    EXPECT_TRUE(r.PrismaInkl);
    EXPECT_EQ(r.Filterkategorie, 3);
    EXPECT_EQ(r.StvEinschraenkung, stvoNichtVerkehrstauglich);
    EXPECT_DOUBLE_EQ(r.UVKante, 400);
    EXPECT_DOUBLE_EQ(r.UVA, 99.5);
    EXPECT_DOUBLE_EQ(r.UVB, 99.0);
    EXPECT_TRUE(r.ErweiterteGarantie);
    EXPECT_EQ(r.Einzelglasbestellung, ebmitfiktivemGegenglas);
    EXPECT_TRUE(r.TravelerService);
    EXPECT_EQ(r.SortOrder, 117);
    EXPECT_EQ(r.KurzBezeichnung, QStringLiteral("EG 1.5         ")); // raw: all 15 columns
    EXPECT_EQ(r.FilterkategorieBelichtet, 2);
    EXPECT_EQ(r.OfficeGlasAddDeg, gadDegressionAngeben);
    EXPECT_TRUE(r.Polarisierend);
    EXPECT_TRUE(r.Kontraststeigernd);
    EXPECT_TRUE(r.HauptschnittInklAdd);
    EXPECT_TRUE(r.WellenfrontOptimierungInkl);
    EXPECT_TRUE(r.BlaulichtfilterInkl);
}

TEST(Sf6Records, EmptyAndShortLinesGiveEmptyRecords)
{
    // An empty line gives every field its zero or default value, including emegal for the
    // material.
    const TSf6DataLensType empty = TSf6DataLensType::FromLine(QString());
    EXPECT_TRUE(empty.EDVCode.isEmpty());
    EXPECT_EQ(empty.Material, emegal);
    EXPECT_FALSE(empty.BlaulichtfilterInkl);
    // In a line of 143 blanks, codes trim to empty, but KurzBezeichnung is read raw and keeps its
    // 15 blanks.
    const TSf6DataLensType blanks = TSf6DataLensType::FromLine(QString(143, QLatin1Char(' ')));
    EXPECT_TRUE(blanks.EDVCode.isEmpty());
    EXPECT_EQ(blanks.KurzBezeichnung, QString(15, QLatin1Char(' ')));
    // A line that stops after the name: the rest reads as zero.
    const TSf6DataLensType shortLine = TSf6DataLensType::FromLine(Sf6Line().Put(1, "AB").Put(7, "Name").Put(63, 4, 1));
    // Column 63 is the last one this line reaches, and its 4 still counts.
    EXPECT_EQ(shortLine.EinMehrstaerken, emOffice);
    EXPECT_EQ(shortLine.SortOrder, 0);
    // KurzBezeichnung starts at column 118, past this line's end, so it is empty rather than 15
    // blanks.
    EXPECT_TRUE(shortLine.KurzBezeichnung.isEmpty());
    // Unknown codes take the enumeration's default.
    EXPECT_EQ(TSf6DataLensType::FromLine(Sf6Line().Put(72, 7, 1)).Material, emSilikat);
}

TEST(Sf6Records, LensRangeLayout)
{
    // Values are in hundredths: -400 reads as SphVon -4.0, 300 as PrismaBis 3.0 and 75 as AddVon
    // 0.75, while CylWirkVon and CylWirkBis stay whole numbers. The coating codes in the
    // six-column fields from 49 to 78 are trimmed on both sides, so " HC" and "  Z   " give "HC"
    // and "Z".
    const QString line = Sf6Line()
                             .Put(1, "GL1")
                             .Put(7, "6065E")
                             .Put(12, -400, 5)
                             .Put(17, 200, 5)
                             .Put(22, 0, 4)
                             .Put(26, 400, 4)
                             .Put(30, 50, 3)
                             .Put(33, 100, 3)
                             .Put(36, 300, 4)
                             .Put(40, 75, 4)
                             .Put(44, 350, 4)
                             .Put(48, 4, 1)
                             .Put(49, " HC")
                             .Put(55, "AR1")
                             .Put(61, "X")
                             .Put(67, "Y")
                             .Put(73, "  Z   ")
                             .Put(79, 1, 1)
                             .Put(80, "20240301")
                             .Put(88, "20251231")
                             .Put(96, 1, 1)
                             .Put(97, 114, 3)
                             .Put(100, "9")
                             .Put(101, 1, 1)
                             .Put(102, 1, 1)
                             .Put(103, 1, 1)
                             .Put(104, 103, 3)
                             .Put(107, "5560")
                             .Put(111, 5, 2)
                             .Put(113, 2, 1)
                             .Put(114, 8, 1)
                             .Put(115, 12, 2);
    const TSf6DataLensRange r = TSf6DataLensRange::FromLine(line);
    EXPECT_EQ(r.EDVCode, QStringLiteral("GL1"));
    EXPECT_EQ(r.dm, (Tgpl6Durchmesser{60, 65, true}));
    EXPECT_DOUBLE_EQ(r.SphVon, -4.0);
    EXPECT_DOUBLE_EQ(r.SphBis, 2.0);
    EXPECT_DOUBLE_EQ(r.CylVon, 0);
    EXPECT_DOUBLE_EQ(r.CylBis, 4.0);
    EXPECT_EQ(r.CylWirkVon, 50);
    EXPECT_EQ(r.CylWirkBis, 100);
    EXPECT_DOUBLE_EQ(r.PrismaBis, 3.0);
    EXPECT_DOUBLE_EQ(r.AddVon, 0.75);
    EXPECT_DOUBLE_EQ(r.AddBis, 3.5);
    EXPECT_EQ(r.AddStufe, as025);
    EXPECT_EQ(r.SchichtCode1, QStringLiteral("HC"));
    EXPECT_EQ(r.SchichtCode2, QStringLiteral("AR1"));
    EXPECT_EQ(r.SchichtCode3, QStringLiteral("X"));
    EXPECT_EQ(r.SchichtCode4, QStringLiteral("Y"));
    EXPECT_EQ(r.SchichtCode5, QStringLiteral("Z"));
    EXPECT_TRUE(r.SchichtImPreis);
    EXPECT_DOUBLE_EQ(r.LieferbarAb, Day(2024, 3, 1));
    EXPECT_DOUBLE_EQ(r.LieferbarBis, Day(2025, 12, 31));
    EXPECT_TRUE(r.Lagerglas);
    EXPECT_EQ(r.Lieferzeit, 114);
    EXPECT_TRUE(r.Bonusfaehig);
    EXPECT_TRUE(r.DFUERabatt);
    EXPECT_TRUE(r.Onlinebestellung);
    EXPECT_EQ(r.LieferbereichIndex, 103);
    // "5560" in the four KleinsterDM columns has no E column, so it reads as {55, 60, false}.
    EXPECT_EQ(r.KleinsterDM, (Tgpl6Durchmesser{55, 60, false}));
    EXPECT_EQ(r.AbstufungZumKleinstenDM, 5);
    EXPECT_EQ(r.SphStufe, as050);
    EXPECT_EQ(r.CylStufe, as0125);
    EXPECT_EQ(r.KleinsteDezentration, 12);
}

TEST(Sf6Records, LensRangeSphereWithOrWithoutPoint)
{
    // The same sphere reads identically whether it is written as digits in hundredths or with its
    // own comma or point.
    for (const char *sph : {"-0400", "-4,00", "-4.00"})
        EXPECT_DOUBLE_EQ(TSf6DataLensRange::FromLine(Sf6Line().Put(1, "A").Put(12, sph)).SphVon, -4.0) << sph;
}

TEST(Sf6Records, BaseCurveLayout)
{
    // 525 reads as Basiskurve 5.25 in hundredths, and the "60" at column 40 is a single smallest
    // diameter.
    const QString line = Sf6Line()
                             .Put(1, "GL1")
                             .Put(7, "70")
                             .Put(12, -600, 5)
                             .Put(17, -200, 5)
                             .Put(22, 0, 4)
                             .Put(26, 200, 4)
                             .Put(30, 100, 3)
                             .Put(33, 50, 3)
                             .Put(36, 525, 4)
                             .Put(40, "60")
                             .Put(44, 5, 2);
    const TSf6DataBaseCurve r = TSf6DataBaseCurve::FromLine(line);
    EXPECT_EQ(r.EDVCode, QStringLiteral("GL1"));
    EXPECT_EQ(r.dm, (Tgpl6Durchmesser{70, 0, false}));
    EXPECT_DOUBLE_EQ(r.SphVon, -6.0);
    EXPECT_DOUBLE_EQ(r.SphBis, -2.0);
    EXPECT_DOUBLE_EQ(r.CylBis, 2.0);
    EXPECT_EQ(r.CylWirkVon, 100);
    EXPECT_EQ(r.CylWirkBis, 50);
    EXPECT_DOUBLE_EQ(r.Basiskurve, 5.25);
    EXPECT_EQ(r.KleinsterDM, (Tgpl6Durchmesser{60, 0, false}));
    EXPECT_EQ(r.AbstufungZumKleinstenDM, 5);
    // Whole hundredths only.
    EXPECT_DOUBLE_EQ(TSf6DataBaseCurve::FromLine(Sf6Line().Put(36, "5.25")).Basiskurve, 0);
}

TEST(Sf6Records, LensGeoDiameterKinds)
{
    // Zero digits select a kind instead of a diameter. "00" selects the Zentrischen kinds and
    // "0000" the Dezentrierten kinds, and E or e in column 5 picks the Elliptisch variant. dm then
    // stays empty.
    const struct
    {
        const char *columns;
        Tgpl6GeoDurchmesser kind;
        Tgpl6Durchmesser dm;
    } cases[] = {
        {"00   ", gdAlleZentrischenDurchmesserRund, {}},       {"0000 ", gdAlleDezentriertenDurchmesserRund, {}},
        {"00  e", gdAlleZentrischenDurchmesserElliptisch, {}}, {"0000E", gdAlleDezentriertenDurchmesserElliptisch, {}},
        {"65   ", gdAngegebenerDurchmesser, {65, 0, false}},   {"6065E", gdAngegebenerDurchmesser, {60, 65, true}},
    };
    for (const auto &t : cases) {
        const TSf6DataLensGeo r = TSf6DataLensGeo::FromLine(
            Sf6Line().Put(1, "GL1").Put(7, t.columns).Put(22, 3000, 4).Put(26, 3250, 4));
        EXPECT_EQ(r.DurchmesserEigenschaft, t.kind) << t.columns;
        EXPECT_EQ(r.dm, t.dm) << t.columns;
        // The half axes belong to a given diameter only.
        const bool given = t.kind == gdAngegebenerDurchmesser;
        // 3000 / 100 = 30.0 and 3250 / 100 = 32.5.
        EXPECT_DOUBLE_EQ(r.DmVerikaleHalbachse, given ? 30.0 : 0) << t.columns;
        EXPECT_DOUBLE_EQ(r.DmHorizontaleHalbachse, given ? 32.5 : 0) << t.columns;
    }
}

TEST(Sf6Records, LensGeoLayout)
{
    // Distances are in hundredths: 400 gives 4.0, -1400 gives -14.0 and 1100 gives 11.0. Column 97
    // holds the whole number 14 for KleinsteDezentration.
    const QString line = Sf6Line()
                             .Put(1, "GL1")
                             .Put(7, "00")
                             .Put(12, -800, 5)
                             .Put(17, 600, 5)
                             .Put(30, 2, 1)
                             .Put(31, 400, 5)
                             .Put(36, 250, 5)
                             .Put(41, -300, 5)
                             .Put(46, 150, 5)
                             .Put(51, -1400, 5)
                             .Put(56, 1100, 4)
                             .Put(60, 1200, 4)
                             .Put(64, 2800, 4)
                             .Put(68, 1900, 4)
                             .Put(72, 300, 4)
                             .Put(76, 200, 4)
                             .Put(80, 1, 1)
                             .Put(81, 1800, 4)
                             .Put(85, 1400, 4)
                             .Put(89, 300, 4)
                             .Put(93, 200, 4)
                             .Put(97, 14, 2)
                             .Put(99, 150, 5)
                             .Put(104, 100, 4);
    const TSf6DataLensGeo r = TSf6DataLensGeo::FromLine(line);
    EXPECT_FALSE(r.WirkungKomplett);
    EXPECT_DOUBLE_EQ(r.WirkungSHvon, -8.0);
    EXPECT_DOUBLE_EQ(r.WirkungSHBis, 6.0);
    EXPECT_EQ(r.Nahteiltyp, ntPanto);
    EXPECT_DOUBLE_EQ(r.VertAbstFernbezugspunkt, 4.0);
    EXPECT_DOUBLE_EQ(r.HoriAbstFernbezugspunkt, 2.5);
    EXPECT_DOUBLE_EQ(r.VertAbstTrennkante, -3.0);
    EXPECT_DOUBLE_EQ(r.HoriAbstTrennkante, 1.5);
    EXPECT_DOUBLE_EQ(r.VertAbstMittelpunktNahteil, -14.0);
    EXPECT_DOUBLE_EQ(r.UntererRadiusNahteil, 11.0);
    EXPECT_DOUBLE_EQ(r.ObererRadiusNahteil, 12.0);
    EXPECT_DOUBLE_EQ(r.BreiteNahteil, 28.0);
    EXPECT_DOUBLE_EQ(r.HoeheNahteil, 19.0);
    EXPECT_DOUBLE_EQ(r.HoeheZwischenteil, 3.0);
    EXPECT_DOUBLE_EQ(r.VertAbstZentrierKreuzFerne, 2.0);
    EXPECT_EQ(r.Blickrichtung, brHauptblickrichtung);
    EXPECT_DOUBLE_EQ(r.MaxVertAbstNahbezugspunkt, 18.0);
    EXPECT_DOUBLE_EQ(r.MinVertAbstNahbezugspunkt, 14.0);
    EXPECT_DOUBLE_EQ(r.MaxHoriAbstNahbezugspunkt, 3.0);
    EXPECT_DOUBLE_EQ(r.MinHoriAbstNahbezugspunkt, 2.0);
    EXPECT_EQ(r.KleinsteDezentration, 14);
    EXPECT_DOUBLE_EQ(r.MinHoriAbstFernbezugspunkt, 1.5);
    EXPECT_DOUBLE_EQ(r.MinVertAbstZentrierKreuzFerne, 1.0);
    // A 1 in column 30 on an otherwise bare line gives WirkungKomplett true, where the 2 above
    // gave false.
    EXPECT_TRUE(TSf6DataLensGeo::FromLine(Sf6Line().Put(1, "GL1").Put(7, "00").Put(30, 1, 1)).WirkungKomplett);
}

TEST(Sf6Records, LensPriceLayoutsByVersion)
{
    // The same cell in both layouts: the older one has a four-column diameter.
    const QString newer = LensPriceLine();
    // The older layout has four diameter columns and no E column, so every later field starts one
    // column earlier than in LensPriceLine.
    const QString older = Sf6Line()
                              .Put(1, "GL1")
                              .Put(7, "6065")
                              .Put(11, 6, 2)
                              .Put(13, 2, 2)
                              .Put(15, 1, 3)
                              .Put(18, 1250, 7)
                              .Put(25, 2500, 7)
                              .Put(32, 3750, 7)
                              .Put(39, 5000, 7)
                              .Put(46, 99, 7);
    // Versions 6.9.0 and 6.10.3 read the newer layout, while 6.8.12 and a plain "5" read the older
    // one. The boundary therefore lies between 6008012 and 6009000, and only the newer layout can
    // set the elliptic flag.
    const struct
    {
        QString line;
        const char *version;
        Tgpl6Durchmesser dm;
    } cases[] = {
        {newer, "6.9.0", {60, 65, true}},
        {newer, "6.10.3", {60, 65, true}},
        {older, "6.8.12", {60, 65, false}},
        {older, "5", {60, 65, false}},
    };
    for (const auto &t : cases) {
        const qint64 version = TSf6DataHead::VersionNumberOf(QString::fromLatin1(t.version));
        // With divisor 100, the seven-digit cells 1250 and 99 read as 12.5 and 0.99.
        const TSf6DataLensPrice r = TSf6DataLensPrice::FromLine(t.line, version, 100);
        EXPECT_EQ(r.EDVCode, QStringLiteral("GL1")) << t.version;
        EXPECT_EQ(r.dm, t.dm) << t.version;
        EXPECT_EQ(r.SphGruppe, 6) << t.version;
        EXPECT_EQ(r.CylGruppe, 2) << t.version;
        EXPECT_EQ(r.LieferbereichIndex, 1) << t.version;
        EXPECT_DOUBLE_EQ(r.Preis[1], 12.5) << t.version;
        EXPECT_DOUBLE_EQ(r.Preis[2], 25.0) << t.version;
        EXPECT_DOUBLE_EQ(r.Preis[3], 37.5) << t.version;
        EXPECT_DOUBLE_EQ(r.Preis[4], 50.0) << t.version;
        EXPECT_DOUBLE_EQ(r.Preis[5], 0.99) << t.version;
    }
    // Divisor 1 leaves the cell as 1250.
    EXPECT_DOUBLE_EQ(TSf6DataLensPrice::FromLine(newer, 6010003, 1).Preis[1], 1250);
}

TEST(Sf6Records, LensPriceReaderReadsAsFromLine)
{
    // One reader over lines in a row, as the import reads them: repeated and changed
    // diameters, fields that are not plain digits, bytes next to the digits, short lines.
    const QString plain = LensPriceLine();
    // The cases include a price of seven nines and diameters changed to "65   " and "70". They
    // also have a digit written into the E column, signs, blanks and separators inside prices, a
    // character above ASCII next to digits, a lowercase e, and cuts at 50, 53 and 30 characters.
    const QStringList lines = {
        plain,
        Sf6Line(plain).Put(12, 8, 2).Put(19, 9999999, 7),
        Sf6Line(plain).Put(7, "65   ").Put(11, "7"),
        Sf6Line(plain).Put(7, "65   ").Put(12, " 4").Put(14, "-1").Put(16, " 2 "),
        Sf6Line(plain).Put(19, " 12 50 ").Put(26, "-000125").Put(33, "0001,50").Put(40, "   ").Put(47, "+000010"),
        Sf6Line(plain)
            .Put(19, "000:000")
            .Put(26, "/000000")
            .Put(33, QStringLiteral("000000") + QChar(0xB9))
            .Put(40, "0000 01"),
        Sf6Line(plain).Put(7, "70").Put(12, "ab").Text().left(50),
        Sf6Line(plain).Text().left(53),
        Sf6Line(plain).Text().left(30),
        Sf6Line(plain).Put(7, "6065e"),
    };
    // Each pair of version and divisor gets its own reader, while the record and the price array
    // are reused over all lines of that pair.
    for (const char *version : {"6.10.3", "6.8.0"})
        for (const double teiler : {100.0, 1.0}) {
            const qint64 versionNumber = TSf6DataHead::VersionNumberOf(QString::fromLatin1(version));
            TSf6LensPriceReader reader(versionNumber, teiler);
            TSf6DataLensPrice r;
            std::array<TGlaspreisangabe, 5> preise;
            for (int i = 0; i < 5; ++i)
                preise[std::size_t(i)].id = 5 - i;
            for (const QString &line : lines) {
                const QByteArray bytes = line.toLatin1();
                // The reader takes the Latin-1 bytes, and the reference reads the text of the same
                // line; EDVCode is not compared.
                reader.ReadAllButCode(TSf6Line(bytes, false), r, preise);
                const TSf6DataLensPrice erwartet = TSf6DataLensPrice::FromLine(line, versionNumber, teiler);
                const auto fall = [&] {
                    return QStringLiteral("%1 %2 '%3'").arg(QLatin1String(version)).arg(teiler).arg(line).toStdString();
                };
                EXPECT_EQ(r.dm, erwartet.dm) << fall();
                EXPECT_EQ(r.SphGruppe, erwartet.SphGruppe) << fall();
                EXPECT_EQ(r.CylGruppe, erwartet.CylGruppe) << fall();
                EXPECT_EQ(r.LieferbereichIndex, erwartet.LieferbereichIndex) << fall();
                for (const TGlaspreisangabe &p : preise) {
                    // cents is always compared; preis is checked only where cents is zero.
                    EXPECT_EQ(p.cents, erwartet.Cent[p.id]) << fall() << " " << p.id;
                    if (!p.cents) {
                        EXPECT_EQ(p.preis, erwartet.Preis[p.id]) << fall() << " " << p.id;
                    }
                }
            }
        }
}

TEST(Sf6Records, LensPriceGroupsAreCapped)
{
    const TSf6DataLensPrice r = TSf6DataLensPrice::FromLine(Sf6Line().Put(1, "GL1").Put(12, 75, 2).Put(14, 12, 2),
                                                            6010003, 100);
    // Group numbers are capped: 75 becomes 49 and 12 becomes 9, while 49 itself is kept.
    EXPECT_EQ(r.SphGruppe, 49);
    EXPECT_EQ(r.CylGruppe, 9);
    EXPECT_EQ(TSf6DataLensPrice::FromLine(Sf6Line().Put(12, 49, 2).Put(14, 9, 2), 6010003, 100).SphGruppe, 49);
    // Preis accepts only the indexes 1 to 5.
    EXPECT_THROW(r.Preis[0], EnxArgumentOutOfRangeException);
    EXPECT_THROW(r.Preis[6], EnxArgumentOutOfRangeException);
}

TEST(Sf6Records, OptionsLayout)
{
    // " SUP " and the padded name lose blanks on both sides, while KurzBezeichnung (15 columns
    // from 120) and Gruppenbezeichnung (40 columns from 140) stay raw. SphVon -1000 in hundredths
    // gives -10.0, and DMVon and DMBis are whole numbers.
    const QString line = Sf6Line()
                             .Put(1, " SUP ")
                             .Put(7, "  Superentspiegelung  ")
                             .Put(47, "20240101")
                             .Put(55, "20291231")
                             .Put(63, 9, 1)
                             .Put(64, "0110")
                             .Put(68, 5, 1)
                             .Put(69, 6, 1)
                             .Put(70, 1, 1)
                             .Put(71, 1, 1)
                             .Put(72, 2, 1)
                             .Put(73, 1, 1)
                             .Put(74, 1, 1)
                             .Put(75, 3, 1)
                             .Put(76, 2, 1)
                             .Put(77, 2, 1)
                             .Put(78, 1, 1)
                             .Put(79, 1, 1)
                             .Put(80, 3, 1)
                             .Put(81, 1, 1)
                             .Put(82, 1, 1)
                             .Put(83, 1, 1)
                             .Put(84, 1, 1)
                             .Put(85, 1, 1)
                             .Put(86, 1, 1)
                             .Put(87, 1, 1)
                             .Put(88, 2, 1)
                             .Put(89, 1, 1)
                             .Put(90, 4, 1)
                             .Put(91, 2, 1)
                             .Put(92, 380, 3)
                             .Put(95, 995, 4)
                             .Put(99, 990, 4)
                             .Put(103, -1000, 5)
                             .Put(108, 600, 5)
                             .Put(113, 55, 2)
                             .Put(115, 75, 2)
                             .Put(117, 112, 3)
                             .Put(120, "Super ET")
                             .Put(135, 3, 1)
                             .Put(136, 1, 1)
                             .Put(137, 1, 1)
                             .Put(138, 1, 1)
                             .Put(139, 1, 1)
                             .Put(140, "Entspiegelungen")
                             .Put(180, 9, 1)
                             .Put(181, 1, 1)
                             .Put(182, 1, 1);
    const TSf6DataOptions r = TSf6DataOptions::FromLine(line);
    EXPECT_EQ(r.EDVCode, QStringLiteral("SUP"));
    EXPECT_EQ(r.Bezeichnung, QStringLiteral("Superentspiegelung"));
    EXPECT_DOUBLE_EQ(r.LieferbarAb, Day(2024, 1, 1));
    EXPECT_DOUBLE_EQ(r.LieferbarBis, Day(2029, 12, 31));
    EXPECT_EQ(r.MarkeEco, mgVomGlasUebernehmen);
    // "0110" from column 64 sets the emKunststoff and emPolycarbonat flags.
    EXPECT_EQ(r.MaterialSet, (Tgpl6MaterialSet{emKunststoff, emPolycarbonat}));
    EXPECT_EQ(r.Entspiegelung, etMehrfachEt);
    EXPECT_EQ(r.Farbe, faDreifachVerlauf);
    EXPECT_TRUE(r.Phototrop);
    EXPECT_EQ(r.Hart, hasHart);
    EXPECT_EQ(r.Clean, clsSuperclean);
    EXPECT_TRUE(r.UV);
    EXPECT_TRUE(r.Verspiegelung);
    EXPECT_EQ(r.Endrandung, erInBestellterLagerfassung);
    EXPECT_EQ(r.AbweichendeDurchmesser, aduGroesser);
    EXPECT_EQ(r.AbweichendeDicke, adiDickenreduktion);
    EXPECT_TRUE(r.AbweichendeDurchbiegung);
    EXPECT_TRUE(r.AbweichendeAddition);
    EXPECT_EQ(r.AbweichendeForm, afAbgeschnitten);
    EXPECT_TRUE(r.WirkungAusserhalbLieferbereich);
    EXPECT_TRUE(r.Dezentration);
    EXPECT_TRUE(r.PrismatischerHoehenausgleich);
    EXPECT_TRUE(r.Mattieren);
    EXPECT_TRUE(r.BeschichtungEntfernen);
    EXPECT_TRUE(r.BiTorischeGlaeser);
    EXPECT_TRUE(r.AussenTorischeGlaeser);
    EXPECT_EQ(r.Bonusfaehig, bfAbhaengigVomGlas);
    EXPECT_TRUE(r.Versicherung);
    EXPECT_EQ(r.StvEinschraenkung, stvonichtKFZTauglich);
    EXPECT_EQ(r.Filterkategorie, 2);
    EXPECT_DOUBLE_EQ(r.UVKante, 380);
    EXPECT_DOUBLE_EQ(r.UVA, 99.5); // tenths for options
    EXPECT_DOUBLE_EQ(r.UVB, 99.0);
    EXPECT_DOUBLE_EQ(r.SphVon, -10.0);
    EXPECT_DOUBLE_EQ(r.SphBis, 6.0);
    EXPECT_EQ(r.DMVon, 55);
    EXPECT_EQ(r.DMBis, 75);
    EXPECT_EQ(r.SortOrder, 112);
    EXPECT_EQ(r.KurzBezeichnung, QStringLiteral("Super ET       "));
    EXPECT_EQ(r.FilterkategorieBelichtet, 3);
    EXPECT_TRUE(r.Onlinebestellung);
    EXPECT_TRUE(r.Polarisierend);
    EXPECT_TRUE(r.Kontraststeigernd);
    EXPECT_TRUE(r.Wellenfrontoptimierung);
    EXPECT_EQ(r.Gruppenbezeichnung, QStringLiteral("Entspiegelungen").leftJustified(40, QLatin1Char(' ')));
    EXPECT_EQ(r.Einzelglasbestellung, eboVomGlasUebernehmen);
    EXPECT_TRUE(r.Branding);
    EXPECT_TRUE(r.Blaulichtfilter);
    // Blank material columns give {emegal}, as the bare Materials conversion does above.
    EXPECT_EQ(TSf6DataOptions::FromLine(Sf6Line().Put(1, "HC").Put(64, "    ").Put(68, 0, 1)).MaterialSet,
              Tgpl6MaterialSet{emegal});
}

TEST(Sf6Records, PriceCarrierCodes)
{
    // The cases mark the edges in either letter case: z3 is a carrier and Z4 is not, and p6 is and
    // P7 is not. A lone letter, another code and an empty text are not carriers.
    for (const char *code : {"Z1", "z3", "P1", "p6"})
        EXPECT_TRUE(TSf6DataOptions::IsPriceCarrierCode(QString::fromLatin1(code))) << code;
    for (const char *code : {"Z4", "P7", "P", "HC", ""})
        EXPECT_FALSE(TSf6DataOptions::IsPriceCarrierCode(QString::fromLatin1(code))) << code;
}

TEST(Sf6Records, OptionsColorAndPrice)
{
    // UV values here are tenths, so 1000 gives 100 and 995 gives 99.5. Each nine-column colour
    // group packs like Colour: first + 256 × second + 65536 × third.
    const TSf6DataoptionsColor color = TSf6DataoptionsColor::FromLine(Sf6Line()
                                                                          .Put(1, "BR")
                                                                          .Put(4, "TINT")
                                                                          .Put(10, "Braun 85%")
                                                                          .Put(50, 85, 2)
                                                                          .Put(52, 20, 2)
                                                                          .Put(54, "120080040")
                                                                          .Put(63, "140100060")
                                                                          .Put(72, "200180160")
                                                                          .Put(81, 3, 1)
                                                                          .Put(82, 3, 1)
                                                                          .Put(83, 400, 3)
                                                                          .Put(86, 1000, 4)
                                                                          .Put(90, 995, 4));
    EXPECT_EQ(color.EDVCodeColor, QStringLiteral("BR"));
    EXPECT_EQ(color.EDVCodeSchicht, QStringLiteral("TINT"));
    EXPECT_EQ(color.Bezeichnung, QStringLiteral("Braun 85%"));
    EXPECT_EQ(color.AbsorptionOben, 85);
    EXPECT_EQ(color.AbsorptionUnten, 20);
    EXPECT_EQ(color.rgboben, 120 + 256 * 80 + 65536 * 40);
    EXPECT_EQ(color.RGBMitte, 140 + 256 * 100 + 65536 * 60);
    EXPECT_EQ(color.rgbunten, 200 + 256 * 180 + 65536 * 160);
    EXPECT_EQ(color.StvEinschraenkung, stvoNichtnachtfahrtauglich);
    EXPECT_EQ(color.Filterkategorie, 3);
    EXPECT_DOUBLE_EQ(color.UVKante, 400);
    EXPECT_DOUBLE_EQ(color.UVA, 100);
    EXPECT_DOUBLE_EQ(color.UVB, 99.5);

    // Prices take seven columns each from column 19 and are divided by 100, so 5050 gives 50.5 and
    // a 0 cell stays 0.
    const TSf6DataoptionsPrice price = TSf6DataoptionsPrice::FromLine(Sf6Line()
                                                                          .Put(1, "SUP")
                                                                          .Put(7, "GL1")
                                                                          .Put(13, 2, 1)
                                                                          .Put(14, 1, 1)
                                                                          .Put(15, "0101")
                                                                          .Put(19, 1000, 7)
                                                                          .Put(26, 2000, 7)
                                                                          .Put(33, 0, 7)
                                                                          .Put(40, 4000, 7)
                                                                          .Put(47, 5050, 7),
                                                                      100);
    EXPECT_EQ(price.EDVCodeSchicht, QStringLiteral("SUP"));
    EXPECT_EQ(price.EDVCodeGlas, QStringLiteral("GL1"));
    // 2 in column 13 gives bstTorisch, 1 in column 14 gives bemEinstaerken, and "0101" from column
    // 15 gives emKunststoff and emTrivex.
    EXPECT_EQ(price.SphTor, bstTorisch);
    EXPECT_EQ(price.EinMehr, bemEinstaerken);
    EXPECT_EQ(price.MaterialSet, (Tgpl6MaterialSet{emKunststoff, emTrivex}));
    EXPECT_DOUBLE_EQ(price.Preis[1], 10);
    EXPECT_DOUBLE_EQ(price.Preis[2], 20);
    EXPECT_DOUBLE_EQ(price.Preis[3], 0);
    EXPECT_DOUBLE_EQ(price.Preis[4], 40);
    EXPECT_DOUBLE_EQ(price.Preis[5], 50.5);
    // A line holding only the coating code leaves EDVCodeGlas empty.
    EXPECT_TRUE(TSf6DataoptionsPrice::FromLine(Sf6Line().Put(1, "SUP"), 100).EDVCodeGlas.isEmpty());
}

TEST(Sf6Records, CombinationColourByLineLength)
{
    // The colour would start at column 26, right after the third coating code.
    const QString coatings = Sf6Line().Put(1, "GL*").Put(7, 2, 1).Put(8, "SUP").Put(14, "******").Put(20, "HC");
    // A line that ends before column 26 reads as the wildcard "***", while blank colour columns
    // that do exist read as an empty code; "BR" is read as written.
    const struct
    {
        QString line;
        QString colour;
    } cases[] = {
        {coatings.leftJustified(25, QLatin1Char(' ')), QStringLiteral("***")},
        {coatings.leftJustified(28, QLatin1Char(' ')), QString()},
        {coatings.leftJustified(26, QLatin1Char(' ')), QString()},
        {Sf6Line(coatings).Put(26, "BR"), QStringLiteral("BR")},
    };
    for (const auto &t : cases) {
        const TSf6DataCombination r = TSf6DataCombination::FromLine(t.line);
        EXPECT_EQ(r.EDVCode, QStringLiteral("GL*"));
        EXPECT_EQ(r.Lieferbarkeit, koNurLieferbar);
        EXPECT_EQ(r.EdvCodeSchicht1, QStringLiteral("SUP"));
        EXPECT_EQ(r.EdvCodeSchicht2, QStringLiteral("******"));
        EXPECT_EQ(r.EdvCodeSchicht3, QStringLiteral("HC"));
        EXPECT_EQ(r.EdvCodeFarbe, t.colour) << t.line.size();
    }
    // An unknown 7 gives koLieferbar, 0 gives koNichtLieferbar, and the 2 above gives
    // koNurLieferbar.
    EXPECT_EQ(TSf6DataCombination::FromLine(Sf6Line().Put(1, "GL1").Put(7, 7, 1)).Lieferbarkeit, koLieferbar);
    EXPECT_EQ(TSf6DataCombination::FromLine(Sf6Line().Put(1, "GL1").Put(7, 0, 1)).Lieferbarkeit, koNichtLieferbar);
}

TEST(Sf6Records, SmallMembers)
{
    const TSf6DataInformation info = TSf6DataInformation::FromLine(
        Sf6Line().Put(1, 1, 1).Put(2, "SUP").Put(8, 5, 2).Put(10, 2, 3).Put(13, "  Zweite Zeile  "));
    // One digit gives the product type, and the code starts at column 2. The two-digit 5 gives
    // iftBestellinformationen, and the three-digit 2 gives the line number.
    EXPECT_EQ(info.ProduktTypGlasBesch, 1);
    EXPECT_EQ(info.EDVCode, QStringLiteral("SUP"));
    EXPECT_EQ(info.InfotypNr, iftBestellinformationen);
    EXPECT_EQ(info.ZeilenNr, 2);
    EXPECT_EQ(info.InfoZeile, QStringLiteral("  Zweite Zeile  "));
    // InfoZeile is read raw from column 13 and limited to 250 characters.
    EXPECT_EQ(TSf6DataInformation::FromLine(Sf6Line().Put(13, QString(300, QLatin1Char('x')))).InfoZeile.size(), 250);

    const TSf6DataOrderOptions options = TSf6DataOrderOptions::FromLine(
        Sf6Line().Put(1, 0, 1).Put(2, "GL1").Put(8, 110, 4).Put(12, 5, 1));
    EXPECT_EQ(options.ProduktTypGlasBesch, 0);
    EXPECT_EQ(options.EDVCode, QStringLiteral("GL1"));
    // Field type 110 in four columns gives ooftProgressionslaenge, the same value the names and
    // range records use.
    EXPECT_EQ(options.FeldTyp, ooftProgressionslaenge);
    EXPECT_EQ(options.Prioritaet, 5);

    const TSf6DataOrderOptionsNames names = TSf6DataOrderOptionsNames::FromLine(
        Sf6Line().Put(1, 110, 4).Put(5, "Prog.-Länge").Put(20, "Progressionslänge"));
    EXPECT_EQ(names.FeldTyp, ooftProgressionslaenge);
    EXPECT_EQ(names.HerstellerBezeichnungKurz, QStringLiteral("Prog.-Länge"));
    EXPECT_EQ(names.HerstellerBezeichnungLang, QStringLiteral("Progressionslänge"));

    const TSf6DataOrderOptionsRange range = TSf6DataOrderOptionsRange::FromLine(
        Sf6Line().Put(1, 0, 1).Put(2, "GL1").Put(8, 110, 4).Put(12, 1400, 8).Put(20, 1800, 8).Put(28, 50, 8));
    EXPECT_EQ(range.ProduktTypGlasBesch, 0);
    EXPECT_EQ(range.EDVCode, QStringLiteral("GL1"));
    EXPECT_EQ(range.FeldTyp, ooftProgressionslaenge);
    EXPECT_DOUBLE_EQ(range.Min, 14);
    EXPECT_DOUBLE_EQ(range.Max, 18);
    EXPECT_DOUBLE_EQ(range.Stufe, 0.5);

    const TSf6DataProductgroup group = TSf6DataProductgroup::FromLine(
        Sf6Line().Put(1, 1, 1).Put(2, "SUP").Put(8, "Premium  "));
    EXPECT_EQ(group.ProduktTypGlasBesch, 1);
    EXPECT_EQ(group.EDVCode, QStringLiteral("SUP"));
    // The group name is trimmed, and a line ending before column 8 gives an empty name.
    EXPECT_EQ(group.ProduktgruppenName, QStringLiteral("Premium"));
    EXPECT_TRUE(TSf6DataProductgroup::FromLine(Sf6Line().Put(1, 0, 1).Put(2, "GL1")).ProduktgruppenName.isEmpty());

    const TSf6DataCodeSubst subst = TSf6DataCodeSubst::FromLine(
        Sf6Line().Put(1, 1, 1).Put(2, "OLD").Put(8, 2, 1).Put(9, "NEW1").Put(15, "NEW2").Put(21, "NEW3"));
    EXPECT_EQ(subst.ProduktTypGlasBesch, 1);
    EXPECT_EQ(subst.EdvAlt, QStringLiteral("OLD"));
    // 2 in column 8 gives csaProduktvorschlag, and the three new codes follow in six-column steps
    // from column 9.
    EXPECT_EQ(subst.Aktion, csaProduktvorschlag);
    EXPECT_EQ(subst.EdvNeu1, QStringLiteral("NEW1"));
    EXPECT_EQ(subst.EdvNeu2, QStringLiteral("NEW2"));
    EXPECT_EQ(subst.EdvNeu3, QStringLiteral("NEW3"));
}

TEST(Sf6Records, Head)
{
    // Each head line has its key in columns 1 to 30 and its value from column 31; keys match
    // regardless of case.
    QStringList lines;
    const auto add = [&lines](const char *key, const QString &value) {
        lines << Sf6Line().Put(1, QString::fromLatin1(key)).Put(31, value);
    };
    add("VERSION", QStringLiteral("6.8.1"));
    add("version", QStringLiteral("6.10.3")); // the last line wins
    add("Software-id", QStringLiteral("GEN 1.0"));
    add("Valid-from", QStringLiteral("20240101"));
    add("valid-until", QStringLiteral("20241231235959"));
    add("manufacturer-code", QStringLiteral("LYR"));
    add("Url", QStringLiteral("https://lyr.example"));
    add("pricedefinition-cylinder", QStringLiteral("-"));
    add("cylindergroup-base", QStringLiteral("2"));
    add("prismgroup-5", QStringLiteral("5"));
    add("pricefield-decimals", QStringLiteral("1"));
    add("pricefield-01", QStringLiteral("10"));
    add("pricefield-05", QStringLiteral("91"));
    add("pricefield-description-05", QStringLiteral("Aktion"));
    add("unknown-key", QStringLiteral("x"));
    lines << QString();
    const TSf6DataHead head = TSf6DataHead::FromLines(lines);
    EXPECT_EQ(head.Version, QStringLiteral("6.10.3"));
    EXPECT_EQ(head.VersionNumber(), 6010003);
    EXPECT_EQ(head.SoftwareID, QStringLiteral("GEN 1.0"));
    EXPECT_DOUBLE_EQ(head.GueltigAb, Day(2024, 1, 1));
    // The time 235959 adds 86399 of the day's 86400 seconds.
    EXPECT_DOUBLE_EQ(head.GueltigBis, Day(2024, 12, 31) + 86399.0 / 86400);
    EXPECT_EQ(head.HerstellerCode, QStringLiteral("LYR"));
    EXPECT_EQ(head.HerstellerUrl, QStringLiteral("https://lyr.example"));
    // The value "-" clears the cylinder-plus flag, while an empty head below leaves it set.
    EXPECT_FALSE(head.PreisdefinitionCylinderPlus);
    EXPECT_EQ(head.ZB, 2);
    // cylindergroup-base and prismgroup-5 fill ZB and PG5 as whole numbers.
    EXPECT_EQ(head.PG5, 5);
    // pricefield-decimals 1 selects pfdNoDeceimals and a divisor of 1, where an empty head uses
    // 100.
    EXPECT_EQ(head.PriceFieldDecimals, pfdNoDeceimals);
    EXPECT_DOUBLE_EQ(head.PriceDivisor(), 1);
    EXPECT_EQ(head.Preisfeldtyp[1], pftListenEk);
    // Price fields the head does not name read as pftNichtGefuellt. The unknown key and the
    // trailing empty line change nothing.
    EXPECT_EQ(head.Preisfeldtyp[2], pftNichtGefuellt);
    EXPECT_EQ(head.Preisfeldtyp[5], pftSonstigVk);
    EXPECT_EQ(head.PreisfeldBezeichnung[5], QStringLiteral("Aktion"));
    EXPECT_TRUE(head.Herstellername1.isEmpty());

    const TSf6DataHead empty = TSf6DataHead::FromLines({});
    EXPECT_TRUE(empty.PreisdefinitionCylinderPlus);
    EXPECT_DOUBLE_EQ(empty.PriceDivisor(), 100);
    // A head without a version line gives version number 0.
    EXPECT_EQ(empty.VersionNumber(), 0);
}

TEST(Sf6Records, VersionNumbers)
{
    // Each part takes three decimal digits: major × 1000000 + minor × 1000 + patch, so "6.10.3" =
    // 6000000 + 10000 + 3. A missing or non-numeric part counts as 0 ("6.x.2" = 6000002), a fourth
    // part is ignored, and each part is clamped to the range -999 to 999.
    const struct
    {
        const char *text;
        qint64 number;
    } cases[] = {
        {"6.10.3", 6010003},
        {"6.8.12", 6008012},
        {"6.9", 6009000},
        {"6.x.2", 6000002},
        {"", 0},
        {"7.0.0.9", 7000000},
        // Parts too long for their three digits neither overflow nor overtake the next part.
        {"858509009009009000.1.2", 999001002},
        {"6.1000.0", 6999000},
        {"-5000.0.0", -999000000},
    };
    for (const auto &t : cases)
        EXPECT_EQ(TSf6DataHead::VersionNumberOf(QString::fromLatin1(t.text)), t.number) << t.text;
}
