// lyrorder-cli catalogue, run as a separate process on a package built in code.

#include "support/clirunner.h"
#include "support/cataloguefixtures.h"
#include "support/testfiles.h"

#include <gtest/gtest.h>

namespace {

// Writes the fixed texts at columns 47 and 55 into each lens line; with them, "--date 20250101" in
// LensesWithFilters lists no lens.
QString Lens(const char *aCode, const char *aName, Tgpl6Einmehrstaerken aTyp, Tgpl6Material aMaterial)
{
    return LensTypeLine(aCode, aName, aTyp, aMaterial).Put(47, "20240101").Put(55, "20241231");
}

// Put(pos, value, width) writes at a column. The stock flag goes to column 96 as "1" or "0", and
// column 111 holds 5 only when a smallest diameter is given at column 107, otherwise 0.
QString Range(const char *aCode, const char *aDm, bool aLager, const char *aKleinsterDm = "")
{
    // Sphere -4 ... +4, cylinder 0 ... 2, addition 0 ... 3.
    return LensRangeLine(aCode, aDm, -400, 400, 0, 200)
        .Put(44, 300, 4)
        .Put(96, aLager ? "1" : "0")
        .Put(107, aKleinsterDm)
        .Put(111, aKleinsterDm[0] ? 5 : 0, 2);
}

// Builds one package in code for each test, writes it to a file in SetUp, and runs the CLI as a
// separate process on that file.
class CatalogueCliTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Field 02 gets its designation here, so the summary reports "2:Sonstiges VK:Aktion". EK15
        // has three ranges: a stock "70" with smallest diameter 60, a "6570" one, and a second
        // "70" that is not stock. Its one price line carries two values.
        AddMakerHead(fPackage)
            .Head(QStringLiteral("pricefield-02"), QStringLiteral("91"))
            .Head(QStringLiteral("pricefield-description-02"), QStringLiteral("Aktion"))
            .Add(QStringLiteral("LensType.Dat"), Lens("GL16", "Gleitsicht Ärmel", emGleitsicht, emKunststoff))
            .Add(QStringLiteral("LensType.Dat"), Lens("EG15", "Einstärken Glas", emEinstaerken, emSilikat))
            .Add(QStringLiteral("LensType.Dat"), Lens("EK15", "Einstärken Kunststoff", emEinstaerken, emKunststoff))
            .Add(QStringLiteral("LensRange.Dat"), Range("EK15", "70   ", true, "60"))
            .Add(QStringLiteral("LensRange.Dat"), Range("EK15", "6570 ", false))
            .Add(QStringLiteral("LensRange.Dat"), Range("EK15", "70   ", false))
            .Add(QStringLiteral("LensPrice.Dat"), LensPriceLine("EK15", "70   ", 2, 1, 0, {1000, 900}))
            .Add(QStringLiteral("Options.Dat"), OptionLine("HC", "Hartschicht"))
            .Add(QStringLiteral("Productgroup.Dat"), ProductgroupLine(0, "GL16", "Premium"))
            .Add(QStringLiteral("Productgroup.Dat"), ProductgroupLine(0, "EK15", "Basis"));
        // Write returns the path that Run passes on every call, so the package must be complete
        // before this line.
        fFile = fPackage.Write();
    }

    // Puts the subcommand "catalogue" and the package path before the test's arguments.
    CliResult Run(const QStringList &aArgs) { return RunCli(QStringList{QStringLiteral("catalogue"), fFile} + aArgs); }

    TSf6PackageBuilder fPackage;
    QString fFile;
};

} // namespace

