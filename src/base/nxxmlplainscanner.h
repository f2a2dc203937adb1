#pragma once
// Scanner that reads the plain 8-bit documents the program writes straight from their bytes.

#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>
#include <vector>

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
    // True when the whole document was reported and it is well-formed to its end.
    bool ScanAll(QByteArrayView aBytes, TnxXMLPlainHandler &aHandler);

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

    void Open(const TOpen &aOpen);
    void MoreRoomToOpen();
    bool StartTag();
    bool EndTag();
    bool Text();
    void SkipSpace();
    bool AppendReference(const char *&aAt, const char *aEnd, QChar *&aOut) const;

    const char *p = nullptr;
    const char *e = nullptr;
    TnxXMLPlainHandler *fHandler = nullptr;
    // Reused from one document to the next. The open elements are the first fDepth of fOpen.
    std::vector<TOpen> fOpen;
    size_t fDepth = 0;
    std::vector<TAttribute> fAttributes;
    std::vector<QChar> fText;
    QString fEscapedText;
};
