#pragma once
// The screen measurement without its window: the size the 400-pixel square should
// have at the current scales, and the scales from the size the user measured.
// Scales are pixels per centimetre, as [Bildschirm] ResX (across) and ResY (down)
// keep them; sizes are millimetres.

#include <QString>

class TBildschirmvermessung
{
public:
    static constexpr int kQuadratPixel = 400;

    // A scale of 0 stands for 1.
    TBildschirmvermessung(double aScaleX, double aScaleY);

    double ScaleX() const { return fScaleX; }
    double ScaleY() const { return fScaleY; }

    // What the fields show at first: the square's width and height at the scales.
    double BreiteMM() const;
    double HoeheMM() const;

    // OK with the measured width and height: the scales follow from them. A size of
    // 0 or less gives no scale; it is refused with aMeldung, and the scales stay.
    bool Uebernehmen(double aBreiteMM, double aHoeheMM, QString &aMeldung);

private:
    double fScaleX;
    double fScaleY;
};
