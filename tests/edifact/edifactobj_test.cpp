/*
 * Checks how TEdifactObj turns orders into interchange lines and files. Orders start from the
 * fixture's TTestAuftrag defaults and are changed per case. CreateEdifactData yields the lines
 * compared here, and CreateEdifactFile writes them; it must throw and leave no file on a write
 * failure or on a value out of range. Parameterized suites cover the lens line groups and the
 * field limits, and the other tests cover the UNT segment count, lens numbering across orders, the
 * release of service characters, and the rounding and text helpers.
 */
#include "edifact/edifactfixture.h"
#include "edifact/edifactobj.h"
#include "edifact/edifacttext.h"

#include "base/exceptions.h"
#include "support/testfiles.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <limits>
#include <gtest/gtest.h>

namespace {

// Builds the whole interchange and keeps only the lens groups, so cases need not repeat the header
// and trailer.
QStringList LensLines(const TEdifactObj &aEdifact)
{
    QStringList lines;
    aEdifact.CreateEdifactData(lines);
    return LensGroupLines(lines);
}

} // namespace

TEST(EdifactObj, WritesTheReferenceInterchangeWithCrLfAfterEveryLine)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("LYROrder.dat"));
    NewTestEdifact({TTestAuftrag()})->CreateEdifactFile(file);

    // The expected bytes end with CR LF after the last line as well, and each empty reference line
    // becomes a bare CR LF; toLatin1 fits because the reference holds only ASCII.
    EXPECT_EQ(ReadFileBytes(file), (ReferenceLines().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
}

TEST(EdifactObj, NewBuilderLeavesTheIltComponentOut)
{
    // Constructed directly, without the SetOhneIltSegment(false) that NewTestEdifact adds.
    TEdifactObj edifact(ReferenceTime());
    AddTestAuftrag(edifact, TTestAuftrag());
    const QStringList lines = LensLines(edifact);

    // Elements 1 to 4 skip LIN+1; with no :ILT component after :RED, the :RED line now carries the
    // segment terminator.
    EXPECT_EQ(lines.mid(1, 4),
              QStringList({"FTX+AAA+1++GLA*ABC123*R*65*125*50*90*200*X1****<", ":DEZ*0000*0*0000*0*****<",
                           ":RED*1*320*0**0**0*0*0*0*220*0*<'", "FTX+AAA+1++IDVLYR*0*0**0**'"}));
}

// One lens case: change is applied to BareRight, and expected is the whole LensLines output, blank
// line included.
struct TLensCase
{
    const char *name;
    std::function<void(TTestAuftrag &)> change;
    QStringList expected;
};

// Lets gtest print a failing parameter by its name instead of its raw bytes.
void PrintTo(const TLensCase &aCase, std::ostream *aOut)
{
    *aOut << aCase.name;
}

class EdifactLensGroup : public ::testing::TestWithParam<TLensCase>
{
};

// Right lens only, without PD, heights, frame or edging data: the bare group.
TTestAuftrag BareRight()
{
    TTestAuftrag a;
    a.LVorhanden = false;
    a.Rcyl = 0;
    a.Radd = 0;
    a.ET1EDV.clear();
    a.RPD = 0;
    a.RHoehe = 0;
    // A default TedifactRedData replaces the fixture's thickness reduction, so the bare group has
    // no :RED component.
    a.Red = TedifactRedData();
    // Shows up as the 7 in kRff.
    a.AuftragsNummer = 7;
    return a;
}

TEST_P(EdifactLensGroup, Lines)
{
    TTestAuftrag auftrag = BareRight();
    // The case edits this copy before the builder is made.
    GetParam().change(auftrag);
    EXPECT_EQ(LensLines(*NewTestEdifact({auftrag})), GetParam().expected);
}

// The GLA line without its terminator: cases whose GLA segment goes on in ':' lines use it as is,
// and the others append the apostrophe. The sphere 1.25 is written in hundredths as 125, and the
// zero cylinder, axis and addition leave their fields empty.
const QString kGla = QStringLiteral("FTX+AAA+1++GLA*ABC123*R*65*125********<");
const QString kIdv = QStringLiteral("FTX+AAA+1++IDVLYR*0*0**0**'");
const QString kDiv = QStringLiteral("FTX+AAA+1++DIV***0**0*****<'");
const QString kRff = QStringLiteral("RFF+CR:Meier*7*'");

INSTANTIATE_TEST_SUITE_P(
    Cases, EdifactLensGroup,
    ::testing::Values(TLensCase{"OnlyGla", [](TTestAuftrag &) {}, {"LIN+1'", kGla + "'", kIdv, "", kDiv, kRff}},
                      TLensCase{"RemoteEdgingRimlessPolished",
                                [](TTestAuftrag &a) {
                                    // AZG 18 becomes 180, height 40 becomes 400 and width 50.25
                                    // becomes 502, because 502.5 rounds half to even; the RED code
                                    // here is 2, against 1 for the reference's thickness
                                    // reduction.
                                    a.Red = {ediRedAusFormrandung};
                                    a.Red.AZG = 18;
                                    a.Red.FormScheibenHoehe = 40;
                                    a.Red.FormScheibenBreite = 50.25;
                                    a.RPD = 32;
                                    a.RHoehe = 22;
                                    // Frame and bevel add the :FAS component between :RED and
                                    // :ILT.
                                    a.Fassung = ediFasFacRandlos;
                                    a.Facette = ediFasFcFlachfacettePoliert;
                                },
                                {"LIN+1'", kGla, ":DEZ*0000*0*0000*0*****<", ":RED*2*320*0**0**180*0*400*502*220*0*<",
                                 ":FAS*F    P    *R***0*<", ":ILT*320*0*0*GRAD*0*0*220*0*****<'", kIdv, "", kDiv,
                                 kRff}},
                      TLensCase{"NylorNotPolishedEndsWithFas",
                                [](TTestAuftrag &a) {
                                    // With no other component after GLA, :FAS takes the segment
                                    // terminator.
                                    a.Fassung = ediFasFacRandlos;
                                    a.Facette = ediFasFcFlachfacetteGerillt;
                                },
                                {"LIN+1'", kGla, ":FAS*G         *R***0*<'", kIdv, "", kDiv, kRff}},
                      TLensCase{"PrismAndIltValues",
                                [](TTestAuftrag &a) {
                                    // Prism 1.5 is written as 0150, four digits in hundredths, and
                                    // base 270 as is; HSA 13.5 becomes 135 and Vorneigung 8
                                    // becomes 80, while 5.25 and 0.125 give 52 and 12 because
                                    // their halves round to even.
                                    a.Rprisma = 1.5;
                                    a.Rbasis = 270;
                                    a.HSA = 13.5;
                                    a.Vorneigung = 8;
                                    a.Scheibenwinkel = 5.25;
                                    a.Durchbiegung = 0.125;
                                },
                                {"LIN+1'", kGla, ":DEZ*0150*270*0000*0*****<", ":ILT*0*0*135*GRAD*80*52*0*12*****<'",
                                 kIdv, "", kDiv, kRff}},
                      TLensCase{"NegativeSphereAndIndividualData",
                                [](TTestAuftrag &a) {
                                    // -0.25 becomes -25. In IDVLYR the 2.3 comes out as 22 because
                                    // the stored value lies a little below 2.3 and is cut rather
                                    // than rounded, as EdifactTruncInt(2.3, 10) shows below; 40
                                    // becomes 400.
                                    a.RSph = -0.25;
                                    a.Idv = {14, 2.3, "DSGN", 40, "AB"};
                                },
                                {"LIN+1'", "FTX+AAA+1++GLA*ABC123*R*65*-25********<'",
                                 "FTX+AAA+1++IDVLYR*14*22*DSGN*400*AB*'", "", kDiv, kRff}},
                      TLensCase{"ZeroSphereWithCylinder",
                                [](TTestAuftrag &a) {
                                    // A zero sphere leaves its field empty, while cylinder 0.75,
                                    // axis 180 and addition 2.5 are written as 75, 180 and 250.
                                    a.RSph = 0;
                                    a.Rcyl = 0.75;
                                    a.Rachse = 180;
                                    a.Radd = 2.5;
                                },
                                {"LIN+1'", "FTX+AAA+1++GLA*ABC123*R*65**75*180*250*****<'", kIdv, "", kDiv, kRff}},
                      TLensCase{"DateOptionsCommentAndShape",
                                [](TTestAuftrag &a) {
                                    // The date fills the first DIV field as 20240320, the comment
                                    // adds a KOM segment after DIV, and the tracer data take the
                                    // blank line's place as an FRM segment.
                                    a.Termin = DaysFromDate(QDate(2024, 3, 20));
                                    a.Option3Edv = "02";
                                    a.Produktionshinweis3R = "03";
                                    a.Kommentar = "Bitte eilig";
                                    a.Tracerdaten = "0A1B";
                                },
                                {"LIN+1'", kGla + "'", kIdv, "FRM+NDK3D+0A1B<'",
                                 "FTX+AAA+1++DIV*20240320**0**0***02*03*<'", "FTX+AAA+1++KOM*Bitte eilig<'", kRff}},
                      // Service characters are released; the free-text separators become blanks.
                      TLensCase{"ServiceCharactersInValues",
                                [](TTestAuftrag &a) {
                                    // Apostrophe, plus, colon and question mark get a '?' before
                                    // them, '*' and '<' in these fields become blanks, and the
                                    // comment's line break splits the KOM text over two list
                                    // entries.
                                    a.Kommission = "O'Neil+1:2?*<";
                                    a.Kommentar = "a'b*c\r\nd<e:f";
                                    a.ET1EDV = "X+";
                                },
                                {"LIN+1'", "FTX+AAA+1++GLA*ABC123*R*65*125****X?+****<'", kIdv, "", kDiv,
                                 "FTX+AAA+1++KOM*a?'b c", "d e?:f<'", "RFF+CR:O?'Neil?+1?:2??  *7*'"}}),
    [](const ::testing::TestParamInfo<TLensCase> &info) { return std::string(info.param.name); });

// Two default orders with both lenses give four LIN segments, numbered on across the orders. Only
// the right lens takes Produktionshinweis3R, so the left DIV has an empty field after 02. UNT 26
// is four header segments, five for each of the four lenses, then UNS and UNT.
TEST(EdifactObj, LensesAreCountedAcrossOrdersAndTheLeftLensHasNoThirdOption)
{
    TTestAuftrag first;
    first.Option3Edv = "02";
    first.Produktionshinweis3R = "03";
    TTestAuftrag second;
    second.AuftragsNummer = 1002;
    QStringList lines;
    NewTestEdifact({first, second})->CreateEdifactData(lines);

    EXPECT_EQ(lines.filter(QStringLiteral("LIN+")), QStringList({"LIN+1'", "LIN+2'", "LIN+3'", "LIN+4'"}));
    EXPECT_EQ(lines.filter(QStringLiteral("++DIV*")).mid(0, 2),
              QStringList({"FTX+AAA+1++DIV***0**0***02*03*<'", "FTX+AAA+1++DIV***0**0***02**<'"}));
    EXPECT_EQ(lines.at(lines.size() - 2), QStringLiteral("UNT+26+202403051407'"));
}

// Apostrophes in the commission, the comment and the password must be released, not counted as
// segment ends.
TEST(EdifactObj, ReleasedApostrophesDoNotCountAsSegments)
{
    TTestAuftrag auftrag;
    auftrag.LVorhanden = false;
    auftrag.Kommission = "d'Arc";
    auftrag.Kommentar = "it's\nok";
    auto edifact = NewTestEdifact({auftrag});
    // The password is written into UNB, where its apostrophe must also be released.
    edifact->SetBestellPasswort(QStringLiteral("p'w"));
    QStringList lines;
    edifact->CreateEdifactData(lines);

    // UNH, BGM, DTM, NAD, LIN, FTX, IDV, DIV, KOM, RFF, UNS, UNT
    EXPECT_EQ(lines.at(lines.size() - 2), QStringLiteral("UNT+12+202403051407'"));
    EXPECT_EQ(lines.at(1), QStringLiteral("UNB+UNOB:3+04++240305:1407+EYE001+p?'w:BB'"));
}

// Every text field of the interchange: its service characters are released, so that
// the receiver reads the value as data and the segment count stays right.
TEST(EdifactObj, ServiceCharactersInEveryTextFieldAreReleased)
{
    const QString wert = QStringLiteral("x?'+:*<y");
    // The literal is split so that two question marks followed by an apostrophe are not read as a
    // trigraph.
    const QString freiText = QStringLiteral("x??"
                                            "?'?+?:  y"); // "*" and "<" cannot be released
    // Plain text fields release the same four characters but keep '*' and '<'.
    const QString text = QStringLiteral("x??"
                                        "?'?+?:*<y");
    using TSetter = std::function<void(TEdifactObj &, TEdifactGlasObj &, TEdifactLYRIDVDaten &)>;
    // Each case sets one value through the builder, the right glass or its IDV data, and names the
    // segment prefix to search and the released text expected in it.
    const struct
    {
        const char *feld;
        TSetter set;
        const char *segment;
        QString erwartet;
    } cases[] = {
        {"GlasEDV", [&](auto &, auto &g, auto &) { g.GlasEDV = wert; }, "FTX+AAA+1++GLA*", freiText},
        {"Durchmesser", [&](auto &, auto &g, auto &) { g.Durchmesser = wert; }, "FTX+AAA+1++GLA*", freiText},
        {"ET1EDV", [&](auto &, auto &g, auto &) { g.ET1EDV = wert; }, "FTX+AAA+1++GLA*", freiText},
        {"FarbeEDV", [&](auto &, auto &g, auto &) { g.FarbeEDV = wert; }, "FTX+AAA+1++GLA*", freiText},
        {"ET2EDV", [&](auto &, auto &g, auto &) { g.ET2EDV = wert; }, "FTX+AAA+1++GLA*", freiText},
        {"Designtyp", [&](auto &, auto &, auto &idv) { idv.lyrDsgnTyp = wert; }, "FTX+AAA+1++IDVLYR*", freiText},
        {"Gravur", [&](auto &, auto &, auto &idv) { idv.lyrGravur = wert; }, "FTX+AAA+1++IDVLYR*", freiText},
        {"Tracerdaten", [&](auto &, auto &g, auto &) { g.FrmTracerdaten = wert; }, "FRM+NDK3D+", freiText},
        {"Sonderwunsch", [&](auto &, auto &g, auto &) { g.Sonderwunsch = wert; }, "FTX+AAA+1++DIV*", freiText},
        {"MindestRandDicke", [&](auto &, auto &g, auto &) { g.MindestRandDicke = wert; }, "FTX+AAA+1++DIV*", freiText},
        {"Option3Edv", [&](auto &, auto &g, auto &) { g.Option3Edv = wert; }, "FTX+AAA+1++DIV*", freiText},
        {"ProduktionsHinweis3", [&](auto &, auto &g, auto &) { g.ProduktionsHinweis3 = wert; }, "FTX+AAA+1++DIV*",
         freiText},
        {"Kommentar", [&](auto &, auto &g, auto &) { g.Kommentar = wert; }, "FTX+AAA+1++KOM*", freiText},
        {"Kommission", [&](auto &, auto &g, auto &) { g.Kommission = wert; }, "RFF+CR:", freiText},
        {"Kundennummer", [&](auto &e, auto &, auto &) { e.SetKundennummerOptiker(wert); }, "NAD+BY+", text},
        {"Passwort", [&](auto &e, auto &, auto &) { e.SetBestellPasswort(wert); }, "UNB+", text},
    };
    // Every segment is there from the start, so that the count must not change.
    TTestAuftrag auftrag;
    // One right lens with a comment and tracer data, so KOM and FRM are already in the baseline
    // and no case adds a segment.
    auftrag.LVorhanden = false;
    auftrag.Kommentar = QStringLiteral("k");
    auftrag.Tracerdaten = QStringLiteral("0A");
    QStringList ohne;
    // The baseline interchange, whose UNT line every case must reproduce.
    NewTestEdifact({auftrag})->CreateEdifactData(ohne);
    for (const auto &c : cases) {
        const auto edifact = NewTestEdifact({auftrag});
        // The test relies on edits to the stored order after AddTestAuftrag reaching
        // CreateEdifactData.
        TEdifactAuftragObj *obj = edifact->EdifaktauftragFromIndex(0);
        c.set(*edifact, obj->R, obj->LYRIDVDaten);
        QStringList lines;
        edifact->CreateEdifactData(lines);
        // Anchored at the line start, so ':' continuation lines do not match and exactly one
        // segment line is expected.
        const QStringList segment = lines.filter(
            QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(QLatin1String(c.segment))));
        ASSERT_EQ(segment.size(), 1) << c.feld;
        EXPECT_TRUE(segment.first().contains(c.erwartet)) << c.feld << ": " << segment.first().toStdString();
        // The second-to-last line is UNT; an unreleased apostrophe would raise its count.
        EXPECT_EQ(lines.at(lines.size() - 2), ohne.at(ohne.size() - 2)) << c.feld;
    }
}

