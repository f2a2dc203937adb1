/*
 * Builds the text a list sorts a cell by: number cells are split into sign, integer part and
 * fraction, and padded so that integer parts line up in 20 places; other cells are copied as they
 * are. Every key then ends with a blank and the colour's decimal digits. SplitNumber feeds
 * AppendNumberKey, which writes through Append into the key's own storage after a single resize.
 */
#include "listcore/nxlistsortkey.h"

#include <algorithm>

namespace {

constexpr int kIntegerDigits = 20;

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Reads [sign] digits [("," | ".") digits]; false for anything else.
bool SplitNumber(QStringView aText, bool &aNegative, QStringView &aInteger, QStringView &aFraction)
{
    QStringView t = aText.trimmed();
    aNegative = false;
    if (!t.isEmpty() && (t.front() == u'-' || t.front() == u'+')) {
        aNegative = t.front() == u'-';
        t = t.mid(1);
    }
    qsizetype i = 0;
    while (i < t.size() && IsDigit(t[i]))
        ++i;
    aInteger = t.left(i);
    aFraction = QStringView();
    if (i < t.size() && (t[i] == u',' || t[i] == u'.')) {
        const qsizetype start = ++i;
        while (i < t.size() && IsDigit(t[i]))
            ++i;
        aFraction = t.mid(start, i - start);
    }
    // True only when the whole trimmed text was read and at least one digit was found, so "-" or
    // "," alone fail, while "12," passes with an empty fraction.
    return i == t.size() && (!aInteger.isEmpty() || !aFraction.isEmpty());
}

// Writes aCount characters at the key's end through aWrite(QChar *).
template<class W>
void Append(QString &aKey, qsizetype aCount, W aWrite)
{
    const qsizetype at = aKey.size();
    aKey.resize(at + aCount);
    aWrite(aKey.data() + at);
}

void AppendNumberKey(QString &aKey, QStringView aCell)
{
    bool negative = false;
    QStringView integer;
    QStringView fraction;
    if (!SplitNumber(aCell, negative, integer, fraction)) {
        negative = false;
        integer = fraction = QStringView();
    }
    // Leading zeros go but one digit stays: "007" becomes "7" and "000" becomes "0".
    while (integer.size() > 1 && integer.front() == u'0')
        integer = integer.mid(1);
    if (integer.isEmpty())
        integer = u"0";
    // A value below zero whose integer part is 0 ("-0,5") still counts as negative.
    bool nonZero = false;
    for (QChar c : fraction)
        nonZero = nonZero || c != u'0';
    // "-0" and "-0,00" lose their sign, so they get the same key as 0.
    negative = negative && (integer != u"0" || nonZero);
    // For "-12,5": 20 - 1 - 2 gives 17 zeros, so the key is "-", 17 zeros, "12" and then "5". An
    // integer part longer than the padding gets no zeros.
    const qsizetype zeros = std::max<qsizetype>(kIntegerDigits - (negative ? 1 : 0) - integer.size(), 0);
    Append(aKey, (negative ? 1 : 0) + zeros + integer.size() + fraction.size(), [&](QChar *out) {
        if (negative)
            *out++ = u'-';
        out = std::fill_n(out, zeros, QChar(u'0'));
        out = std::copy(integer.begin(), integer.end(), out);
        std::copy(fraction.begin(), fraction.end(), out);
    });
}

} // namespace

void NxListSortKey(QString &aKey, QStringView aCell, TnxListDataType aType, quint32 aColour)
{
    aKey.resize(0);
    if (aType == cdtInteger || aType == cdtFloat)
        AppendNumberKey(aKey, aCell);
    else
        aKey.append(aCell);
    char16_t digits[11];
    qsizetype n = 0;
    // The do-while writes at least one digit, so colour 0 gives "0". The digits come out lowest
    // first, and the reversed copy puts the blank in front: colour 255 gives " 255".
    do {
        digits[n++] = char16_t(u'0' + aColour % 10);
        aColour /= 10;
    } while (aColour);
    digits[n++] = u' ';
    Append(aKey, n, [&](QChar *out) { std::reverse_copy(digits, digits + n, out); });
}
