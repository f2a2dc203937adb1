/*
 * Checks that TSf6ObjektLeser, instantiated for one field table, fills records exactly as the
 * column-table readers Sf6ReadObjekt and Sf6ReadRecord do for the same line. Each test turns every
 * line into Latin-1 bytes, wraps them in TSf6ByteColumns, and reads them both ways from that one
 * columns object. One reader instance is kept across all lines of a test, in the order an import
 * would feed them, so a result carried over from an earlier line shows up as a mismatch on a later
 * one. The helpers compare field by field: doubles by their bits, and texts also by whether they
 * are null.
 */
#include "catalogue/glaswirkung.h"
#include "catalogue/sf6objektleser.h"
#include "catalogue/sf6recordfields.h"
#include "support/sf6packagebuilder.h"

#include <gtest/gtest.h>

#include <bit>

namespace {

// Texts equal one by one, a null text only where the other is null too.
void ExpectSameTexts(const QStringList &a, const QStringList &b, const std::string &aLine)
{
    // Stops the comparison on a size mismatch, so the indexing below never runs past the shorter
    // list.
    ASSERT_EQ(a.size(), b.size()) << aLine;
    for (qsizetype i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i], b[i]) << aLine;
        // QString equality treats a null and an empty string as equal, so nullness is checked on
        // its own.
        EXPECT_EQ(a[i].isNull(), b[i].isNull()) << aLine;
    }
}

// Doubles compared by their bits: the fast reading must give the very same value.
void ExpectSameRange(const Tgpl6DataGlasWirkung &a, const Tgpl6DataGlasWirkung &b, const QString &aLine)
{
    // Comparing bit patterns rather than values makes 0.0 and -0.0 differ and lets identical NaNs
    // match, and it allows none of the tolerance EXPECT_DOUBLE_EQ would.
    const auto bits = [](double aWert) { return std::bit_cast<quint64>(aWert); };
    // Converted once, because every expectation below streams the line as context.
    const std::string line = aLine.toStdString();
    EXPECT_EQ(a.fDM, b.fDM) << line;
    EXPECT_EQ(bits(a.fsphVon), bits(b.fsphVon)) << line;
    EXPECT_EQ(bits(a.fsphbis), bits(b.fsphbis)) << line;
    EXPECT_EQ(bits(a.fCylVon), bits(b.fCylVon)) << line;
    EXPECT_EQ(bits(a.fCylBis), bits(b.fCylBis)) << line;
    EXPECT_EQ(a.fCylWirkVon, b.fCylWirkVon) << line;
    EXPECT_EQ(a.fCylWirkBis, b.fCylWirkBis) << line;
    EXPECT_EQ(bits(a.fPrismaBis), bits(b.fPrismaBis)) << line;
    EXPECT_EQ(bits(a.fAddVon), bits(b.fAddVon)) << line;
    EXPECT_EQ(bits(a.fAddBis), bits(b.fAddBis)) << line;
    EXPECT_EQ(a.fAddStufe, b.fAddStufe) << line;
    // The five coating codes are bundled into a list so that each one also gets the null check of
    // ExpectSameTexts.
    const auto codes = [](const Tgpl6DataGlasWirkung &w) {
        return QStringList{w.fSchichtCode1, w.fSchichtCode2, w.fSchichtCode3, w.fSchichtCode4, w.fSchichtCode5};
    };
    ExpectSameTexts(codes(a), codes(b), line);
    EXPECT_EQ(a.fSchichtImPreis, b.fSchichtImPreis) << line;
    EXPECT_EQ(bits(a.fLieferbarAb), bits(b.fLieferbarAb)) << line;
    EXPECT_EQ(bits(a.fLieferbarBis), bits(b.fLieferbarBis)) << line;
    EXPECT_EQ(a.fLagerglas, b.fLagerglas) << line;
    EXPECT_EQ(a.fLieferzeit, b.fLieferzeit) << line;
    EXPECT_EQ(a.fRabattfaehig, b.fRabattfaehig) << line;
    EXPECT_EQ(a.fDFUERabatt, b.fDFUERabatt) << line;
    EXPECT_EQ(a.fOnlinebestellung, b.fOnlinebestellung) << line;
    EXPECT_EQ(a.FLieferbereichIndex, b.FLieferbereichIndex) << line;
    EXPECT_EQ(a.fKleinsterDM, b.fKleinsterDM) << line;
    EXPECT_EQ(a.fAbstufungZumKleinstenDM, b.fAbstufungZumKleinstenDM) << line;
    EXPECT_EQ(a.fSphStufe, b.fSphStufe) << line;
    EXPECT_EQ(a.fCylStufe, b.fCylStufe) << line;
    EXPECT_EQ(a.fKleinsteDezentration, b.fKleinsteDezentration) << line;
}

} // namespace

