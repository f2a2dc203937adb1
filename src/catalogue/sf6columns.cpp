/*
 * Reads typed values from fixed column ranges of package lines, held as UTF-16 text or as
 * Windows-1252 bytes. The values are codes, trimmed or raw text, integers, decimals, dates,
 * diameters, material flags and colours. Plain digit fields go through a fast in-place reader and
 * fall back to the general parsers. Dates and diameters pass through a small per-thread cache of
 * recent column texts.
 */
#include "catalogue/sf6columns.h"

#include "base/rounding.h"
#include "base/textcodec.h"
#include "base/valuetext.h"

#include <QDate>

#include <algorithm>
#include <array>

namespace {

char16_t Unit(QChar c)
{
    return c.unicode();
}

char16_t Unit(char c)
{
    // Goes through uchar so that a byte of 0x80 or above gives 128-255 rather than a negative
    // value.
    return char16_t(uchar(c));
}

// The characters of a column as text; bytes are Windows-1252.
QString Text(QStringView aText)
{
    return aText.toString();
}

QString Text(QByteArrayView aText)
{
    return DecodeAnsi(aText);
}

// Fields with blanks or a sign but otherwise plain digits, read without the two
// allocations of the general readers. Returns false for anything else.
template<class View>
bool ReadPlainDigits(View aText, bool aSkipInnerBlanks, qint64 &aValue)
{
    qsizetype i = 0;
    const qsizetype n = aText.size();
    while (i < n && Unit(aText[i]) == u' ')
        ++i;
    bool negative = false;
    if (i < n && (Unit(aText[i]) == u'-' || Unit(aText[i]) == u'+')) {
        negative = Unit(aText[i]) == u'-';
        ++i;
    }
    qint64 value = 0;
    int digits = 0;
    bool trailing = false;
    for (; i < n; ++i) {
        const char16_t c = Unit(aText[i]);
        // When inner blanks are not skipped, a blank ends the number and any digit after it
        // rejects the field: " -12 " gives -12, while "1 2" goes to the general reader.
        if (c == u' ') {
            if (!aSkipInnerBlanks)
                trailing = true;
            continue;
        }
        // More than 15 digits are rejected, which keeps value * 10 far inside qint64.
        if (trailing || c < u'0' || c > u'9' || ++digits > 15)
            return false;
        value = value * 10 + (c - u'0');
    }
    // Only blanks or a lone sign are not a number here, and they go to the general reader.
    if (digits == 0)
        return false;
    aValue = negative ? -value : value;
    return true;
}

// A package repeats a handful of diameters and dates on hundreds of thousands of
// lines; remembering the last few column texts with their value spares converting
// them again. Per thread, since the readers may run on any; plain arrays, so that
// the thread's copy needs no set-up on each use.
template<class T, T (*Convert)(QStringView), class View>
T ConvertRemembered(View aColumn)
{
    struct TSeen
    {
        qsizetype size = -1; // nothing remembered
        std::array<char16_t, 16> text{};
        T value{};
    };
    thread_local std::array<TSeen, 4> seen{};
    thread_local std::size_t next = 0;
    const qsizetype size = aColumn.size();
    // Texts longer than the 16 remembered units are converted every time.
    if (size > qsizetype(std::tuple_size_v<decltype(TSeen::text)>))
        return Convert(Text(aColumn));
    // A handful of characters: compared in place rather than through a library call.
    const auto same = [size, aColumn](const TSeen &aSeen) {
        if (aSeen.size != size)
            return false;
        for (qsizetype i = 0; i < size; ++i)
            if (aSeen.text[std::size_t(i)] != Unit(aColumn[i]))
                return false;
        return true;
    };
    for (const TSeen &s : seen)
        if (same(s))
            return s.value;
    // On a miss the four slots are overwritten in turn, round-robin.
    TSeen &slot = seen[next];
    next = (next + 1) % seen.size();
    slot.size = size;
    for (qsizetype i = 0; i < size; ++i)
        slot.text[std::size_t(i)] = Unit(aColumn[i]);
    slot.value = Convert(Text(aColumn));
    return slot.value;
}

Tgpl6Durchmesser DiameterOf(QStringView aColumn)
{
    return Tgpl6Durchmesser::FromSf6Column(aColumn.toString());
}

// Every character below code 33 counts as a blank.
template<class View>
View WithoutTrailingBlanks(View aText)
{
    // Control characters count as blanks too, so a tab or line end at the column's end is dropped.
    while (!aText.isEmpty() && Unit(aText.back()) <= u' ')
        aText.chop(1);
    return aText;
}

bool IsValidTime(qint64 h, qint64 n, qint64 s)
{
    return h >= 0 && h < 24 && n >= 0 && n < 60 && s >= 0 && s < 60;
}

} // namespace

