#include "controls/nxlistpainting.h"

QString ShortenedListText(const QFontMetrics &aMetrics, const QString &aText, int aWidth)
{
    if (aMetrics.horizontalAdvance(aText) <= aWidth)
        return aText;
    static const QString dots = QStringLiteral("...");
    // The longest prefix that fits; the width grows with the prefix, so halving finds it.
    qsizetype low = 0;
    qsizetype high = aText.size() - 1;
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (aMetrics.horizontalAdvance(aText.left(middle) + dots) <= aWidth)
            low = middle;
        else
            high = middle - 1;
    }
    return aText.left(low) + dots;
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
    edges(outer, kListGrey, qRgb(255, 255, 255));
    edges(inner, qRgb(0, 0, 0), kListLightGrey);
}

quint32 ColourNumber(const QColor &aColour)
{
    return quint32(aColour.red()) | quint32(aColour.green()) << 8 | quint32(aColour.blue()) << 16;
}

QColor ColourFromNumber(quint32 aNumber)
{
    return QColor(int(aNumber & 0xFF), int(aNumber >> 8 & 0xFF), int(aNumber >> 16 & 0xFF));
}