TEST(EdifactObj, OrderWithoutLensesLeavesACompleteInterchange)
{
    // One order without either lens and one without a product.
    TTestAuftrag neither;
    neither.RVorhanden = false;
    neither.LVorhanden = false;
    TTestAuftrag noProduct;
    noProduct.GlasEDV.clear();
    auto edifact = NewTestEdifact({neither, noProduct});
    QStringList lines;
    edifact->CreateEdifactData(lines);

    // Only one of the two orders is kept as an order object, and no lens group is written; UNT 6
    // counts UNH, BGM, DTM, NAD, UNS and UNT.
    EXPECT_EQ(edifact->Count(), 1);
    EXPECT_EQ(edifact->EdifaktauftragFromIndex(1), nullptr);
    EXPECT_EQ(lines.mid(6), QStringList({"UNS+S'", "UNT+6+202403051407'", "UNZ+1+EYE001'"}));
}

TEST(EdifactObj, OnlyTheOrderedSideIsFilled)
{
    TTestAuftrag auftrag;
    auftrag.RVorhanden = false;
    auto edifact = NewTestEdifact({auftrag});
    const TEdifactAuftragObj *obj = edifact->EdifaktauftragFromIndex(0);

    ASSERT_NE(obj, nullptr);
    // The right side gets no product, yet its BestellMenge is still 1.
    EXPECT_TRUE(obj->R.GlasEDV.isEmpty());
    EXPECT_EQ(obj->R.BestellMenge, 1);
    EXPECT_EQ(obj->L.GlasEDV, QStringLiteral("ABC123"));
    EXPECT_EQ(obj->L.PD, 31.5);
    // The left lens, the only one written, is numbered LIN+1.
    EXPECT_EQ(LensLines(*edifact).first(), QStringLiteral("LIN+1'"));
}

