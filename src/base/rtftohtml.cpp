/*
 * Converts RTF text into HTML paragraphs with inline spans, keeping bold, italic, underline, font
 * size, text and background colours, alignment and line breaks. TRtfReader walks the input once:
 * braces push and pop a TGroupState, control words change that state or emit characters, and each
 * character of document text passes through Text. Text opens a new span whenever the current
 * format differs from the open one. A paragraph break turns the collected fParagraph into a p
 * element with the alignment in force at that moment. Text that is not RTF is split into lines,
 * and each line is escaped into its own paragraph.
 */
#include "base/rtftohtml.h"

#include "base/textcodec.h"

#include <QHash>
#include <QList>
#include <QSet>

namespace {

// Text compares the whole struct to decide when a new span starts, so any field added here also
// splits spans.
struct TCharFormat
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 0; // 0: the view's own size
    int colour = 0;     // index into the colour table; 0 is the automatic colour
    // This is also an index into the colour table, set by both \highlight and \cb; 0 gives no
    // background.
    int highlight = 0;
    bool operator==(const TCharFormat &) const = default;
};

// Text is emitted, ColourTable collects colour entries, and Skipped drops everything until the
// group that set it closes.
enum class TDestination { Text, ColourTable, Skipped };

// What a group saves and its closing brace restores.
struct TGroupState
{
    TCharFormat format;
    QString align;
    TDestination destination = TDestination::Text;
    int unicodeFallback = 1; // characters after \uN that stand in for it
};

// Destinations whose content is not text of the document.
const QSet<QString> &SkippedDestinations()
{
    // A listed word only switches the current group's destination, so its content is dropped up to
    // that group's closing brace. Because fldinst is listed but fldrslt is not, a field's
    // instructions vanish while its shown result stays.
    static const QSet<QString> words{
        QStringLiteral("fonttbl"),
        QStringLiteral("stylesheet"),
        QStringLiteral("info"),
        QStringLiteral("pict"),
        QStringLiteral("object"),
        QStringLiteral("header"),
        QStringLiteral("headerl"),
        QStringLiteral("headerr"),
        QStringLiteral("headerf"),
        QStringLiteral("footer"),
        QStringLiteral("footerl"),
        QStringLiteral("footerr"),
        QStringLiteral("footerf"),
        QStringLiteral("footnote"),
        QStringLiteral("listtable"),
        QStringLiteral("revtbl"),
        QStringLiteral("listoverridetable"),
        QStringLiteral("rsidtbl"),
        QStringLiteral("filetbl"),
        QStringLiteral("fldinst"),
        QStringLiteral("pntext"),
        QStringLiteral("pntxta"),
        QStringLiteral("pntxtb"),
        QStringLiteral("nonshppict"),
    };
    return words;
}

// Underlines of every style show as the one underline of the view.
const QSet<QString> &UnderlineWords()
{
    static const QSet<QString> words{QStringLiteral("ul"),    QStringLiteral("uld"),  QStringLiteral("uldash"),
                                     QStringLiteral("uldb"),  QStringLiteral("ulth"), QStringLiteral("ulw"),
                                     QStringLiteral("ulwave")};
    return words;
}

// Control words that stand for one character.
const QHash<QString, char16_t> &SpecialCharacters()
{
    // \cell maps to a tab, so the cells of a table row come out tab-separated, and \row ends the
    // paragraph (see Word).
    static const QHash<QString, char16_t> words{
        {QStringLiteral("tab"), u'\t'},           {QStringLiteral("cell"), u'\t'},
        {QStringLiteral("emdash"), u'\u2014'},    {QStringLiteral("endash"), u'\u2013'},
        {QStringLiteral("bullet"), u'\u2022'},    {QStringLiteral("lquote"), u'\u2018'},
        {QStringLiteral("rquote"), u'\u2019'},    {QStringLiteral("ldblquote"), u'\u201C'},
        {QStringLiteral("rdblquote"), u'\u201D'}, {QStringLiteral("emspace"), u'\u2003'},
        {QStringLiteral("enspace"), u'\u2002'},   {QStringLiteral("qmspace"), u'\u2005'},
    };
    return words;
}

class TRtfReader
{
public:
    explicit TRtfReader(const QString &aRtf) : fIn(aRtf) {}

