#pragma once
// Numbers as text for files, lists and the interchange: locale-free formatting
// and forgiving parsing.

#include <QString>

// True when x is not a number or |x| < 1e-11; every "is zero" test means this.
bool IsZeroValue(double x);
// x with exactly `decimals` digits, halves rounded away from zero, "." as point;
// `signedForm` puts "+" before a non-zero value; empty when emptyWhenZero and zero.
QString FormatFixed(double x, int decimals, bool signedForm = false, bool emptyWhenZero = false);
// Shortest form with at most 15 significant digits, "." as point, "0" for zero.
QString FormatGeneral(double x);
// Decimal integer with optional blanks and sign; anything else gives 0.
qint64 ParseInteger(QStringView text);
// The same for ASCII text given as its bytes, without a conversion where it needs none.
qint64 ParseInteger(QLatin1StringView text);
// The QString forms also take what converts to a QString only.
inline qint64 ParseInteger(const QString &text)
{
    return ParseInteger(QStringView(text));
}
// Blanks removed, first "," and first "." taken as decimal point; unreadable gives 0.
double ParseDecimal(QStringView text);
double ParseDecimal(QLatin1StringView text);
inline double ParseDecimal(const QString &text)
{
    return ParseDecimal(QStringView(text));
}
QString PrefixIfNotEmpty(const QString &prefix, const QString &text);
QString SuffixIfNotEmpty(const QString &text, const QString &suffix);
