/*
 * Painting helpers the list's header and rows share. ShortenedListText cuts text to a pixel width
 * by a guided halving search over prefix lengths. DrawSunkenFrame draws a two-ring frame. A packed
 * colour number keeps red in the low byte.
 */
#include "controls/nxlistpainting.h"

#include <algorithm>

QString ShortenedListText(const QFontMetrics &aMetrics, const QString &aText, int aWidth, int *aShownWidth)
{
    // Text that fits comes back unchanged, with its full width.
    int shownWidth = aMetrics.horizontalAdvance(aText);
    if (shownWidth > aWidth) {
        static const QString dots = QStringLiteral("...");
        // The longest prefix that fits; the width grows with the prefix, so halving finds
        // it. Each try shapes text, so the first two go where the text's mean character
        // width puts the end, which is mostly right.
        qsizetype low = 0;
        // The whole text is known not to fit, so at most size - 1 characters are kept.
        qsizetype high = aText.size() - 1;
        // Proportional guess for the length: 40 characters 200 pixels wide, with 100 pixels of
        // room and "..." 12 wide, give 40 × 88 / 200 = 17.
        qsizetype guess = qsizetype(qint64(aText.size()) * std::max(aWidth - aMetrics.horizontalAdvance(dots), 0)
                                    / std::max(shownWidth, 1));
        shownWidth = -1;
        for (int tries = 0; low < high; ++tries) {
            // The midpoint rounds up so that low = middle always moves: low 3 and high 4 try 4.
            const qsizetype middle = tries < 2 && guess > low && guess <= high ? guess : (low + high + 1) / 2;
            const int width = aMetrics.horizontalAdvance(aText.left(middle) + dots);
            if (width <= aWidth) {
                low = middle;
                shownWidth = width;
                // After a fit the next guess is one longer, after a miss one shorter, so the
                // second try checks whether the first guess was exact.
                guess = middle + 1;
            } else {
                high = middle - 1;
                guess = middle - 1;
            }
        }
        // shownWidth stays -1 when no try fit, or when the loop never ran (one-character text);
        // then only "..." is returned, even if it is wider than aWidth.
        if (aShownWidth && shownWidth < 0)
            shownWidth = aMetrics.horizontalAdvance(aText.left(low) + dots);
        if (aShownWidth)
            *aShownWidth = shownWidth;
        return aText.left(low) + dots;
    }
    if (aShownWidth)
        *aShownWidth = shownWidth;
    return aText;
}

void DrawSunkenFrame(QPainter &aPainter, const QRect &aRect)
{
    const QRect outer = aRect;
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    const auto edges = [&aPainter](const QRect &r, QRgb aTopLeft, QRgb aBottomRight) {
        aPainter.setPen(QColor(aTopLeft));
        aPainter.drawLine(r.topLeft(), r.topRight());
        aPainter.drawLine(r.topLeft(), r.bottomLeft());
        aPainter.setPen(QColor(aBottomRight));
        aPainter.drawLine(r.bottomLeft(), r.bottomRight());
        aPainter.drawLine(r.topRight(), r.bottomRight());
    };
    // Grey and white outside, black and light grey inside, so the area looks pressed in.
    edges(outer, kListGrey, qRgb(255, 255, 255));
    edges(inner, qRgb(0, 0, 0), kListLightGrey);
}

quint32 ColourNumber(const QColor &aColour)
{
    // Red in bits 0–7, green in 8–15, blue in 16–23, alpha dropped: (255, 128, 0) becomes 255 +
    // 128 × 256 = 33023.
    return quint32(aColour.red()) | quint32(aColour.green()) << 8 | quint32(aColour.blue()) << 16;
}

QColor ColourFromNumber(quint32 aNumber)
{
    // The inverse; bits above 23 are ignored.
    return QColor(int(aNumber & 0xFF), int(aNumber >> 8 & 0xFF), int(aNumber >> 16 & 0xFF));
}
