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
// time without a call, the last eight overlapping the ones before.
inline bool SameNameBytes(const char *a, const char *b, qsizetype aSize)
{
    const auto word = [](const char *at) {
        std::uint64_t w;
        std::memcpy(&w, at, sizeof w);
        return w;
    };
    if (aSize >= 8) {
        for (qsizetype i = 0; i + 8 < aSize; i += 8)
            if (word(a + i) != word(b + i))
                return false;
        return word(a + aSize - 8) == word(b + aSize - 8);
    }
    for (qsizetype i = 0; i < aSize; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}
