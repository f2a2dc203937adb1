#pragma once
// The MIME text of an order mail (CR LF lines, dot-stuffed), ready to follow SMTP DATA.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

struct TMailMessage
{
    QString From;
    QStringList To;
    QStringList Cc;
    QString Subject;
    QString Body;
    QStringList Attachments; // file paths
    QString Charset;         // "iso-8859-1" or "windows-1252"
};

// The whole message after DATA, without the closing "." line.
// Raises EInOutError when an attachment cannot be read.
QByteArray BuildMailMessage(const TMailMessage &aMessage, const QDateTime &aNow);

// "Tue, 3 Jun 2025 14:05:09 +0200": English names whatever the locale.
QByteArray MailDateHeader(const QDateTime &aDateTime);
// ASCII text as it is; other text as RFC 2047 encoded words (UTF-8, Base64).
QByteArray EncodeMailHeaderText(const QString &aText);
// Doubles the leading "." of every line so no line ends the DATA early.
QByteArray DotStuff(const QByteArray &aCrLfText);
// The addresses of a list separated by "," or ";", trimmed, empty ones dropped.
QStringList SplitMailAddresses(const QString &aText);
