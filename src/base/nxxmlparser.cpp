#include "base/nxxmlparser.h"

#include "base/nxxmlpathtable.h"
#include "base/nxxmltext.h"
#include "base/textcodec.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QVarLengthArray>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <utility>

// A small pull scanner of our own for the part of XML the program's files use:
// tags, attributes, text, CDATA, comments, processing instructions, the XML
// declaration, and a DTD that is skipped apart from its internal entities. It
// stops at the first point where a document is not well-formed.

namespace {

// Limits for entities declared in a DTD, so that nested entities cannot blow up.
constexpr int kMaxEntityDepth = 16;
constexpr qsizetype kMaxEntityExpansion = 1 << 20;

// Names are read as the earlier scanner of this program read them: element names
// as XML names of letters, with at most one ":" between two parts. The document
// only holds the 8-bit repertoire, whose letters are Latin-1's and Latin Extended's.
constexpr bool IsNameStartCharAny(char16_t c)
{
    if (c < 0x80)
        return ((c | 0x20) >= u'a' && (c | 0x20) <= u'z') || c == u'_';
    return c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7;
}

constexpr bool IsNameCharAny(char16_t c)
{
    return IsNameStartCharAny(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.' || c == 0xB7;
}

// The classes of the first 256 characters, where nearly every character of a name lies:
// every character of a name is looked at, so a table beats the comparisons.
enum : unsigned char { kNameStart = 1, kNameChar = 2 };
constexpr std::array<unsigned char, 256> kNameClasses = [] {
    std::array<unsigned char, 256> classes{};
    for (char16_t c = 0; c < 256; ++c)
        classes[c] = (IsNameStartCharAny(c) ? kNameStart : 0) | (IsNameCharAny(c) ? kNameChar : 0);
    return classes;
}();

inline bool IsNameStartChar(char16_t c)
{
    return c < 256 ? (kNameClasses[c] & kNameStart) != 0 : IsNameStartCharAny(c);
}

inline bool IsNameChar(char16_t c)
{
    return c < 256 ? (kNameClasses[c] & kNameChar) != 0 : IsNameCharAny(c);
}

// Attribute, entity and document type names were taken more loosely: besides the name characters also
// symbols that do not end a tag, control characters and anything beyond ASCII.
bool IsLooseNameChar(char16_t c)
{
    return c >= 0x80 || (c < 0x20 && c != u'\t' && c != u'\r' && c != u'\n') || c == u'$' || c == u'@' || c == u'\\'
           || c == u'`' || c == u'{' || c == u'}' || c == u'~' || c == 0x7F;
}

bool IsAttributeNameStartChar(char16_t c)
{
    return IsNameStartChar(c) || IsLooseNameChar(c) || c == u'^';
}

bool IsAttributeNameChar(char16_t c)
{
    return IsNameChar(c) || IsLooseNameChar(c);
}

// The declared encoding of an 8-bit document, empty without one.
QString DeclaredEncoding(const QByteArray &bytes)
{
    if (!bytes.startsWith("<?xml"))
        return {};
    const qsizetype end = bytes.indexOf("?>");
    const QByteArrayView head = end < 0 ? QByteArrayView(bytes) : QByteArrayView(bytes).first(end);
    if (!head.contains("encoding"))
        return {};
    const QString declaration = QString::fromLatin1(head);
    static const QRegularExpression encoding(QStringLiteral(R"(encoding\s*=\s*["']([^"']*)["'])"));
    return encoding.match(declaration).captured(1);
}

// Keeps the document to what the 8-bit program can hold: other characters read as "?".
QString ToAnsiText(QString text)
{
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return DecodeAnsi(EncodeAnsi(text));
}

// Into aDocument, whose memory serves again when the bytes are 8-bit text.
void DecodeXmlBytes(const QByteArray &bytes, QString &aDocument)
{
    if (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        aDocument = ToAnsiText(DecodeText(bytes));
        return;
    }
    const QString encoding = DeclaredEncoding(bytes);
    if (encoding.compare(u"UTF-8", Qt::CaseInsensitive) == 0 || encoding.compare(u"UTF8", Qt::CaseInsensitive) == 0) {
        aDocument = ToAnsiText(QString::fromUtf8(bytes));
        return;
    }
    // The program's own files carry no encoding and are Windows-1252; other
    // 8-bit names (ISO-8859-1 above all) are read the same way. Such text is
    // in the 8-bit repertoire already.
    DecodeAnsiInto(bytes, aDocument);
}

// An attribute of the last tag: views into the document, or into the scanner's
// buffers where references or line breaks made the value differ from its text.
struct TAttribute
{
    QStringView name;
    QStringView value;
};

// Walks a document part by part: start tag, empty tag, end tag, content and
// CDATA; everything else is skipped. Whitespace outside the root element is
// reported as content too. Names and values are views, valid until the next part.
class TPartScanner
{
public:
    explicit TPartScanner(const QString &document) : fDoc(document), d(fDoc.constData()), n(fDoc.size()) {}