TEST(EdifactObj, WriteFailureRaisesAndLeavesNoFile)
{
    QTemporaryDir dir;
    // The subdirectory does not exist, so the file cannot be opened.
    const QString file = dir.filePath(QStringLiteral("missing/LYROrder.dat"));
    EXPECT_THROW(NewTestEdifact({TTestAuftrag()})->CreateEdifactFile(file), EInOutError);
    // A failed write must not leave a partial file behind.
    EXPECT_FALSE(QFile::exists(file));
}

// One range case: change goes to the second order, and grund is the part of the message after the
// order number.
struct TGrenzfall
{
    const char *name;
    std::function<void(TTestAuftrag &)> change;
    // The refusal's reason; empty when the order is built.
    QString grund;
};

void PrintTo(const TGrenzfall &aCase, std::ostream *aOut)
{
    *aOut << aCase.name;
}

class EdifactFieldRange : public ::testing::TestWithParam<TGrenzfall>
{
};

// A value its field cannot hold refuses the whole interchange and no file is written;
// values at the limit and values that are not written pass.
TEST_P(EdifactFieldRange, RefusesWhatTheFieldCannotHold)
{
    // A valid first order numbered 1000 shows that one bad order refuses the whole interchange and
    // that the message names the failing order, 1001.
    TTestAuftrag gut;
    gut.AuftragsNummer = 1000;
    TTestAuftrag auftrag;
    GetParam().change(auftrag);
    const auto edifact = NewTestEdifact({gut, auftrag});
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("LYROrder.dat"));
    if (GetParam().grund.isEmpty()) {
        EXPECT_NO_THROW(edifact->CreateEdifactFile(file));
        EXPECT_TRUE(QFile::exists(file));
        return;
    }
    try {
        edifact->CreateEdifactFile(file);
        ADD_FAILURE() << "built";
    } catch (const EConvertError &e) {
        // The message is built from the order number, the field, the side and the range.
        EXPECT_EQ(e.message(), "Auftrag 1001 kann nicht übertragen werden: " + GetParam().grund);
    }
    EXPECT_FALSE(QFile::exists(file));
}

