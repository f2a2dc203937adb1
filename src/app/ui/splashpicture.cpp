/*
 * Paints the splash picture into a pixmap of the requested size: a gradient card with a thin edge,
 * a pair of spectacles in the upper part, and a title and subtitle below them. Every position and
 * size is a fraction of the pixmap's width or height, so the drawing scales with the image it
 * fills.
 */
#include "app/ui/splashpicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {
const QColor kNavy(0, 0, 128);

// One lens of the spectacles: a tinted glass with a bright reflection, in its rim.
void drawLens(QPainter &aPainter, const QRectF &aRect)
{
    // The gradient's centre sits up and to the left of the lens middle, so the glass is brightest
    // there and darkens toward the lower right rim.
    QRadialGradient glass(aRect.center() - QPointF(aRect.width() * 0.2, aRect.height() * 0.25), aRect.width() * 0.75);
    glass.setColorAt(0.0, QColor(255, 255, 255));
    glass.setColorAt(0.6, QColor(205, 226, 245));
    glass.setColorAt(1.0, QColor(150, 190, 228));
    aPainter.setBrush(glass);
    aPainter.setPen(QPen(kNavy, 5));
    aPainter.drawRoundedRect(aRect, aRect.height() * 0.42, aRect.height() * 0.42);

    aPainter.setBrush(Qt::NoBrush);
    aPainter.setPen(QPen(QColor(255, 255, 255, 200), 4, Qt::SolidLine, Qt::RoundCap));
    const QRectF shine = aRect.adjusted(aRect.width() * 0.16, aRect.height() * 0.16, -aRect.width() * 0.16,
                                        -aRect.height() * 0.16);
    // Qt measures arc angles in sixteenths of a degree, counter-clockwise from three o'clock. This
    // arc therefore runs from 100° to 160°, across the upper left of the inset rectangle.
    aPainter.drawArc(shine, 100 * 16, 60 * 16);
}
} // namespace

QPixmap SplashPicture(const QSize &aSize)
{
    QPixmap picture(aSize);
    const qreal w = aSize.width();
    const qreal h = aSize.height();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    // A light card on the window's white, with a thin edge so it reads as one picture.
    picture.fill(Qt::white);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0.0, QColor(226, 238, 251));
    sky.setColorAt(1.0, QColor(250, 252, 255));
    painter.setBrush(sky);
    painter.setPen(QPen(QColor(190, 210, 235), 1));
    painter.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 10, 10);

    // The spectacles, centred in the upper part.
    const qreal lensWidth = w * 0.27;
    const qreal lensHeight = h * 0.36;
    const qreal top = h * 0.12;
    const qreal bridge = w * 0.07;
    // Centres both lenses and the bridge gap. At 400 x 200, lensWidth is 108, bridge is 28 and
    // left is (400 − 216 − 28) / 2 = 78, so right spans 78–186 and leftLens spans 214–322.
    const qreal left = (w - 2 * lensWidth - bridge) / 2;
    const QRectF right(left, top, lensWidth, lensHeight);
    const QRectF leftLens(left + lensWidth + bridge, top, lensWidth, lensHeight);

    painter.setPen(QPen(kNavy, 5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    QPainterPath bridgePath(QPointF(right.right() - 2, top + lensHeight * 0.3));
    bridgePath.quadTo(QPointF(w / 2, top + lensHeight * 0.05), QPointF(leftLens.left() + 2, top + lensHeight * 0.3));
    painter.drawPath(bridgePath);
    // The temples, going back from the outer edges.
    painter.drawLine(QPointF(right.left() + 2, top + lensHeight * 0.22),
                     QPointF(right.left() - w * 0.08, top + lensHeight * 0.12));
    painter.drawLine(QPointF(leftLens.right() - 2, top + lensHeight * 0.22),
                     QPointF(leftLens.right() + w * 0.08, top + lensHeight * 0.12));
    // The lenses are drawn after the bridge and temples, so their glass and rims cover the line
    // ends that reach 2 px inside them.
    drawLens(painter, right);
    drawLens(painter, leftLens);

    QFont title = painter.font();
    title.setBold(true);
    title.setPixelSize(int(h * 0.17));
    painter.setFont(title);
    painter.setPen(kNavy);
    // The title starts 5 % of the height below the lenses. At 200 px high that is 24 + 72 + 10 =
    // 106, and the subtitle below it ends at 170.
    const QRectF titleRect(0, top + lensHeight + h * 0.05, w, h * 0.2);
    painter.drawText(titleRect, Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("LYR"));

    QFont subtitle = painter.font();
    subtitle.setBold(false);
    subtitle.setPixelSize(int(h * 0.08));
    painter.setFont(subtitle);
    painter.setPen(QColor(40, 70, 120));
    const QRectF subtitleRect(0, titleRect.bottom(), w, h * 0.12);
    painter.drawText(subtitleRect, Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Glasbestellprogramm"));
    return picture;
}
