/*
 * Reads a frame's sizes and outline from tracer data whose layout depends on the data type,
 * derives each eye's minimum lens diameter from the centration values, and paints the result in
 * millimetres converted to pixels. Mo1 and 128-point data are read from fixed byte positions of
 * the tracer data on every call; VCA data comes from fields that LoadFromVCAFile fills before
 * switching the type. The centration and diameter setters feed MinDm, ZeichnungMM and PaintForm,
 * so they must be set before those are called; no result is cached.
 */
#include "shape/nxlensform.h"

#include "base/exceptions.h"
#include "base/nxfile.h"
#include "base/stringhelpers.h"
#include "base/textcodec.h"
#include "base/valuetext.h"
#include "shape/vcaform.h"

#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

// ReadStringFromStream throws above this length, before any other check.
constexpr int kMaxReadLength = 30000;
// Each Mo1 point takes 7 bytes: a 4-digit angle in tenths of a degree, then a 3-digit radius in
// tenths of a millimetre; point 1 starts at byte 8.
constexpr int kMo1Punkte = 36;
// Each arm reaches 2 mm from the centre, so a cross spans 4 mm.
constexpr double kKreuzHalbeLaengeMM = 2.0;
// Both margins are added in TMmToPixel and in ZeichnungMM, so the drawing and its reported area
// stay aligned.
constexpr double kRandLinksMM = 8.0;
constexpr double kRandObenMM = 10.0;
// No pixel of a real drawing comes near this: beyond it lies far outside any canvas.
constexpr double kMaxPixel = 1000000.0;

QString BytesToHex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

// Trailing line breaks are stripped before the hex pairs are parsed; context names the setter for
// HexPairsToBytes.
QByteArray HexToBytes(const QString &value, const QString &context)
{
    QByteArray text = EncodeAnsi(value);
    while (text.endsWith('\r') || text.endsWith('\n'))
        text.chop(1);
    return HexPairsToBytes(text, context);
}

// Halves go to the even neighbour, as the drawing has always rounded. Values
// beyond any canvas (from unreal order values) are held at its far edge.
int RoundPixel(double value)
{
    // NaN is taken out before the clamp and drawn at 0.
    if (std::isnan(value))
        return 0;
    return int(std::nearbyint(std::clamp(value, -kMaxPixel, kMaxPixel)));
}

// Millimetres of the drawing to pixels, with the fixed left and top margin.
class TMmToPixel
{
public:
    TMmToPixel(double scaleX, double scaleY) : fScaleX(scaleX), fScaleY(scaleY) {}
    QPoint operator()(double xMM, double yMM) const
    {
        // At 40 pixels per centimetre the drawing's origin lands at (8 * 40 / 10, 10 * 40 / 10) =
        // (32, 40).
        return {RoundPixel((kRandLinksMM + xMM) * fScaleX / 10), RoundPixel((kRandObenMM + yMM) * fScaleY / 10)};
    }

private:
    double fScaleX;
    double fScaleY;
};

void DrawBox(QPainter &canvas, const TMmToPixel &px, double x1, double y1, double x2, double y2)
{
    canvas.drawPolygon(QPolygon({px(x1, y1), px(x2, y1), px(x2, y2), px(x1, y2)}));
}

void DrawCross(QPainter &canvas, const TMmToPixel &px, double x, double y)
{
    canvas.drawLine(px(x - kKreuzHalbeLaengeMM, y), px(x + kKreuzHalbeLaengeMM, y));
    canvas.drawLine(px(x, y - kKreuzHalbeLaengeMM), px(x, y + kKreuzHalbeLaengeMM));
}

void DrawCircle(QPainter &canvas, const TMmToPixel &px, double x, double y, double radius)
{
    const QPoint topLeft = px(x - radius, y - radius);
    const QPoint bottomRight = px(x + radius, y + radius);
    // The rectangle spans the two rounded corners, so the circle sits on the same pixel grid the
    // boxes and crosses use.
    canvas.drawEllipse(QRectF(QPointF(topLeft), QPointF(bottomRight)));
}

} // namespace

