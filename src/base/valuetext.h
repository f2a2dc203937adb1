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
// The simple numbers that nearly every file holds, read where they are asked for.
namespace ValueTextSimple {

// Digits with at most one point inside them, as nearly every number of the program's
// files is written: below 2^53 and divided by an exact power of ten, the quotient is
// the correctly rounded value that the full conversion gives too. False otherwise.
// With aCommaToo a "," serves as the point as well. The value comes back through aValue:
// a returned optional would pass through memory, which costs more than reading the digits.
template<class Char>
Q_ALWAYS_INLINE bool Decimal(const Char *aBegin, const Char *aEnd, double &aValue, bool aCommaToo = false)
{
    constexpr int kMaxDigits = 15;
    static constexpr double kPowersOfTen[kMaxDigits + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = aBegin != aEnd && *aBegin == '-';
    const Char *p = negative ? aBegin + 1 : aBegin;
    quint64 mantissa = 0;
    // The digits before the point, then those after it.
    const auto readDigits = [&p, aEnd, &mantissa] {
        const Char *const first = p;
        for (; p != aEnd && unsigned(*p - '0') <= 9; ++p)
            mantissa = mantissa * 10 + quint64(*p - '0');
        return int(p - first);
    };
    const int whole = readDigits();
    int fraction = 0;
    if (p != aEnd && whole > 0 && (*p == '.' || (aCommaToo && *p == ','))) {
        ++p;
        fraction = readDigits();
        if (fraction == 0)
            return false;
    }
    if (p != aEnd || whole == 0 || whole + fraction > kMaxDigits)
        return false;
    const double v = double(mantissa) / kPowersOfTen[fraction];
    aValue = negative ? -v : v;
    return true;
}

// Decimal after an optional "+".
template<class Char>
Q_ALWAYS_INLINE bool SignedDecimal(const Char *aBegin, const Char *aEnd, double &aValue, bool aCommaToo = false)
{
    if (aBegin != aEnd && *aBegin == '+')
        ++aBegin;
    return Decimal(aBegin, aEnd, aValue, aCommaToo);
}

} // namespace ValueTextSimple

// Blanks removed, first "," and first "." taken as decimal point; unreadable gives 0.
double ParseDecimal(QStringView text);
// ASCII text given as its bytes, not converted where it is a simple number.
double ParseDecimalAsText(QLatin1StringView text);
inline double ParseDecimal(QLatin1StringView text)
{
    if (double simple; ValueTextSimple::SignedDecimal(text.data(), text.data() + text.size(), simple, true))
        return simple;
    return text.isEmpty() ? 0 : ParseDecimalAsText(text);
}
inline double ParseDecimal(const QString &text)
{
    return ParseDecimal(QStringView(text));
}
QString PrefixIfNotEmpty(const QString &prefix, const QString &text);
QString SuffixIfNotEmpty(const QString &text, const QString &suffix);
