#include "workflow/ui/lensformbox.h"

#include "shape/nxlensform.h"

#include <QPainter>
#include <cmath>

namespace {

// Room around the boxes for centration circles that reach beyond them, in millimetres.
constexpr double kRandMM = 12.0;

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
    const double breite = 2 * fForm.BoxbreiteMM() + fForm.AzgMM() + 2 * kRandMM;
    const double hoehe = fForm.BoxHoeheMM() + 2 * kRandMM;
    return {int(std::ceil(breite * fPpcmX / 10)), int(std::ceil(hoehe * fPpcmY / 10))};
}

void TLensFormBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(kRandMM * fPpcmX / 10, kRandMM * fPpcmY / 10);
    fForm.PaintForm(painter, fPpcmX, fPpcmY, RlRechtsUndLinks);
}
