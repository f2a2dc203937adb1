#pragma once
// The shortened texts of a list's cells, laid out once, and the widths of their pieces, kept
// between paints: shaping text is most of a paint's work, and most cells show again.

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QStaticText>
#include <QString>
#include <utility>

class QPainter;

class TnxListCellTexts
{
public:
    // A text laid out for painting in one of the two fonts, and how wide it is.
    struct TLaid
    {
        QString Text;
        int Width = 0;
        // Empty for a text that the layout would break into lines; that one is shaped at every paint.
        QStaticText Static;
    };

    TnxListCellTexts();

    // The cells' font, given at every paint; another one forgets what was kept.
    void SetFont(const QFont &aFont);
    const QFont &Font(bool aBold) const { return aBold ? fBold : fNormal; }
    const QFontMetrics &Metrics() const { return fMetrics; }
    // The text, or as many of its first characters as fit aWidth with "..." (ShortenedListText),
    // in the normal font.
    const TLaid &Shortened(const QString &aText, int aWidth);
    // A piece of a cell's text in the normal or the bold font.
    const TLaid &Piece(const QString &aText, bool aBold);
    int Width(const QString &aText, bool aBold) { return Piece(aText, aBold).Width; }
    // Paints a text of this with its baseline at aBaseline, in the painter's pen and the
    // font it was laid out in, which the painter must have; as QPainter::drawText does.
    void Draw(QPainter &aPainter, int aX, int aBaseline, const TLaid &aLaid, bool aBold) const;

private:
    // Takes the font and forgets what was kept for another.
    void Take(const QFont &aFont);

    QFont fNormal;
    QFont fBold;
    QFontMetrics fMetrics;
    QFontMetrics fBoldMetrics;
    // The fonts' unrounded ascents: a laid-out text is placed by its top.
    qreal fAscent[2] = {};
    QHash<std::pair<QString, int>, TLaid> fShortened;
    QHash<QString, TLaid> fPieces[2];
};
