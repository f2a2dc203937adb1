#pragma once
// A traced frame shape: its tracer data, the sizes and minimum diameters read
// from it, and its true-size drawing.

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

enum TnxLensFormDataType { nxlfdtnone = 0, nxlfdtMo1 = 1, nxlfdtVardo128 = 2, nxlfdtVCA = 3 };

// The radii of the 128-point record: box width, box height and bridge, then one
// radius per equal angle step, each as four digits of hundredths of a millimetre.
constexpr int kVardoPunkte = 128;

// Which lens PaintForm draws.
enum TRechtsLinks { RlRechts = 0, RLLinks = 1, RlRechtsUndLinks = 2 };

class TnxLensForm
{
public:
    // The tracer's output; callers load it into the streams directly.
    QByteArray &Tracerdata() { return fTracerData; }
    const QByteArray &Tracerdata() const { return fTracerData; }
    QByteArray &TracerdataDetail() { return fTracerDataDetail; }
    const QByteArray &TracerdataDetail() const { return fTracerDataDetail; }

    QString TracerdataString() const;
    QString TracerdataDetailString() const;

    // The form kept in the order file: two upper-case hexadecimal digits per byte.
    QString TracerdataHexString() const;
    void SetTracerdataHexString(const QString &aValue);
    QString TracerdataDetailHexString() const;
    void SetTracerdataDetailHexString(const QString &aValue);

    TnxLensFormDataType DataType() const { return FDataType; }
    void SetDataType(TnxLensFormDataType aValue) { FDataType = aValue; }
    double AltAzg() const { return FAltAzg; }
    void SetAltAzg(double aValue) { FAltAzg = aValue; }
    double PdRechts() const { return FPdRechts; }
    void SetPdRechts(double aValue) { FPdRechts = aValue; }
    double PdLinks() const { return FPdLinks; }
    void SetPdLinks(double aValue) { FPdLinks = aValue; }
    double HoeheRechts() const { return FHoeheRechts; }
    void SetHoeheRechts(double aValue) { FHoeheRechts = aValue; }
    double HoeheLinks() const { return FHoeheLinks; }
    void SetHoeheLinks(double aValue) { FHoeheLinks = aValue; }
    double BestelldurchmesserRechts() const { return fBestelldurchmesserRechts; }
    void SetBestelldurchmesserRechts(double aValue) { fBestelldurchmesserRechts = aValue; }
    double BestelldurchmesserLinks() const { return fBestelldurchmesserLinks; }
    void SetBestelldurchmesserLinks(double aValue) { fBestelldurchmesserLinks = aValue; }
    double DMSicherheitsZuschlagMM() const { return FDMSicherheitsZuschlagMM; }
    void SetDMSicherheitsZuschlagMM(double aValue) { FDMSicherheitsZuschlagMM = aValue; }

    double BoxbreiteMM() const;
    double BoxHoeheMM() const;
    // The user's distance between lenses when given, otherwise the traced one.
    double AzgMM() const;
    double MinDmRechts() const;
    double MinDmLinks() const;

    // What PaintForm draws, boxes and centration circles, in millimetres from the
    // painter's origin; circles may reach beyond the boxes on any side, also above
    // and left of the origin.
    QRectF ZeichnungMM() const;
    // Draws at true size; aScaleX and aScaleY are pixels per centimetre.
    void PaintForm(QPainter &aCanvas, double aScaleX, double aScaleY, TRechtsLinks aRechtsLinks) const;

    // Reads a VCA file; false (and nothing changed) when it is missing or incomplete.
    // Lengths beyond 500 mm are read as unreadable: a box so large refuses the file,
    // such a distance or radius reads as 0. With both sides the right one is taken.
    bool LoadFromVCAFile(const QString &aFileName);
    // The note (German) of the last VCA file read that its sides differ and the right
    // one is used; empty when they agree or it holds one side.
    const QString &VcaHinweis() const { return FVcaHinweis; }

    // Up to aLength bytes from the 1-based aPosition as text; bytes beyond the
    // end of the stream read as nothing.
    static QString ReadStringFromStream(const QByteArray &aStream, int aPosition, int aLength);

private:
    struct TShapePoint
    {
        double winkelGrad;
        double radiusMM;
    };

    // A number field of the tracer data; damaged text, and more than its digits
    // can hold, read as 0.
    double ReadField(int aPosition, int aLength, int aDecimals) const;
    double TracedSize(int aMo1Position, int aVardoPosition, double aVcaValue) const;
    QList<TShapePoint> ShapePoints() const;
    double MinDm(double aPd, double aHoehe) const;

    QByteArray fTracerData;
    QByteArray fTracerDataDetail;
    double FPdLinks = 0;
    double FHoeheRechts = 0;
    double FHoeheLinks = 0;
    double FPdRechts = 0;
    double fBestelldurchmesserRechts = 0;
    double fBestelldurchmesserLinks = 0;
    TnxLensFormDataType FDataType = nxlfdtnone;
    double FDMSicherheitsZuschlagMM = 0;
    double FAltAzg = 0;
    double FVcaBoxbreite = 0;
    double FVcaBoxHoehe = 0;
    double FVcaAzg = 0;
    QList<double> FVcaRadien;
    QString FVcaHinweis;
};