TEST(Sf6ObjektLeser, ReadsPowerRangesAsTheColumnTable)
{
    // One reader over lines in a row, as the import reads them: repeated and changed texts,
    // dates and diameters, numbers that are not plain digits, bytes next to the digits,
    // short lines.
    const QString plain = Sf6Line()
                              .Put(1, "GL1")
                              .Put(7, "6065E")
                              .Put(12, -1200, 5)
                              .Put(17, 400, 5)
                              .Put(22, 0, 4)
                              .Put(26, 400, 4)
                              .Put(30, 50, 3)
                              .Put(33, 100, 3)
                              .Put(36, 300, 4)
                              .Put(40, 75, 4)
                              .Put(44, 350, 4)
                              .Put(48, 4, 1)
                              .Put(49, "HC")
                              .Put(79, 1, 1)
                              .Put(80, "20240101")
                              .Put(88, "00000000")
                              .Put(96, 0, 1)
                              .Put(97, 5, 3)
                              .Put(101, 1, 1)
                              .Put(102, 1, 1)
                              .Put(103, 0, 1)
                              .Put(104, 5, 3)
                              .Put(107, "50")
                              .Put(111, 5, 2)
                              .Put(113, 4, 1)
                              .Put(114, 4, 1)
                              .Put(115, 0, 2);
    // After two identical plain lines, each variant changes fields against the line before it:
    // padded or blank codes, signs and separators inside numbers, non-digits in numeric and flag
    // columns, a character above ASCII, an impossible date, and lines cut at 115, 85, 52 and 14
    // characters that end inside or before fields. The plain line comes back last, so the reader
    // must give its first result again.
    const QStringList lines = {
        plain,
        plain,
        Sf6Line(plain).Put(7, "70   ").Put(49, "      ").Put(55, " AR1  ").Put(80, "20251231"),
        Sf6Line(plain).Put(12, "+0400").Put(17, " 0400").Put(22, "-  1").Put(26, "1.50").Put(30, " 5 "),
        Sf6Line(plain).Put(12, "--400").Put(17, "-").Put(22, "1:00").Put(26, "/000").Put(36, "-").Put(40, "-0,5"),
        Sf6Line(plain).Put(33, "abc").Put(48, "x").Put(79, "9").Put(96, "-1").Put(97, "  7").Put(104, "1 2"),
        Sf6Line(plain)
            .Put(49, QStringLiteral("H") + QChar(0xE4) + QStringLiteral("C"))
            .Put(80, "20240102")
            .Put(107, "5560")
            .Put(88, "2024"),
        Sf6Line(plain).Put(61, "X").Put(67, "Y").Put(73, "  Z   ").Put(80, "20240230").Put(111, "  "),
        Sf6Line(plain).Text().left(115),
        Sf6Line(plain).Text().left(85),
        Sf6Line(plain).Text().left(52),
        Sf6Line(plain).Text().left(14),
        plain,
    };
    // Declared outside the loop on purpose: a fresh reader per line could not show results carried
    // from one line to the next.
    TSf6ObjektLeser<kSf6LensRangeFields> leser;
    for (const QString &line : lines) {
        const QByteArray bytes = line.toLatin1();
        const TSf6ByteColumns c(bytes);
        // A fresh record for each line, so only the reader can carry anything over; the rule test
        // below reuses its record instead.
        Tgpl6DataGlasWirkung gelesen(nullptr, nullptr);
        leser.InObjekt(gelesen, c);
        Tgpl6DataGlasWirkung erwartet(nullptr, nullptr);
        Sf6ReadObjekt(erwartet, c, kSf6LensRangeFields);
        ExpectSameRange(gelesen, erwartet, line);
    }
}

TEST(Sf6ObjektLeser, ReadsRulesAsTheColumnTable)
{
    // One reader into one record over rules in a row, as the import reads them: repeated
    // and changed codes, wildcards, blanks, lines that end before or inside the colour.
    const QString plain =
        Sf6Line().Put(1, "GL1").Put(7, 1, 1).Put(8, "HC").Put(14, "******").Put(20, "******").Put(26, "***");
    // The colour occupies columns 26 to 28. The cuts at 27 and 26 end inside it, the cut at 25
    // ends just before it, and the cut at 10 ends inside the first coating code that starts at
    // column 8.
    const QStringList lines = {
        plain,
        plain,
        Sf6Line(plain).Put(1, "******").Put(7, 2, 1).Put(8, "T*****").Put(26, "B25"),
        Sf6Line(plain).Put(1, "******").Put(7, "x").Put(8, "T*****").Put(26, " B "),
        Sf6Line(plain).Put(8, QStringLiteral("H") + QChar(0xE4) + QStringLiteral("C")).Put(14, "      "),
        Sf6Line(plain).Text().left(27),
        Sf6Line(plain).Put(26, "B25").Text().left(26),
        Sf6Line(plain).Text().left(25),
        Sf6Line(plain).Text().left(10),
        plain,
    };
    TSf6ObjektLeser<kSf6CombinationFields> leser;
    // Unlike the range test, one record receives every line, so the reader has to write every
    // field on each line. Otherwise a colour from the "B25" line would survive into the shorter
    // lines that follow it.
    TSf6DataCombination gelesen;
    for (const QString &line : lines) {
        const QByteArray bytes = line.toLatin1();
        const TSf6ByteColumns c(bytes);
        leser.InObjekt(gelesen, c);
        // The expected record is new for each line, so it shows what a reading from scratch gives.
        TSf6DataCombination erwartet;
        Sf6ReadRecord(erwartet, c, kSf6CombinationFields);
        const std::string text = line.toStdString();
        EXPECT_EQ(gelesen.Lieferbarkeit, erwartet.Lieferbarkeit) << text;
        const auto codes = [](const TSf6DataCombination &r) {
            return QStringList{r.EDVCode, r.EdvCodeSchicht1, r.EdvCodeSchicht2, r.EdvCodeSchicht3, r.EdvCodeFarbe};
        };
        ExpectSameTexts(codes(gelesen), codes(erwartet), text);
    }
}
