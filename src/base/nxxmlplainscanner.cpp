#include "base/nxxmlplainscanner.h"

#include "base/nxxmltext.h"
#include "base/textcodec.h"

#include <QtAlgorithms>
#include <algorithm>
#include <array>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// The classes of the bytes this scanner takes: names of ASCII characters only, so that a
// name's bytes are its characters (where TnxXMLParser reads more, it stops), and plain text,
// ASCII that is copied as it is.
enum : unsigned char { kNameStart = 1, kNameChar = 2, kSpace = 4, kPlainText = 8 };
constexpr std::array<unsigned char, 256> kClasses = [] {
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

constexpr char kDeclaration[] = "<?xml version=\"1.0\"?>";

bool StartsWith(const char *p, const char *e, const char *text, size_t size)
{
    return size_t(e - p) >= size && std::memcmp(p, text, size) == 0;
}

#ifdef __SSE2__
// The first of 16 bytes at p whose mask bit is clear (aMask: one bit per byte, set for the
// bytes that belong to the run); null when all of them belong to it.
inline const char *FirstOutside(const char *p, int aMask)
{
    return aMask == 0xFFFF ? nullptr : p + qCountTrailingZeroBits(uint(~aMask));
}

// The bytes of a name, as kNameChar: ASCII letters, digits, "_", "-" and ".".
inline int NameBytes(__m128i b)
{
    const __m128i lower = _mm_or_si128(b, _mm_set1_epi8(0x20));
    // Signed comparisons: bytes above ASCII are below every bound.
    const __m128i letter = _mm_and_si128(_mm_cmpgt_epi8(lower, _mm_set1_epi8('a' - 1)),
                                         _mm_cmplt_epi8(lower, _mm_set1_epi8('z' + 1)));
    // "-", "." and the digits lie together, with "/" among them.
    const __m128i digitOrMark = _mm_andnot_si128(_mm_cmpeq_epi8(b, _mm_set1_epi8('/')),
                                                 _mm_and_si128(_mm_cmpgt_epi8(b, _mm_set1_epi8('-' - 1)),
                                                               _mm_cmplt_epi8(b, _mm_set1_epi8('9' + 1))));
    return _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(letter, digitOrMark), _mm_cmpeq_epi8(b, _mm_set1_epi8('_'))));
}

// The bytes of plain text, as kPlainText: ASCII but "<", "&" and "]".
inline int PlainTextBytes(__m128i b)
{
    const __m128i markup = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(b, _mm_set1_epi8('<')),
                                                     _mm_cmpeq_epi8(b, _mm_set1_epi8('&'))),
                                        _mm_cmpeq_epi8(b, _mm_set1_epi8(']')));
    return ~_mm_movemask_epi8(_mm_or_si128(markup, b)) & 0xFFFF;
}
#endif

// The first byte from p on that is not of aClass: sixteen bytes at a time where the document
// has them and the processor can, so that names and texts need no step per byte.
template<unsigned char Class>
const char *RunEnd(const char *p, const char *e)
{
#ifdef __SSE2__
    for (; e - p >= 16; p += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const int inside = Class == kNameChar ? NameBytes(block) : PlainTextBytes(block);
        if (const char *end = FirstOutside(p, inside))
            return end;
    }
#endif
    while (p != e && Is(*p, Class))
        ++p;
    return p;
}

} // namespace

void TnxXMLPlainHandler::OnAsciiText(QLatin1StringView aText)
{
    OnText(aText.toString());
}

bool TnxXMLPlainScanner::ScanAll(QByteArrayView aBytes, TnxXMLPlainHandler &aHandler)
{
    p = aBytes.data();
    e = p + aBytes.size();
    fHandler = &aHandler;
    fDepth = 0;
    if (StartsWith(p, e, "<?", 2)) {
        if (!StartsWith(p, e, kDeclaration, sizeof kDeclaration - 1))
            return false;
        p += sizeof kDeclaration - 1;
    }
    SkipSpace();
    if (!StartTag())
        return false;
    while (fDepth != 0) {
        if (p == e)
            return false;
        if (*p != '<') {
            if (!Text())
                return false;
        } else if (e - p >= 2 && p[1] == '/') {
            if (!EndTag())
                return false;
        } else if (!StartTag()) {
            return false;
        }
    }
    SkipSpace();
    return p == e;
}

void TnxXMLPlainScanner::SkipSpace()
{
    while (p != e && Is(*p, kSpace))
        ++p;
}

inline void TnxXMLPlainScanner::Open(const TOpen &aOpen)
{
    if (fDepth == fOpen.size())
        MoreRoomToOpen();
    fOpen[fDepth++] = aOpen;
}

void TnxXMLPlainScanner::MoreRoomToOpen()
{
    fOpen.resize(fDepth * 2 + 16);
}