QString TnxLensForm::TracerdataString() const
{
    return DecodeAnsi(fTracerData);
}

QString TnxLensForm::TracerdataDetailString() const
{
    return DecodeAnsi(fTracerDataDetail);
}

QString TnxLensForm::TracerdataHexString() const
{
    return BytesToHex(fTracerData);
}

void TnxLensForm::SetTracerdataHexString(const QString &aValue)
{
    fTracerData = HexToBytes(aValue, QStringLiteral("TnxLensForm.TracerdataHexString"));
}

QString TnxLensForm::TracerdataDetailHexString() const
{
    return BytesToHex(fTracerDataDetail);
}

void TnxLensForm::SetTracerdataDetailHexString(const QString &aValue)
{
    fTracerDataDetail = HexToBytes(aValue, QStringLiteral("TnxLensForm.TracerdataDetailHexString"));
}

QString TnxLensForm::ReadStringFromStream(const QByteArray &aStream, int aPosition, int aLength)
{
    if (aLength > kMaxReadLength)
        throw EGeneralException(QStringLiteral("TnxLensForm.ReadStringFromStream -> aLength > 30.000"));
    // Positions below 1 read from the start; position 1 with length 4 takes bytes 0 to 3, and mid
    // cuts the length at the stream's end.
    const qsizetype start = qMax(aPosition, 1) - 1;
    if (aLength <= 0 || start >= aStream.size())
        return {};
    return DecodeAnsi(aStream.mid(start, aLength));
}

double TnxLensForm::ReadField(int aPosition, int aLength, int aDecimals) const
{
    const double value = ParseDecimal(ReadStringFromStream(fTracerData, aPosition, aLength));
    // More than the field's digits can hold comes only from an exponent ("9e99"):
    // unreadable like any other damaged text.
    if (std::fabs(value) >= std::pow(10.0, aLength))
        return 0;
    // The field's digits are shifted by aDecimals: "1234" with two decimals gives 12.34.
    return value / std::pow(10.0, aDecimals);
}

// Sizes stand at fixed places of the tracer data, or come from the VCA file.
double TnxLensForm::TracedSize(int aMo1Position, int aVardoPosition, double aVcaValue) const
{
    // Mo1 keeps its sizes after its 36 seven-byte points, the 128-point record before its radii;
    // both as four digits of hundredths. No data reads as 0.
    switch (FDataType) {
    case nxlfdtMo1:
        return ReadField(aMo1Position, 4, 2);
    case nxlfdtVardo128:
        return ReadField(aVardoPosition, 4, 2);
    case nxlfdtVCA:
        return aVcaValue;
    case nxlfdtnone:
        break;
    }
    return 0;
}

double TnxLensForm::BoxbreiteMM() const
{
    return TracedSize(286, 1, FVcaBoxbreite);
}

double TnxLensForm::BoxHoeheMM() const
{
    return TracedSize(290, 5, FVcaBoxHoehe);
}

double TnxLensForm::AzgMM() const
{
    // A stored value of 0.001 or less counts as not given, so the traced distance is used.
    if (FAltAzg > 0.001)
        return FAltAzg;
    return TracedSize(282, 9, FVcaAzg);
}

QList<TnxLensForm::TShapePoint> TnxLensForm::ShapePoints() const
{
    QList<TShapePoint> points;
    switch (FDataType) {
    case nxlfdtMo1:
        for (int i = 0; i < kMo1Punkte; ++i)
            points.append({ReadField(7 * i + 1, 4, 1), ReadField(7 * i + 5, 3, 1)});
        break;
    case nxlfdtVardo128:
        // 128 radii at 2.8125-degree steps; radius i starts at byte 4i + 13, after the three
        // sizes, so the last one ends at byte 524.
        for (int i = 0; i < kVardoPunkte; ++i)
            points.append({i * 360.0 / kVardoPunkte, ReadField(4 * i + 13, 4, 2)});
        break;
    case nxlfdtVCA:
        for (qsizetype i = 0; i < FVcaRadien.size(); ++i)
            points.append({i * 360.0 / FVcaRadien.size(), FVcaRadien[i]});
        break;
    case nxlfdtnone:
        break;
    }
    return points;
}

