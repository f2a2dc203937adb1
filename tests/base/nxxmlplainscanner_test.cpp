/*
 * Checks a plain XML scanner against the full TnxXMLParser on the same bytes. Both readers'
 * reports are turned into lines of one shape (type, element, value, attribute name, attribute
 * value). Where the scanner takes a document, its lines must equal the parser's. Where it stops,
 * its lines must be a prefix of the parser's. Recorders build on one another: the guessing one
 * offers start tags from a rotating list, and the element one also takes a whole text element at
 * once; both must give the plain recorder's lines. A second test reuses one scanner across
 * documents, including one it refuses.
 */
#include "base/nxxmlplainscanner.h"

#include "base/nxxmlparser.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Empty fields keep their place between the bars, so an end tag of a gives the number of ptEndTag
// followed by "|a|||".
std::string Line(TPartType aType, const QString &aElement, const QString &aValue = {}, const QString &aAttribName = {},
                 const QString &aAttribValue = {})
{
    return QStringList{QString::number(aType), aElement, aValue, aAttribName, aAttribValue}.join(u'|').toStdString();
}

// The full parser's parts, one line each, but for whitespace outside the root element.
class TPartRecorder : public TnxXMLPartHandler
{
public:
    void OnPart(const TnxXMLPart &aPart) override
    {
        // Attributes come from the parser as start-tag parts with AttribName set, so only parts
        // without it open a level; empty tags leave the depth as it is. Content at depth zero is
        // whitespace outside the root, which the scanner does not report, so it is dropped here.
        if (aPart.Type == ptStartTag && aPart.AttribName.isEmpty())
            ++fDepth;
        else if (aPart.Type == ptEndTag)
            --fDepth;
        else if (aPart.Type == ptContent && fDepth == 0)
            return;
        // Views are copied into strings, so the lines outlive the parser's buffer.
        Parts.push_back(Line(aPart.Type, aPart.Element.toString(), aPart.Value.toString(), aPart.AttribName.toString(),
                             aPart.AttribValue.toString()));
    }
    Lines Parts;

private:
    int fDepth = 0;
};

// The plain scanner's reports as the same lines; it wants every text.
class TPlainRecorder : public TnxXMLPlainHandler
{
public:
    // The name goes onto fOpen only for a non-empty tag, because an empty tag is never followed by
    // OnEndTag. fLastType and fLastTag label the attributes that follow. This recorder returns
    // true for every tag.
    bool OnStartTag(QLatin1StringView aName, bool aEmpty) override
    {
        fLastType = aEmpty ? ptEmptyTag : ptStartTag;
        fLastTag = aName.toString();
        if (!aEmpty)
            fOpen.push_back(fLastTag);
        Parts.push_back(Line(fLastType, fLastTag));
        return true;
    }
    void OnAttribute(QLatin1StringView aName, QLatin1StringView aValue) override
    {
        // An attribute line carries its tag's type and name, so it lines up with the parser's
        // attribute part, e.g. "<a x=\"1\"/>" gives the ptEmptyTag number, then "|a||x|1".
        Parts.push_back(Line(fLastType, fLastTag, {}, aName.toString(), aValue.toString()));
    }
    // Text is labelled with the last tag named, whether a start or an end tag, as the parser
    // labels it.
    void OnText(QStringView aText) override { Parts.push_back(Line(ptContent, fLastTag, aText.toString())); }
    void OnEndTag() override
    {
        // OnEndTag gets no name, so the name is taken from the innermost open element. fLastTag
        // then names the element just closed, which labels any text after it.
        fLastTag = fOpen.back();
        fOpen.pop_back();
        Parts.push_back(Line(ptEndTag, fLastTag));
    }
    Lines Parts;

private:
    TPartType fLastType = ptStartTag;
    QString fLastTag;
    std::vector<QString> fOpen;
};

