/*
 * Tests TnxXMLParser, a callback-driven XML scanner. A document is loaded from a buffer or file,
 * and ScanAll walks it, reports each part through the OnScanLine callback and returns whether the
 * document was whole and well formed. The helpers flatten each event into one pipe-joined line, so
 * expected results read as text. Cases cover element paths, empty tags, the prolog and DTD,
 * whitespace, character references, file encodings, malformed and randomly damaged input,
 * rescanning and CompareFirstStartTag.
 */
#include "base/nxxmlparser.h"

#include "support/testfiles.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

// Plain strings, so that a failing comparison prints readable text.
using Lines = std::vector<std::string>;

// One line per event: kind|path|element|value|attribute name|attribute value.
// aComplete receives what the scan says about the whole document.
Lines Scan(TnxXMLParser &parser, bool *aComplete = nullptr)
{
    Lines events;
    // Each event joins the kind number, path, element, value, attribute name and attribute value
    // with '|', so empty fields show as adjacent bars.
    parser.SetOnScanLine([&events](TnxXMLParser &, TPartType kind, const QString &path, const QString &element,
                                   const QString &value, const QString &attribName, const QString &attribValue) {
        events.push_back(
            QStringList{QString::number(kind), path, element, value, attribName, attribValue}.join(u'|').toStdString());
    });
    // True only for a complete, well-formed document, as the malformed cases below pin down.
    const bool complete = parser.ScanAll();
    if (aComplete)
        *aComplete = complete;
    return events;
}

Lines ScanText(const QString &xml, bool *aComplete = nullptr)
{
    TnxXMLParser parser;
    parser.LoadFromBuffer(xml);
    return Scan(parser, aComplete);
}

// The values of all content and CDATA events.
Lines ContentValues(const QString &xml)
{
    Lines values;
    TnxXMLParser parser;
    parser.LoadFromBuffer(xml);
    parser.SetOnScanLine([&values](TnxXMLParser &, TPartType kind, const QString &path, const QString &,
                                   const QString &value, const QString &, const QString &) {
        // Content with an empty path lies outside the root element, such as whitespace before or
        // after it, and is dropped. The result therefore holds only text inside elements.
        if ((kind == ptContent || kind == ptCData) && !path.isEmpty())
            values.push_back(value.toStdString());
    });
    parser.ScanAll();
    return values;
}

} // namespace

TEST(NxXmlParser, ReportsPartsWithElementPaths)
{
    // In these lines start tags are kind 5, empty tags 6, end tags 7, content 8 and CDATA 9. A
    // start tag gives one event without an attribute, then one per attribute. An end tag's path is
    // already its parent's, while its element is the one being closed.
    const Lines expected{
        "5|/a|a|||", "5|/a/b|b|||", "5|/a/b|b||x|1", "5|/a/b|b||y|2", "8|/a/b|b|t||", "7|/a|b|||", "7||a|||",
    };
    EXPECT_EQ(ScanText(R"(<a><b x="1" y="2">t</b></a>)"), expected);
}

TEST(NxXmlParser, EmptyTagIsOneEventAndKeepsThePath)
{
    // An empty tag's events have kind 6 and follow the start tag's pattern. Its path is not
    // popped, because no end tag follows. "<d></d>" still gives a start and an end, and a "/"
    // inside an attribute value does not close the tag.
    const Lines expected{
        "5|/a|a|||", "6|/a/c|c|||", "6|/a/c|c|||",   "6|/a/c|c||k|v", "5|/a/d|d|||",
        "7|/a|d|||", "6|/a/e|e|||", "6|/a/e|e||k|/", "7||a|||",
    };
    EXPECT_EQ(ScanText(R"(<a><c/><c k="v" /><d></d><e k="/"/></a>)"), expected);
}