    QString Html()
    {
        // Reading stops at the input's end or once the outermost group has closed; raw carriage
        // returns and line feeds are source layout and add no text.
        while (fPos < fIn.size() && !fDone) {
            const QChar c = fIn.at(fPos++);
            if (c == u'{')
                OpenGroup();
            else if (c == u'}')
                CloseGroup();
            else if (c == u'\\')
                Control();
            else if (c != u'\r' && c != u'\n')
                Text(c);
        }
        // A document that lacks its final closing brace still gets its last paragraph.
        if (!fParagraph.isEmpty())
            EndParagraph();
        return fHtml;
    }

private:
    void OpenGroup()
    {
        fStack.append(fState);
        fFallbackLeft = 0;
    }

    void CloseGroup()
    {
        fFallbackLeft = 0;
        // A closing brace without a matching opening one is ignored.
        if (fStack.isEmpty())
            return;
        // The document's own group ends: its last paragraph needs no \par, and
        // whatever follows is not part of the document.
        if (fStack.size() == 1) {
            if (!fParagraph.isEmpty())
                EndParagraph();
            fDone = true;
        }
        fState = fStack.takeLast();
    }

    void Control()
    {
        if (fPos >= fIn.size())
            return;
        const QChar c = fIn.at(fPos);
        // A non-letter after the backslash is a one-character control symbol such as \{ or \~.
        if (!IsAsciiLetter(c)) {
            ++fPos;
            Symbol(c);
            return;
        }
        const qsizetype start = fPos;
        while (fPos < fIn.size() && IsAsciiLetter(fIn.at(fPos)))
            ++fPos;
        const QString word = fIn.mid(start, fPos - start);
        const qsizetype numberStart = fPos;
        if (fPos < fIn.size() && fIn.at(fPos) == u'-')
            ++fPos;
        // The parameter is an optional minus and digits, at most 11 characters in all; for example
        // \fs24 gives the word fs with parameter 24.
        while (fPos < fIn.size() && fIn.at(fPos).isDigit() && fPos - numberStart < 11)
            ++fPos;
        bool hasParameter = false;
        // When toInt fails (a lone minus, no digits, or a value beyond int), the characters are
        // not consumed and are read again as text, so "\b-x" sets bold and outputs "-x".
        const int parameter = fIn.mid(numberStart, fPos - numberStart).toInt(&hasParameter);
        if (!hasParameter)
            fPos = numberStart;
        // One blank ends the control word and belongs to it.
        if (fPos < fIn.size() && fIn.at(fPos) == u' ')
            ++fPos;
        Word(word, hasParameter, parameter);
    }

    static bool IsAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

    // \\, \{ and \} are literal characters, and an escaped line break counts as \par.
    void Symbol(QChar c)
    {
        switch (c.unicode()) {
        case u'\\':
        case u'{':
        case u'}':
            Text(c);
            break;
        case u'\'':
            Hex();
            break;
        case u'*':
            // A destination a reader may ignore; this one knows none of them.
            fState.destination = TDestination::Skipped;
            break;
        case u'~':
            Text(QChar(u'\u00A0'));
            break;
        case u'_':
            Text(QChar(u'\u2011'));
            break;
        case u'-':
            Text(QChar(u'\u00AD'));
            break;
        case u'\r':
        case u'\n':
            Paragraph();
            break;
        // Any other control symbol, such as \| or \:, is dropped.
        default:
            break;
        }
    }

    // \'hh: one byte of the document's code page, Windows-1252 here.
    void Hex()
    {
        // At most two characters are taken. If fewer remain or they are not hex digits, no
        // character is output, but what was taken stays consumed.
        const QString hex = fIn.mid(fPos, 2);
        fPos += hex.size();
        bool ok = false;
        const int byte = hex.toInt(&ok, 16);
        if (ok && hex.size() == 2)
            Text(DecodeAnsi(QByteArray(1, char(byte))).at(0));
    }

