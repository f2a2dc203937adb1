#pragma once
// Scanner that reads the plain 8-bit documents the program writes straight from their bytes.

#include "base/nxxmlparser.h"

#include <QByteArrayView>
#include <QString>
#include <QVarLengthArray>

// Reports the parts of a Windows-1252 document as TnxXMLParser::ScanAll(TnxXMLPartHandler &)
// reports them, without decoding the whole document first: only the texts are decoded.
// It takes what the program's writer produces and what lies close to it: the plain
// declaration, names of ASCII letters, digits, "_", "-" and ".", quoted attribute values
// without references, line breaks or characters beyond ASCII, and text with character
// references and the five predefined ones. Anything else (comments, processing
// instructions, CDATA, a DTD, a declared encoding, a byte-order mark) or a document that
// is not well-formed makes it stop: the handler then has had the parts up to there, the same
// as TnxXMLParser reports first, and the document is to be read by TnxXMLParser.
class TnxXMLPlainScanner
{
public:
    // True when the whole document was reported and it is well-formed to its end.
    bool ScanAll(QByteArrayView aBytes, TnxXMLPartHandler &aHandler);

private:
    struct TName
    {
        const char *Bytes; // in the document
        qsizetype Size;
        qsizetype Offset; // of its characters in fNames
    };

    bool StartTag();
    bool EndTag();
    bool Text();
    // Whitespace outside the root element, reported as content.
    void SpaceOutside();
    bool AppendReference(const char *&aAt, const char *aEnd, QChar *&aOut) const;
    // Copies a name's characters after those of the open elements.
    TName Widen(const char *aBytes, qsizetype aSize, qsizetype aOffset);
    QStringView Characters(const TName &aName) const
    {
        return QStringView(fNames.constData() + aName.Offset, aName.Size);
    }
    void Report(TPartType aType, QStringView aValue = {});

    const char *p = nullptr;
    const char *e = nullptr;
    TnxXMLPartHandler *fHandler = nullptr;
    QVarLengthArray<TName, 16> fOpen;
    QVarLengthArray<QChar, 256> fNames; // the characters of the open elements' names, then the last tag's
    TName fLastTag{nullptr, 0, 0};
    QVarLengthArray<TName, 4> fAttributeNames;
    QVarLengthArray<TName, 4> fAttributeValues;
    QString fText; // reused from one text to the next
};
