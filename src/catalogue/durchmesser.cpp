/*
 * Converts a lens diameter between its display text, a fixed five-character form and the SF6
 * column. dm2 is written only when it is above 0, and the display text is empty whenever dm1 is 0.
 */
#include "catalogue/durchmesser.h"

#include "base/valuetext.h"

namespace {

// Two characters: leading zeros, only the last two digits of longer numbers,
// "-" in the first character of negative numbers.
QString twoDigits(qint32 n)
{
    // Examples: 5 gives "05"; 123 gives "123" then "23"; -7 gives "07" then "-7". The widening to
    // 64 bits keeps the negation of the smallest 32-bit value from overflowing.
    QString digits = QString::number(n < 0 ? -qint64(n) : qint64(n)).rightJustified(2, QLatin1Char('0'));
    digits = digits.right(2);
    if (n < 0)
        digits[0] = QLatin1Char('-');
    return digits;
}

} // namespace

QString Tgpl6Durchmesser::DisplayText() const
{
    if (dm1 == 0)
        return QString();
    QString text = QString::number(dm1);
    if (dm2 > 0)
        text += QLatin1Char('/') + QString::number(dm2);
    if (elliptisch)
        text += QLatin1Char('E');
    return text;
}

QString Tgpl6Durchmesser::FixedText() const
{
    return twoDigits(dm1) + (dm2 > 0 ? twoDigits(dm2) : QStringLiteral("  "))
           + (elliptisch ? QLatin1Char('E') : QLatin1Char(' '));
}

Tgpl6Durchmesser Tgpl6Durchmesser::FromSf6Column(const QString &aColumn)
{
    // Padding with five blanks keeps mid and at(4) inside the string even for a short or empty
    // column. For example, "65" becomes "65     ".
    const QString padded = aColumn + QStringLiteral("     ");
    Tgpl6Durchmesser d;
    d.dm1 = qint32(ParseInteger(padded.mid(0, 2)));
    d.dm2 = qint32(ParseInteger(padded.mid(2, 2)));
    d.elliptisch = padded.at(4) == u'E' || padded.at(4) == u'e';
    return d;
}

Tgpl6Durchmesser Tgpl6Durchmesser::FromDisplayText(const QString &aText)
{
    Tgpl6Durchmesser d;
    const qsizetype slash = aText.indexOf(QLatin1Char('/'));
    // dm1 comes from at most the first two characters, cut at a slash. So "6/65" gives "6" and
    // "65/70" gives "65".
    QString first = aText.left(2);
    const qsizetype slashInFirst = first.indexOf(QLatin1Char('/'));
    if (slashInFirst >= 0)
        first = first.left(slashInFirst);
    d.dm1 = qint32(ParseInteger(first));
    if (slash >= 0) {
        QString second = aText.mid(slash + 1);
        const qsizetype e = second.indexOf(QLatin1Char('E'));
        if (e >= 0)
            second = second.left(e);
        d.dm2 = qint32(ParseInteger(second));
    }
    // An uppercase E anywhere marks the diameter elliptical. A lowercase e does not, unlike in the
    // SF6 column.
    d.elliptisch = aText.contains(QLatin1Char('E'));
    return d;
}
