/*
 * Caches the laid-out texts of list cells for one font. Shortened caches texts cut to a width,
 * keyed by text and width; Piece caches whole texts in normal or bold. Each entry holds its width
 * and, when the text fits on one line, a QStaticText. Draw uses that static text when present and
 * plain drawText otherwise. Take replaces fonts, metrics and ascents and clears every cache, so no
 * entry outlives its font.
 */
#include "controls/nxlistcelltexts.h"

#include "controls/nxlistpainting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace {

// Enough for many pages of cells; what a long list scrolled through leaves behind is dropped.
constexpr qsizetype kMost = 4096;

// Clears the whole hash once it is full, instead of evicting single entries. A reference returned
// by Shortened or Piece is good only until the next call, which may insert or clear.
template<typename TKey, typename TValue>
void MakeRoom(QHash<TKey, TValue> &aHash)
{
    if (aHash.size() >= kMost)
        aHash.clear();
}

// Painted in one line as QPainter::drawText paints it: a laid-out text would break lines or
// take tab stops at these.
bool InEinerZeile(const QString &aText)
{
    return std::none_of(aText.cbegin(), aText.cend(), [](QChar aZeichen) {
        // Codes below 0x20 include tab and newline.
        return aZeichen.unicode() < 0x20 || aZeichen == QChar::LineSeparator || aZeichen == QChar::ParagraphSeparator;
    });
}

QStaticText Statisch(const QString &aText)
{
    // An empty static text tells Draw to fall back to drawText.
    if (!InEinerZeile(aText))
        return {};
    QStaticText text(aText);
    text.setTextFormat(Qt::PlainText);
    return text;
}

} // namespace

TnxListCellTexts::TnxListCellTexts() : fMetrics(fNormal), fBoldMetrics(fBold)
{
    Take(fNormal);
}

void TnxListCellTexts::SetFont(const QFont &aFont)
{
    if (aFont != fNormal)
        Take(aFont);
}

void TnxListCellTexts::Take(const QFont &aFont)
{
    fNormal = aFont;
    fBold = aFont;
    fBold.setBold(true);
    fMetrics = QFontMetrics(fNormal);
    fBoldMetrics = QFontMetrics(fBold);
    fAscent[0] = QFontMetricsF(fNormal).ascent();
    fAscent[1] = QFontMetricsF(fBold).ascent();
    fShortened.clear();
    fPieces[0].clear();
    fPieces[1].clear();
}

const TnxListCellTexts::TLaid &TnxListCellTexts::Shortened(const QString &aText, int aWidth)
{
    // Width is part of the key, so the same text in columns of different width is cached
    // separately.
    const std::pair<QString, int> key(aText, aWidth);
    if (const auto found = fShortened.constFind(key); found != fShortened.cend())
        return *found;
    MakeRoom(fShortened);
    TLaid shown;
    shown.Text = ShortenedListText(fMetrics, aText, aWidth, &shown.Width);
    shown.Static = Statisch(shown.Text);
    return *fShortened.insert(key, shown);
}

const TnxListCellTexts::TLaid &TnxListCellTexts::Piece(const QString &aText, bool aBold)
{
    QHash<QString, TLaid> &pieces = fPieces[aBold ? 1 : 0];
    if (const auto found = pieces.constFind(aText); found != pieces.cend())
        return *found;
    MakeRoom(pieces);
    TLaid piece;
    piece.Text = aText;
    piece.Width = (aBold ? fBoldMetrics : fMetrics).horizontalAdvance(aText);
    piece.Static = Statisch(aText);
    return *pieces.insert(aText, piece);
}

void TnxListCellTexts::Draw(QPainter &aPainter, int aX, int aBaseline, const TLaid &aLaid, bool aBold) const
{
    // drawStaticText places the text by its top-left corner, so the baseline is moved up by the
    // ascent of the normal or bold font.
    if (aLaid.Static.text().isEmpty())
        aPainter.drawText(aX, aBaseline, aLaid.Text);
    else
        aPainter.drawStaticText(QPointF(aX, aBaseline - fAscent[aBold ? 1 : 0]), aLaid.Static);
}
