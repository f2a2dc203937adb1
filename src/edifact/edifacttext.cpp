#include "edifact/edifacttext.h"

#include "base/textcodec.h"

#include <cmath>
#include <limits>

namespace {

const QChar kRelease = QLatin1Char('?');

bool IsServiceCharacter(QChar c)
{
    return c == kRelease || c == QLatin1Char('\'') || c == QLatin1Char('+') || c == QLatin1Char(':');
}

// Beyond the 64-bit range the nearest end of it, so that the conversion is defined.
qint64 ToInteger(long double x)
{
    constexpr long double kGrenze = 9223372036854775808.0L; // 2^63, exact in a long double
    if (!std::isfinite(x))
        return 0;
    if (x >= kGrenze)
        return std::numeric_limits<qint64>::max();
    if (x < -kGrenze)
        return std::numeric_limits<qint64>::min();
    return qint64(x);
}

// A double times a small integer needs at most 60 significant bits, so the
// extended (or quadruple) long double holds the product exactly.
long double ExactProduct(double x, int aFactor)
{
    static_assert(std::numeric_limits<long double>::digits >= 60);
    return static_cast<long double>(x) * aFactor;
}

} // namespace

QString EdifactText(const QString &aValue)
{
    QString out;
    out.reserve(aValue.size() + 8);
    for (qsizetype i = 0; i < aValue.size(); ++i) {
        QChar c = aValue[i];
        if (!IsAnsiRepresentable(c)) {
            // A character outside the code page is one "?", also when it takes two UTF-16 units.
            if (c.isHighSurrogate() && i + 1 < aValue.size() && aValue[i + 1].isLowSurrogate())
                ++i;
            c = kRelease;
        }
        if (IsServiceCharacter(c))
            out += kRelease;
        out += c;
    }
    return out;
}

QString EdifactFreeText(const QString &aValue)
{
    QString value = aValue;
    value.replace(QLatin1Char('*'), QLatin1Char(' ')).replace(QLatin1Char('<'), QLatin1Char(' '));
    return EdifactText(value);
}

qint64 EdifactRoundInt(double x, int aFactor)
{
    // nearbyint rounds ties to even in the default rounding mode.
    return ToInteger(std::nearbyint(ExactProduct(x, aFactor)));
}

qint64 EdifactTruncInt(double x, int aFactor)
{
    return ToInteger(std::trunc(ExactProduct(x, aFactor)));
}

QString EdifactZ4(qint64 n)
{
    // The magnitude as unsigned: negating the smallest qint64 would overflow.
    const quint64 betrag = n < 0 ? 0 - quint64(n) : quint64(n);
    const QString ziffern = QString::number(betrag).rightJustified(4, QLatin1Char('0'));
    return n < 0 ? QLatin1Char('-') + ziffern : ziffern;
}

int EdifactSegmentTerminators(const QString &aLine)
{
    int count = 0;
    for (qsizetype i = 0; i < aLine.size(); ++i) {
        if (aLine[i] == kRelease)
            ++i;
        else if (aLine[i] == QLatin1Char('\''))
            ++count;
    }
    return count;
}
