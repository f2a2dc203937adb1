/*
 * Exercises TSf6Package, which opens a ZIP file by path and hands out its members as lists of text
 * lines. TSf6PackageBuilder writes each test archive to a temporary file. Open takes that path,
 * and then MemberLines reads one member by name, while ReadMembers reads all known members at
 * once. Errors surface as EnxException, either from Open or only later while reading, and one
 * package object can be opened again on a new archive. The demo-catalogue test runs only when
 * LYR_DEMO_CATALOGUE is defined.
 */
#include "base/exceptions.h"
#include "catalogue/sf6package.h"
#include "catalogue/sf6records.h"
#include "support/sf6packagebuilder.h"
#include "support/testfiles.h"
#include "support/zipofzeros.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// The empty middle line must come back as an empty entry, and the characters outside ASCII must
// survive each encoding unchanged.
const QStringList kLensLines = {
    QStringLiteral("EG15  Einstärken 1.5"),
    QString(),
    QStringLiteral("GL16  Gleitsicht 1.6 ß€"),
};

} // namespace

TEST(Sf6Package, MembersInEveryEncodingAndLineEnd)
{
    using E = TSf6PackageBuilder::TEncoding;
    // Each member gets its own encoding and line end. Where finalLineEnd is false, the last line
    // has no terminator. The expected list is the same either way, so a trailing terminator adds
    // no empty line and a missing one loses no text.
    const struct
    {
        const char *member;
        E encoding;
        const char *lineEnd;
        bool finalLineEnd;
    } cases[] = {
        {"LensType.Dat", E::Ansi, "\r\n", true},      {"LensRange.Dat", E::Ansi, "\n", true},
        {"LensGeo.Dat", E::Ansi, "\r", false},        {"LensPrice.Dat", E::Utf8Bom, "\r\n", false},
        {"Options.Dat", E::Utf16LeBom, "\r\n", true}, {"Combination.Dat", E::Utf16BeBom, "\n", true},
    };
    TSf6PackageBuilder builder;
    for (const auto &t : cases)
        builder.Add(QString::fromLatin1(t.member), kLensLines)
            .SetEncoding(QString::fromLatin1(t.member), t.encoding)
            .SetLineEnd(QString::fromLatin1(t.member), QString::fromLatin1(t.lineEnd), t.finalLineEnd);
    TSf6Package package;
    package.Open(builder.Write());
    for (const auto &t : cases)
        EXPECT_EQ(package.MemberLines(QString::fromLatin1(t.member)), kLensLines) << t.member;
    // Mixed line ends in one member.
    builder.RawMember(QStringLiteral("Information.Dat"), QByteArray("a\r\nb\nc\rd"));
    package.Open(builder.Write());
    // "\r\n" counts as one break; reading "\r" and "\n" as two would put an empty line between "a"
    // and "b".
    EXPECT_EQ(package.MemberLines(QStringLiteral("Information.Dat")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}));
}

TEST(Sf6Package, AbsentMembersAreEmpty)
{
    TSf6PackageBuilder builder;
    // The head gives only a version. Options is present but empty, and every other known member
    // except LensType is absent.
    builder.Head(QStringLiteral("version"), QStringLiteral("6.10.3"))
        .Add(QStringLiteral("LensType.Dat"), kLensLines)
        .Empty(QStringLiteral("Options.Dat"));
    TSf6Package package;
    package.Open(builder.Write());
    const TSf6PackageMembers m = package.ReadMembers();
    // "6.10.3" becomes 6010003, with three digits for each part after the first.
    EXPECT_EQ(TSf6DataHead::FromLines(m.Head).VersionNumber(), 6010003);
    EXPECT_EQ(m.LensType, kLensLines);
    // An empty member and a missing one both read as an empty list.
    EXPECT_TRUE(m.Options.isEmpty());
    EXPECT_TRUE(m.LensPrice.isEmpty());
    EXPECT_TRUE(m.BaseCurve.isEmpty());
    EXPECT_TRUE(m.Pricelistchanges.isEmpty());
    // Asking for a name the archive does not contain returns an empty list rather than raising.
    EXPECT_TRUE(package.MemberLines(QStringLiteral("Nothing.Dat")).isEmpty());
}

TEST(Sf6Package, MemberNamesIgnoreCaseAtTopLevelOnly)
{
    TSf6PackageBuilder builder;
    // The upper-case name at top level counts as LensType. Options inside a subfolder is not
    // picked up, even though its file name matches exactly.
    builder.Add(QStringLiteral("LENSTYPE.DAT"), QStringLiteral("TOP"))
        .Add(QStringLiteral("sub/Options.Dat"), QStringLiteral("INNER"));
    TSf6Package package;
    package.Open(builder.Write());
    const TSf6PackageMembers m = package.ReadMembers();
    EXPECT_EQ(m.LensType, QStringList{QStringLiteral("TOP")});
    EXPECT_TRUE(m.Options.isEmpty());
}