    // False at the end of the document or where it stops being well-formed.
    bool Next();
    // After Next() gave false: the document had its root element and ended well-formed.
    bool Complete() const { return !fFailed && fRootDone; }

    // The part found last, as handlers get it: filled here in place and handed on without a
    // copy, since copying views just stored field by field makes the processor wait for the
    // stores. Elementpath and the attribute are left to the one who reports the part.
    TnxXMLPart Part{ptContent, {}, {}, {}, {}, {}};
    QList<TAttribute> Attributes;

private:
    bool Fail()
    {
        fFailed = true;
        return false;
    }
    bool At(QLatin1StringView text) const { return QStringView(d + pos, n - pos).startsWith(text); }
    void SkipSpace()
    {
        while (pos < n && IsXmlSpace(d[pos].unicode()))
            ++pos;
    }
    // A name at pos without ":"; an empty view when there is none.
    QStringView ReadName(bool attribute = false)
    {
        // A local index: the loop runs for every character of every name.
        const qsizetype start = pos;
        qsizetype i = pos;
        if (attribute) {
            if (i < n && IsAttributeNameStartChar(d[i].unicode()))
                for (++i; i < n && IsAttributeNameChar(d[i].unicode());)
                    ++i;
        } else if (i < n && IsNameStartChar(d[i].unicode())) {
            for (++i; i < n && IsNameChar(d[i].unicode());)
                ++i;
        }
        pos = i;
        return QStringView(d + start, pos - start);
    }
    // An element or attribute name: a name, or prefix ":" name.
    QStringView ReadQualifiedName(bool attribute = false)
    {
        const qsizetype start = pos;
        if (ReadName(attribute).isEmpty())
            return {};
        if (pos < n && d[pos] == u':') {
            ++pos;
            if (ReadName(attribute).isEmpty())
                return {};
        }
        return QStringView(d + start, pos - start);
    }
    // Moves past the next occurrence of the terminator; false when there is none.
    bool SkipPast(QLatin1StringView terminator)
    {
        const qsizetype end = QStringView(d + pos, n - pos).indexOf(terminator);
        if (end < 0)
            return false;
        pos += end + terminator.size();
        return true;
    }

    bool ReadStartTag();
    bool ReadEndTag();
    bool ReadText();
    bool ReadCData();
    bool SkipComment();
    bool SkipProcessingInstruction();
    bool SkipDeclaration();
    bool SkipDoctype();
    bool ReadEntityDeclaration();
    bool SkipExternalId(bool entity);
    bool ReadQuoted(QStringView &value);
    bool ReadAttributeValue(QStringView &value);
    // Part.Value is the text resolved into fText, with escaped line breaks restored.
    void TakeResolvedText();
    bool AppendReference(const QChar *s, qsizetype len, qsizetype &i, QString &out, bool attribute, int depth);
    bool AppendReplacement(QStringView text, QString &out, bool attribute, int depth);

