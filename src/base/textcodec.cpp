#include "base/textcodec.h"

#include <QHash>
#include <QStringDecoder>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Code points of the bytes 0x80..0x9F; unassigned bytes keep their own value.
constexpr char16_t kHighTable[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

const QHash<char16_t, char> &reverseTable()
{
    static const QHash<char16_t, char> table = [] {
        QHash<char16_t, char> t;
        for (int i = 0; i < 32; ++i)
            t.insert(kHighTable[i], char(0x80 + i));
        return t;
    }();
    return table;
}

int ansiByte(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    auto it = reverseTable().constFind(u);
    return it == reverseTable().constEnd() ? -1 : uchar(*it);
}

// Whether a byte of 0x80..0x9F is in the text; eight bytes at a time, as most texts have none.
bool HasWindowsOnlyByte(QByteArrayView bytes)
{
    constexpr quint64 kHighBits = 0xE0E0E0E0E0E0E0E0ull, kHighPattern = 0x8080808080808080ull;
    constexpr quint64 kOnes = 0x0101010101010101ull, kTops = 0x8080808080808080ull;
    const char *p = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype i = 0;
#ifdef __SSE2__
    // Sixteen at a time where the processor can.
    const __m128i highBits = _mm_set1_epi8(char(0xE0)), highPattern = _mm_set1_epi8(char(0x80));
    for (; i + 16 <= size; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(block, highBits), highPattern)) != 0)
            return true;
    }
#endif
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, p + i, 8);
        // A byte of the pattern becomes 0 here; the usual test for a zero byte finds it.
        const quint64 x = (word & kHighBits) ^ kHighPattern;
        if ((x - kOnes) & ~x & kTops)
            return true;
    }
    for (; i < size; ++i)
        if ((uchar(p[i]) & 0xE0) == 0x80)
            return true;
    return false;
}

} // namespace

char16_t AnsiChar(uchar aByte)
{
    return (aByte & 0xE0) == 0x80 ? kHighTable[aByte - 0x80] : char16_t(aByte);
}

bool IsAnsiRepresentable(QChar c)
{
    return ansiByte(c.unicode()) >= 0;
}

QByteArray EncodeAnsi(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i; // one character outside the BMP gives one "?"
        const int b = ansiByte(c.unicode());
        out.append(b < 0 ? '?' : char(b));
    }
    return out;
}

namespace {

// Latin-1 text of bytes made Windows-1252: only bytes 0x80..0x9F read differently.
void FixWindowsOnlyBytes(QByteArrayView bytes, QChar *d)
{
    if (!HasWindowsOnlyByte(bytes))
        return;
    const uchar *b = reinterpret_cast<const uchar *>(bytes.constData());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        d[i] = QChar(AnsiChar(b[i]));
}

} // namespace

QString DecodeAnsi(QByteArrayView bytes)
{
    // Windows-1252 is Latin-1 but for 0x80..0x9F: the bulk goes through Qt's vectorised
    // Latin-1 conversion, and only a text with such bytes is gone through once more.
    // Blank columns are common: an empty text (never a null one) without the detour.
    if (bytes.isEmpty())
        return QString::fromLatin1("", 0);
    QString out = QString::fromLatin1(bytes);
    FixWindowsOnlyBytes(bytes, out.data());
    return out;
}

void DecodeAnsiInto(QByteArrayView bytes, QString &out)
{
    out.resize(bytes.size());
    QStringDecoder latin1(QStringConverter::Latin1);
    latin1.appendToBuffer(out.data(), bytes);
    FixWindowsOnlyBytes(bytes, out.data());
}

QString DecodeText(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder dec(QStringDecoder::Utf16LE);
        return dec(bytes.mid(2));
    }
    if (bytes.startsWith("\xFE\xFF")) {
        QStringDecoder dec(QStringDecoder::Utf16BE);
        return dec(bytes.mid(2));
    }
    return DecodeAnsi(bytes);
}

QStringList SplitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QStringList DecodeLines(const QByteArray &bytes)
{
    return SplitLines(DecodeText(bytes));
}

QByteArray EncodeAnsiLines(const QStringList &lines)
{
    QByteArray out;
    for (const QString &line : lines) {
        out += EncodeAnsi(line);
        out += "\r\n";
    }
    return out;
}
