/*
 * Turns a TMailMessage into the bytes that follow SMTP DATA: header lines, one plain-text part and
 * one Base64 part per attachment, split by a random multipart boundary, with CR LF line ends
 * throughout. Helpers keep header values on one line, encode a non-ASCII subject as encoded words
 * and write non-ASCII file names percent-encoded. BuildMailMessage joins them and dot-stuffs the
 * finished text as a whole. Attachments are read while building, so an unreadable file throws
 * before any bytes are returned.
 */
#include "mail/mailmessage.h"

#include "base/exceptions.h"
#include "base/textcodec.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTimeZone>
#include <QUuid>

static const QByteArray kCrLf = "\r\n";

static bool IsPlainAscii(const QByteArray &bytes)
{
    for (char c : bytes)
        if (uchar(c) >= 0x80)
            return false;
    return true;
}

static bool IsPlainAscii(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// Header values are single lines; a line break in a value would start a new header.
static QString OneLine(const QString &text)
{
    // Each control character, including tab, CR and LF, and DEL becomes a space, so the length
    // stays the same: "a\r\nb" becomes "a  b".
    QString result = text;
    for (QChar &c : result)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    return result;
}

QByteArray MailDateHeader(const QDateTime &aDateTime)
{
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday and month() from 1 to 12, hence the minus
    // one on each index.
    static const char *const kDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const char *const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QDate d = aDateTime.date();
    const QTime t = aDateTime.time();
    // The offset comes in seconds; its sign and absolute minutes form the zone, so 7200 s gives
    // "+0200" and -16200 s (-270 min) gives "-0430".
    const int offsetMinutes = aDateTime.offsetFromUtc() / 60;
    const int absOffset = qAbs(offsetMinutes);
    return QStringLiteral("%1, %2 %3 %4 %5:%6:%7 %8%9%10")
        .arg(QLatin1String(kDays[d.dayOfWeek() - 1]))
        .arg(d.day())
        .arg(QLatin1String(kMonths[d.month() - 1]))
        .arg(d.year(), 4, 10, QLatin1Char('0'))
        .arg(t.hour(), 2, 10, QLatin1Char('0'))
        .arg(t.minute(), 2, 10, QLatin1Char('0'))
        .arg(t.second(), 2, 10, QLatin1Char('0'))
        .arg(offsetMinutes < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(absOffset / 60, 2, 10, QLatin1Char('0'))
        .arg(absOffset % 60, 2, 10, QLatin1Char('0'))
        .toLatin1();
}

QByteArray EncodeMailHeaderText(const QString &aText)
{
    const QString text = OneLine(aText);
    if (IsPlainAscii(text))
        return text.toLatin1();
    // Encoded words may hold at most 75 characters: 45 UTF-8 bytes give 60 of Base64.
    // A chunk never splits a character.
    const QByteArray utf8 = text.toUtf8();
    QList<QByteArray> words;
    qsizetype pos = 0;
    while (pos < utf8.size()) {
        // A chunk takes up to 45 bytes, then steps back while the byte at the cut is a UTF-8
        // continuation byte (10xxxxxx). With 44 ASCII bytes before "ä" (bytes 44 and 45), the cut
        // at 45 moves to 44, so "ä" starts the next word whole.
        qsizetype end = qMin(pos + 45, utf8.size());
        while (end < utf8.size() && (uchar(utf8[end]) & 0xC0) == 0x80)
            --end;
        words.append("=?UTF-8?B?" + utf8.mid(pos, end - pos).toBase64() + "?=");
        pos = end;
    }
    // Words go onto folded continuation lines; decoders drop the white space between adjacent
    // encoded words, so the text reads back unbroken.
    return words.join(kCrLf + ' ');
}

QByteArray DotStuff(const QByteArray &aCrLfText)
{
    QByteArray result;
    result.reserve(aCrLfText.size() + aCrLfText.size() / 64);
    // Starts as true so a dot opening the very first line is doubled too; only LF marks a new
    // line, which fits CR LF input.
    bool lineStart = true;
    for (char c : aCrLfText) {
        if (lineStart && c == '.')
            result.append('.');
        result.append(c);
        lineStart = c == '\n';
    }
    return result;
}

QStringList SplitMailAddresses(const QString &aText)
{
    QStringList result;
    for (const QString &part : aText.split(QRegularExpression(QStringLiteral("[,;]"))))
        if (!part.trimmed().isEmpty())
            result.append(part.trimmed());
    return result;
}

static QByteArray EncodeBody(const QString &text, const QString &charset)
{
    // A final CR LF ends the body, so the next boundary line starts on a line of its own.
    const QString crlfText = SplitLines(text).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    // Only windows-1252 goes through EncodeAnsi; any other charset name is written as Latin-1.
    if (charset.compare(QLatin1String("windows-1252"), Qt::CaseInsensitive) == 0)
        return EncodeAnsi(crlfText);
    QStringEncoder latin1(QStringConverter::Latin1);
    return latin1.encode(crlfText);
}

// A quoted MIME parameter; names outside ASCII use the RFC 2231 form.
static QByteArray FileNameParameter(const char *name, const QString &fileName)
{
    const QString value = OneLine(fileName);
    // An ASCII name is quoted with backslash and quote escaped, so a"b.pdf gives name="a\"b.pdf";
    // otherwise "ä.pdf" gives filename*=UTF-8''%C3%A4.pdf.
    if (IsPlainAscii(value)) {
        QByteArray quoted = value.toLatin1();
        quoted.replace('\\', "\\\\").replace('"', "\\\"");
        return QByteArray(name) + "=\"" + quoted + '"';
    }
    return QByteArray(name) + "*=UTF-8''" + value.toUtf8().toPercentEncoding("!#$&+-.^_`|~");
}

static QByteArray Base64Lines(const QByteArray &data)
{
    const QByteArray encoded = data.toBase64();
    QByteArray result;
    // Every 76 Base64 characters end with CR LF; empty data gives an empty part body.
    result.reserve(encoded.size() + encoded.size() / 76 * 2 + 2);
    for (qsizetype pos = 0; pos < encoded.size(); pos += 76)
        result.append(encoded.mid(pos, 76)).append(kCrLf);
    return result;
}

static QByteArray MessageIdDomain(const QString &from)
{
    const QString domain = from.section(QLatin1Char('@'), -1);
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9](?:[A-Za-z0-9.-]*[A-Za-z0-9])?$"));
    if (from.contains(QLatin1Char('@')) && valid.match(domain).hasMatch())
        return domain.toLatin1();
    return "localhost";
}

QByteArray BuildMailMessage(const TMailMessage &aMessage, const QDateTime &aNow)
{
    const QByteArray boundary = "----=_LYROrder_" + QUuid::createUuid().toByteArray(QUuid::Id128);
    QByteArray m;
    m += "From: " + OneLine(aMessage.From).toUtf8() + kCrLf;
    m += "To: " + OneLine(aMessage.To.join(QStringLiteral(", "))).toUtf8() + kCrLf;
    if (!aMessage.Cc.isEmpty())
        m += "Cc: " + OneLine(aMessage.Cc.join(QStringLiteral(", "))).toUtf8() + kCrLf;
    m += "Subject: " + EncodeMailHeaderText(aMessage.Subject) + kCrLf;
    m += "Date: " + MailDateHeader(aNow) + kCrLf;
    m += "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::Id128) + '@' + MessageIdDomain(aMessage.From) + '>'
         + kCrLf;
    m += "MIME-Version: 1.0" + kCrLf;
    m += "Content-Type: multipart/mixed; boundary=\"" + boundary + '"' + kCrLf;
    m += kCrLf;
    m += "This is a multi-part message in MIME format." + kCrLf;

    // Encoded first so the header can follow the actual bytes: 7bit when none is above 0x7F, 8bit
    // otherwise.
    const QByteArray body = EncodeBody(aMessage.Body, aMessage.Charset);
    m += "--" + boundary + kCrLf;
    m += "Content-Type: text/plain; charset=\"" + aMessage.Charset.toLatin1() + '"' + kCrLf;
    m += "Content-Transfer-Encoding: " + QByteArray(IsPlainAscii(body) ? "7bit" : "8bit") + kCrLf;
    m += kCrLf;
    m += body;

    for (const QString &path : aMessage.Attachments) {
        QFile file(path);
        // An open or read failure ends the whole build with EInOutError naming the path.
        if (!file.open(QIODevice::ReadOnly))
            throw EInOutError(QStringLiteral("BuildMailMessage -> Anhang kann nicht gelesen werden: ") + path);
        const QByteArray data = file.readAll();
        if (file.error() != QFileDevice::NoError)
            throw EInOutError(QStringLiteral("BuildMailMessage -> Anhang kann nicht gelesen werden: ") + path);
        const QString fileName = QFileInfo(path).fileName();
        m += "--" + boundary + kCrLf;
        m += "Content-Type: application/octet-stream; " + FileNameParameter("name", fileName) + kCrLf;
        m += "Content-Transfer-Encoding: base64" + kCrLf;
        m += "Content-Disposition: attachment; " + FileNameParameter("filename", fileName) + kCrLf;
        m += kCrLf;
        m += Base64Lines(data);
    }
    m += "--" + boundary + "--" + kCrLf;
    // Base64 lines never start with a dot, so stuffing can only change header and text lines.
    return DotStuff(m);
}
