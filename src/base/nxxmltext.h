#pragma once
// Character rules and text fix-ups that the XML scanners of the program share.

#include <QString>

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
