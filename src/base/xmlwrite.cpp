#include "base/xmlwrite.h"

QString XmlEscape(const QString &text)
{
    // One pass gives the same result as replacing "&" first and then the others,
    // because no replacement contains a character that is replaced later.
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case u'&':
            out += QStringLiteral("&amp;");
            break;
        case u'\r':
            out += QStringLiteral("&#13;");
            break;
        case u'\n':
            out += QStringLiteral("&#10;");
            break;
        case u'<':
            out += QStringLiteral("&lt;");
            break;
        case u'>':
            out += QStringLiteral("&gt;");
            break;
        case u'\'':
            out += QStringLiteral("&apos;");
            break;
        case u'"':
            out += QStringLiteral("&quot;");
            break;
        default: {
            if (c.unicode() <= 123) {
                out += c;
                break;
            }
            // A character beyond the BMP is one reference to its code point; a
            // reference to half a surrogate pair would make the file unreadable.
            char32_t code = c.unicode();
            if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                code = QChar::surrogateToUcs4(c, text.at(++i));
            else if (c.isSurrogate())
                code = 0xFFFD;
            out += QStringLiteral("&#") + QString::number(code) + u';';
        }
        }
    }
    return out;
}

QString XmlAttribute(const QString &name, const QString &value)
{
    if (name.isEmpty() || value.isEmpty())
        return {};
    return name + QStringLiteral("=\"") + XmlEscape(value) + u'"';
}

QString XmlElement(const QString &name, const QString &attributes, const QString &content, TXmlContent contentKind,
                   bool omitWhenEmpty)
{
    if (omitWhenEmpty && attributes.isEmpty() && content.isEmpty())
        return {};
    const QString tag = XmlEscape(name);
    QString out = u'<' + tag;
    if (!attributes.isEmpty())
        out += u' ' + attributes;
    if (content.isEmpty())
        return out + QStringLiteral("/>");
    out += u'>';
    out += contentKind == xcText ? XmlEscape(content) : content;
    return out + QStringLiteral("</") + tag + u'>';
}

QString XmlDocument(const QString &root)
{
    return QStringLiteral("<?xml version=\"1.0\"?>") + root;
}
