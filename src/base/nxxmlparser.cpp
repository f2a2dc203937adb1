#include "base/nxxmlparser.h"

#include "base/textcodec.h"

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <utility>

namespace {

// What a reference to a character outside Windows-1252 reads as.
constexpr QChar kNotAnsi = QChar(0x00BF);

// Control characters other than tab, CR and LF are not allowed in XML, but the
// writer passes them through unescaped. They stand in the private-use area while
// the reader sees the document, so one pasted control character does not make
// the rest of an order unreadable.
constexpr char16_t kControlStandIn = 0xE000;

QChar RestoreControl(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= kControlStandIn && u < kControlStandIn + 0x20) ? QChar(u - kControlStandIn) : c;
}

QString RestoreControls(QString text)
{
    for (QChar &c : text)
        c = RestoreControl(c);
    return text;
}

bool IsXmlSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// The declared encoding of an 8-bit document, empty without one.
QString DeclaredEncoding(const QByteArray &bytes)
{
    if (!bytes.startsWith("<?xml"))
        return {};
    const qsizetype end = bytes.indexOf("?>");
    const QString declaration = QString::fromLatin1(end < 0 ? bytes : bytes.left(end));
    static const QRegularExpression encoding(QStringLiteral(R"(encoding\s*=\s*["']([^"']*)["'])"));
    return encoding.match(declaration).captured(1);
}

QString DecodeXmlBytes(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE")
        || bytes.startsWith("\xFE\xFF"))
        return DecodeText(bytes);
    const QString encoding = DeclaredEncoding(bytes);
    if (encoding.compare(u"UTF-8", Qt::CaseInsensitive) == 0
        || encoding.compare(u"UTF8", Qt::CaseInsensitive) == 0)
        return QString::fromUtf8(bytes);
    // The program's own files carry no encoding and are Windows-1252; other
    // 8-bit names (ISO-8859-1 above all) are read the same way.
    return DecodeAnsi(bytes);
}

QString PrepareDocument(QString text)
{
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text = DecodeAnsi(EncodeAnsi(text));
    for (QChar &c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r')
            c = QChar(char16_t(kControlStandIn + u));
    }
    return text;
}

// Characters the 8-bit program cannot hold become "¿"; a surrogate pair is one character.
QString ToAnsiRepertoire(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += kNotAnsi;
            ++i;
        } else {
            out += IsAnsiRepresentable(c) ? c : kNotAnsi;
        }
    }
    return out;
}

QString ContentValue(const QString &text)
{
    return ToAnsiRepertoire(text)
        .replace(QStringLiteral("&#13;"), QStringLiteral("\r"), Qt::CaseInsensitive)
        .replace(QStringLiteral("&#10;"), QStringLiteral("\n"), Qt::CaseInsensitive);
}

// The text of a predefined entity or character reference (name without "&" and ";");
// empty for anything else.
QString ResolveReference(QStringView name)
{
    if (name == u"lt")
        return QStringLiteral("<");
    if (name == u"gt")
        return QStringLiteral(">");
    if (name == u"amp")
        return QStringLiteral("&");
    if (name == u"apos")
        return QStringLiteral("'");
    if (name == u"quot")
        return QStringLiteral("\"");
    if (!name.startsWith(u'#'))
        return {};
    bool ok = false;
    const char32_t code = name.startsWith(u"#x") ? name.mid(2).toUInt(&ok, 16)
                                                 : name.mid(1).toUInt(&ok, 10);
    if (!ok || code == 0 || code > 0x10FFFF)
        return {};
    return QString::fromUcs4(&code, 1);
}