    const QString fDoc;
    const QChar *const d;
    const qsizetype n;
    qsizetype pos = 0;
    QVarLengthArray<QStringView, 32> fOpen; // names of the open elements
    bool fRootDone = false;
    bool fFailed = false;
    bool fUndeclared = false;          // the last failed reference names an unknown entity
    QStringView fLastTagName;          // the name the scanner reports with content
    QString fText;                     // content that differs from its text; reused
    QList<QString> fAttributeTexts;    // the same for the last tag's attribute values
    QHash<QString, QString> fEntities; // declared in the DTD, character references resolved
    qsizetype fExpanded = 0;
};

bool TPartScanner::Next()
{
    if (fFailed)
        return false;
    for (;;) {
        if (fOpen.isEmpty()) {
            const qsizetype start = pos;
            SkipSpace();
            if (pos > start) {
                Part.Type = ptContent;
                Part.Element = fLastTagName;
                Part.Value = QStringView(d + start, pos - start);
                Attributes.clear();
                return true;
            }
            if (pos >= n)
                return false;
            if (d[pos] != u'<')
                return Fail();
        } else {
            if (pos >= n)
                return Fail();
            if (d[pos] != u'<')
                return ReadText();
        }
        // d[pos] is "<"; tags are by far the most frequent.
        const QChar next = pos + 1 < n ? d[pos + 1] : QChar();
        if (next == u'/') {
            return ReadEndTag();
        } else if (next == u'?') {
            if (!SkipProcessingInstruction())
                return Fail();
        } else if (next != u'!') {
            return fRootDone ? Fail() : ReadStartTag();
        } else if (At(QLatin1StringView("<!--"))) {
            if (!SkipComment())
                return Fail();
        } else if (At(QLatin1StringView("<![CDATA["))) {
            return fOpen.isEmpty() ? Fail() : ReadCData();
        } else if (At(QLatin1StringView("<!DOCTYPE"))) {
            if (!SkipDoctype())
                return Fail();
        } else {
            return Fail();
        }
    }
}

bool TPartScanner::ReadStartTag()
{
    ++pos;
    const QStringView name = ReadQualifiedName();
    if (name.isEmpty())
        return Fail();
    Attributes.clear();
    fAttributeTexts.clear();
    for (;;) {
        const qsizetype before = pos;
        SkipSpace();
        if (pos >= n)
            return Fail();
        if (d[pos] == u'>') {
            ++pos;
            Part.Type = ptStartTag;
            break;
        }
        if (d[pos] == u'/') {
            if (pos + 1 >= n || d[pos + 1] != u'>')
                return Fail();
            pos += 2;
            Part.Type = ptEmptyTag;
            break;
        }
        if (pos == before)
            return Fail();
        const QStringView attribName = ReadQualifiedName(true);
        if (attribName.isEmpty())
            return Fail();
        SkipSpace();
        if (pos >= n || d[pos] != u'=')
            return Fail();
        ++pos;
        SkipSpace();
        QStringView value;
        if (!ReadAttributeValue(value))
            return Fail();
        for (const TAttribute &attribute : std::as_const(Attributes))
            if (XmlNamesSame(attribute.name, attribName))
                return Fail();
        Attributes.append({attribName, value});
    }
    // Each from the local: a copy of a view just stored would wait for the store.
    Part.Element = name;
    Part.Value = {};
    fLastTagName = name;
    if (Part.Type == ptStartTag)
        fOpen.append(name);
    else if (fOpen.isEmpty())
        fRootDone = true;
    return true;
}

// A quoted attribute value at pos; a view into the document unless a reference or a
// line break makes it differ from its text.
bool TPartScanner::ReadAttributeValue(QStringView &value)
{
    if (pos >= n || (d[pos] != u'"' && d[pos] != u'\''))
        return false;
    const QChar quote = d[pos++];
    const qsizetype first = pos;
    qsizetype start = pos;
    QString resolved;
    bool plain = true;
    for (;;) {
        if (pos >= n)
            return false;
        const QChar c = d[pos];
        if (c == quote)
            break;
        if (c == u'<')
            return false;
        if (c == u'&' || IsXmlSpace(c.unicode())) {
            if (c == u' ') {
                ++pos;
                continue;
            }
            plain = false;
            resolved.append(d + start, pos - start);
            if (c == u'&') {
                if (!AppendReference(d, n, pos, resolved, true, 0))
                    return false;
            } else {
                // Attribute values are normalised: every line break or tab is one blank.
                resolved += u' ';
                pos += (c == u'\r' && pos + 1 < n && d[pos + 1] == u'\n') ? 2 : 1;
            }
            start = pos;
        } else {
            ++pos;
        }
    }
    if (plain) {
        value = QStringView(d + first, pos - first);
    } else {
        resolved.append(d + start, pos - start);
        fAttributeTexts.append(std::move(resolved));
        value = fAttributeTexts.constLast();
    }
    ++pos;
    return true;
}

bool TPartScanner::ReadEndTag()
{
    pos += 2;
    // Nearly always the open element's name and ">" follow, which needs no name read:
    // where that name stands before the ">", reading would have found it.
    const qsizetype openSize = fOpen.isEmpty() ? -1 : fOpen.last().size();
    if (openSize > 0 && n - pos > openSize && d[pos + openSize] == u'>'
        && XmlNamesSame(fOpen.last(), QStringView(d + pos, openSize))) {
        pos += openSize;
    } else {
        const QStringView name = ReadQualifiedName();
        SkipSpace();
        if (name.isEmpty() || pos >= n || d[pos] != u'>' || fOpen.isEmpty() || !XmlNamesSame(fOpen.last(), name))
            return Fail();
    }
    ++pos;
    Part.Type = ptEndTag;
    const QStringView name = fOpen.last();
    fOpen.removeLast();
    Part.Element = name;
    Part.Value = {};
    Attributes.clear();
    fLastTagName = name;
    if (fOpen.isEmpty())
        fRootDone = true;
    return true;
}

// Content up to the next markup, references resolved, line breaks as written.
bool TPartScanner::ReadText()
{
    const qsizetype first = pos;
    qsizetype start = pos;
    bool plain = true;
    while (pos < n) {
        const QChar c = d[pos];
        if (c == u'<')
            break;
        if (c == u'&') {
            if (plain) {
                // References only shorten the text up to the next markup (declared entities
                // aside): one block holds it all.
                const qsizetype markup = QStringView(d + pos, n - pos).indexOf(u'<');
                fText.truncate(0); // keeps its capacity for the next text
                fText.reserve((markup < 0 ? n : pos + markup) - first);
            }
            plain = false;
            fText.append(d + start, pos - start);
            if (!AppendReference(d, n, pos, fText, false, 0)) {
                // The text before an unknown entity is still reported.
                if (!fUndeclared || fText.isEmpty())
                    return Fail();
                fFailed = true;
                break;
            }
            start = pos;
        } else if (c == u']' && pos + 2 < n && d[pos + 1] == u']' && d[pos + 2] == u'>') {
            return Fail();
        } else {
            ++pos;
        }
    }
    if (!fFailed) {
        // Text that runs into the end of the document is not complete.
        if (pos >= n)
            return Fail();
        if (!plain)
            fText.append(d + start, pos - start);
    }
    // Without a reference the text is as written, and no escaped line break can be in it.
    if (plain)
        Part.Value = QStringView(d + first, pos - first);
    else
        TakeResolvedText();
    Part.Type = ptContent;
    Part.Element = fLastTagName;
    Attributes.clear();
    return true;
}

void TPartScanner::TakeResolvedText()
{
    RestoreEscapedLineBreaks(fText);
    Part.Value = fText;
}

bool TPartScanner::ReadCData()
{
    pos += 9;
    const qsizetype start = pos;
    if (!SkipPast(QLatin1StringView("]]>")))
        return Fail();
    Part.Value = QStringView(d + start, pos - 3 - start);
    if (Part.Value.contains(u'&')) {
        fText = Part.Value.toString();
        TakeResolvedText();
    }
    Part.Type = ptCData;
    Part.Element = fLastTagName;
    Attributes.clear();
    return true;
}

bool TPartScanner::SkipComment()
{
    pos += 4;
    const qsizetype end = QStringView(d + pos, n - pos).indexOf(QLatin1StringView("--"));
    if (end < 0 || pos + end + 2 >= n || d[pos + end + 2] != u'>')
        return false; // "--" only ends a comment
    pos += end + 3;
    return true;
}

bool TPartScanner::SkipProcessingInstruction()
{
    const qsizetype start = pos;
    pos += 2;
    const QStringView target = ReadName();
    if (target.isEmpty())
        return false;
    if (target.compare(u"xml", Qt::CaseInsensitive) == 0) {
        if (start != 0 || target != u"xml")
            return false;
        return SkipDeclaration();
    }
    if (pos < n && !IsXmlSpace(d[pos].unicode()) && !At(QLatin1StringView("?>")))
        return false;
    return SkipPast(QLatin1StringView("?>"));
}

// <?xml version="1.0" [encoding="..."] [standalone="yes|no"]?>
bool TPartScanner::SkipDeclaration()
{
    static const char *const names[] = {"version", "encoding", "standalone"};
    int next = 0; // the first one allowed next; the version comes first
    for (;;) {
        const qsizetype before = pos;
        SkipSpace();
        if (At(QLatin1StringView("?>"))) {
            pos += 2;
            return next > 0;
        }
        if (pos == before)
            return false;
        const QStringView name = ReadName();
        int found = next;
        while (found < 3 && name != QLatin1StringView(names[found]))
            ++found;
        if (found == 3 || (next == 0 && found != 0))
            return false;
        next = found + 1;
        SkipSpace();
        if (pos >= n || d[pos] != u'=')
            return false;
        ++pos;
        SkipSpace();
        QStringView value;
        if (!ReadQuoted(value))
            return false;
        if (found == 0 && value != u"1.0")
            return false;
        if (found == 2 && value != u"yes" && value != u"no")
            return false;
        if (found == 1) {
            if (value.isEmpty() || !((value[0] >= u'a' && value[0] <= u'z') || (value[0] >= u'A' && value[0] <= u'Z')))
                return false;
            for (const QChar c : value)
                if (!(IsNameChar(c.unicode()) && c.unicode() < 0x80))
                    return false;
        }
    }
}

bool TPartScanner::ReadQuoted(QStringView &value)
{
    if (pos >= n || (d[pos] != u'"' && d[pos] != u'\''))
        return false;
    const QChar quote = d[pos++];
    const qsizetype start = pos;
    while (pos < n && d[pos] != quote)
        ++pos;
    if (pos >= n)
        return false;
    value = QStringView(d + start, pos - start);
    ++pos;
    return true;
}

// <!DOCTYPE name [external id] [[internal subset]]>
bool TPartScanner::SkipDoctype()
{
    pos += 9;
    const qsizetype before = pos;
    SkipSpace();
    if (pos == before || ReadQualifiedName(true).isEmpty())
        return false;
    SkipSpace();
    if (!SkipExternalId(false))
        return false;
    SkipSpace();
    if (pos < n && d[pos] == u'[') {
        ++pos;
        for (;;) {
            SkipSpace();
            if (pos >= n)
                return false;
            if (d[pos] == u']') {
                ++pos;
                break;
            }
            if (At(QLatin1StringView("<!--"))) {
                if (!SkipComment())
                    return false;
            } else if (At(QLatin1StringView("<?"))) {
                if (!SkipProcessingInstruction())
                    return false;
            } else if (At(QLatin1StringView("<!ENTITY"))) {
                if (!ReadEntityDeclaration())
                    return false;
            } else if (At(QLatin1StringView("<!ELEMENT")) || At(QLatin1StringView("<!ATTLIST"))
                       || At(QLatin1StringView("<!NOTATION"))) {
                // Skipped up to their end; quoted text may hold a ">".
                pos += 2;
                ReadName();
                if (pos >= n || !IsXmlSpace(d[pos].unicode()))
                    return false;
                while (pos < n && d[pos] != u'>') {
                    QStringView ignored;
                    if (d[pos] == u'"' || d[pos] == u'\'') {
                        if (!ReadQuoted(ignored))
                            return false;
                    } else if (d[pos] == u'<') {
                        return false;
                    } else {
                        ++pos;
                    }
                }
                if (pos >= n)
                    return false;
                ++pos;
            } else if (d[pos] == u'%') {
                ++pos;
                if (ReadName().isEmpty() || pos >= n || d[pos] != u';')
                    return false;
                ++pos;
            } else {
                return false;
            }
        }
        SkipSpace();
    }
    if (pos >= n || d[pos] != u'>')
        return false;
    ++pos;
    return true;
}

// SYSTEM "uri" or PUBLIC "id" "uri", when there is one; an entity's may end
// in NDATA name.
bool TPartScanner::SkipExternalId(bool entity)
{
    QStringView ignored;
    if (At(QLatin1StringView("SYSTEM"))) {
        pos += 6;
    } else if (At(QLatin1StringView("PUBLIC"))) {
        pos += 6;
        SkipSpace();
        if (!ReadQuoted(ignored))
            return false;
    } else {
        return true;
    }
    SkipSpace();
    if (!ReadQuoted(ignored))
        return false;
    if (entity) {
        const qsizetype before = pos;
        SkipSpace();
        if (pos > before && At(QLatin1StringView("NDATA"))) {
            pos += 5;
            SkipSpace();
            if (ReadName().isEmpty())
                return false;
        }
    }
    return true;
}

// <!ENTITY name "text"> is kept; an external entity reads as nothing and
// parameter entities are only skipped.
bool TPartScanner::ReadEntityDeclaration()
{
    pos += 8;
    qsizetype before = pos;
    SkipSpace();
    if (pos == before)
        return false;
    bool parameter = false;
    if (pos < n && d[pos] == u'%') {
        parameter = true;
        ++pos;
        before = pos;
        SkipSpace();
        if (pos == before)
            return false;
    }
    const QStringView name = ReadName(true);
    before = pos;
    SkipSpace();
    if (name.isEmpty() || pos == before)
        return false;
    QStringView literal;
    if (pos < n && (d[pos] == u'"' || d[pos] == u'\'')) {
        if (!ReadQuoted(literal))
            return false;
    } else if (At(QLatin1StringView("SYSTEM")) || At(QLatin1StringView("PUBLIC"))) {
        if (!SkipExternalId(!parameter))
            return false;
    } else {
        return false;
    }
    SkipSpace();
    if (pos >= n || d[pos] != u'>')
        return false;
    ++pos;
    if (parameter || fEntities.contains(name.toString()))
        return true;
    // Character references count at once; entity references when the entity is used.
    QString text;
    qsizetype start = 0;
    for (qsizetype i = 0; i < literal.size();) {
        if (literal.at(i) == u'&' && i + 1 < literal.size() && literal.at(i + 1) == u'#') {
            text += literal.mid(start, i - start);
            if (!AppendReference(literal.data(), literal.size(), i, text, false, kMaxEntityDepth))
                return false;
            start = i;
        } else if (literal.at(i) == u'&') {
            // Entity references stay as written but must be complete.
            qsizetype j = i + 1;
            if (j >= literal.size() || !IsAttributeNameStartChar(literal.at(j).unicode()))
                return false;
            while (j < literal.size() && IsAttributeNameChar(literal.at(j).unicode()))
                ++j;
            if (j >= literal.size() || literal.at(j) != u';')
                return false;
            i = j + 1;
        } else if (literal.at(i) == u'%') {
            return false;
        } else {
            ++i;
        }
    }
    text += literal.mid(start);
    fEntities.insert(name.toString(), text);
    return true;
}

// Resolves the reference at s[i] ("&") and moves i past its ";".
bool TPartScanner::AppendReference(const QChar *s, qsizetype len, qsizetype &i, QString &out, bool attribute, int depth)
{
    qsizetype j = i + 1;
    if (j < len && s[j] == u'#') {
        ++j;
        const bool hex = j < len && s[j] == u'x';
        if (hex)
            ++j;
        const qsizetype digitsStart = j;
        char32_t code = 0;
        for (; j < len && s[j] != u';'; ++j) {
            const char16_t c = s[j].unicode();
            int digit;
            if (c >= u'0' && c <= u'9')
                digit = c - u'0';
            else if (hex && c >= u'a' && c <= u'f')
                digit = c - u'a' + 10;
            else if (hex && c >= u'A' && c <= u'F')
                digit = c - u'A' + 10;
            else
                return false;
            code = code * (hex ? 16 : 10) + digit;
            if (code > 0x10FFFF)
                return false;
        }
        if (j >= len || j == digitsStart || !IsXmlChar(code))
            return false;
        i = j + 1;
        // The writer keeps every character the code page lacks as a reference: it
        // reads back as written.
        if (QChar::requiresSurrogates(code)) {
            out += QChar(QChar::highSurrogate(code));
            out += QChar(QChar::lowSurrogate(code));
        } else {
            out += QChar(char16_t(code));
        }
        return true;
    }
    i = j;
    const QStringView name = [&] {
        const qsizetype start = j;
        if (j < len && IsAttributeNameStartChar(s[j].unicode()))
            for (++j; j < len && IsAttributeNameChar(s[j].unicode());)
                ++j;
        return QStringView(s + start, j - start);
    }();
    if (name.isEmpty() || j >= len || s[j] != u';')
        return false;
    i = j + 1;
    if (name == u"lt")
        out += u'<';
    else if (name == u"gt")
        out += u'>';
    else if (name == u"amp")
        out += u'&';
    else if (name == u"apos")
        out += u'\'';
    else if (name == u"quot")
        out += u'"';
    else {
        const auto entity = fEntities.constFind(name.toString());
        fUndeclared = entity == fEntities.constEnd();
        if (fUndeclared || depth >= kMaxEntityDepth)
            return false;
        return AppendReplacement(*entity, out, attribute, depth + 1);
    }
    return true;
}

// The text of a declared entity, read like the content or attribute value it stands in.
bool TPartScanner::AppendReplacement(QStringView text, QString &out, bool attribute, int depth)
{
    fExpanded += text.size();
    if (fExpanded > kMaxEntityExpansion)
        return false;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text.at(i);
        if (c == u'<' || (!attribute && text.mid(i).startsWith(u"]]>"))) {
            return false; // markup inside an entity is not supported
        } else if (c == u'&') {
            if (!AppendReference(text.data(), text.size(), i, out, attribute, depth))
                return false;
        } else {
            out += (attribute && IsXmlSpace(c.unicode())) ? QChar(u' ') : c;
            ++i;
        }
    }
    return true;
}