    void Word(const QString &aWord, bool aHasParameter, int aParameter)
    {
        // A word without a parameter, or with a nonzero one, turns a toggle on: \b and \b1 set
        // bold, and \b0 clears it.
        const bool on = !aHasParameter || aParameter != 0;
        TCharFormat &format = fState.format;
        // The checks run in order. Destination words come first, then \binN, which skips N
        // characters (limited to the input's end) so that binary data is never read as text.
        // Inside the colour table every other word only counts as a colour component. \fs sets
        // half points, capped at 3276, and falls back to 24 (12 pt) when the parameter is missing
        // or not positive; \pard and \ql both clear the alignment.
        if (SkippedDestinations().contains(aWord))
            fState.destination = TDestination::Skipped;
        else if (aWord == u"colortbl")
            fState.destination = TDestination::ColourTable;
        else if (aWord == u"bin" && aHasParameter && aParameter > 0)
            fPos += qMin<qsizetype>(aParameter, fIn.size() - fPos);
        else if (fState.destination == TDestination::ColourTable)
            ColourComponent(aWord, aParameter);
        else if (aWord == u"par" || aWord == u"page" || aWord == u"row" || aWord == u"sect")
            Paragraph();
        else if (aWord == u"line")
            Markup(QStringLiteral("<br />"));
        else if (aWord == u"u" && aHasParameter)
            Unicode(aParameter);
        else if (aWord == u"uc" && aHasParameter && aParameter >= 0)
            fState.unicodeFallback = aParameter;
        else if (SpecialCharacters().contains(aWord))
            Text(QChar(SpecialCharacters().value(aWord)));
        else if (aWord == u"pard")
            fState.align.clear();
        else if (aWord == u"ql")
            fState.align.clear();
        else if (aWord == u"qc")
            fState.align = QStringLiteral("center");
        else if (aWord == u"qr")
            fState.align = QStringLiteral("right");
        else if (aWord == u"qj")
            fState.align = QStringLiteral("justify");
        else if (aWord == u"plain")
            format = TCharFormat();
        else if (aWord == u"b")
            format.bold = on;
        else if (aWord == u"i")
            format.italic = on;
        else if (aWord == u"ulnone")
            format.underline = false;
        else if (UnderlineWords().contains(aWord))
            format.underline = on;
        else if (aWord == u"fs")
            format.halfPoints = aHasParameter && aParameter > 0 ? qMin(aParameter, 3276) : 24;
        else if (aWord == u"cf")
            format.colour = aParameter;
        else if (aWord == u"highlight" || aWord == u"cb")
            format.highlight = aParameter;
    }

    // Components are clamped to 0..255, so \red300 stores 255; only red, green and blue mark the
    // entry as given.
    void ColourComponent(const QString &aWord, int aValue)
    {
        const int value = qBound(0, aValue, 255);
        if (aWord == u"red")
            fRed = value;
        else if (aWord == u"green")
            fGreen = value;
        else if (aWord == u"blue")
            fBlue = value;
        else
            return;
        fColourGiven = true;
    }

    void Unicode(int aCode)
    {
        // Values above 32767 are written as negative numbers.
        Text(QChar(char16_t(aCode < 0 ? aCode + 65536 : aCode)));
        fFallbackLeft = fState.unicodeFallback;
    }

    void Text(QChar c)
    {
        // Fallback characters are counted whatever produced them, including \'hh, special words
        // and literal symbols.
        if (fFallbackLeft > 0) {
            --fFallbackLeft;
            return;
        }
        if (fState.destination == TDestination::ColourTable) {
            // Entries are appended in order, so the n-th semicolon gives index n-1, as \cfN
            // expects. For example, ";\red255\green0\blue0;" gives an empty entry and #ff0000, and
            // \cf1 then means red.
            if (c == u';') {
                // An entry without components is the automatic colour.
                fColours.append(fColourGiven ? QStringLiteral("#%1%2%3")
                                                   .arg(fRed, 2, 16, QLatin1Char('0'))
                                                   .arg(fGreen, 2, 16, QLatin1Char('0'))
                                                   .arg(fBlue, 2, 16, QLatin1Char('0'))
                                             : QString());
                fRed = fGreen = fBlue = 0;
                fColourGiven = false;
            }
            return;
        }
        if (fState.destination != TDestination::Text)
            return;
        // A span is reopened only when the format has changed, so a run of equal format shares one
        // span.
        if (!fSpanOpen || fState.format != fSpanFormat)
            OpenSpan();
        fParagraph += QString(c).toHtmlEscaped();
    }

    void Markup(const QString &aHtml)
    {
        // Markup inside skipped groups or the colour table is dropped.
        if (fState.destination == TDestination::Text)
            fParagraph += aHtml;
    }