// The left lens is the mirror image of the right one, so one formula serves both eyes.
double TnxLensForm::MinDm(double aPd, double aHoehe) const
{
    // versatzX and versatzY place the centration point relative to the box centre: box width 50,
    // bridge 18 and PD 32 give versatzX = 34 - 32 = 2; box height 40 and height 22 give versatzY =
    // -2.
    const double versatzX = (BoxbreiteMM() + AzgMM()) / 2 - aPd;
    const double versatzY = BoxHoeheMM() / 2 - aHoehe;
    double maxAbstand = 0;
    for (const TShapePoint &p : ShapePoints()) {
        const double winkel = qDegreesToRadians(p.winkelGrad);
        const double dx = p.radiusMM * std::cos(winkel) - versatzX;
        const double dy = p.radiusMM * std::sin(winkel) + versatzY;
        // The outline point farthest from the centration point sets the diameter: a round 20 mm
        // outline with those offsets gives about 2 * (20 + 2.83) = 45.7 mm. No points give 0.
        maxAbstand = qMax(maxAbstand, std::sqrt(dx * dx + dy * dy));
    }
    return 2 * maxAbstand;
}

double TnxLensForm::MinDmRechts() const
{
    return MinDm(FPdRechts, FHoeheRechts);
}

double TnxLensForm::MinDmLinks() const
{
    return MinDm(FPdLinks, FHoeheLinks);
}

QRectF TnxLensForm::ZeichnungMM() const
{
    const double w = BoxbreiteMM();
    const double h = BoxHoeheMM();
    const double d = AzgMM();
    QRectF flaeche(0, 0, 2 * w + d, h);
    const auto kreise = [&](double aPd, double aHoehe, double aZentrierX, double aMinDm, double aBestellDm) {
        if (aPd <= 0 || aHoehe <= 0)
            return;
        // The largest of the three circles PaintForm may draw: minimum diameter 46, margin 2 and
        // order diameter 50 give max(23, 25, 26) = 26.
        const double radius = std::max({aMinDm / 2, aMinDm / 2 + FDMSicherheitsZuschlagMM, aBestellDm / 2 + 1});
        // Heights count up from the box's bottom edge, the drawing's y down from its top.
        const QPointF mitte(aZentrierX, h - aHoehe);
        flaeche |= QRectF(mitte - QPointF(radius, radius), mitte + QPointF(radius, radius));
    };
    // Both eyes count here, whichever lens PaintForm is asked to draw.
    kreise(FPdRechts, FHoeheRechts, w + d / 2 - FPdRechts, MinDmRechts(), fBestelldurchmesserRechts);
    kreise(FPdLinks, FHoeheLinks, w + d / 2 + FPdLinks, MinDmLinks(), fBestelldurchmesserLinks);
    return flaeche.translated(kRandLinksMM, kRandObenMM);
}

