#pragma once
// Conversion between QString and the bytes of the program's text files
// (Windows-1252, CR LF, no BOM), and BOM-aware reading of foreign text.

#include <QByteArray>
#include <QString>
#include <QStringList>

// Windows-1252 bytes of text; characters the code page cannot hold become "?".
QByteArray EncodeAnsi(const QString &text);
// Windows-1252 bytes to text; the five unassigned bytes map to the C1 controls
// of the same value, so every byte survives a round trip.
QString DecodeAnsi(QByteArrayView bytes);
// The same into out, whose memory is used again when it holds enough and is not shared.
void DecodeAnsiInto(QByteArrayView bytes, QString &out);
// The character of one Windows-1252 byte, as DecodeAnsi reads it.
char16_t AnsiChar(uchar aByte);
// True when every character of text has a Windows-1252 byte.
bool IsAnsiRepresentable(QChar c);

// Decodes by byte-order mark (UTF-8, UTF-16 LE/BE); without one as Windows-1252.
QString DecodeText(const QByteArray &bytes);
// Splits at CR LF, CR or LF; a final line break does not add an empty line.
QStringList SplitLines(const QString &text);
// Reads a text file the way the original's string lists did: BOM-aware, any line end.
QStringList DecodeLines(const QByteArray &bytes);
// Every line in Windows-1252 followed by CR LF, the last one included.
QByteArray EncodeAnsiLines(const QStringList &lines);