const double kNan = std::nan("");
const double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Cases, EdifactFieldRange,
    ::testing::Values(TGrenzfall{"AtTheLimits",
                                 [](TTestAuftrag &a) {
                                     // The limits themselves pass: ±99.99 for the dioptric values,
                                     // ±999 for axis and base, 999.9 for HSA, and the last day of
                                     // the year 9999.
                                     a.RSph = -99.99;
                                     a.Lcyl = 99.99;
                                     a.Lachse = 999;
                                     a.Rprisma = 99.99;
                                     a.Rbasis = -999;
                                     a.HSA = 999.9;
                                     a.Idv = {99, -999.99, "", 999.99, ""};
                                     // The later cases go just beyond, such as -99.996, which
                                     // rounds to -100.00; an axis on a side without a cylinder is
                                     // neither written nor checked.
                                     a.Termin = DaysFromDate(QDate(9999, 12, 31));
                                 },
                                 {}},
                      TGrenzfall{"AxisWithoutCylinderIsNotSent", [](TTestAuftrag &a) { a.Lachse = 2147483600; }, {}},
                      TGrenzfall{"Sphere", [](TTestAuftrag &a) { a.RSph = 1e17; },
                                 "Sphäre 1e+17 (rechtes Glas) liegt außerhalb von -99.99 bis 99.99"},
                      TGrenzfall{"SphereRoundedBeyond", [](TTestAuftrag &a) { a.LSph = -99.996; },
                                 "Sphäre -99.996 (linkes Glas) liegt außerhalb von -99.99 bis 99.99"},
                      TGrenzfall{"SphereNan", [](TTestAuftrag &a) { a.RSph = kNan; },
                                 "Sphäre nan (rechtes Glas) liegt außerhalb von -99.99 bis 99.99"},
                      TGrenzfall{"Cylinder", [](TTestAuftrag &a) { a.Rcyl = -kInf; },
                                 "Zylinder -inf (rechtes Glas) liegt außerhalb von -99.99 bis 99.99"},
                      TGrenzfall{"Axis", [](TTestAuftrag &a) { a.Rachse = 2147483600; },
                                 "Achse 2147483600 (rechtes Glas) liegt außerhalb von -999 bis 999"},
                      TGrenzfall{"Addition", [](TTestAuftrag &a) { a.Ladd = 100; },
                                 "Addition 100 (linkes Glas) liegt außerhalb von -99.99 bis 99.99"},
                      TGrenzfall{"Prism", [](TTestAuftrag &a) { a.Lprisma = 1e300; },
                                 "Prisma 1e+300 (linkes Glas) liegt außerhalb von -99.99 bis 99.99"},
                      TGrenzfall{"Base", [](TTestAuftrag &a) { a.Rbasis = 1000; },
                                 "Basis 1000 (rechtes Glas) liegt außerhalb von -999 bis 999"},
                      TGrenzfall{"Pd", [](TTestAuftrag &a) { a.RPD = 1000; },
                                 "PD 1000 (rechtes Glas) liegt außerhalb von -999.9 bis 999.9"},
                      TGrenzfall{"Height", [](TTestAuftrag &a) { a.LHoehe = -2e9; },
                                 "Höhe -2000000000 (linkes Glas) liegt außerhalb von -999.9 bis 999.9"},
                      TGrenzfall{"BoxWidth", [](TTestAuftrag &a) { a.Red.FormScheibenBreite = 1e5; },
                                 "Boxbreite 100000 (rechtes Glas) liegt außerhalb von -999.9 bis 999.9"},
                      TGrenzfall{"DistanceBetweenLenses", [](TTestAuftrag &a) { a.Red.AZG = 1e100; },
                                 "Stegweite 1e+100 (rechtes Glas) liegt außerhalb von -999.9 bis 999.9"},
                      TGrenzfall{"FrameAngle", [](TTestAuftrag &a) { a.Scheibenwinkel = 1e4; },
                                 "Fassungsscheibenwinkel 10000 (rechtes Glas) liegt außerhalb von -999.9 bis 999.9"},
                      TGrenzfall{"Bending", [](TTestAuftrag &a) { a.Durchbiegung = 123.45; },
                                 "Durchbiegung 123.45 (rechtes Glas) liegt außerhalb von -99.99 bis 99.99"},
                      TGrenzfall{"Progression", [](TTestAuftrag &a) { a.Idv.lyrProgression = 100; },
                                 "Progression 100 (rechtes Glas) liegt außerhalb von -99 bis 99"},
                      TGrenzfall{"ReadingDistance", [](TTestAuftrag &a) { a.Idv.lyrAbstand = 1e17; },
                                 "Leseabstand 1e+17 (rechtes Glas) liegt außerhalb von -999.9 bis 999.9"},
                      TGrenzfall{"Date", [](TTestAuftrag &a) { a.Termin = kNan; },
                                 "Termin nan (rechtes Glas) ist kein gültiges Datum"},
                      TGrenzfall{"DateBeyondTheYear9999", [](TTestAuftrag &a) { a.Termin = 1e300; },
                                 "Termin 1e+300 (rechtes Glas) ist kein gültiges Datum"}),
    [](const ::testing::TestParamInfo<TGrenzfall> &info) { return std::string(info.param.name); });

