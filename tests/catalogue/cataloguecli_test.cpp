// lyrorder-cli catalogue, run as a separate process on a package built in code.

#include "catalogue/gpl6enums.h"
#include "support/sf6packagebuilder.h"
#include "support/testfiles.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct CliResult
{
    int exitCode;
    QString out;
    QString err;
};

CliResult RunCli(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(LYR_CLI_PATH), args);
    p.waitForFinished(30000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

QString Lens(const char *aCode, const char *aName, Tgpl6Einmehrstaerken aTyp, Tgpl6Material aMaterial)
{
    return Sf6Line()
        .Put(1, aCode)
        .Put(7, aName)
        .Put(47, "20240101")
        .Put(55, "20241231")
        .Put(63, Sf6Code(aTyp), 1)
        .Put(72, Sf6Code(aMaterial), 1)
        .Put(118, "Kurz");
}

QString Range(const char *aCode, const char *aDm, bool aLager, const char *aKleinsterDm = "")
{
    // Sphere -4 ... +4, cylinder 0 ... 2, addition 0 ... 3.
    return Sf6Line()
        .Put(1, aCode)
        .Put(7, aDm)
        .Put(12, -400, 5)
        .Put(17, 400, 5)
        .Put(22, 0, 4)
        .Put(26, 200, 4)
        .Put(44, 300, 4)
        .Put(96, aLager ? "1" : "0")
        .Put(107, aKleinsterDm)
        .Put(111, aKleinsterDm[0] ? 5 : 0, 2);
}

class CatalogueCliTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fPackage.Head(QStringLiteral("version"), QStringLiteral("6.10.3"))
            .Head(QStringLiteral("manufacturer-code"), QStringLiteral("LYR"))
            .Head(QStringLiteral("country"), QStringLiteral("DE"))
            .Head(QStringLiteral("pricefield-01"), QStringLiteral("10"))
            .Head(QStringLiteral("pricefield-02"), QStringLiteral("91"))
            .Head(QStringLiteral("pricefield-description-02"), QStringLiteral("Aktion"))
            .Add(QStringLiteral("LensType.Dat"), Lens("GL16", "Gleitsicht Ärmel", emGleitsicht, emKunststoff))
            .Add(QStringLiteral("LensType.Dat"), Lens("EG15", "Einstärken Glas", emEinstaerken, emSilikat))
            .Add(QStringLiteral("LensType.Dat"), Lens("EK15", "Einstärken Kunststoff", emEinstaerken, emKunststoff))
            .Add(QStringLiteral("LensRange.Dat"), Range("EK15", "70   ", true, "60"))
            .Add(QStringLiteral("LensRange.Dat"), Range("EK15", "6570 ", false))
            .Add(QStringLiteral("LensRange.Dat"), Range("EK15", "70   ", false))
            .Add(QStringLiteral("LensPrice.Dat"), Sf6Line().Put(1, "EK15").Put(7, "70   ").Put(12, "0201000").Put(19, 1000, 7).Put(26, 900, 7))
            .Add(QStringLiteral("Options.Dat"), Sf6Line().Put(1, "HC").Put(7, "Hartschicht").Put(64, "1111"))
            .Add(QStringLiteral("Productgroup.Dat"), Sf6Line().Put(1, 0, 1).Put(2, "GL16").Put(8, "Premium"))
            .Add(QStringLiteral("Productgroup.Dat"), Sf6Line().Put(1, 0, 1).Put(2, "EK15").Put(8, "Basis"));
        fFile = fPackage.Write();
    }

    CliResult Run(const QStringList &aArgs) { return RunCli(QStringList{QStringLiteral("catalogue"), fFile} + aArgs); }

    TSf6PackageBuilder fPackage;
    QString fFile;
};

} // namespace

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
    for (const auto &c : cases) {
        const CliResult r = Run(QStringList{QStringLiteral("lenses")} + c.args);
        EXPECT_EQ(r.exitCode, 0) << c.args.join(' ').toStdString();
        EXPECT_EQ(r.out, c.out) << c.args.join(' ').toStdString();
    }
}

TEST_F(CatalogueCliTest, DiametersAndLens)
{
    // The stock range offers 60 and 65 cut from 70; the decentred one its own.
    CliResult r = Run({QStringLiteral("diameters"), QStringLiteral("ek15"), QStringLiteral("-2"), QStringLiteral("0,5"),
                       QStringLiteral("0"), QStringLiteral("0")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, QStringLiteral("60\n65\n65/70\n70\n"));
    r = Run({QStringLiteral("diameters"), QStringLiteral("EK15"), QStringLiteral("-6"), QStringLiteral("0"),
             QStringLiteral("0"), QStringLiteral("0")});
    EXPECT_EQ(r.out, QString());
    r = Run({QStringLiteral("diameters"), QStringLiteral("XX"), QStringLiteral("0"), QStringLiteral("0"),
             QStringLiteral("0"), QStringLiteral("0")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, QString());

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
    r = Run({QStringLiteral("lens"), QStringLiteral("XX")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.isEmpty());
}

TEST_F(CatalogueCliTest, UnreadablePackageAndBadArguments)
{
    const QString keinZip = fPackage.TempPath(QStringLiteral("kein.zip"));
    WriteFileBytes(keinZip, "kein Archiv");
    for (const QString &datei : {keinZip, fPackage.TempPath(QStringLiteral("fehlt.zip"))}) {
        const CliResult r = RunCli({QStringLiteral("catalogue"), datei, QStringLiteral("summary")});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, QStringLiteral("Glasdaten konnten nicht geladen werden\n"));
        EXPECT_TRUE(r.out.isEmpty());
    }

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
    for (const QStringList &args : bad) {
        const CliResult r = Run(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty());
        EXPECT_TRUE(r.out.isEmpty());
    }
}