bool TnxXMLPlainScanner::StartTag()
{
    // p is at "<"; only the root may start where nothing is open.
    if (e - p < 2 || !Is(p[1], kNameStart))
        return false;
    const char *const name = p + 1;
    const char *q = RunEnd<kNameChar>(name + 1, e);
    const qsizetype nameSize = q - name;
    // Most tags have no attributes.
    if (q != e && *q == '>') {
        p = q + 1;
        Open({name, nameSize, fHandler->OnStartTag(QLatin1StringView(name, nameSize), false)});
        return true;
    }
    fAttributes.clear();
    bool empty = false;
    for (;;) {
        const char *const before = q;
        while (q != e && Is(*q, kSpace))
            ++q;
        if (q == e)
            return false;
        if (*q == '>') {
            ++q;
            break;
        }
        if (*q == '/') {
            if (e - q < 2 || q[1] != '>')
                return false;
            q += 2;
            empty = true;
            break;
        }
        if (q == before || !Is(*q, kNameStart))
            return false;
        const char *const attribName = q;
        q = RunEnd<kNameChar>(q + 1, e);
        const QLatin1StringView attribute(attribName, q);
        while (q != e && Is(*q, kSpace))
            ++q;
        if (q == e || *q != '=')
            return false;
        ++q;
        while (q != e && Is(*q, kSpace))
            ++q;
        if (q == e || (*q != '"' && *q != '\''))
            return false;
        const char quote = *q++;
        const char *const value = q;
        for (; q != e && *q != quote; ++q)
            if (*q == '<' || *q == '&' || uchar(*q) >= 0x80 || (*q != ' ' && Is(*q, kSpace)))
                return false;
        if (q == e)
            return false;
        const QLatin1StringView attributeValue(value, q);
        ++q;
        for (const TAttribute &other : fAttributes)
            if (other.Name.size() == attribute.size()
                && std::memcmp(other.Name.data(), attribute.data(), size_t(attribute.size())) == 0)
                return false;
        fAttributes.push_back({attribute, attributeValue});
    }
    p = q;
    const bool textWanted = fHandler->OnStartTag(QLatin1StringView(name, nameSize), empty);
    for (const TAttribute &attribute : fAttributes)
        fHandler->OnAttribute(attribute.Name, attribute.Value);
    if (!empty)
        Open({name, nameSize, textWanted});
    return true;
}

bool TnxXMLPlainScanner::EndTag()
{
    // p is at "</"; the open element's name and ">" must follow as they are.
    const TOpen &open = fOpen[fDepth - 1];
    if (e - p < open.Size + 3 || p[open.Size + 2] != '>')
        return false;
    if (!SameNameBytes(p + 2, open.Name, open.Size))
        return false;
    p += open.Size + 3;
    --fDepth;
    fHandler->OnEndTag();
    return true;
}

bool TnxXMLPlainScanner::Text()
{
    // Most texts are plain ASCII up to the next tag: the handler gets their bytes.
    const char *const start = p;
    p = RunEnd<kPlainText>(p, e);
    if (p != e && *p == '<') {
        if (fOpen[fDepth - 1].TextWanted)
            fHandler->OnAsciiText(QLatin1StringView(start, p));
        return true;
    }
    // References only shorten a text: room for the rest of the document holds it.
    if (fText.size() < size_t(e - start))
        fText.resize(size_t(e - start));
    QChar *const first = fText.data();
    QChar *out = std::transform(start, p, first, [](char c) { return QChar(char16_t(c)); });
    bool references = false;
    for (;;) {
        while (p != e && Is(*p, kPlainText))
            *out++ = QChar(char16_t(*p++));
        // A text that runs into the end of the document is cut short.
        if (p == e)
            return false;
        const char c = *p;
        if (c == '<')
            break;
        if (c == '&') {
            references = true;
            if (!AppendReference(p, e, out))
                return false;
        } else if (c == ']' && e - p >= 3 && p[1] == ']' && p[2] == '>') {
            return false;
        } else {
            *out++ = QChar(AnsiChar(uchar(c)));
            ++p;
        }
    }
    if (!fOpen[fDepth - 1].TextWanted)
        return true;
    const QStringView text(first, out - first);
    // Only a reference can leave an escaped line break ("&amp;#13;").
    if (references && text.contains(u'&')) {
        // Its room kept from one text to the next.
        fEscapedText.truncate(0);
        fEscapedText.append(text);
        RestoreEscapedLineBreaks(fEscapedText);
        fHandler->OnText(fEscapedText);
    } else {
        fHandler->OnText(text);
    }
    return true;
}

// Resolves the reference at aAt ("&"), a character's or one of the five predefined, and
// moves aAt past its ";"; false for anything else.
bool TnxXMLPlainScanner::AppendReference(const char *&aAt, const char *aEnd, QChar *&aOut) const
{
    const char *q = aAt + 1;
    if (q != aEnd && *q == '#') {
        ++q;
        const bool hex = q != aEnd && *q == 'x';
        if (hex)
            ++q;
        const char *const digits = q;
        char32_t code = 0;
        for (; q != aEnd && *q != ';'; ++q) {
            const char c = *q;
            int digit;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                return false;
            code = code * (hex ? 16 : 10) + char32_t(digit);
            if (code > 0x10FFFF)
                return false;
        }
        if (q == aEnd || q == digits || !IsXmlChar(code))
            return false;
        aAt = q + 1;
        if (QChar::requiresSurrogates(code)) {
            *aOut++ = QChar(QChar::highSurrogate(code));
            *aOut++ = QChar(QChar::lowSurrogate(code));
        } else {
            *aOut++ = QChar(char16_t(code));
        }
        return true;
    }
    static constexpr struct
    {
        const char *text;
        size_t size;
        char16_t character;
    } kPredefined[] = {{"lt;", 3, u'<'}, {"gt;", 3, u'>'}, {"amp;", 4, u'&'}, {"apos;", 5, u'\''}, {"quot;", 5, u'"'}};
    for (const auto &predefined : kPredefined) {
        if (StartsWith(q, aEnd, predefined.text, predefined.size)) {
            aAt = q + predefined.size;
            *aOut++ = QChar(predefined.character);
            return true;
        }
    }
    return false;
}
