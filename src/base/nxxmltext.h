#pragma once
// Character rules and text fix-ups that the XML scanners of the program share.

#include <QString>
#include <array>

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

// The byte classes of TnxXMLPlainScanner, which the element tables use to tell the names it takes.
namespace NxXmlPlain {

// The classes of the bytes the plain scanner takes: names of ASCII characters only, so that a
// name's bytes are its characters (where TnxXMLParser reads more, it stops), and plain text,
// ASCII that is copied as it is.
enum : unsigned char { kNameStart = 1, kNameChar = 2, kSpace = 4, kPlainText = 8 };
inline constexpr std::array<unsigned char, 256> kClasses = [] {
    std::array<unsigned char, 256> classes{};
    for (int c = 'a'; c <= 'z'; ++c)
        classes[size_t(c)] = classes[size_t(c - 'a' + 'A')] = kNameStart | kNameChar;
    classes['_'] = kNameStart | kNameChar;
    for (int c = '0'; c <= '9'; ++c)
        classes[size_t(c)] = kNameChar;
    classes['-'] = classes['.'] = kNameChar;
    classes[' '] |= kSpace;
    classes['\t'] |= kSpace;
    classes['\r'] |= kSpace;
    classes['\n'] |= kSpace;
    for (int c = 0; c < 0x80; ++c)
        if (c != '<' && c != '&' && c != ']')
            classes[size_t(c)] |= kPlainText;
    return classes;
}();

inline bool Is(char c, unsigned char aClass)
{
    return (kClasses[uchar(c)] & aClass) != 0;
}

} // namespace NxXmlPlain
