/*
 * Checks the mail-format helpers directly by their bytes: a Date header in English under a German
 * default locale, dot-stuffing of lines that begin with a dot, header text kept to a single header
 * line and split into short encoded words, and address lists split at commas and semicolons.
 */
#include "mail/mailmessage.h"

#include <QLocale>
#include <QTimeZone>
#include <gtest/gtest.h>

TEST(MailMessage, DateIsEnglishWhateverTheLocale)
{
    // The default locale is saved so it can be set back at the end and later tests see it
    // unchanged.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QDateTime summer(QDate(2025, 6, 3), QTime(14, 5, 9), QTimeZone(7200));
    // An offset of -(3 h 30 min) must appear as "-0330", with minutes, not as a rounded hour.
    const QDateTime west(QDate(2024, 12, 29), QTime(0, 0, 0), QTimeZone(-(3 * 3600 + 30 * 60)));
    EXPECT_EQ(MailDateHeader(summer), QByteArray("Tue, 3 Jun 2025 14:05:09 +0200"));
    EXPECT_EQ(MailDateHeader(west), QByteArray("Sun, 29 Dec 2024 00:00:00 -0330"));
    QLocale::setDefault(saved);
}

TEST(MailMessage, DotStuffing)
{
    const struct
    {
        const char *in, *out;
    } cases[] = {
        {".\r\n", "..\r\n"},
        {"a\r\n.b\r\n..c\r\n", "a\r\n..b\r\n...c\r\n"},
        {"a.b\r\n", "a.b\r\n"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DotStuff(c.in), QByteArray(c.out)) << c.in;
}

TEST(MailMessage, HeaderTextIsOneLineOfShortEncodedWords)
{
    EXPECT_EQ(EncodeMailHeaderText(QStringLiteral("Bestellung 42")), QByteArray("Bestellung 42"));
    // A line break in a value must not start a header of its own.
    EXPECT_EQ(EncodeMailHeaderText(QStringLiteral("a\r\nBcc: x@y")), QByteArray("a  Bcc: x@y"));

    // Fifty non-ASCII characters are too long for one encoded word, so the result must span
    // several.
    const QString text = QString(40, QChar(0x00FC)) + QStringLiteral(" und ") + QString(10, QChar(0x20AC));
    const QByteArray encoded = EncodeMailHeaderText(text);
    QByteArray decoded;
    for (const QByteArray &word : encoded.split('\n')) {
        const QByteArray w = word.trimmed();
        ASSERT_TRUE(w.startsWith("=?UTF-8?B?") && w.endsWith("?=")) << w.constData();
        EXPECT_LE(w.size(), 75);
        // mid(10, size - 12) drops the 10-byte "=?UTF-8?B?" prefix and the 2-byte "?=" suffix;
        // bytes are joined before decoding, so a word may end inside a character.
        decoded += QByteArray::fromBase64(w.mid(10, w.size() - 12));
    }
    EXPECT_EQ(QString::fromUtf8(decoded), text);
}

TEST(MailMessage, AddressListsSplitAtCommaAndSemicolon)
{
    // Surrounding blanks are trimmed and the empty entry between ",," is dropped.
    EXPECT_EQ(SplitMailAddresses(QStringLiteral(" a@x.de; b@y.de ,,c@z.de ")),
              (QStringList{"a@x.de", "b@y.de", "c@z.de"}));
    EXPECT_TRUE(SplitMailAddresses(QStringLiteral(" ")).isEmpty());
}
