/*
 * A widget that draws the lens form at true size. Its size hint is the form's drawing rectangle in
 * millimetres plus a 2 mm margin on each side, converted with the pixel-per-centimetre factors.
 * paintEvent shifts the painter so that the margin's corner lands on the widget's origin. After a
 * change of scale or form, FormGeaendert updates the geometry and repaints.
 */
#include "shape/ui/lensformbox.h"

#include "shape/nxlensform.h"

#include <QPainter>
#include <cmath>

namespace {

// Room around the drawing, in millimetres.
constexpr double kRandMM = 2.0;

} // namespace

TLensFormBox::TLensFormBox(const TnxLensForm &aForm, QWidget *aParent) : QWidget(aParent), fForm(aForm)
{
    setObjectName(QStringLiteral("PaintBox1"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TLensFormBox::SetPixelProZentimeter(double aX, double aY)
{
    // A setting of nonsense must not make the drawing vanish or explode.
    fPpcmX = aX > 5 && aX < 500 ? aX : 34.5;
    fPpcmY = aY > 5 && aY < 500 ? aY : 34.5;
    FormGeaendert();
}

void TLensFormBox::FormGeaendert()
{
    updateGeometry();
    adjustSize();
    update();
}

QSize TLensFormBox::sizeHint() const
{
    if (fForm.DataType() == nxlfdtnone)
        return {0, 0};
    const QRectF flaeche = fForm.ZeichnungMM().adjusted(-kRandMM, -kRandMM, kRandMM, kRandMM);
    // Example: a drawing 50 mm wide becomes 54 mm with its margins; at 34.5 px/cm that is 54 ×
    // 3.45 = 186.3, rounded up to 187 pixels.
    return {int(std::ceil(flaeche.width() * fPpcmX / 10)), int(std::ceil(flaeche.height() * fPpcmY / 10))};
}

void TLensFormBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF ursprung = fForm.ZeichnungMM().topLeft() - QPointF(kRandMM, kRandMM);
    painter.translate(-ursprung.x() * fPpcmX / 10, -ursprung.y() * fPpcmY / 10);
    fForm.PaintForm(painter, fPpcmX, fPpcmY, RlRechtsUndLinks);
}
