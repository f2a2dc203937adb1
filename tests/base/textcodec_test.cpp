#include "base/textcodec.h"

#include <gtest/gtest.h>

TEST(TextCodec, AllBytesRoundTrip)
{
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    EXPECT_EQ(EncodeAnsi(DecodeAnsi(all)), all);
}

TEST(TextCodec, KnownCharacters)
{
    EXPECT_EQ(EncodeAnsi(QStringLiteral("Gläser €ß")), QByteArray("Gl\xE4ser \x80\xDF"));
    EXPECT_EQ(DecodeAnsi("\x84\x93"), QString::fromUtf8("„“"));
    // Outside the code page: one "?" per character, also beyond the BMP.
    EXPECT_EQ(EncodeAnsi(QString::fromUtf8("a\u0141b\U0001F600c")), QByteArray("a?b?c"));
}

TEST(TextCodec, DecodeByByteOrderMark)
{
    EXPECT_EQ(DecodeText("\xEF\xBB\xBF\xC3\xA4"), QStringLiteral("ä"));
    EXPECT_EQ(DecodeText(QByteArray("\xFF\xFE\xE4\x00", 4)), QStringLiteral("ä"));
    EXPECT_EQ(DecodeText(QByteArray("\xFE\xFF\x00\xE4", 4)), QStringLiteral("ä"));
    EXPECT_EQ(DecodeText("\xE4"), QStringLiteral("ä"));
}

TEST(TextCodec, LineSplitting)
{
    EXPECT_EQ(SplitLines(QStringLiteral("a\r\nb\rc\nd")),
              (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(SplitLines(QStringLiteral("a\r\n\r\n")), (QStringList{"a", ""}));
    EXPECT_TRUE(SplitLines(QString()).isEmpty());
    EXPECT_EQ(EncodeAnsiLines({"ä", ""}), QByteArray("\xE4\r\n\r\n"));
}
