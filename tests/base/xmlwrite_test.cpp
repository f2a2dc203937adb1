/*
 * Checks the XML writer's escaping, attribute and element building and document header. A written
 * document is then parsed back to confirm that every character survives the round trip.
 */
#include "base/xmlwrite.h"

#include "base/nxxmlparser.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

TEST(XmlWrite, EscapeTable)
{
    struct Case
    {
        QString text;
        QString escaped;
    };
    // Markup characters get named entities. CR, LF and each code point from 124 upward become a
    // decimal reference, one per code point even beyond the BMP, and text that is already escaped
    // is escaped again.
    const Case cases[] = {
        {"<", "&lt;"},
        {"&", "&amp;"},
        {"~", "&#126;"},
        {">'\"", "&gt;&apos;&quot;"},
        {"a\r\nb", "a&#13;&#10;b"},
        // 123 itself stays, everything above becomes a reference.
        {"z{|}", "z{&#124;&#125;"},
        {"&lt;", "&amp;lt;"},
        {QString::fromUtf8("ä€"), "&#228;&#8364;"},
        {QString::fromUtf8("\U0001F600"), "&#128512;"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(XmlEscape(c.text), c.escaped) << c.text.toStdString();
}

TEST(XmlWrite, Attribute)
{
    EXPECT_EQ(XmlAttribute("side", "both"), "side=\"both\"");
    EXPECT_EQ(XmlAttribute("k", "a\"<b"), "k=\"a&quot;&lt;b\"");
    // An empty name or an empty value drops the attribute entirely.
    EXPECT_EQ(XmlAttribute("side", ""), "");
    EXPECT_EQ(XmlAttribute("", "both"), "");
}

TEST(XmlWrite, Element)
{
    // A last argument of true makes an element with no attributes and no content vanish; false
    // gives an empty tag.
    EXPECT_EQ(XmlElement("x", "", "", xcText, true), "");
    EXPECT_EQ(XmlElement("x", "", "", xcText, false), "<x/>");
    EXPECT_EQ(XmlElement("lens", "side=\"both\"", "", xcElements), "<lens side=\"both\"/>");
    EXPECT_EQ(XmlElement("code", "", "a<b", xcText), "<code>a&lt;b</code>");
    EXPECT_EQ(XmlElement("lens", "side=\"left\"", "<code>X</code>", xcElements),
              "<lens side=\"left\"><code>X</code></lens>");
    // The element name is escaped like text.
    EXPECT_EQ(XmlElement(QString::fromUtf8("Größe"), "", "1", xcText), "<Gr&#246;&#223;e>1</Gr&#246;&#223;e>");
    EXPECT_EQ(XmlDocument("<r/>"), "<?xml version=\"1.0\"?><r/>");
}

TEST(XmlWrite, WrittenTextReadsBack)
{
    const QString text = QString::fromUtf8("Zeile 1\r\nZeile 2 <&> 'ä' \"€\" ~|{} Ł ř 😀");
    const QString xml = XmlDocument(
        XmlElement("r", XmlAttribute("k", text), XmlElement("t", "", text, xcText), xcElements));
    // The written document is pure ASCII, so converting it to Latin-1 loses nothing.
    ASSERT_TRUE(std::all_of(xml.cbegin(), xml.cend(), [](QChar c) { return c.unicode() < 128; }));

    QStringList values;
    TnxXMLParser parser;
    parser.LoadFromBuffer(xml.toLatin1());
    // Content values and attribute values are collected in scan order, and one of each is
    // expected.
    parser.SetOnScanLine([&values](TnxXMLParser &, TPartType kind, const QString &, const QString &,
                                   const QString &value, const QString &attribName, const QString &attribValue) {
        if (kind == ptContent)
            values << value;
        else if (!attribName.isEmpty())
            values << attribValue;
    });
    parser.ScanAll();
    // Characters outside Windows-1252 too.
    EXPECT_EQ(values, (QStringList{text, text}));
}