// The reader turns CR LF and a lone CR in content into LF. To report content
// unchanged, its raw text is walked again for as many UTF-16 units as the reader
// reported, keeping the CRs. False when the raw text does not line up (entities
// declared in a DTD); the reader's text is used then.
bool ReadRawContent(const QString &doc, qsizetype &pos, qsizetype units, bool resolveReferences,
                    QString &out)
{
    out.clear();
    out.reserve(units);
    qsizetype i = pos;
    qsizetype n = 0;
    while (n < units) {
        if (i >= doc.size())
            return false;
        const QChar c = doc.at(i);
        if (c == u'\r') {
            out += c;
            ++i;
            if (i < doc.size() && doc.at(i) == u'\n') {
                out += u'\n';
                ++i;
            }
            ++n;
        } else if (resolveReferences && c == u'&') {
            const qsizetype semicolon = doc.indexOf(u';', i);
            if (semicolon < 0)
                return false;
            const QString resolved = ResolveReference(QStringView(doc).sliced(i + 1, semicolon - i - 1));
            if (resolved.isEmpty())
                return false;
            out += resolved;
            n += resolved.size();
            i = semicolon + 1;
        } else if (resolveReferences && c == u'<') {
            return false;
        } else {
            out += RestoreControl(c);
            ++i;
            ++n;
        }
    }
    if (n != units)
        return false;
    pos = i;
    return true;
}

struct ScannedPart
{
    TPartType type = ptContent;
    QString name;
    QString value;
    QList<std::pair<QString, QString>> attributes;
};

// The part-by-part scanner over the reader: start tag, empty tag, end tag, content
// and CDATA; everything else is skipped. Unlike the reader it reports whitespace
// outside the root element too.
class PartScanner
{
public:
    explicit PartScanner(const QString &document)
        : fDoc(document)
        , fReader(document)
    {
        // Names and attributes are reported as written, xmlns attributes included.
        fReader.setNamespaceProcessing(false);
    }

    // False at the end of the document or where it stops being well-formed.
    bool Next(ScannedPart &part)
    {
        for (;;) {
            if (!fPending) {
                if (fReader.atEnd())
                    return false;
                fReader.readNext();
                fPending = true;
            }
            const QXmlStreamReader::TokenType token = fReader.tokenType();
            if (fDepth == 0 && token != QXmlStreamReader::StartDocument && TakeTopLevelSpace(part))
                return true; // the token itself follows with the next call
            fPending = false;
            switch (token) {
            case QXmlStreamReader::StartDocument:
                // Without a declaration the reader has already looked at the first characters.
                fPos = fReader.documentVersion().isEmpty() ? 0 : fReader.characterOffset();
                break;
            case QXmlStreamReader::StartElement:
                ReadStartTag(part);
                return true;
            case QXmlStreamReader::EndElement:
                fDepth = qMax(0, fDepth - 1);
                fPos = fReader.characterOffset();
                fLastTagName = fReader.qualifiedName().toString();
                part = {ptEndTag, fLastTagName, {}, {}};
                return true;
            case QXmlStreamReader::Characters:
                ReadContent(part);
                return true;
            case QXmlStreamReader::Invalid:
            case QXmlStreamReader::EndDocument:
                return false;
            default: // prolog, comment, processing instruction, DTD
                fPos = fReader.characterOffset();
                break;
            }
        }
    }

private:
    bool TakeTopLevelSpace(ScannedPart &part)
    {
        qsizetype end = fPos;
        while (end < fDoc.size() && IsXmlSpace(fDoc.at(end)))
            ++end;
        if (end == fPos)
            return false;
        part = {ptContent, fLastTagName, fDoc.mid(fPos, end - fPos), {}};
        fPos = end;
        return true;
    }

    void ReadStartTag(ScannedPart &part)
    {
        const qsizetype offset = fReader.characterOffset();
        part.name = fReader.qualifiedName().toString();
        part.value.clear();
        part.attributes.clear();
        for (const QXmlStreamAttribute &attribute : fReader.attributes())
            part.attributes.append({attribute.qualifiedName().toString(),
                                    ToAnsiRepertoire(RestoreControls(attribute.value().toString()))});
        fLastTagName = part.name;
        fPos = offset;
        // The reader reports <x/> as a start and an end element; only the raw
        // text before the reader's position tells it from <x></x>.
        const bool empty = offset >= 2 && offset <= fDoc.size() && fDoc.at(offset - 1) == u'>'
                           && fDoc.at(offset - 2) == u'/';
        if (!empty) {
            part.type = ptStartTag;
            ++fDepth;
            return;
        }
        part.type = ptEmptyTag;
        fReader.readNext();
        if (fReader.tokenType() != QXmlStreamReader::EndElement)
            fPending = true;
    }