template<class View>
QString TSf6ColumnsOf<View>::Code(int aFrom, int aTo) const
{
    return Text(WithoutTrailingBlanks(Slice(aFrom, aTo)));
}

template<class View>
QString TSf6ColumnsOf<View>::Trimmed(int aFrom, int aTo) const
{
    View s = WithoutTrailingBlanks(Slice(aFrom, aTo));
    while (!s.isEmpty() && Unit(s.front()) <= u' ')
        s = s.sliced(1);
    return Text(s);
}

template<class View>
QString TSf6ColumnsOf<View>::Raw(int aFrom, int aTo) const
{
    return Text(Slice(aFrom, aTo));
}

template<class View>
qint64 TSf6ColumnsOf<View>::IntegerOf(View aText)
{
    qint64 value = 0;
    if (ReadPlainDigits(aText, false, value))
        return value;
    return ParseInteger(Text(aText));
}

template<class View>
double TSf6ColumnsOf<View>::DecimalOf(View aText, double aDivisor)
{
    qint64 digits = 0;
    // Inner blanks are skipped here: " 1 25" reads as 125, and with a divisor of 100 gives 1.25.
    if (ReadPlainDigits(aText, true, digits))
        return double(digits) / aDivisor;
    const QString text = Text(aText);
    const double value = ParseDecimal(text);
    // A field with its own comma or point already carries its decimals, so the divisor is not
    // applied to it.
    const bool ownPoint = text.contains(u',') || text.contains(u'.');
    return ownPoint ? value : value / aDivisor;
}

template<class View>
TDateTime TSf6ColumnsOf<View>::Date(int aFrom, int aTo) const
{
    return ConvertRemembered<TDateTime, Sf6Date>(Slice(aFrom, aTo));
}

TDateTime Sf6Date(QStringView aText)
{
    const TSf6Columns c(aText);
    const qint64 year = c.Integer(1, 4);
    const qint64 month = c.Integer(5, 6);
    const qint64 day = c.Integer(7, 8);
    // An all-zero date is the empty date and gives 0, and so does an invalid date or time.
    if (year == 0 && month == 0 && day == 0)
        return 0;
    if (year < 1 || year > 9999 || !QDate::isValid(int(year), int(month), int(day)))
        return 0;
    const qint64 hour = c.Integer(9, 10);
    const qint64 minute = c.Integer(11, 12);
    const qint64 second = c.Integer(13, 14);
    if (!IsValidTime(hour, minute, second))
        return 0;
    // The time adds its fraction of a day: 06:00:00 adds 21,600 / 86,400 = 0.25.
    return DaysFromDate(QDate(int(year), int(month), int(day))) + double(hour * 3600 + minute * 60 + second) / 86400.0;
}

template<class View>
Tgpl6Durchmesser TSf6ColumnsOf<View>::Diameter(int aFrom, int aTo) const
{
    return ConvertRemembered<Tgpl6Durchmesser, DiameterOf>(Slice(aFrom, aTo));
}

template<class View>
Tgpl6MaterialSet TSf6ColumnsOf<View>::Materials(int aFrom) const
{
    static constexpr Tgpl6Material kOrder[] = {emSilikat, emKunststoff, emPolycarbonat, emTrivex};
    Tgpl6MaterialSet set;
    for (int i = 0; i < 4; ++i)
        if (StrToBooleanExt(Text(Slice(aFrom + i, aFrom + i))))
            set.Include(kOrder[i]);
    // When none of the four flags is set, the result is emegal rather than an empty set.
    if (set.IsEmpty())
        set.Include(emegal);
    return set;
}

template<class View>
qint32 TSf6ColumnsOf<View>::Colour(int aFrom) const
{
    const auto component = [this](int from) { return qint32(Integer(from, from + 2) & 0xFF); };
    // Each component is kept to its low eight bits, so 300 becomes 44. The components 255, 0 and
    // 128 combine to 255 + 0 + 128 × 65,536 = 8,388,863.
    return component(aFrom) + 256 * component(aFrom + 3) + 65536 * component(aFrom + 6);
}

// Explicit instantiations for text lines and byte lines, so other files can use the members
// defined here.
template class TSf6ColumnsOf<QStringView>;
template class TSf6ColumnsOf<QByteArrayView>;