// The counts come from the package built in SetUp. The summary gives 2 lens prices from the single
// price line, and "coatings: 1" counts only HC.
TEST_F(CatalogueCliTest, Summary)
{
    const CliResult r = Run({QStringLiteral("summary")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("lenses: 3\n"
                                    "power ranges: 3\n"
                                    "base curves: 0\n"
                                    "geometries: 0\n"
                                    "lens prices: 2\n"
                                    "coatings: 1\n"
                                    "colours: 0\n"
                                    "coating prices: 0\n"
                                    "combinations: 0\n"
                                    "product groups: 2\n"
                                    "code substitutions: 0\n"
                                    "price designations: 1:Listen EK:Listen EK, 2:Sonstiges VK:Aktion\n"
                                    "address key: \"LYR   DE\"\n"
                                    "version: 6010003\n"));
}

// Lenses are printed as code and name separated by a tab, sorted by code even though GL16 was
// added first. "--material" takes several values and keeps a lens matching any of them. "--type"
// and "--search" combine, and "ärm" finds "Ärmel" regardless of case. A filter that matches
// nothing prints nothing but still exits 0.
TEST_F(CatalogueCliTest, LensesWithFilters)
{
    const struct
    {
        QStringList args;
        QString out;
    } cases[] = {
        {{}, QStringLiteral("EG15\tEinstärken Glas\nEK15\tEinstärken Kunststoff\nGL16\tGleitsicht Ärmel\n")},
        {{QStringLiteral("--material"), QStringLiteral("Silikat"), QStringLiteral("Trivex")},
         QStringLiteral("EG15\tEinstärken Glas\n")},
        {{QStringLiteral("--type"), QStringLiteral("Gleitsicht"), QStringLiteral("--search"), QStringLiteral("ärm")},
         QStringLiteral("GL16\tGleitsicht Ärmel\n")},
        {{QStringLiteral("--type"), QStringLiteral("Office")}, QString()},
        {{QStringLiteral("--date"), QStringLiteral("20250101")}, QString()},
    };
    // Each case runs its own process; the arguments label any failure.
    for (const auto &c : cases) {
        const CliResult r = Run(QStringList{QStringLiteral("lenses")} + c.args);
        EXPECT_EQ(r.exitCode, 0) << c.args.join(' ').toStdString();
        EXPECT_EQ(r.out, c.out) << c.args.join(' ').toStdString();
    }
}

// Takes a lens code and four numbers. The code "ek15" is matched without regard to case, and "0,5"
// shows a decimal comma is accepted.
TEST_F(CatalogueCliTest, DiametersAndLens)
{
    // The stock range offers 60 and 65 cut from 70; the decentred one its own.
    CliResult r = Run({QStringLiteral("diameters"), QStringLiteral("ek15"), QStringLiteral("-2"), QStringLiteral("0,5"),
                       QStringLiteral("0"), QStringLiteral("0")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, QStringLiteral("60\n65\n65/70\n70\n"));
    // Sphere -6 is outside the range of -4 to +4, so no diameter is printed.
    r = Run({QStringLiteral("diameters"), QStringLiteral("EK15"), QStringLiteral("-6"), QStringLiteral("0"),
             QStringLiteral("0"), QStringLiteral("0")});
    EXPECT_EQ(r.out, QString());
    // An unknown lens prints nothing and still exits 0, unlike "lens XX" below.
    r = Run({QStringLiteral("diameters"), QStringLiteral("XX"), QStringLiteral("0"), QStringLiteral("0"),
             QStringLiteral("0"), QStringLiteral("0")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, QString());

    // "stock lens: yes" comes from the stock range. The two "70" ranges appear once in "diameters:
    // 70, 65/70".
    r = Run({QStringLiteral("lens"), QStringLiteral("EK15")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, QStringLiteral("code: EK15\n"
                                    "name: Einstärken Kunststoff\n"
                                    "short name: Kurz\n"
                                    "type: Kunststoff Einstärken\n"
                                    "material: Kunststoff\n"
                                    "stock lens: yes\n"
                                    "product groups: Basis\n"
                                    "diameters: 70, 65/70\n"));
    // An unknown lens code here exits 1 with nothing on stdout.
    r = Run({QStringLiteral("lens"), QStringLiteral("XX")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.isEmpty());
}

// A file that is not an archive and a missing file both exit 1; stderr holds the general message,
// then "TSf6Package.Open -> " followed by the reason and the path.
TEST_F(CatalogueCliTest, UnreadablePackageAndBadArguments)
{
    // The usual message, then the reason and the file.
    const QString keinZip = fPackage.TempPath(QStringLiteral("kein.zip"));
    WriteFileBytes(keinZip, "kein Archiv");
    const QString fehlt = fPackage.TempPath(QStringLiteral("fehlt.zip"));
    const struct
    {
        QString datei, grund;
    } faelle[] = {{keinZip, "Datei ist kein ZIP-Archiv: "}, {fehlt, "Datei nicht gefunden: "}};
    for (const auto &f : faelle) {
        const CliResult r = RunCli({QStringLiteral("catalogue"), f.datei, QStringLiteral("summary")});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, "Glasdaten konnten nicht geladen werden\nTSf6Package.Open -> " + f.grund + f.datei + "\n");
        EXPECT_TRUE(r.out.isEmpty());
    }

    // Each of these exits 2: no subcommand, an unknown one, an extra argument, an unknown
    // material, "--type" with no value, month 13, a sphere that is not a number, and "lens" with
    // no code.
    const QStringList bad[] = {
        {},
        {QStringLiteral("inventory")},
        {QStringLiteral("summary"), QStringLiteral("x")},
        {QStringLiteral("lenses"), QStringLiteral("--material"), QStringLiteral("Glas")},
        {QStringLiteral("lenses"), QStringLiteral("--type")},
        {QStringLiteral("lenses"), QStringLiteral("--date"), QStringLiteral("20241399")},
        {QStringLiteral("diameters"), QStringLiteral("EK15"), QStringLiteral("x"), QStringLiteral("0"),
         QStringLiteral("0"), QStringLiteral("0")},
        {QStringLiteral("lens")},
    };
    // Each bad call must write its message only to stderr, with nothing on stdout.
    for (const QStringList &args : bad) {
        const CliResult r = Run(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty());
        EXPECT_TRUE(r.out.isEmpty());
    }
}

// The queries of the order entry: EK15 (plastic, group Basis), GL16 (plastic, group
// Premium, only deliverable with ET1) and SI15 (glass); options of every kind, tints in
// and outside the groups, rules that exclude an option, a pair and a colour; lens prices
// in a minus-cylinder catalogue with cylinder and prism surcharges.
namespace {

// Price in cents in the first column (list purchase price).
QString OptionPrice(const char *aOption, const char *aGlas, Tgpl6BeschichtungSphTor aSt, const char *aMaterial,
                    int aCent)
{
    // The price goes in the first price column, with bemEgal fixed. As the coating-price cases
    // show, the mask "1000" prices the glass lens SI15 and "0100" the plastic lenses.
    return OptionPriceLine(aOption, aGlas, aSt, bemEgal, aMaterial, {aCent});
}

// Builds a combination line from fixed-width fields: the lens code in 6 columns at 1, the rule
// kind as one character at 7, three option codes of 6 columns at 8, 14 and 20, and a colour of 3
// columns at 26.
QString Rule(const char *aGlas, Tgpl6Kombination aArt, const char *a1, const char *a2, const char *a3,
             const char *aFarbe = "***")
{
    // leftJustified pads with blanks but does not cut, so a longer text would run into the next
    // field.
    const auto feld = [](const char *aText, int aBreite) { return QString::fromLatin1(aText).leftJustified(aBreite); };
    return Sf6Line()
        .Put(1, feld(aGlas, 6))
        .Put(7, Sf6Code(aArt), 1)
        .Put(8, feld(a1, 6))
        .Put(14, feld(a2, 6))
        .Put(20, feld(a3, 6))
        .Put(26, feld(aFarbe, 3));
}

// Every price line is for EK15 at diameter "65". The Price cases pick from these four: sphere -2
// with cylinder -1 takes LensPrice(4, 2, 4000), giving 40.00.
QString LensPrice(int aSph, int aCyl, int aCent)
{
    return LensPriceLine("EK15", "65   ", aSph, aCyl, 0, {aCent});
}

// Fixture for the order-entry queries. The package written in SetUp holds lenses, options,
// colours, option prices, combination rules and product groups, and RunCases runs a list of cases
// against it.
class CatalogueQueryCliTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString options = QStringLiteral("Options.Dat");
        const QString colours = QStringLiteral("OptionsColor.Dat");
        const QString prices = QStringLiteral("OptionsPrice.Dat");
        const QString rules = QStringLiteral("Combination.Dat");
        const QString groups = QStringLiteral("Productgroup.Dat");
        // The cylinder and prism group limits become the names and ranges of the Z and P surcharge
        // entries, whose prices are set below. "pricedefinition-cylinder" "-" makes this a
        // minus-cylinder catalogue.
        AddMakerHead(fPackage)
            .Head(QStringLiteral("pricedefinition-cylinder"), QStringLiteral("-"))
            .Head(QStringLiteral("cylindergroup-base"), QStringLiteral("4"))
            .Head(QStringLiteral("cylindergroup-1"), QStringLiteral("6"))
            .Head(QStringLiteral("cylindergroup-2"), QStringLiteral("8"))
            .Head(QStringLiteral("prismgroup-1"), QStringLiteral("3"))
            .Head(QStringLiteral("prismgroup-2"), QStringLiteral("6"))
            .Head(QStringLiteral("prismgroup-3"), QStringLiteral("10"))
            .Head(QStringLiteral("prismgroup-4"), QStringLiteral("15"))
            .Head(QStringLiteral("prismgroup-5"), QStringLiteral("0"))
            .Add(QStringLiteral("LensType.Dat"), Lens("EK15", "Einstärken 1.5", emEinstaerken, emKunststoff))
            .Add(QStringLiteral("LensType.Dat"), Lens("GL16", "Gleitsicht 1.6", emGleitsicht, emKunststoff))
            .Add(QStringLiteral("LensType.Dat"), Lens("SI15", "Silikat 1.5", emEinstaerken, emSilikat))
            // Sphere -10 ... +10, cylinder 0 ... 8 in 65 only.
            .Add(QStringLiteral("LensRange.Dat"), LensRangeLine("EK15", "65   ", -1000, 1000, 0, 800))
            .Add(QStringLiteral("LensPrice.Dat"),
                 {LensPrice(4, 2, 4000), LensPrice(4, 4, 4400), LensPrice(8, 2, 8000), LensPrice(8, 4, 8400)})
            .Add(options,
                 {OptionLine("HC", "Hartschicht"), OptionLine("ET1", "Superentspiegelung", "1111", eteinfachEt),
                  OptionLine("ET2", "Entspiegelung Plus", "1111", etSuperET), OptionLine("UV4", "UV-Schutz"),
                  OptionLine("SIL", "Silikathärtung", "1000"), OptionLine("PRM", "Premium-Option"),
                  OptionLine("TINT", "Tönung", "1111", etkeine, faFarbe),
                  OptionLine("TNT2", "Verlauf", "1111", etkeine, faFarbe),
                  OptionLine("TNT3", "Glastönung", "1000", etkeine, faFarbe), OptionLine("X01", "Spiegel")})
            .Add(colours, {ColourLine("F01", "TINT", "Braun"), ColourLine("F02", "TINT", "Grau"),
                           ColourLine("F03", "TINT", "Grün"), ColourLine("G01", "TNT2", "Grauverlauf"),
                           ColourLine("S01", "TNT3", "Rauchgrau")})
            .Add(prices,
                 {OptionPrice("ET1", "", bstEgal, "0100", 3000), OptionPrice("ET1", "", bstEgal, "1000", 4000),
                  OptionPrice("ET1", "EK15", bstEgal, "0100", 2000), OptionPrice("HC", "", bstSphaerisch, "1111", 500),
                  OptionPrice("HC", "", bstTorisch, "1111", 700), OptionPrice("P1", "", bstEgal, "1111", 250),
                  OptionPrice("P2", "", bstEgal, "1111", 500), OptionPrice("Z1", "", bstEgal, "1111", 1100),
                  OptionPrice("Z2", "", bstEgal, "1111", 2200)})
            .Add(rules, {Rule("EK15", koNichtLieferbar, "X01", "******", "******"),
                         Rule("EK15", koNichtLieferbar, "HC", "UV4", ""),
                         Rule("EK15", koNichtLieferbar, "******", "******", "******", "F02"),
                         Rule("GL16", koNurLieferbar, "ET1", "", "")})
            .Add(groups, {ProductgroupLine(0, "EK15", "Basis"), ProductgroupLine(0, "GL16", "Premium"),
                          ProductgroupLine(1, "PRM", "Premium"), ProductgroupLine(1, "TNT2", "Premium")});
        fFile = fPackage.Write();
    }

    // One CLI call: its arguments after the subcommand and the exact stdout expected.
    struct TFall
    {
        QStringList args;
        QString out;
    };
    // Runs each case as a separate process. It labels failures with the subcommand and arguments,
    // and requires exit 0 and the exact output.
    void RunCases(const QString &aUnterbefehl, std::initializer_list<TFall> aFaelle)
    {
        for (const TFall &fall : aFaelle) {
            const CliResult r = RunCli(QStringList{QStringLiteral("catalogue"), fFile, aUnterbefehl} + fall.args);
            const std::string name = (aUnterbefehl + QLatin1Char(' ') + fall.args.join(QLatin1Char(' '))).toStdString();
            EXPECT_EQ(r.exitCode, 0) << name << ' ' << r.err.toStdString();
            EXPECT_EQ(r.out, fall.out) << name;
        }
    }

    // Filled and written in SetUp; fFile is the path used by every case and by the bad-argument
    // test.
    TSf6PackageBuilder fPackage;
    QString fFile;
};

// The surcharge carriers are of no kind a lens takes as an option, so they count as incompatible.
const QString kZuschlaege = QStringLiteral("Z1\nZ2\nZ3\nP1\nP2\nP3\nP4\nP5\nP6\n");

} // namespace

// The four sections follow Options.Dat order. For EK15, group Basis, PRM and TNT2 fall outside the
// group because only Premium lists them. SIL and TNT3, mask "1000", do not fit the plastic lens.
// X01 is excluded by its rule. HC and UV4 both stay deliverable: the pair rule does not act here,
// only in check.
TEST_F(CatalogueQueryCliTest, Deliverable)
{
    RunCases(QStringLiteral("deliverable"),
             {
                 {{QStringLiteral("EK15")},
                  QStringLiteral("deliverable:\nHC\nET1\nET2\nUV4\nTINT\n"
                                 "outside product group:\nPRM\nTNT2\n"
                                 "incompatible:\n")
                      + kZuschlaege
                      + QStringLiteral("SIL\nTNT3\n"
                                       "excluded by rules:\nX01\n")},
                 // In its own group every option of the group is deliverable.
                 {{QStringLiteral("gl16")},
                  QStringLiteral("deliverable:\nHC\nET1\nET2\nUV4\nPRM\nTINT\nTNT2\nX01\n"
                                 "outside product group:\n"
                                 "incompatible:\n")
                      + kZuschlaege
                      + QStringLiteral("SIL\nTNT3\n"
                                       "excluded by rules:\n")},
                 {{QStringLiteral("XX")},
                  QStringLiteral("deliverable:\noutside product group:\nincompatible:\nexcluded by rules:\n")},
             });
}

// For EK15, Grau is excluded by the colour rule, Grauverlauf's tint TNT2 is only in Premium, and
// Rauchgrau's tint TNT3 does not fit plastic. This output puts the rule section before the
// product-group section, unlike deliverable. With "--group Verlauf", the tint named Verlauf is
// chosen by name, and the other tints' colours move to the rule section.
TEST_F(CatalogueQueryCliTest, Colours)
{
    RunCases(QStringLiteral("colours"),
             {
                 {{QStringLiteral("EK15")},
                  QStringLiteral("deliverable:\nBraun\nGrün\n"
                                 "excluded by rules:\nGrau\n"
                                 "outside product group:\nGrauverlauf\n"
                                 "incompatible:\nRauchgrau\n")},
                 // Only the named tint's colours stay deliverable.
                 {{QStringLiteral("GL16"), QStringLiteral("--group"), QStringLiteral("Verlauf")},
                  QStringLiteral("deliverable:\nGrauverlauf\n"
                                 "excluded by rules:\nBraun\nGrau\nGrün\n"
                                 "outside product group:\n"
                                 "incompatible:\nRauchgrau\n")},
             });
}

TEST_F(CatalogueQueryCliTest, Check)
{
    // aCodes and aPflicht must end each item with "\n", since they go straight before the next
    // heading. The three texts go into one multi-argument arg call, which fills %2 to %4 in a
    // single pass.
    const auto ausgabe = [](int aFehler, const char *aCodes, const char *aPflicht, bool aFarbFehler) {
        return QStringLiteral("errors: %1\nerror codes:\n%2required coatings:\n%3required colours:\ncolour error: %4\n")
            .arg(aFehler)
            .arg(QString::fromLatin1(aCodes), QString::fromLatin1(aPflicht),
                 aFarbFehler ? QStringLiteral("yes") : QStringLiteral("no"));
    };
    // The error count includes the rule pair, the conflicting options, the missing required
    // coating and the tint a colour brings. A colour error is reported apart from the count, as in
    // the F02 case: 0 errors, colour error yes.
    RunCases(
        QStringLiteral("check"),
        {
            {{QStringLiteral("EK15"), QStringLiteral("HC"), QStringLiteral("ET1"), QStringLiteral("--colour"),
              QStringLiteral("F01")},
             ausgabe(0, "", "", false)},
            // A rule forbids the pair; the codes are named as the rule names them.
            {{QStringLiteral("EK15"), QStringLiteral("hc"), QStringLiteral("uv4")}, ausgabe(2, "HC\nUV4\n", "", false)},
            {{QStringLiteral("EK15"), QStringLiteral("X01")}, ausgabe(1, "X01\n", "", false)},
            // Two anti-reflection coatings cannot be combined.
            {{QStringLiteral("EK15"), QStringLiteral("ET2"), QStringLiteral("ET1")},
             ausgabe(2, "ET1\nET2\n", "", false)},
            // The rule forbids the colour with every option; its tint itself is deliverable.
            {{QStringLiteral("EK15"), QStringLiteral("--colour"), QStringLiteral("F02")}, ausgabe(0, "", "", true)},
            // The colour brings its tint, which the lens's material does not take.
            {{QStringLiteral("EK15"), QStringLiteral("--colour"), QStringLiteral("S01")},
             ausgabe(1, "TNT3\n", "", true)},
            {{QStringLiteral("GL16")}, ausgabe(1, "", "ET1\n", false)},
            {{QStringLiteral("GL16"), QStringLiteral("HC")}, ausgabe(1, "", "ET1\n", false)},
            {{QStringLiteral("GL16"), QStringLiteral("ET1")}, ausgabe(0, "", "", false)},
        });
}

// Arguments in order: lens, diameter, sphere, cylinder, a fixed "0", prism.
TEST_F(CatalogueQueryCliTest, Price)
{
    const auto args = [](const char *aGlas, const char *aDm, const char *aSph, const char *aCyl, const char *aPrisma) {
        return QStringList{QString::fromLatin1(aGlas), QString::fromLatin1(aDm), QString::fromLatin1(aSph),
                           QString::fromLatin1(aCyl),  QStringLiteral("0"),      QString::fromLatin1(aPrisma)};
    };
    // Worked results: 42.50 is 40.00 plus the P1 surcharge of 2.50 for prism 2. 85.00 is the 80.00
    // price plus P2's 5.00 for prism 3.25. 66.00 is 44.00 plus Z2's 22.00, and 55.00 is 44.00 plus
    // Z1's 11.00. A diameter with no price, cylinder 9 beyond the range of 8, or an unknown lens
    // gives 0.00 with exit 0.
    RunCases(QStringLiteral("price"),
             {
                 {args("EK15", "65", "-2", "-1", "0"), QStringLiteral("40.00\n")},
                 {args("ek15", "65", "-2", "-1", "2"), QStringLiteral("42.50\n")},      // P1
                 {args("EK15", "65", "-5,25", "0", "3.25"), QStringLiteral("85.00\n")}, // P2
                 // Beyond the cylinder groups: the price at 4 dpt plus the Z2 (6 dpt) or Z1 surcharge.
                 {args("EK15", "65", "-2", "-6", "0"), QStringLiteral("66.00\n")},
                 {args("EK15", "65", "-2", "5", "0"), QStringLiteral("55.00\n")},
                 {args("EK15", "70", "-2", "-1", "0"), QStringLiteral("0.00\n")},
                 {args("EK15", "65", "-2", "-9", "0"), QStringLiteral("0.00\n")},
                 {args("XX", "65", "-2", "-1", "0"), QStringLiteral("0.00\n")},
             });
}

// The lens-specific ET1 price of 20.00 wins over the general plastic price for EK15. GL16 takes
// the general plastic price of 30.00 whether sph or tor, because that price is bstEgal. HC has
// separate sph and tor prices. An unknown option or lens gives 0.00 with exit 0.
TEST_F(CatalogueQueryCliTest, CoatingPrice)
{
    const auto args = [](const char *aCode, const char *aGlas, const char *aSt) {
        return QStringList{QString::fromLatin1(aCode), QString::fromLatin1(aGlas), QString::fromLatin1(aSt)};
    };
    RunCases(QStringLiteral("coating-price"),
             {
                 {args("ET1", "EK15", "sph"), QStringLiteral("20.00\n")}, // special price for the lens
                 {args("et1", "GL16", "tor"), QStringLiteral("30.00\n")},
                 {args("ET1", "SI15", "sph"), QStringLiteral("40.00\n")},
                 {args("HC", "GL16", "sph"), QStringLiteral("5.00\n")},
                 {args("HC", "GL16", "tor"), QStringLiteral("7.00\n")},
                 {args("NIX", "EK15", "sph"), QStringLiteral("0.00\n")},
                 {args("ET1", "XX", "sph"), QStringLiteral("0.00\n")},
             });
}

// Each call here exits 2 and prints the full usage text, which includes the coating-price line.
// The list has a missing lens, an extra argument, "--group" with no value, "Verlauf" without
// "--group", "--color" instead of "--colour", a missing prism, "65x", a cylinder of "x", a missing
// sph or tor, and "egal".
TEST_F(CatalogueQueryCliTest, BadArgumentsAndUnreadablePackage)
{
    const QStringList bad[] = {
        {QStringLiteral("deliverable")},
        {QStringLiteral("deliverable"), QStringLiteral("EK15"), QStringLiteral("HC")},
        {QStringLiteral("colours"), QStringLiteral("EK15"), QStringLiteral("--group")},
        {QStringLiteral("colours"), QStringLiteral("EK15"), QStringLiteral("Verlauf")},
        {QStringLiteral("check")},
        {QStringLiteral("check"), QStringLiteral("EK15"), QStringLiteral("--colour")},
        {QStringLiteral("check"), QStringLiteral("EK15"), QStringLiteral("--color"), QStringLiteral("F01")},
        {QStringLiteral("price"), QStringLiteral("EK15"), QStringLiteral("65"), QStringLiteral("-2"),
         QStringLiteral("-1"), QStringLiteral("0")},
        {QStringLiteral("price"), QStringLiteral("EK15"), QStringLiteral("65x"), QStringLiteral("-2"),
         QStringLiteral("-1"), QStringLiteral("0"), QStringLiteral("0")},
        {QStringLiteral("price"), QStringLiteral("EK15"), QStringLiteral("65"), QStringLiteral("-2"),
         QStringLiteral("x"), QStringLiteral("0"), QStringLiteral("0")},
        {QStringLiteral("coating-price"), QStringLiteral("ET1"), QStringLiteral("EK15")},
        {QStringLiteral("coating-price"), QStringLiteral("ET1"), QStringLiteral("EK15"), QStringLiteral("egal")},
    };
    for (const QStringList &args : bad) {
        const CliResult r = RunCli(QStringList{QStringLiteral("catalogue"), fFile} + args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("catalogue PACKAGE coating-price CODE LENSCODE sph|tor")))
            << args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }

    // A package that is not an archive exits 1 for the query subcommands as well, and only the
    // first line of stderr is checked.
    const QString keinZip = fPackage.TempPath(QStringLiteral("kein.zip"));
    WriteFileBytes(keinZip, "kein Archiv");
    const CliResult r = RunCli({QStringLiteral("catalogue"), keinZip, QStringLiteral("check"), QStringLiteral("EK15")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("Glasdaten konnten nicht geladen werden\n"))) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
}