// Reports the parts of aDocument to aHandler; with WithPaths each part carries its
// element path, which grows and shrinks in place: each open element's path ends where
// its parent's length says.
template<bool WithPaths>
bool ScanParts(const QString &aDocument, TnxXMLPartHandler &aHandler)
{
    // The handler may load another document meanwhile; this scan keeps its own copy.
    TPartScanner scanner(aDocument);
    TnxXMLPart &part = scanner.Part;
    QVarLengthArray<QChar, 256> path;
    QVarLengthArray<qsizetype, 32> parentLengths;
    while (scanner.Next()) {
        switch (part.Type) {
        case ptStartTag:
        case ptEmptyTag: {
            [[maybe_unused]] const qsizetype parentLength = path.size();
            if constexpr (WithPaths) {
                // Names are short: a plain loop beats a call to copy them.
                path.resize(parentLength + 1 + part.Element.size());
                QChar *out = path.data() + parentLength;
                *out++ = u'/';
                for (const QChar c : part.Element)
                    *out++ = c;
                part.Elementpath = QStringView(path.constData(), path.size());
            }
            aHandler.OnPart(part);
            if (!scanner.Attributes.isEmpty()) {
                for (const TAttribute &attribute : std::as_const(scanner.Attributes)) {
                    part.AttribName = attribute.name;
                    part.AttribValue = attribute.value;
                    aHandler.OnPart(part);
                }
                part.AttribName = part.AttribValue = {};
            }
            if constexpr (WithPaths) {
                if (part.Type == ptEmptyTag)
                    path.resize(parentLength);
                else
                    parentLengths.append(parentLength);
            }
            break;
        }
        case ptEndTag:
            if constexpr (WithPaths) {
                path.resize(parentLengths.last());
                parentLengths.removeLast();
                part.Elementpath = QStringView(path.constData(), path.size());
            }
            aHandler.OnPart(part);
            break;
        case ptContent:
        case ptCData:
            if constexpr (WithPaths)
                part.Elementpath = QStringView(path.constData(), path.size());
            aHandler.OnPart(part);
            break;
        }
    }
    return scanner.Complete();
}

} // namespace

