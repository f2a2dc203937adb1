/*
 * Converts between pixels-per-centimetre scales and the millimetres a 400-pixel square measures,
 * in both directions.
 */
#include "shape/bildschirmvermessung.h"

namespace {

double NotZero(double aScale)
{
    return aScale == 0 ? 1 : aScale;
}

} // namespace

TBildschirmvermessung::TBildschirmvermessung(double aScaleX, double aScaleY)
    : fScaleX(NotZero(aScaleX)), fScaleY(NotZero(aScaleY))
{
}

double TBildschirmvermessung::BreiteMM() const
{
    // At 40 pixels per centimetre the square is 400 / 40 * 10 = 100 mm wide.
    return kQuadratPixel / fScaleX * 10;
}

double TBildschirmvermessung::HoeheMM() const
{
    return kQuadratPixel / fScaleY * 10;
}

bool TBildschirmvermessung::Uebernehmen(double aBreiteMM, double aHoeheMM, QString &aMeldung)
{
    // Also refuses a value that is no number.
    if (!(aBreiteMM > 0) || !(aHoeheMM > 0)) {
        aMeldung = QStringLiteral("Bitte geben Sie die gemessene Breite und Höhe des grünen Rechtecks "
                                  "in mm ein; beide Werte müssen größer als 0 sein.");
        return false;
    }
    // The inverse of BreiteMM: a measured 80 mm gives 400 / 80 * 10 = 50 pixels per centimetre.
    fScaleX = kQuadratPixel / aBreiteMM * 10;
    fScaleY = kQuadratPixel / aHoeheMM * 10;
    return true;
}
