#include "tracer/activet3.h"

QString TActiveT3::DataText(qint16 aFormat, const QByteArray &aBytes)
{
    if (aFormat == 0)
        return QString::fromLatin1(aBytes);
    // As a device sends it: byte i (from 1) XOR-ed with i, in hexadecimal.
    QByteArray masked = aBytes;
    for (qsizetype i = 0; i < masked.size(); ++i)
        masked[i] = char(masked[i] ^ char((i + 1) & 0xFF));
    return QString::fromLatin1(masked.toHex().toUpper());
}

QString TActiveT3::CancelText()
{
    return QStringLiteral("Der Tracevorgang wurde abgebrochen.");
}
