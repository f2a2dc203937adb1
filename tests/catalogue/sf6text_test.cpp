// A member's text read as bytes: the same lines as the decoded reading, and the columns
// of a line read in place where every character is one byte.

#include "base/textcodec.h"
#include "catalogue/sf6columns.h"
#include "catalogue/sf6package.h"
#include "catalogue/sf6records.h"

#include <gtest/gtest.h>

TEST(Sf6Text, GivesTheLinesOfTheDecodedReading)
{
    const QByteArray ansi("Einst\xE4rken \x80 1\r\n");
    const QByteArray cases[] = {
        "",
        "\r\n",
        "a\r\nb\nc\rd",
        "a\r\n\r\nb\r\n",
        "a\n\n",
        "\r\r\n\n",
        QByteArray(15, 'a') + "\r\n" + QByteArray(16, 'b') + "\n" + QByteArray(31, 'c') + "\r" + QByteArray(40, 'd'),
        QByteArray(16, 'a') + "\r\r\n" + QByteArray(33, 'b') + "\r\n",
        ansi + "GL16  Gleitsicht",
        "\xEF\xBB\xBF" + QString::fromUtf8("Einstärken 1.5\r\nß€\n").toUtf8(),
        "\xEF\xBB\xBF\xC3\r\n\xFF",
        QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char *>(u"Einstärken\r\nß"), 26),
        QByteArray("\xFE\xFF\x00\x41\x00\x0A\x00\xDF", 8),
    };
    for (const QByteArray &bytes : cases)
        EXPECT_EQ(TSf6Text::FromBytes(bytes).Lines(), DecodeLines(bytes)) << bytes.toHex().toStdString();
}

TEST(Sf6Text, ColumnsReadAsFromTheDecodedLine)
{
    // Non-ASCII characters before later columns: UTF-8 takes them from the decoded line.
    const QString line = QStringLiteral("GL16  ") + QStringLiteral("Glas äöü €").leftJustified(40)
                         + QStringLiteral("20240101202412313100000012");
    const TSf6DataLensType erwartet = TSf6DataLensType::FromLine(line);
    for (const TSf6Text &text : {TSf6Text::FromBytes(EncodeAnsi(line)), TSf6Text::FromLines({line})}) {
        const TSf6DataLensType r = TSf6DataLensType::FromLine(*text.begin());
        EXPECT_EQ(r.Bezeichnung, erwartet.Bezeichnung);
        EXPECT_EQ(r.LieferbarAb, erwartet.LieferbarAb);
        EXPECT_EQ(r.LieferbarBis, erwartet.LieferbarBis);
        EXPECT_EQ(r.EinMehrstaerken, erwartet.EinMehrstaerken);
        EXPECT_EQ(r.Material, erwartet.Material);
    }
}

TEST(Sf6Text, EqualPrefixesAreEqualCodes)
{
    const TSf6Text text = TSf6Text::FromLines(
        {QStringLiteral("ÄB1   x"), QStringLiteral("ÄB1   y"), QStringLiteral("ÄB2")});
    auto it = text.begin();
    const QByteArrayView erste = (*it).Prefix(6);
    ++it;
    EXPECT_EQ((*it).Prefix(6), erste);
    ++it;
    EXPECT_NE((*it).Prefix(6), erste);
    EXPECT_EQ((*it).Prefix(6), QByteArrayView("\xC3\x84"
                                              "B2"));
}

TEST(Sf6Text, SamePrefixComparesAsTheBytes)
{
    // Every length up to ten bytes, one byte more, a change at each place: the inline comparison of
    // four to eight bytes reads two overlapping words.
    const QByteArray code("ABCDEFGHIJK");
    for (qsizetype n = 0; n < code.size(); ++n) {
        const QByteArrayView a(code.constData(), n);
        EXPECT_TRUE(TSf6Line::SamePrefix(a, QByteArray(a.data(), a.size()))) << n;
        EXPECT_FALSE(TSf6Line::SamePrefix(a, code.left(n + 1))) << n;
        for (qsizetype i = 0; i < n; ++i) {
            QByteArray anders = a.toByteArray();
            anders[i] = 'x';
            EXPECT_FALSE(TSf6Line::SamePrefix(a, anders)) << n << " " << i;
        }
    }
}