    void Paragraph()
    {
        // Paragraph breaks inside skipped groups or the colour table are ignored.
        if (fState.destination == TDestination::Text)
            EndParagraph();
    }

    void EndParagraph()
    {
        // The open span closes first so that no span crosses a paragraph; the next character opens
        // a new one with the current format.
        CloseSpan();
        fHtml += QStringLiteral("<p style=\"margin:0; white-space:pre-wrap\"");
        if (!fState.align.isEmpty())
            fHtml += QStringLiteral(" align=\"%1\"").arg(fState.align);
        fHtml += QLatin1Char('>');
        // An empty paragraph still takes its line.
        fHtml += fParagraph.isEmpty() ? QStringLiteral("<br />") : fParagraph;
        fHtml += QStringLiteral("</p>");
        fParagraph.clear();
    }

    void OpenSpan()
    {
        CloseSpan();
        fSpanFormat = fState.format;
        fSpanOpen = true;
        const QString style = Style(fSpanFormat);
        // A format with all defaults yields no style and opens no tag, and fSpanHasTag stops
        // CloseSpan from writing a closing tag for it.
        fSpanHasTag = !style.isEmpty();
        if (fSpanHasTag)
            fParagraph += QStringLiteral("<span style=\"%1\">").arg(style);
    }

    void CloseSpan()
    {
        if (fSpanOpen && fSpanHasTag)
            fParagraph += QStringLiteral("</span>");
        fSpanOpen = false;
    }

    QString Style(const TCharFormat &aFormat) const
    {
        QStringList style;
        if (aFormat.bold)
            style << QStringLiteral("font-weight:bold");
        if (aFormat.italic)
            style << QStringLiteral("font-style:italic");
        if (aFormat.underline)
            style << QStringLiteral("text-decoration:underline");
        // Half points are halved, so \fs23 gives font-size:11.5pt.
        if (aFormat.halfPoints > 0)
            style << QStringLiteral("font-size:%1pt").arg(aFormat.halfPoints / 2.0);
        if (const QString colour = ColourName(aFormat.colour); !colour.isEmpty())
            style << QStringLiteral("color:") + colour;
        if (const QString colour = ColourName(aFormat.highlight); !colour.isEmpty())
            style << QStringLiteral("background-color:") + colour;
        return style.join(QStringLiteral("; "));
    }

    // Index 0, negative indices and indices past the table give no colour, because QList::value
    // returns an empty string out of range; an automatic entry is empty too.
    QString ColourName(int aIndex) const { return aIndex > 0 ? fColours.value(aIndex) : QString(); }

    // This refers to the caller's string, so the reader must not outlive it; RtfToHtml creates and
    // uses the reader within one call.
    const QString &fIn;
    qsizetype fPos = 0;
    bool fDone = false;
    QList<TGroupState> fStack;
    TGroupState fState;
    int fFallbackLeft = 0;
    QStringList fColours;
    // The components collected since the last semicolon of the colour table, reset when an entry
    // is stored.
    int fRed = 0;
    int fGreen = 0;
    int fBlue = 0;
    bool fColourGiven = false;
    // The HTML of the paragraph being built, which EndParagraph moves into fHtml.
    QString fParagraph;
    TCharFormat fSpanFormat;
    bool fSpanOpen = false;
    bool fSpanHasTag = false;
    QString fHtml;
};

} // namespace

bool IsRtf(const QString &aText)
{
    // Only text that begins exactly with {\rtf counts as RTF; leading blanks make it plain text.
    return aText.startsWith(QLatin1String("{\\rtf"));
}

QString RtfToHtml(const QString &aRtf)
{
    return TRtfReader(aRtf).Html();
}

QString DocumentToHtml(const QString &aText)
{
    if (IsRtf(aText))
        return RtfToHtml(aText);
    // Each line becomes its own paragraph, and an empty line becomes a line break, so plain text
    // uses the same paragraph style as converted RTF.
    QString html;
    for (const QString &line : SplitLines(aText))
        html += QStringLiteral("<p style=\"margin:0; white-space:pre-wrap\">%1</p>")
                    .arg(line.isEmpty() ? QStringLiteral("<br />") : line.toHtmlEscaped());
    return html;
}
