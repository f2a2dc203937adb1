#include "listcore/nxlistsortkey.h"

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
    return i == t.size() && (!aInteger.isEmpty() || !aFraction.isEmpty());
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
    while (integer.size() > 1 && integer.front() == u'0')
        integer = integer.mid(1);
    if (integer.isEmpty())
        integer = u"0";
    // A value below zero whose integer part is 0 ("-0,5") still counts as negative.
    bool nonZero = false;
    for (QChar c : fraction)
        nonZero = nonZero || c != u'0';
    negative = negative && (integer != u"0" || nonZero);
    const qsizetype width = kIntegerDigits - (negative ? 1 : 0);
    if (negative)
        aKey += u'-';
    for (qsizetype i = integer.size(); i < width; ++i)
        aKey += u'0';
    aKey += integer;
    aKey += fraction;
}

} // namespace

void NxListSortKey(QString &aKey, QStringView aCell, TnxListDataType aType, quint32 aColour)
{
    aKey.resize(0);
    if (aType == cdtInteger || aType == cdtFloat)
        AppendNumberKey(aKey, aCell);
    else
        aKey += aCell;
    aKey += u' ';
    char16_t digits[10];
    int n = 0;
    do {
        digits[n++] = char16_t(u'0' + aColour % 10);
        aColour /= 10;
    } while (aColour);
    while (n)
        aKey += QChar(digits[--n]);
}
