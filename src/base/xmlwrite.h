#pragma once
// Building XML text: escaping, attributes, elements and the document around the root.

#include <QString>

// What the content of an element is made of.
enum TXmlContent : int {
    xcText,     // a value; escaped
    xcElements, // child elements already built; inserted unchanged
};

// "&", CR, LF, "<", ">", "'" and the double quote become references; every
// character above code 123 becomes "&#code;", so the result is plain ASCII.
QString XmlEscape(const QString &text);
// name="escaped value"; empty when the name or the value is empty.
QString XmlAttribute(const QString &name, const QString &value);
// <name attributes>content</name>, or <name attributes/> without content.
// With omitWhenEmpty an element without attributes and content is left out.
QString XmlElement(const QString &name, const QString &attributes, const QString &content, TXmlContent contentKind,
                   bool omitWhenEmpty = true);
// The declaration directly followed by the root element.
QString XmlDocument(const QString &root);
