/*
 * Tests an RTF-to-HTML converter against markup built by two helpers that write paragraphs and
 * spans as the converter does. Every case must be seen as RTF by IsRtf and give the same HTML from
 * RtfToHtml and from DocumentToHtml. Text that is not RTF is turned by DocumentToHtml into one
 * escaped paragraph per line, with an empty line becoming a paragraph holding a single line break.
 */
#include "base/rtftohtml.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

namespace {

// One paragraph as the converter writes it.
QString P(const QString &aContent, const QString &aAlign = {})
{
    // The align attribute appears only when aAlign is given: P("x", "center") gives the styled p
    // tag with align="center" and x as its content.
    return QStringLiteral("<p style=\"margin:0; white-space:pre-wrap\"%1>%2</p>")
        .arg(aAlign.isEmpty() ? QString() : QStringLiteral(" align=\"%1\"").arg(aAlign), aContent);
}

QString Span(const QString &aStyle, const QString &aText)
{
    // Several formats share one span, joined by "; ", as the expected strings spell out.
    return QStringLiteral("<span style=\"%1\">%2</span>").arg(aStyle, aText);
}

TEST(RtfToHtml, FormatsTheDocument)
{
    const struct TCase
    {
        const char *name;
        QString rtf;
        QString html;
    } cases[] = {
        {"paragraphs", R"({\rtf1\ansi Hallo\par Welt})", P("Hallo") + P("Welt")},
        {"empty paragraph keeps its line", R"({\rtf1 a\par\par b})", P("a") + P("<br />") + P("b")},
        {"toggles", R"({\rtf1 a \b fett\b0  \i kursiv\i0  \ul unter\ulnone  \uldb doppelt\ul0 })",
         P("a " + Span("font-weight:bold", "fett") + " " + Span("font-style:italic", "kursiv") + " "
           + Span("text-decoration:underline", "unter") + " " + Span("text-decoration:underline", "doppelt"))},
        {"a group restores the format", R"({\rtf1 {\b\i fett} normal})",
         P(Span("font-weight:bold; font-style:italic", "fett") + " normal")},
        {"plain resets", R"({\rtf1\b\ul x\plain y})",
         P(Span("font-weight:bold; text-decoration:underline", "x") + "y")},
        {"font sizes in half points", R"({\rtf1\fs20 klein\fs21 mittel\fs32 gross})",
         P(Span("font-size:10pt", "klein") + Span("font-size:10.5pt", "mittel") + Span("font-size:16pt", "gross"))},
        {"colour table",
         R"({\rtf1{\colortbl ;\red255\green0\blue0;\red0\green0\blue128;}\cf1 rot\cf2\highlight1 navy\cf0\highlight0 auto\cf9 fehlt})",
         P(Span("color:#ff0000", "rot") + Span("color:#000080; background-color:#ff0000", "navy") + "autofehlt")},
        {"character escapes",
         R"({\rtf1 Gl\'e4ser \'80\'9f\\\{x\}\~a\emdash b\endash c\bullet\lquote d\rquote\ldblquote e\rdblquote\tab f\_g\-h})",
         P(QStringLiteral("Gläser €Ÿ\\{x}\u00A0a—b–c•‘d’“e”\tf\u2011g\u00ADh"))},
        {"unicode with its fallback", R"({\rtf1 \u8364? \uc2\u8364\'80\'80 x\uc0\u228 y})",
         P(QStringLiteral("€ € xäy"))},
        {"the fallback ends with its group", R"({\rtf1 {\u8364}x})", P(QStringLiteral("€x"))},
        {"text is escaped for HTML", R"({\rtf1 <b>&"x"</b>})", P("&lt;b&gt;&amp;&quot;x&quot;&lt;/b&gt;")},
        {"tables, fonts, pictures and ignorable destinations are left out",
         R"({\rtf1{\fonttbl{\f0 Arial;}}{\stylesheet{\s0 Normal;}}{\*\generator Writer;}{\info{\title T}})"
         R"({\pict\bin4 {}}x}Text{\field{\*\fldinst HYPERLINK "x"}{\fldrslt Link}}})",
         P("TextLink")},
        {"alignment and line breaks", R"({\rtf1\qc Mitte\par\pard links\line zwei\par\qr rechts})",
         P("Mitte", "center") + P("links<br />zwei") + P("rechts", "right")},
        {"a backslash before the line end is a paragraph", "{\\rtf1 a\\\r\nb}", P("a") + P("b")},
        {"line ends in the source are no text", "{\\rtf1 ein\r\nWort}", P("einWort")},
        {"unterminated document", R"({\rtf1 \b offen)", P(Span("font-weight:bold", "offen"))},
        {"text after the document", R"({\rtf1 a}} danach)", P("a")},
        {"dangling escapes", R"({\rtf1 a\'4)", P("a")},
    };
    // SCOPED_TRACE adds the case name to each failure inside the loop.
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(IsRtf(c.rtf));
        EXPECT_EQ(RtfToHtml(c.rtf), c.html);
        // For RTF input, DocumentToHtml must agree with RtfToHtml.
        EXPECT_EQ(DocumentToHtml(c.rtf), c.html);
    }
}

TEST(RtfToHtml, OtherTextIsShownAsPlainLines)
{
    // The text does not start as RTF, though it holds "{\rtf1" further in. Its empty middle line
    // becomes a paragraph of its own, and its markup is escaped.
    const QString text = QStringLiteral("Neue Gläser\r\n\r\n<b>{\\rtf1 kein RTF}</b>");
    EXPECT_FALSE(IsRtf(text));
    EXPECT_EQ(DocumentToHtml(text), P("Neue Gläser") + P("<br />") + P("&lt;b&gt;{\\rtf1 kein RTF}&lt;/b&gt;"));
}

} // namespace
