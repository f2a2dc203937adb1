#pragma once
// Scanner that reads the plain 8-bit documents the program writes straight from their bytes.

#include "base/nxxmltext.h"
#include "base/shortbytes.h"

#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>
#include <QtAlgorithms>
#include <array>
#include <vector>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

// The runs of bytes the scanner reads with (their classes are in nxxmltext.h).
namespace NxXmlPlain {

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
Q_ALWAYS_INLINE const char *RunEnd(const char *p, const char *e)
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

} // namespace NxXmlPlain

// Receives what TnxXMLPlainScanner reads, element by element. Names and attribute values are
// the document's bytes, ASCII only, valid during the call.
class TnxXMLPlainHandler
{
public:
    // A start tag, or an empty tag (aEmpty), which no end tag follows. True when the texts
    // directly inside the element are wanted.
    virtual bool OnStartTag(QLatin1StringView aName, bool aEmpty) = 0;
    // Each attribute of the tag reported last, in the order of the document.
    virtual void OnAttribute(QLatin1StringView aName, QLatin1StringView aValue) = 0;
    // A text directly inside an element that wants its texts, up to the next markup; references
    // resolved and escaped line breaks restored, other line breaks as written.
    virtual void OnText(QStringView aText) = 0;
    // The same for a text of plain ASCII without references, as the document's bytes, valid
    // during the call. As OnText unless the handler reads such bytes itself.
    virtual void OnAsciiText(QLatin1StringView aText);
    // The end tag of the innermost open element.
    virtual void OnEndTag() = 0;

    // A handler that knows which tag mostly comes next may say so, and ScanAll, made for its
    // type, then reads that tag with one comparison and no scan of its name:
    //   QLatin1StringView ExpectedStartTag(): the bytes "name>" of the start tag it expects
    //     next, a name this scanner takes; empty when it expects none.
    //   QLatin1StringView OtherExpectedStartTag(): where the tag is not the one expected, the
    //     one expected next to it (a few are asked for); empty when there is none.
    //   bool OnExpectedStartTag(): called instead of OnStartTag when exactly the tag expected
    //     last follows.
    //   void OnExpectedTextElement(QLatin1StringView aText): optional; called instead of
    //     OnExpectedStartTag, OnAsciiText (where the text is wanted and not empty) and OnEndTag
    //     when the element expected holds plain ASCII text alone, read at once with its end tag.

protected:
    ~TnxXMLPlainHandler() = default;
};

// Reads a Windows-1252 document as TnxXMLParser reads it, without decoding the whole document
// first: only the wanted texts are decoded, and whitespace outside the root element is not
// reported. It takes what the program's writer produces and what lies close to it: the plain
// declaration, names of ASCII letters, digits, "_", "-" and ".", quoted attribute values
// without references, line breaks or characters beyond ASCII, and texts with character
// references and the five predefined ones. Anything else (comments, processing instructions,
// CDATA, a DTD, a declared encoding, a byte-order mark) or a document that is not well-formed
// makes it stop: the handler then has had the parts up to there, the same that TnxXMLParser
// reports first, and the document is to be read by TnxXMLParser.
class TnxXMLPlainScanner
{
public:
    // True when the whole document was reported and it is well-formed to its end. Made for the
    // handler's own type, so that a final handler's calls need no look-up.
    template<class THandler>
    bool ScanAll(QByteArrayView aBytes, THandler &aHandler);

private:
    struct TOpen
    {
        const char *Name; // in the document
        qsizetype Size;
        bool TextWanted;
    };
    struct TAttribute
    {
        QLatin1StringView Name;
        QLatin1StringView Value;
    };
    // A start tag with attributes as read; they are in fAttributes.
    struct TTag
    {
        QLatin1StringView Name;
        bool Empty;
    };

    bool Begin(QByteArrayView aBytes);
    void Open(const TOpen &aOpen);
    void MoreRoomToOpen();
    template<class THandler>
    bool StartTag(THandler &aHandler);
    template<class THandler>
    bool ScannedStartTag(THandler &aHandler);
    bool TagWithAttributes(const char *aName, const char *aNameEnd, TTag &aTag);
    template<class THandler>
    bool EndTag(THandler &aHandler);
    template<class THandler>
    bool Text(THandler &aHandler);
    bool TextWithReferences(const char *aStart, QStringView &aText);
    void CopyPlainText(QChar *&aOut);
    void SkipSpace();
    bool AppendReference(const char *&aAt, const char *aEnd, QChar *&aOut) const;

    const char *p = nullptr;
    const char *e = nullptr;
    // Reused from one document to the next. The open elements are the first fDepth of fOpen.
    std::vector<TOpen> fOpen;
    size_t fDepth = 0;
    std::vector<TAttribute> fAttributes;
    std::vector<QChar> fText;
    QString fEscapedText;
};