TEST(NxXmlParser, KeepsNamesAsWrittenAndSkipsPrologCommentsAndDtd)
{
    const QString xml = "<?xml version=\"1.0\"?>\r\n<!DOCTYPE LYROrder><?pi x?>"
                        "<LYROrder xmlns:p=\"u\"><!--c--><p:Order-ID>5</p:Order-ID></LYROrder>\r\n<!--end-->";
    // The declaration, DOCTYPE, processing instruction and comments give no events. The CR LF
    // after the declaration is content with no path and no element. Prefixed names keep their
    // colon as written.
    EXPECT_EQ(ScanText(xml), (Lines{
                                 "8|||\r\n||",
                                 "5|/LYROrder|LYROrder|||",
                                 "5|/LYROrder|LYROrder||xmlns:p|u",
                                 "5|/LYROrder/p:Order-ID|p:Order-ID|||",
                                 "8|/LYROrder/p:Order-ID|p:Order-ID|5||",
                                 "7|/LYROrder|p:Order-ID|||",
                                 "7||LYROrder|||",
                                 // Whitespace after the root element is a part too.
                                 "8||LYROrder|\r\n||",
                             }));
}

TEST(NxXmlParser, ContentKeepsLineBreaksAndWhitespace)
{
    struct Case
    {
        const char *xml;
        std::string value;
    };
    const Case cases[] = {
        {"<a>x&#13;&#10;y</a>", "x\r\ny"},
        {"<a>x\r\ny\rz\nw</a>", "x\r\ny\rz\nw"},
        {"<a>x\r&#10;y</a>", "x\r\ny"},
        // Text that reads "&#13;" after the references are resolved is a line break too.
        {"<a>x&amp;#13;&amp;#10;y</a>", "x\r\ny"},
        {"<a><![CDATA[<x>\r\n&amp;]]></a>", "<x>\r\n&amp;"},
        {"<a>&lt;&gt;&amp;&apos;&quot;</a>", "<>&'\""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ContentValues(c.xml), Lines{c.value}) << c.xml;

    // Entities declared in a DTD are left to the reader; the parts after them still line up.
    EXPECT_EQ(ContentValues("<!DOCTYPE a [<!ENTITY e \"E\">]><a><b>x&e;y</b><c>1\r\n2</c></a>"),
              (Lines{"xEy", "1\r\n2"}));

    // Whitespace between tags is content whose element is the last one seen: after <b/> the
    // element is b, though the path is /a.
    EXPECT_EQ(ScanText("<a>\r\n\t<b/>  </a>"),
              (Lines{"5|/a|a|||", "8|/a|a|\r\n\t||", "6|/a/b|b|||", "8|/a|b|  ||", "7||a|||"}));
    // Text on either side of a CDATA section comes as separate content events.
    EXPECT_EQ(ScanText("<a>x<![CDATA[y]]>z</a>"),
              (Lines{"5|/a|a|||", "8|/a|a|x||", "9|/a|a|y||", "8|/a|a|z||", "7||a|||"}));
}

TEST(NxXmlParser, ReferencesReadAsTheirCharacters)
{
    // U+0141 and U+1F600 are not in Windows-1252, U+20AC (euro) and U+00E4 are.
    EXPECT_EQ(ContentValues("<a>&#228;&#8364;&#x20AC;|&#321;|&#128512;|</a>"), Lines{"ä€€|Ł|😀|"});
    // References in attribute values also yield characters beyond the 8-bit range.
    EXPECT_EQ(ScanText("<a k=\"&#321;&#228;\"/>").back(), "6|/a|a||k|Łä");
    // Literal characters are 8-bit text already and come out as "?".
    EXPECT_EQ(ContentValues(QString::fromUtf8("<a>Łä</a>")), Lines{"?ä"});
}

TEST(NxXmlParser, DecodesFilesAsWindows1252UnlessTheyDeclareOtherwise)
{
    QTemporaryDir dir;
    struct Case
    {
        QByteArray bytes;
        std::string value;
    };
    // Files with no declared encoding, or with ISO-8859-1 declared, are decoded as Windows-1252,
    // as the expected values show. A UTF-8 declaration or a byte-order mark switches to UTF-8.
    const Case cases[] = {
        {"<?xml version=\"1.0\"?><a>\xE4\x80</a>", "ä€"},
        {"<a>\xE4</a>", "ä"},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\x80</a>", "€"},
        {"<?xml version=\"1.0\" encoding='utf-8'?><a>\xC3\xA4</a>", "ä"},
        {"\xEF\xBB\xBF<?xml version=\"1.0\"?><a>\xC3\xA4</a>", "ä"},
    };
    for (const Case &c : cases) {
        const QString file = dir.filePath("order.nio");
        WriteFileBytes(file, c.bytes);
        TnxXMLParser parser;
        ASSERT_TRUE(parser.LoadFromFile(file));
        EXPECT_EQ(Scan(parser), (Lines{"5|/a|a|||", "8|/a|a|" + c.value + "||", "7||a|||"})) << c.bytes.constData();
    }
}

TEST(NxXmlParser, FileThatCannotBeOpenedLeavesTheParserEmpty)
{
    QTemporaryDir dir;
    TnxXMLParser parser;
    parser.LoadFromBuffer(QStringLiteral("<a/>"));
    // A missing file also drops the buffer loaded before it, so nothing is scanned and no first
    // start tag is found.
    EXPECT_FALSE(parser.LoadFromFile(dir.filePath("missing.nio")));
    EXPECT_TRUE(Scan(parser).empty());
    EXPECT_FALSE(parser.CompareFirstStartTag("a"));
}

TEST(NxXmlParser, MalformedInputIsReportedAsFarAsItGoes)
{
    struct Case
    {
        const char *xml;
        Lines events;
        bool complete = false;
    };
    // complete defaults to false, so only rows marked true may report a whole document. Events up
    // to the first error are still delivered. A mismatched end tag stops after the text before it,
    // while an unquoted attribute, an unclosed attribute or an unknown version stops before the
    // first event. Trailing text, a second root, or a document of whitespace only is never
    // complete.
    const Case cases[] = {
        {"", {}},
        {"no xml", {}},
        {"<a><b>x</a>", {"5|/a|a|||", "5|/a/b|b|||", "8|/a/b|b|x||"}},
        {"<a></b></a>", {"5|/a|a|||"}},
        {"<a x=1><b/></a>", {}},
        {"<a><b>x</b>", {"5|/a|a|||", "5|/a/b|b|||", "8|/a/b|b|x||", "7|/a|b|||"}},
        // The text before an unknown entity still arrives.
        {"<a>x&e;y</a>", {"5|/a|a|||", "8|/a|a|x||"}},
        {"<a><![CDATA[x</a>", {"5|/a|a|||"}},
        {"<a><!-- x</a>", {"5|/a|a|||"}},
        {"<a k=\"v></a>", {}},
        {"<?xml version=\"2.0\"?><a/>", {}},
        // Entities that nest into an enormous text are refused instead of expanded.
        {"<!DOCTYPE a [<!ENTITY a \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\">"
         "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
         "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
         "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
         "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">]><a>&e;</a>",
         {"5|/a|a|||"}},
        // Complete documents, for comparison: only these may be taken as whole.
        {"<a/>", {"6|/a|a|||"}, true},
        {"<?xml version=\"1.0\"?><a>t</a><!-- c -->\r\n", {"5|/a|a|||", "8|/a|a|t||", "7||a|||", "8||a|\r\n||"}, true},
        {"<a/>x", {"6|/a|a|||"}},
        {"<a/><b/>", {"6|/a|a|||"}},
        {" \r\n", {"8||| \r\n||"}},
    };
    for (const Case &c : cases) {
        // Seeded with the opposite of the expected value, so the check fails unless ScanAll wrote
        // its result.
        bool complete = !c.complete;
        EXPECT_EQ(ScanText(c.xml, &complete), c.events) << c.xml;
        EXPECT_EQ(complete, c.complete) << c.xml;
    }
}

