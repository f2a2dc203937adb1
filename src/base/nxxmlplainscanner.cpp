#include "base/nxxmlplainscanner.h"

#include "base/nxxmltext.h"
#include "base/textcodec.h"

#include <algorithm>
#include <cstring>

namespace {

using namespace NxXmlPlain;

constexpr char kDeclaration[] = "<?xml version=\"1.0\"?>";

bool StartsWith(const char *p, const char *e, const char *text, size_t size)
{
    return size_t(e - p) >= size && std::memcmp(p, text, size) == 0;
}

} // namespace

void TnxXMLPlainHandler::OnAsciiText(QLatin1StringView aText)
{
    OnText(aText.toString());
}

bool TnxXMLPlainScanner::Begin(QByteArrayView aBytes)
{
    p = aBytes.data();
    e = p + aBytes.size();
    fDepth = 0;
    if (StartsWith(p, e, "<?", 2)) {
        if (!StartsWith(p, e, kDeclaration, sizeof kDeclaration - 1))
            return false;
        p += sizeof kDeclaration - 1;
    }
    SkipSpace();
    return true;
}

void TnxXMLPlainScanner::SkipSpace()
{
    while (p != e && Is(*p, kSpace))
        ++p;
}

void TnxXMLPlainScanner::MoreRoomToOpen()
{
    fOpen.resize(fDepth * 2 + 16);
}

// A start tag that does not end right after its name: its attributes, and whether it is empty.
bool TnxXMLPlainScanner::TagWithAttributes(const char *aName, const char *aNameEnd, TTag &aTag)
{
    const char *q = aNameEnd;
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
    aTag = {QLatin1StringView(aName, aNameEnd), empty};
    return true;
}

// The rest of a text from aStart that is not plain ASCII up to the next tag (p stands where
// its plain start ends): references resolved, Windows-1252 decoded, in aText, valid up to the
// next text. False for a text the scanner does not take.
bool TnxXMLPlainScanner::TextWithReferences(const char *aStart, QStringView &aText)
{
    // References only shorten a text: room for the rest of the document holds it.
    if (fText.size() < size_t(e - aStart))
        fText.resize(size_t(e - aStart));
    QChar *const first = fText.data();
    QChar *out = first;
    p = aStart;
    bool references = false;
    for (;;) {
        CopyPlainText(out);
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
    const QStringView text(first, out - first);
    // Only a reference can leave an escaped line break ("&amp;#13;").
    if (references && text.contains(u'&')) {
        // Its room kept from one text to the next.
        fEscapedText.truncate(0);
        fEscapedText.append(text);
        RestoreEscapedLineBreaks(fEscapedText);
        aText = fEscapedText;
    } else {
        aText = text;
    }
    return true;
}

// Copies the plain text from p on to out as characters, up to the first byte that is not plain
// text; both move past it. Sixteen bytes at a time where the document has them: fText has room
// for the rest of the document from the text's start, and out never stands further from its
// start than p does.
void TnxXMLPlainScanner::CopyPlainText(QChar *&aOut)
{
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    for (; e - p >= 16; p += 16, aOut += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(aOut), _mm_unpacklo_epi8(block, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(aOut + 8), _mm_unpackhi_epi8(block, zero));
        if (const char *end = FirstOutside(p, PlainTextBytes(block))) {
            aOut += end - p;
            p = end;
            return;
        }
    }
#endif
    while (p != e && Is(*p, kPlainText))
        *aOut++ = QChar(char16_t(*p++));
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
