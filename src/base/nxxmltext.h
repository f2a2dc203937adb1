#pragma once
// Character rules and text fix-ups that the XML scanners of the program share.

#include <QString>
#include <cstdint>
#include <cstring>

inline bool IsXmlSpace(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// The characters a character reference may name.
inline bool IsXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
           || (c >= 0x10000 && c <= 0x10FFFF);
}

// The writer escapes line breaks as references; a text that reads so only after
// its own references are resolved ("&amp;#13;") is a line break too.
void RestoreEscapedLineBreaks(QString &text);

// True when aSize bytes at a and b are the same. For names, which are short: eight bytes at a
// time without a call, the last eight overlapping the ones before; a shorter name as two
// words of four or two bytes that overlap.
// Inlined always: called for every tag, it costs more as a call than its few comparisons.
Q_ALWAYS_INLINE bool SameNameBytes(const char *a, const char *b, qsizetype aSize)
{
    const auto same = [a, b](qsizetype at, auto word) {
        decltype(word) x, y;
        std::memcpy(&x, a + at, sizeof x);
        std::memcpy(&y, b + at, sizeof y);
        return x == y;
    };
    if (aSize >= 8) {
        for (qsizetype i = 0; i + 8 < aSize; i += 8)
            if (!same(i, std::uint64_t()))
                return false;
        return same(aSize - 8, std::uint64_t());
    }
    if (aSize >= 4)
        return same(0, std::uint32_t()) && same(aSize - 4, std::uint32_t());
    if (aSize >= 2)
        return same(0, std::uint16_t()) && same(aSize - 2, std::uint16_t());
    return aSize == 0 || *a == *b;
}