TEST(NxXmlParser, DamagedOrderFilesNeverCrashOrHang)
{
    // A well-formed order document that the loop damages 3000 times. The fixed seed makes every
    // run damage it the same way.
    const QByteArray order =
        "<?xml version=\"1.0\"?><LYROrder><order-id>1001</order-id><orderdetails><kommision>M&#252;ller"
        "</kommision><Bestellstatus>10</Bestellstatus></orderdetails><lens side=\"both\"><code>G16</code>"
        "<name>Gleitsicht &amp; mehr</name></lens><comment>a&#13;&#10;b<![CDATA[<c>]]></comment><!--x-->"
        "<protokoll>t&#x20AC;</protokoll></LYROrder>\r\n";
    // Pieces that open or close markup and references, a self-referencing entity, a control
    // character and a non-ASCII byte, inserted at random places.
    const char *const pieces[] = {"<",   ">",         "/>",   "</",   "&",  "&#",
                                  "&#x", ";",         "\"",   "'",    "=",  "<!--",
                                  "-->", "<![CDATA[", "]]>",  "<?",   "?>", "<!DOCTYPE a [<!ENTITY e \"&e;\">]>",
                                  "&e;", "\r",        "\x0B", "\xE4", ":"};
    std::mt19937 random(5);
    for (int i = 0; i < 3000; ++i) {
        QByteArray bytes = order;
        for (int m = 0; m < 3; ++m) {
            // The position may equal the size, so insert and truncate can act at the end; the
            // overwrite case therefore checks bounds itself.
            const qsizetype at = qsizetype(random() % (bytes.size() + 1));
            switch (random() % 4) {
            case 0:
                bytes.insert(at, pieces[random() % std::size(pieces)]);
                break;
            case 1:
                // QByteArray::remove shortens a length that runs past the end.
                bytes.remove(at, 1 + random() % 6);
                break;
            case 2:
                bytes.truncate(at);
                break;
            default:
                if (at < bytes.size())
                    bytes[at] = char(random());
                break;
            }
        }
        TnxXMLParser parser;
        parser.LoadFromBuffer(bytes);
        // Runs on the same damaged parser before the scan, so both calls see the bad input in
        // turn.
        parser.CompareFirstStartTag(QStringLiteral("LYROrder"));
        bool pathsFit = true;
        parser.SetOnScanLine([&pathsFit](TnxXMLParser &, TPartType kind, const QString &path, const QString &element,
                                         const QString &, const QString &, const QString &) {
            // Even after errors, every start or empty tag's path must end with its element name.
            if ((kind == ptStartTag || kind == ptEmptyTag) && !path.endsWith(u'/' + element))
                pathsFit = false;
        });
        parser.ScanAll();
        // Reaching this line is itself the check that nothing crashed or hung. The assert stops at
        // the first misfit path and prints the damaged bytes.
        ASSERT_TRUE(pathsFit) << bytes.constData();
    }
}