template<class THandler>
bool TnxXMLPlainScanner::ScanAll(QByteArrayView aBytes, THandler &aHandler)
{
    if (!Begin(aBytes) || !StartTag(aHandler))
        return false;
    while (fDepth != 0) {
        if (p == e)
            return false;
        if (*p != '<') {
            if (!Text(aHandler))
                return false;
        } else if (e - p >= 2 && p[1] == '/') {
            if (!EndTag(aHandler))
                return false;
        } else if (!StartTag(aHandler)) {
            return false;
        }
    }
    SkipSpace();
    return p == e;
}

inline void TnxXMLPlainScanner::Open(const TOpen &aOpen)
{
    if (fDepth == fOpen.size())
        MoreRoomToOpen();
    fOpen[fDepth++] = aOpen;
}

// The tag a handler expects is read here, in the loop; any other is scanned by a call of its own.
template<class THandler>
Q_ALWAYS_INLINE bool TnxXMLPlainScanner::StartTag(THandler &aHandler)
{
    // p is at "<"; only the root may start where nothing is open.
    if constexpr (requires { aHandler.ExpectedStartTag(); }) {
        // Elements left out where they are empty make the first guess miss; the next few are
        // still cheaper to compare than a name to scan and look up.
        constexpr int kGuesses = 4;
        QLatin1StringView expected = aHandler.ExpectedStartTag();
        for (int guess = 1; !expected.isEmpty(); ++guess) {
            if (e - p > expected.size() && SameShortBytes(p + 1, expected.data(), expected.size())) {
                const char *const name = p + 1;
                p = name + expected.size();
                if constexpr (requires { aHandler.OnExpectedTextElement(expected); }) {
                    // Most elements hold a value and nothing else: "name>" stands again after "</".
                    const char *const end = NxXmlPlain::RunEnd<NxXmlPlain::kPlainText>(p, e);
                    if (e - end > expected.size() + 1 && end[0] == '<' && end[1] == '/'
                        && SameShortBytes(end + 2, expected.data(), expected.size())) {
                        aHandler.OnExpectedTextElement(QLatin1StringView(p, end));
                        p = end + 2 + expected.size();
                        return true;
                    }
                }
                Open({name, expected.size() - 1, aHandler.OnExpectedStartTag()});
                return true;
            }
            if (guess == kGuesses)
                break;
            expected = aHandler.OtherExpectedStartTag();
        }
    }
    return ScannedStartTag(aHandler);
}

template<class THandler>
Q_NEVER_INLINE bool TnxXMLPlainScanner::ScannedStartTag(THandler &aHandler)
{
    if (e - p < 2 || !NxXmlPlain::Is(p[1], NxXmlPlain::kNameStart))
        return false;
    const char *const name = p + 1;
    const char *const q = NxXmlPlain::RunEnd<NxXmlPlain::kNameChar>(name + 1, e);
    // Most tags have no attributes.
    if (q != e && *q == '>') {
        p = q + 1;
        Open({name, q - name, aHandler.OnStartTag(QLatin1StringView(name, q), false)});
        return true;
    }
    TTag tag;
    if (!TagWithAttributes(name, q, tag))
        return false;
    const bool textWanted = aHandler.OnStartTag(tag.Name, tag.Empty);
    for (const TAttribute &attribute : fAttributes)
        aHandler.OnAttribute(attribute.Name, attribute.Value);
    if (!tag.Empty)
        Open({name, tag.Name.size(), textWanted});
    return true;
}

template<class THandler>
bool TnxXMLPlainScanner::EndTag(THandler &aHandler)
{
    // p is at "</"; the open element's name and ">" must follow as they are.
    const TOpen &open = fOpen[fDepth - 1];
    if (e - p < open.Size + 3 || p[open.Size + 2] != '>')
        return false;
    if (!SameShortBytes(p + 2, open.Name, open.Size))
        return false;
    p += open.Size + 3;
    --fDepth;
    aHandler.OnEndTag();
    return true;
}

template<class THandler>
bool TnxXMLPlainScanner::Text(THandler &aHandler)
{
    // Most texts are plain ASCII up to the next tag: the handler gets their bytes.
    const char *const start = p;
    p = NxXmlPlain::RunEnd<NxXmlPlain::kPlainText>(p, e);
    if (p != e && *p == '<') {
        if (fOpen[fDepth - 1].TextWanted)
            aHandler.OnAsciiText(QLatin1StringView(start, p));
        return true;
    }
    QStringView text;
    if (!TextWithReferences(start, text))
        return false;
    if (fOpen[fDepth - 1].TextWanted)
        aHandler.OnText(text);
    return true;
}