TEST(Sf6Package, BaseCurvesFromEitherMember)
{
    const QString newer = QStringLiteral("BaseCurve.Dat");
    const QString older = QStringLiteral("LensBaseCurves.Dat");
    // The newer name wins when both exist, also when it is written in capitals; with neither, the
    // list is empty.
    const struct
    {
        QStringList members;
        QString expected;
    } cases[] = {
        {{newer}, newer},        {{older}, older},
        {{newer, older}, newer}, {{QStringLiteral("BASECURVE.DAT"), older}, QStringLiteral("BASECURVE.DAT")},
        {{}, QString()},
    };
    for (const auto &t : cases) {
        TSf6PackageBuilder builder;
        // Head.dat is written empty, so the archive still has a member in the case without any
        // base-curve file.
        builder.Empty(QStringLiteral("Head.dat"));
        for (const QString &member : t.members)
            builder.Add(member, member);
        TSf6Package package;
        package.Open(builder.Write());
        // A case with no member expects an empty list, not a list holding one empty text.
        const QStringList expected = t.expected.isEmpty() ? QStringList() : QStringList{t.expected};
        EXPECT_EQ(package.ReadMembers().BaseCurve, expected) << t.members.join(QLatin1Char(',')).toStdString();
    }
}

TEST(Sf6Package, UnreadableFilesRaiseNamingReasonAndFile)
{
    TSf6PackageBuilder builder;
    builder.Head(QStringLiteral("version"), QStringLiteral("6.10.3"));
    for (int i = 0; i < 200; ++i)
        builder.Add(QStringLiteral("LensType.Dat"), QStringLiteral("GL%1  Glas %1").arg(i));
    const QByteArray zip = ReadFileBytes(builder.Write());

    const QString notZip = builder.TempPath(QStringLiteral("text.zip"));
    WriteFileBytes(notZip, QByteArray("Dies ist kein ZIP-Archiv\r\n").repeated(20));
    const QString truncated = builder.TempPath(QStringLiteral("truncated.zip"));
    // Half the archive and the archive minus its last ten bytes must both produce the same
    // truncation message.
    WriteFileBytes(truncated, zip.left(zip.size() / 2));
    const QString cutShort = builder.TempPath(QStringLiteral("cut.zip"));
    WriteFileBytes(cutShort, zip.left(zip.size() - 10));
    const QString empty = builder.TempPath(QStringLiteral("empty.zip"));
    WriteFileBytes(empty, QByteArray());
    // This path is never written, so the file does not exist.
    const QString missing = builder.TempPath(QStringLiteral("missing.zip"));
    // Declares 300 MB: refused before anything is inflated.
    const QString tooLarge = builder.TempPath(QStringLiteral("large.zip"));
    WriteFileBytes(tooLarge, ZipOfZeros(QStringLiteral("LensType.Dat"), 1000, 300 * 1024 * 1024));

    // Messages start with the name of the method that raised them. The oversized entry is reported
    // under the extraction routine's name instead of Open's.
    const QString open = QStringLiteral("TSf6Package.Open -> ");
    const struct
    {
        QString file;
        QString message;
    } cases[] = {
        {notZip, open + "Datei ist kein ZIP-Archiv: " + notZip},
        {truncated, open + "ZIP-Archiv ist abgeschnitten oder beschädigt: " + truncated},
        {cutShort, open + "ZIP-Archiv ist abgeschnitten oder beschädigt: " + cutShort},
        {empty, open + "Datei ist leer: " + empty},
        {missing, open + "Datei nicht gefunden: " + missing},
        {tooLarge, "TNXVCLZip.ExtractTextfileToStrings -> ZIP-Eintrag größer als 256 MB: LensType.Dat in " + tooLarge},
    };
    // A fresh package for each case. Reaching ADD_FAILURE means neither call raised; exceptions of
    // another type are not caught and fail the test.
    for (const auto &c : cases) {
        TSf6Package package;
        try {
            package.Open(c.file);
            package.ReadMembers();
            ADD_FAILURE() << "read: " << c.file.toStdString();
        } catch (const EnxException &e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
}

TEST(Sf6Package, DamagedMemberRaises)
{
    TSf6PackageBuilder builder;
    builder.Add(QStringLiteral("LensType.Dat"), QString(2000, QLatin1Char('x')));
    QByteArray zip = ReadFileBytes(builder.Write());
    // Spoil the compressed data just behind the local header (30 bytes + name).
    const int dataStart = 30 + int(qstrlen("LensType.Dat"));
    // XOR with 0x5A changes each of the eight bytes, and the size check keeps the loop inside the
    // archive.
    for (int i = dataStart; i < dataStart + 8 && i < zip.size(); ++i)
        zip[i] = char(zip[i] ^ 0x5A);
    const QString damaged = builder.TempPath(QStringLiteral("damaged.zip"));
    WriteFileBytes(damaged, zip);
    TSf6Package package;
    package.Open(damaged);
    EXPECT_THROW(package.ReadMembers(), EnxException);
}

#ifdef LYR_DEMO_CATALOGUE
// The counts below describe the generated demo catalogue and hold only for it.
TEST(Sf6Package, GeneratedDemoCatalogue)
{
    TSf6Package package;
    package.Open(QStringLiteral(LYR_DEMO_CATALOGUE));
    const TSf6PackageMembers m = package.ReadMembers();
    const TSf6DataHead head = TSf6DataHead::FromLines(m.Head);
    // The version must lie after the last one with four-column diameters, so price lines are read
    // in the newer layout.
    EXPECT_GT(head.VersionNumber(), TSf6DataLensPrice::kLastFourColumnDiameterVersion);
    EXPECT_FALSE(head.HerstellerCode.isEmpty());

    QSet<Tgpl6Einmehrstaerken> types;
    QSet<Tgpl6Material> materials;
    QSet<QString> lenses;
    for (const QString &line : m.LensType) {
        const TSf6DataLensType lens = TSf6DataLensType::FromLine(line);
        types.insert(lens.EinMehrstaerken);
        materials.insert(lens.Material);
        lenses.insert(lens.EDVCode);
    }
    EXPECT_EQ(lenses.size(), 30);
    EXPECT_EQ(types.size(), 5);
    EXPECT_EQ(materials.size(), 4);

    int smaller = 0;
    int decentred = 0;
    for (const QString &line : m.LensRange) {
        const TSf6DataLensRange range = TSf6DataLensRange::FromLine(line);
        EXPECT_TRUE(lenses.contains(range.EDVCode)) << range.EDVCode.toStdString();
        smaller += range.AbstufungZumKleinstenDM > 0 ? 1 : 0;
        // Counts range lines whose diameter has a second value.
        decentred += range.dm.dm2 > 0 ? 1 : 0;
    }
    EXPECT_EQ(smaller, 58);
    EXPECT_EQ(decentred, 29);

    bool allPriceColumns = false;
    for (const QString &line : m.LensPrice) {
        // Price lines need the head's version for the column layout and its divisor for the price
        // unit.
        const TSf6DataLensPrice price = TSf6DataLensPrice::FromLine(line, head.VersionNumber(), head.PriceDivisor());
        EXPECT_TRUE(lenses.contains(price.EDVCode)) << price.EDVCode.toStdString();
        bool all = true;
        // Price columns are numbered 1 to 5; indexes 0 and 6 raise, as the records tests show.
        for (int i = 1; i <= 5; ++i)
            all = all && price.Preis[i] > 0;
        allPriceColumns = allPriceColumns || all;
    }
    EXPECT_TRUE(allPriceColumns);

    int coatings = 0;
    bool a03WithValue = false;
    for (const QString &line : m.Options) {
        const TSf6DataOptions option = TSf6DataOptions::FromLine(line);
        // Price-carrier codes are left out, so only the remaining options count toward 35.
        coatings += TSf6DataOptions::IsPriceCarrierCode(option.EDVCode) ? 0 : 1;
        a03WithValue = a03WithValue || option.EDVCode == QLatin1String("A03");
    }
    EXPECT_EQ(coatings, 35);
    EXPECT_TRUE(a03WithValue);
    EXPECT_FALSE(m.OptionsColor.isEmpty());

    QSet<Tgpl6Kombination> kinds;
    for (const QString &line : m.Combination)
        kinds.insert(TSf6DataCombination::FromLine(line).Lieferbarkeit);
    EXPECT_EQ(kinds.size(), 3);

    EXPECT_FALSE(m.Productgroup.isEmpty());
    EXPECT_FALSE(m.Information.isEmpty());
    EXPECT_FALSE(m.CodeSubstitution.isEmpty());
    bool progression = false;
    for (const QString &line : m.OrderOptionsRange)
        progression = progression || TSf6DataOrderOptionsRange::FromLine(line).FeldTyp == ooftProgressionslaenge;
    EXPECT_TRUE(progression);
}
#endif