TEST(NxXmlParser, StrayControlCharacterDoesNotCutTheDocumentShort)
{
    // The control character stays in the content, and the later <d> is still reached.
    EXPECT_EQ(ContentValues("<a><b>1</b><c>x\x0By</c><d>2</d></a>"), (Lines{"1", "x\x0By", "2"}));
}

TEST(NxXmlParser, ScanAllStartsOverEachTime)
{
    TnxXMLParser parser;
    parser.LoadFromBuffer(QByteArray("<a>t</a>"));
    ASSERT_TRUE(parser.CompareFirstStartTag("a"));
    const Lines first = Scan(parser);
    EXPECT_EQ(first, (Lines{"5|/a|a|||", "8|/a|a|t||", "7||a|||"}));
    // A second ScanAll starts from the beginning and gives the same events. The
    // CompareFirstStartTag call before the first scan does not shift it.
    EXPECT_EQ(Scan(parser), first);
}

TEST(NxXmlParser, CompareFirstStartTag)
{
    struct Case
    {
        const char *xml;
        const char *tag;
        bool result;
    };
    // The compare ignores letter case and skips the prolog and comments. It looks only at the
    // first start tag and needs no end tag; an empty tag, an empty document or a malformed opening
    // gives false.
    const Case cases[] = {
        {"<?xml version=\"1.0\"?><!--x--><LYROrder><a/></LYROrder>", "lyrorder", true},
        {"<LYROrder><a/></LYROrder>", "a", false},
        {"<Other><LYROrder/></Other>", "LYROrder", false},
        // An empty tag is not a start tag.
        {"<LYROrder/>", "LYROrder", false},
        {"<LYROrder>unfinished", "LYROrder", true},
        {"", "LYROrder", false},
        {"<<LYROrder>", "LYROrder", false},
    };
    for (const Case &c : cases) {
        TnxXMLParser parser;
        parser.LoadFromBuffer(QString::fromLatin1(c.xml));
        EXPECT_EQ(parser.CompareFirstStartTag(c.tag), c.result) << c.xml;
    }
}
