#pragma once
// The shortened texts of a list's cells and the widths of their pieces, kept between
// paints: shaping text is most of a paint's work, and most cells show again.

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QString>
#include <utility>

class TnxListCellTexts
{
public:
    // A cell's text as it shows in its width and how wide that is.
    struct TShown
    {
        QString Text;
        int Width = 0;
    };

    TnxListCellTexts();

    // The cells' font, given at every paint; another one forgets what was kept.
    void SetFont(const QFont &aFont);
    const QFont &Font(bool aBold) const { return aBold ? fBold : fNormal; }
    const QFontMetrics &Metrics() const { return fMetrics; }
    // The text, or as many of its first characters as fit aWidth with "..." (ShortenedListText).
    const TShown &Shortened(const QString &aText, int aWidth);
    // The width of a piece of a cell's text in the normal or the bold font.
    int Width(const QString &aText, bool aBold);

private:
    // Takes the font and forgets what was kept for another.
    void Take(const QFont &aFont);

    QFont fNormal;
    QFont fBold;
    QFontMetrics fMetrics;
    QFontMetrics fBoldMetrics;
    QHash<std::pair<QString, int>, TShown> fShortened;
    QHash<QString, int> fWidths[2];
};