// The same, guessing the next tag from a list in turn, as a handler that knows its documents does.
class TGuessingRecorder : public TPlainRecorder
{
public:
    QLatin1StringView ExpectedStartTag()
    {
        // fNext runs on across the whole scan, so guesses come out in turn and wrap after eight.
        // The arrays are static, so the returned views stay valid after this returns.
        static const QByteArray kGuesses[] = {"a>", "b>", "LYROrder>", "order-id>", "k>", "a_1>", "b-2.c>", "bb>"};
        fGuess = QLatin1StringView(kGuesses[fNext++ % std::size(kGuesses)]);
        return fGuess;
    }
    // Every third guess has no other.
    QLatin1StringView OtherExpectedStartTag() { return fNext % 3 == 0 ? QLatin1StringView() : ExpectedStartTag(); }
    bool OnExpectedStartTag()
    {
        ++Hits;
        // A right guess is reported as an ordinary non-empty start tag whose name is the guess
        // without its '>', e.g. "order-id>" gives order-id. The lines therefore equal those of the
        // plain recorder.
        return OnStartTag(fGuess.chopped(1), false);
    }
    int Hits = 0;

private:
    size_t fNext = 0;
    QLatin1StringView fGuess;
};

// The same, taking an element of plain text alone at once where the guess was right.
class TElementRecorder : public TGuessingRecorder
{
public:
    void OnExpectedTextElement(QLatin1StringView aText)
    {
        ++Elements;
        OnExpectedStartTag();
        // Empty text gives no text line, so "<b></b>" read at once matches "<b></b>" read tag by
        // tag.
        if (!aText.isEmpty())
            OnAsciiText(aText);
        OnEndTag();
    }
    int Elements = 0;
};

} // namespace