bool TnxXMLParser::LoadFromFile(const QString &fileName)
{
    Clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    DecodeXmlBytes(file.readAll(), fDocument);
    return true;
}

void TnxXMLParser::LoadFromBuffer(const QByteArray &bytes)
{
    DecodeXmlBytes(bytes, fDocument);
}

void TnxXMLParser::LoadFromBuffer(const QString &text)
{
    fDocument = ToAnsiText(text);
}

void TnxXMLParser::Clear()
{
    fDocument.clear();
}

void TnxXMLParser::SetOnScanLine(TnxXMLScanLineEvent handler)
{
    fOnScanLine = std::move(handler);
}

bool TnxXMLParser::ScanAll()
{
    if (!fOnScanLine)
        return false;
    // Hands each part on as texts of its own, which a handler may keep.
    class TCopyingHandler : public TnxXMLPartHandler
    {
    public:
        TCopyingHandler(TnxXMLParser &aSender, TnxXMLScanLineEvent aReport)
            : fSender(aSender), fReport(std::move(aReport))
        {
        }
        void OnPart(const TnxXMLPart &p) override
        {
            fReport(fSender, p.Type, p.Elementpath.toString(), p.Element.toString(), p.Value.toString(),
                    p.AttribName.toString(), p.AttribValue.toString());
        }

    private:
        TnxXMLParser &fSender;
        // The handler may set another handler meanwhile; this scan keeps its own.
        const TnxXMLScanLineEvent fReport;
    } handler(*this, fOnScanLine);
    return ScanParts<true>(fDocument, handler);
}

bool TnxXMLParser::ScanAll(TnxXMLPartHandler &aHandler)
{
    return ScanParts<false>(fDocument, aHandler);
}

bool TnxXMLParser::CompareFirstStartTag(const QString &aTagName) const
{
    TPartScanner scanner(fDocument);
    while (scanner.Next())
        if (scanner.Part.Type == ptStartTag)
            return scanner.Part.Element.compare(aTagName, Qt::CaseInsensitive) == 0;
    return false;
}