TEST(EdifactText, RoundsTheExactProductHalvesToEven)
{
    // Each case gives the result of EdifactRoundInt, which rounds x times factor half to even, and
    // of EdifactTruncInt, which cuts toward zero. 0.375 x 100 is exactly 37.5, so it rounds to 38
    // and cuts to 37; 2.3 is stored a little below, so 22.99... rounds to 23 and cuts to 22.
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    const double inf = std::numeric_limits<double>::infinity();
    struct
    {
        double x;
        int factor;
        qint64 rounded, cut;
    } const cases[] = {{0.5, 1, 0, 0},
                       {1.5, 1, 2, 1},
                       {-2.5, 1, -2, -2},
                       {0.125, 100, 12, 12},
                       {0.375, 100, 38, 37},
                       {-0.25, 100, -25, -25},
                       {31.25, 10, 312, 312},
                       // 32.15 is stored a little below; a product rounded to double would be 321.5.
                       {32.15, 10, 321, 321},
                       {2.3, 10, 23, 22},
                       {-2.35, 10, -24, -23},
                       // Beyond the 64-bit range the nearest end, without a NaN or infinity becoming a number.
                       {1e17, 100, kMax, kMax},
                       {-1e300, 10, kMin, kMin},
                       {9.2e18, 1, 9200000000000000000, 9200000000000000000},
                       {std::nan(""), 100, 0, 0},
                       {inf, 10, 0, 0},
                       {-inf, 1, 0, 0}};
    for (const auto &c : cases) {
        EXPECT_EQ(EdifactRoundInt(c.x, c.factor), c.rounded) << c.x << " x " << c.factor;
        EXPECT_EQ(EdifactTruncInt(c.x, c.factor), c.cut) << c.x << " x " << c.factor;
    }
    // The sign goes before the four zero-padded digits; wider numbers are not cut, down to the
    // lowest qint64.
    EXPECT_EQ(EdifactZ4(-5), QStringLiteral("-0005"));
    EXPECT_EQ(EdifactZ4(123456), QStringLiteral("123456"));
    EXPECT_EQ(EdifactZ4(kMin), QStringLiteral("-9223372036854775808"));
}

TEST(EdifactText, ReleasesServiceCharactersAndCharactersOutsideTheCodePage)
{
    // EdifactText releases question mark, apostrophe, plus and colon and keeps '*' and '<';
    // EdifactFreeText turns those two into blanks.
    EXPECT_EQ(EdifactText(QStringLiteral("a?b'c+d:e*f<g")), QStringLiteral("a??b?'c?+d?:e*f<g"));
    EXPECT_EQ(EdifactFreeText(QStringLiteral("a?b'c+d:e*f<g")), QStringLiteral("a??b?'c?+d?:e f g"));
    // "Ł" has no Windows-1252 byte: sent as a released "?", not as a release of the next character.
    EXPECT_EQ(EdifactText(QStringLiteral("\u0141'\U0001F600")), QStringLiteral("??"
                                                                               "?'??"));
    // 'ü' has a Windows-1252 byte and '.' is no service character, so the text passes unchanged.
    EXPECT_EQ(EdifactText(QStringLiteral("Müller 12.5")), QStringLiteral("Müller 12.5"));
}