// What the scanner takes must read exactly as the full parser reads it; where it stops, it has
// reported no more than the first parts of what the full parser reports; a handler that guesses
// the next tag, rightly or wrongly, reads the same.
TEST(NxXmlPlainScanner, ReadsAsTheFullParserOrStops)
{
    const struct
    {
        const char *xml;
        // Whether the scanner reads the whole document; false also covers well-formed input that
        // only the full parser handles.
        bool taken;
    } cases[] = {
        {"<?xml version=\"1.0\"?><LYROrder><order-id>7</order-id><k>M&#252;ller &amp; S&#xF6;hne &lt;&gt;&apos;&quot;"
         "</k><m>a&#13;&#10;b&amp;#13;c&amp;#10;</m><e>&#128512;</e></LYROrder>\r\n",
         true},
        {"<a x=\"1\" y='2'  z = \"a b\"><b/><c k=\"v\" /></a>", true},
        {" \r\n<a>\r\n  <b>x\r\ny</b>\r\n</a>\r\n ", true},
        {"<a><b></b><c/>x<d/>y</a>", true},
        {"<a>\x80\x9f\xe4\x81]]</a>", true},
        {"<LyrOrder><ORDER-ID>1</ORDER-ID></LyrOrder>", true},
        {"<a_1><b-2.c>x</b-2.c></a_1>", true},
        {"<a/>", true},
        {"<a><b></b><bb>x y</bb><b>\r\n</b><a>z<b>1</b></a></a>", true},
        // Left to the full parser, though well-formed.
        {"<a><!-- c --><b>x</b></a>", false},
        {"<a>x<!--c-->y</a>", false},
        {"<a><![CDATA[x<y]]></a>", false},
        {"<a><?pi x?></a>", false},
        {"<!DOCTYPE a [<!ENTITY e \"v\">]><a>&e;</a>", false},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>\xc3\xa4</a>", false},
        {"\xef\xbb\xbf<a>x</a>", false},
        {"<a k=\"&amp;\"/>", false},
        {"<a k=\"x\ty\"/>", false},
        {"<a k=\"\xe4\"/>", false},
        {"<a:b>x</a:b>", false},
        {"<a\xe4>x</a\xe4>", false},
        {"<a>x</a >", false},
        {"<a/><!-- c -->", false},
        // Not well-formed.
        {"", false},
        {" ", false},
        {"<a><b>x</a>", false},
        {"<a>x", false},
        {"<a>x&amp</a>", false},
        {"<a>x&e;y</a>", false},
        {"<a>&AMP;</a>", false},
        {"<a>x]]>y</a>", false},
        {"<a>&#0;&#x110000;&#;</a>", false},
        {"<a/>x", false},
        {"<a/><b/>", false},
        {"<a x=\"1\" x=\"2\"/>", false},
        {"<a x=1/>", false},
        {"<a x=\"1\"y=\"2\"/>", false},
        {"<a></b></a>", false},
        {"<?xml version=\"2.0\"?><a/>", false},
        {"</a>", false},
        {"<a><b>x</bb></a>", false},
        {"<a><bb>x</b></a>", false},
        {"<a><b>x</b>", false},
        {"<a><b>x</b", false},
    };
    // Both counters sum over all cases, so the test also proves that guesses and whole elements
    // were really taken, not merely that results agree.
    int guessedRight = 0;
    int elementsAtOnce = 0;
    for (const auto &c : cases) {
        const QByteArray bytes(c.xml);
        TPlainRecorder plain;
        const bool taken = TnxXMLPlainScanner().ScanAll(bytes, plain);
        TnxXMLParser parser;
        parser.LoadFromBuffer(bytes);
        TPartRecorder full;
        // The parser's result matters only where the scanner took the document.
        const bool complete = parser.ScanAll(full);
        EXPECT_EQ(taken, c.taken) << c.xml;
        if (taken) {
            EXPECT_TRUE(complete) << c.xml;
            EXPECT_EQ(plain.Parts, full.Parts) << c.xml;
        } else {
            // Asserted first, so the prefix built next never reaches past the parser's lines.
            ASSERT_LE(plain.Parts.size(), full.Parts.size()) << c.xml;
            EXPECT_EQ(plain.Parts, Lines(full.Parts.begin(), full.Parts.begin() + qsizetype(plain.Parts.size())))
                << c.xml;
        }
        TGuessingRecorder guessing;
        // Guessing must not change whether a document is taken.
        EXPECT_EQ(TnxXMLPlainScanner().ScanAll(bytes, guessing), taken) << c.xml;
        EXPECT_EQ(guessing.Parts, plain.Parts) << c.xml;
        guessedRight += guessing.Hits;
        TElementRecorder elements;
        EXPECT_EQ(TnxXMLPlainScanner().ScanAll(bytes, elements), taken) << c.xml;
        EXPECT_EQ(elements.Parts, plain.Parts) << c.xml;
        elementsAtOnce += elements.Elements;
    }
    // More than five right guesses over all cases.
    EXPECT_GT(guessedRight, 5);
    EXPECT_GT(elementsAtOnce, 5);
}

// One scanner reads one document after the other, as the order store does.
TEST(NxXmlPlainScanner, ReadsDocumentsOneAfterTheOther)
{
    // One scanner serves all three documents. The second is cut off, so the third shows that
    // nothing from a stopped scan carries over.
    TnxXMLPlainScanner scanner;
    const QByteArray documents[] = {"<a><bb>x</bb></a>", "<a><b>&lt;", "<aa><b k=\"v\">y</b></aa>"};
    const bool taken[] = {true, false, true};
    for (size_t i = 0; i < std::size(documents); ++i) {
        TPlainRecorder plain;
        EXPECT_EQ(scanner.ScanAll(documents[i], plain), taken[i]) << documents[i].constData();
        TnxXMLParser parser;
        parser.LoadFromBuffer(documents[i]);
        TPartRecorder full;
        // The parser's result is not checked; for the refused document only the scanner's return
        // value is compared.
        parser.ScanAll(full);
        if (taken[i]) {
            EXPECT_EQ(plain.Parts, full.Parts) << documents[i].constData();
        }
    }
}
