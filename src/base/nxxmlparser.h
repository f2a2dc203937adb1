#pragma once
// XML pull scanner that reports every part of a document together with its element path.

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <functional>

// The kinds of part a scan reports; the numbers are those of the scanner the
// program's readers were written against (prolog, comments, PIs and DTD are skipped).
enum TPartType : int {
    ptStartTag = 5,
    ptEmptyTag = 6,
    ptEndTag = 7,
    ptContent = 8,
    ptCData = 9,
};

class TnxXMLParser;

// Start and empty tags are reported once without an attribute and then once per
// attribute; aValue is only set for content and CDATA.
using TnxXMLScanLineEvent =
    std::function<void(TnxXMLParser &Sender, TPartType PartType, const QString &aElementpath, const QString &aElement,
                       const QString &aValue, const QString &AttribName, const QString &AttribValue)>;

// One part as a scan reports it, in the order and with the texts of TnxXMLScanLineEvent.
// The views look into the document and the scan's own buffers: valid during the report only.
// A TnxXMLPartHandler gets no element path (Elementpath is empty): it follows the tags itself.
struct TnxXMLPart
{
    TPartType Type;
    QStringView Elementpath;
    QStringView Element;
    QStringView Value;
    QStringView AttribName;
    QStringView AttribValue;
};

// Receives the parts of a scan without a text copied for each; readers of many
// documents (the order store) implement it.
class TnxXMLPartHandler
{
public:
    virtual void OnPart(const TnxXMLPart &aPart) = 0;

protected:
    ~TnxXMLPartHandler() = default;
};

// Holds one document in memory and turns its parts into path-carrying events.
// The document is treated as 8-bit text like the program's files: literal
// characters outside Windows-1252 read as "?"; a character reference reads as its
// character, whatever it is, as the writer keeps those characters as references.
class TnxXMLParser
{
public:
    // Reads the whole file (read-only, other processes may keep writing it).
    // Encoding: byte-order mark, else the declaration's encoding (UTF-8),
    // else Windows-1252. A file that cannot be opened leaves the parser empty.
    bool LoadFromFile(const QString &fileName);
    // Bytes are decoded like a file's content; a parser that loads one document after
    // the other keeps the memory of the last one for the next.
    void LoadFromBuffer(const QByteArray &bytes);
    void LoadFromBuffer(const QString &text);
    void Clear();

    void SetOnScanLine(TnxXMLScanLineEvent handler);

    // Reports the whole document from its beginning; stops quietly where the
    // document stops being well-formed. True when it was well-formed to its end:
    // one root element, closed, and nothing but whitespace, comments and
    // processing instructions after it. Without a handler nothing is scanned.
    bool ScanAll();
    // The same scan, reported to aHandler, without element paths.
    bool ScanAll(TnxXMLPartHandler &aHandler);
    // True when the document's first start tag (an empty tag is not one) has
    // this name, compared without regard to case.
    bool CompareFirstStartTag(const QString &aTagName) const;

private:
    QString fDocument;
    TnxXMLScanLineEvent fOnScanLine;
};