void TnxLensForm::PaintForm(QPainter &aCanvas, double aScaleX, double aScaleY, TRechtsLinks aRechtsLinks) const
{
    if (FDataType == nxlfdtnone)
        return;

    const TMmToPixel px(aScaleX, aScaleY);
    const double w = BoxbreiteMM();
    const double h = BoxHoeheMM();
    const double d = AzgMM();
    const bool rechts = aRechtsLinks == RlRechts || aRechtsLinks == RlRechtsUndLinks;
    const bool links = aRechtsLinks == RLLinks || aRechtsLinks == RlRechtsUndLinks;
    const bool zentrierungRechts = FHoeheRechts > 0 && FPdRechts > 0;
    const bool zentrierungLinks = FHoeheLinks > 0 && FPdLinks > 0;
    // Seen from the front: the right lens is on the left of the picture.
    const double zentrierXRechts = w + d / 2 - FPdRechts;
    const double zentrierYRechts = h - FHoeheRechts;
    const double zentrierXLinks = w + d / 2 + FPdLinks;
    const double zentrierYLinks = h - FHoeheLinks;
    const QList<TShapePoint> punkte = ShapePoints();

    aCanvas.save();
    QPen pen(Qt::black);
    // Pen width follows the scale: 40 pixels per centimetre gives 0.8, rounded to 1 pixel.
    pen.setWidth(RoundPixel(aScaleX / 50));
    auto usePen = [&](const QColor &color) {
        pen.setColor(color);
        aCanvas.setPen(pen);
    };

    usePen(Qt::black);
    // The boxes are filled white before anything else, so the outline and circles drawn later stay
    // visible on top.
    aCanvas.setBrush(Qt::white);
    if (rechts) {
        DrawBox(aCanvas, px, 0, 0, w, h);
        DrawCross(aCanvas, px, w / 2, h / 2);
    }
    if (links) {
        DrawBox(aCanvas, px, w + d, 0, 2 * w + d, h);
        DrawCross(aCanvas, px, w + d + w / 2, h / 2);
    }
    // Circles and shape are outlines only: a fill would hide what lies inside them.
    aCanvas.setBrush(Qt::NoBrush);

    usePen(Qt::red);
    // Centration crosses are drawn whenever an eye has positive PD and height, whichever lenses
    // aRechtsLinks selects.
    if (zentrierungRechts)
        DrawCross(aCanvas, px, zentrierXRechts, zentrierYRechts);
    if (zentrierungLinks)
        DrawCross(aCanvas, px, zentrierXLinks, zentrierYLinks);

    auto drawShapeAndCircles = [&](double mitteX, double spiegel, bool zentrierung, double zentrierX, double zentrierY,
                                   double minDm, double bestellDm) {
        usePen(Qt::black);
        if (!punkte.isEmpty()) {
            auto punktPx = [&](const TShapePoint &p) {
                const double winkel = qDegreesToRadians(p.winkelGrad);
                return px(mitteX + spiegel * p.radiusMM * std::cos(winkel), h / 2 - p.radiusMM * std::sin(winkel));
            };
            // A closed line that starts at the last point.
            QPolygon linie;
            linie.append(punktPx(punkte.last()));
            for (const TShapePoint &p : punkte)
                linie.append(punktPx(p));
            aCanvas.drawPolyline(linie);
        }
        if (!zentrierung)
            return;
        usePen(Qt::red);
        // Red is the minimum diameter, dark blue adds the safety margin when it is non-zero, green
        // is the order diameter plus 1 mm on the radius.
        DrawCircle(aCanvas, px, zentrierX, zentrierY, minDm / 2);
        if (!IsZeroValue(FDMSicherheitsZuschlagMM)) {
            usePen(QColor(0, 0, 128));
            DrawCircle(aCanvas, px, zentrierX, zentrierY, minDm / 2 + FDMSicherheitsZuschlagMM);
        }
        usePen(QColor(0, 128, 0));
        DrawCircle(aCanvas, px, zentrierX, zentrierY, bestellDm / 2 + 1);
    };

    if (rechts)
        drawShapeAndCircles(w / 2, 1, zentrierungRechts, zentrierXRechts, zentrierYRechts, MinDmRechts(),
                            fBestelldurchmesserRechts);
    if (links)
        drawShapeAndCircles(w + d + w / 2, -1, zentrierungLinks, zentrierXLinks, zentrierYLinks, MinDmLinks(),
                            fBestelldurchmesserLinks);
    aCanvas.restore();
}

bool TnxLensForm::LoadFromVCAFile(const QString &aFileName)
{
    QStringList lines;
    // Every check comes before the first assignment, so a failing file leaves the form untouched.
    if (!TnxFile::TryLoadFromFile(aFileName, lines))
        return false;
    const TVcaForm vca = TVcaForm::Lesen(lines);
    if (!vca.Mangel(false).isEmpty())
        return false;
    FVcaRadien = vca.Radien();
    FVcaBoxbreite = vca.Boxbreite();
    FVcaBoxHoehe = vca.BoxHoehe();
    FVcaAzg = vca.Azg();
    FVcaHinweis = vca.Seitenhinweis();
    // Switching the type last makes all sizes and points read from the VCA fields; the tracer data
    // stays as it was.
    FDataType = nxlfdtVCA;
    return true;
}