    void ReadContent(ScannedPart &part)
    {
        const QString text = fReader.text().toString();
        const bool cdata = fReader.isCDATA();
        part.type = cdata ? ptCData : ptContent;
        part.name = fLastTagName;
        part.attributes.clear();

        static constexpr QStringView kCDataStart = u"<![CDATA[";
        static constexpr QStringView kCDataEnd = u"]]>";
        const QStringView doc(fDoc);
        qsizetype pos = fPos;
        QString raw;
        bool lined = false;
        if (!cdata) {
            lined = ReadRawContent(fDoc, pos, text.size(), true, raw);
        } else if (doc.mid(pos).startsWith(kCDataStart)) {
            pos += kCDataStart.size();
            lined = ReadRawContent(fDoc, pos, text.size(), false, raw)
                    && doc.mid(pos).startsWith(kCDataEnd);
            if (lined)
                pos += kCDataEnd.size();
        }
        if (lined) {
            fPos = pos;
        } else {
            raw = RestoreControls(text);
            // After text the reader has already looked at the next "<".
            const qsizetype offset = fReader.characterOffset();
            fPos = (!cdata && offset > 0 && offset <= fDoc.size() && fDoc.at(offset - 1) == u'<')
                       ? offset - 1
                       : offset;
        }
        part.value = ContentValue(raw);
    }

    const QString fDoc;
    QXmlStreamReader fReader;
    qsizetype fPos = 0;      // end of the raw text taken so far
    int fDepth = 0;          // open elements
    bool fPending = false;   // the reader's current token still has to be handled
    QString fLastTagName;    // the name the scanner reports with content
};

} // namespace

bool TnxXMLParser::LoadFromFile(const QString &fileName)
{
    Clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    fDocument = PrepareDocument(DecodeXmlBytes(file.readAll()));
    return true;
}

void TnxXMLParser::LoadFromBuffer(const QByteArray &bytes)
{
    fDocument = PrepareDocument(DecodeXmlBytes(bytes));
}

void TnxXMLParser::LoadFromBuffer(const QString &text)
{
    fDocument = PrepareDocument(text);
}

void TnxXMLParser::Clear()
{
    fDocument.clear();
}

void TnxXMLParser::SetOnScanLine(TnxXMLScanLineEvent handler)
{
    fOnScanLine = std::move(handler);
}

void TnxXMLParser::ScanAll()
{
    if (!fOnScanLine)
        return;
    // The handler may load another document meanwhile; this scan keeps its own copy.
    const TnxXMLScanLineEvent report = fOnScanLine;
    PartScanner scanner(fDocument);
    QString path;
    ScannedPart part;
    while (scanner.Next(part)) {
        switch (part.type) {
        case ptStartTag:
        case ptEmptyTag: {
            const QString elementPath = path + u'/' + part.name;
            report(*this, part.type, elementPath, part.name, {}, {}, {});
            for (const auto &[name, value] : part.attributes)
                report(*this, part.type, elementPath, part.name, {}, name, value);
            if (part.type == ptStartTag)
                path = elementPath;
            break;
        }
        case ptEndTag:
            path.truncate(qMax<qsizetype>(0, path.lastIndexOf(u'/')));
            report(*this, ptEndTag, path, part.name, {}, {}, {});
            break;
        case ptContent:
        case ptCData:
            report(*this, part.type, path, part.name, part.value, {}, {});
            break;
        }
    }
}

bool TnxXMLParser::CompareFirstStartTag(const QString &aTagName) const
{
    PartScanner scanner(fDocument);
    ScannedPart part;
    while (scanner.Next(part))
        if (part.type == ptStartTag)
            return part.name.compare(aTagName, Qt::CaseInsensitive) == 0;
    return false;
}
