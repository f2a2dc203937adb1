/*
 * Derives the display texts and figures of an order from its values, and applies two in-place
 * edits: plus-cylinder conversion and appending to the log. The per-side refraction texts and
 * CheckPlusMinusCylinder both act on the right and left TLYROrderAuge in the same way.
 */
#include "orders/kundenauftragwerte.h"

#include "base/stringhelpers.h"
#include "base/textcodec.h"
#include "base/valuetext.h"
#include "catalogue/edvcode.h"

namespace {

QString NameWithCode(const QString &name, const QString &code)
{
    return SuffixIfNotEmpty(name, QStringLiteral("(") + code + QStringLiteral(") "));
}

} // namespace

QString TLYROrderAuge::RefraktionsText() const
{
    if (!Vorhanden)
        return {};
    // Cylinder, axis, prism and base each pass a test on their partner value as FormatFixed's last
    // argument, so each pair is formatted together.
    return QStringLiteral("Sph:") + FormatFixed(Sph, 2, true, false)
           + PrefixIfNotEmpty(QStringLiteral(" Cyl:"), FormatFixed(Cyl, 2, true, Achse == 0))
           + PrefixIfNotEmpty(QStringLiteral(" A:"), FormatFixed(Achse, 0, true, IsZeroValue(Cyl)))
           + PrefixIfNotEmpty(QStringLiteral(" Add:"), FormatFixed(Add, 2, false, true))
           + PrefixIfNotEmpty(QStringLiteral(" Pri:"), FormatFixed(Prisma, 2, true, Basis == 0))
           + PrefixIfNotEmpty(QStringLiteral(" Bas:"),
                              FormatFixed(Basis, 0, true, IsZeroValue(Prisma))
                                  + PrefixIfNotEmpty(QStringLiteral(" PD:"), FormatFixed(Pd, 1, true, false)));
}

bool TLYROrderAuge::PlusZylinder()
{
    // Zero, positive and NaN cylinders are left unchanged.
    if (!(Cyl < 0))
        return false;
    // Sph must take the old Cyl before its sign flips. Example: Sph -1.00, Cyl -0.50, axis 10
    // becomes Sph -1.50, Cyl +0.50, axis 100.
    Sph += Cyl;
    Cyl = -Cyl;
    // Computed wide: 90 more on an axis near the top of the range would
    // overflow; with 180 taken off every result fits again.
    qint64 neu = qint64(Achse) + 90;
    // Only one 180 is taken off, so axis 120 gives 210, then 30, and any axis in 0..179 stays in
    // that range.
    if (neu >= 180)
        neu -= 180;
    Achse = qint32(neu);
    return true;
}

void TLYROrderKundenauftragWerte::SetAuftragsNr(qint32 aValue)
{
    fAuftragsNr = aValue;
    // Keeps the rule that an unsaved order, with number 0, carries no commission.
    if (aValue == 0)
        fKommission.clear();
}

QString TLYROrderKundenauftragWerte::RefraRechtsString() const
{
    return fRechts.RefraktionsText();
}

QString TLYROrderKundenauftragWerte::RefraLinksString() const
{
    return fLinks.RefraktionsText();
}

QString TLYROrderKundenauftragWerte::GlasKomplettString() const
{
    // Unlike the other parts, the lens name and its code are always written, even when they are
    // empty.
    return fGlasName + QStringLiteral("(") + fGlasEDV + QStringLiteral(") ") + NameWithCode(fVergName, fVergEDV)
           + SuffixIfNotEmpty(Lo2Str(), QStringLiteral(" ")) + NameWithCode(fFarbName, fFarbEDV)
           + NameWithCode(fOption1Name, fOption1Edv) + NameWithCode(fOption2Name, fOption2Edv)
           + NameWithCode(fOption3Name, fOption3Edv);
}

QString TLYROrderKundenauftragWerte::Lo2Str() const
{
    return fLo2 ? QStringLiteral("Lo2") : QString();
}

QString TLYROrderKundenauftragWerte::Lo2Edv() const
{
    return fLo2 ? QStringLiteral("B04") : QString();
}

double TLYROrderKundenauftragWerte::DurchbiegungWert() const
{
    const auto isA03 = [](const QString &code) { return TEdvCodeEqual()(code, QStringLiteral("A03")); };
    // Option 1 wins when both carry the code; option 3 is never consulted, and the result is 0
    // when neither matches.
    if (isA03(fOption1Edv))
        return fOption1Wert;
    if (isA03(fOption2Edv))
        return fOption2Wert;
    return 0;
}

QString TLYROrderKundenauftragWerte::FassungsscheibenwinkelStr() const
{
    return FormatFixed(fFassungsscheibenwinkel, 1, false, false);
}

QString TLYROrderKundenauftragWerte::FassungsvorneigungStr() const
{
    return FormatFixed(fFassungsvorneigung, 1, false, false);
}

QString TLYROrderKundenauftragWerte::HSAStr() const
{
    return FormatFixed(fHSA, 1, false, false);
}

void TLYROrderKundenauftragWerte::AddToProtokoll(const QString &aLine, TDateTime aTimestamp)
{
    // TDateTime counts days, so any value under one day is taken as "now".
    const QDateTime time = aTimestamp < 1 ? QDateTime::currentDateTime() : DateTimeFromDays(aTimestamp);
    QStringList lines = SplitLines(fProtokoll);
    lines.append(time.toString(QStringLiteral("dd.MM.yyyy HH:mm")) + QStringLiteral("   ") + aLine);
    // Every line, the new one included, ends with CRLF.
    fProtokoll = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

bool TLYROrderKundenauftragWerte::CheckPlusMinusCylinder()
{
    // Both calls run before the ||. Writing them inside the || would skip the left eye whenever
    // the right one was converted.
    const bool right = fRechts.PlusZylinder();
    const bool left = fLinks.PlusZylinder();
    return right || left;
}
