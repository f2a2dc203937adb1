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

// Texts are searched for the bytes only Windows-1252 has eight at a time: one such byte
// (or a neighbour of their range) at every place of a short and a longer text.
TEST(TextCodec, WindowsOnlyByteAnywhereInTheText)
{
    const struct
    {
        char byte;
        char16_t character;
    } cases[] = {{'\x80', u'\u20AC'}, {'\x9F', u'\u0178'}, {'\x7F', u'\x7F'}, {'\xA0', u'\xA0'}, {'\xE4', u'\xE4'}};
    for (const auto &c : cases) {
        for (const qsizetype size : {qsizetype(5), qsizetype(21), qsizetype(45)}) {
            for (qsizetype at = 0; at < size; ++at) {
                QByteArray bytes(size, 'a');
                bytes[at] = c.byte;
                QString expected(size, u'a');
                expected[at] = QChar(c.character);
                EXPECT_EQ(DecodeAnsi(bytes), expected) << int(uchar(c.byte)) << " at " << at << " of " << size;
            }
        }
    }
}

// A reader decodes one file after the other into the same text: each gives its own
// characters, and a copy of an earlier one taken meanwhile keeps its own.
TEST(TextCodec, DecodeIntoAnEarlierText)
{
    QString text;
    DecodeAnsiInto("M\xFCller \x80 lang", text);
    const QString kopie = text;
    DecodeAnsiInto("kurz\x84", text);
    EXPECT_EQ(text, QString::fromUtf8("kurz„"));
    EXPECT_EQ(kopie, QString::fromUtf8("Müller € lang"));
    DecodeAnsiInto("", text);
    EXPECT_TRUE(text.isEmpty());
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
    EXPECT_EQ(SplitLines(QStringLiteral("a\r\nb\rc\nd")), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(SplitLines(QStringLiteral("a\r\n\r\n")), (QStringList{"a", ""}));
    EXPECT_TRUE(SplitLines(QString()).isEmpty());
    EXPECT_EQ(EncodeAnsiLines({"ä", ""}), QByteArray("\xE4\r\n\r\n"));
}
