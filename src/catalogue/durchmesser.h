#pragma once
// A lens diameter (60, 60/65 decentred, 70E elliptical) with its text forms.

#include <QString>

struct Tgpl6Durchmesser
{
    qint32 dm1 = 0;
    qint32 dm2 = 0;
    bool elliptisch = false;

    bool IsEmpty() const { return dm1 == 0 && dm2 == 0; }
    bool operator==(const Tgpl6Durchmesser &) const = default;

    // "65", "60/65", "70E", "60/65E"; empty when dm1 is 0.
    QString DisplayText() const;
    // Five characters for the order file and the interchange: "65   ", "6065 ", "70  E".
    QString FixedText() const;
    // The SF6 column form: characters 1-2 dm1, 3-4 dm2, 5 "E"/"e" elliptical.
    static Tgpl6Durchmesser FromSf6Column(const QString &aColumn);
    // The display form read back: "60/65E" gives (60, 65, true).
    static Tgpl6Durchmesser FromDisplayText(const QString &aText);
};
