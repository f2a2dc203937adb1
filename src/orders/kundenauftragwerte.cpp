#include "orders/kundenauftragwerte.h"

#include "base/stringhelpers.h"
#include "base/textcodec.h"
#include "base/valuetext.h"
#include "catalogue/edvcode.h"
#include "catalogue/glas.h"
#include "catalogue/gpl6data.h"
#include "catalogue/gpl6dataobject.h"

namespace {

struct TSideValues
{
    double sph, cyl, add, prisma, pd;
    qint32 achse, basis;
};

QString RefractionLine(bool vorhanden, const TSideValues &s)
{
    if (!vorhanden)
        return {};
    return QStringLiteral("Sph:") + FormatFixed(s.sph, 2, true, false)
           + PrefixIfNotEmpty(QStringLiteral(" Cyl:"), FormatFixed(s.cyl, 2, true, s.achse == 0))
           + PrefixIfNotEmpty(QStringLiteral(" A:"), FormatFixed(s.achse, 0, true, IsZeroValue(s.cyl)))
           + PrefixIfNotEmpty(QStringLiteral(" Add:"), FormatFixed(s.add, 2, false, true))
           + PrefixIfNotEmpty(QStringLiteral(" Pri:"), FormatFixed(s.prisma, 2, true, s.basis == 0))
           + PrefixIfNotEmpty(QStringLiteral(" Bas:"), FormatFixed(s.basis, 0, true, IsZeroValue(s.prisma))
                                                           + PrefixIfNotEmpty(QStringLiteral(" PD:"), FormatFixed(s.pd, 1, true, false)));
}

QString NameWithCode(const QString &name, const QString &code)
{
    return SuffixIfNotEmpty(name, QStringLiteral("(") + code + QStringLiteral(") "));
}

// The lens list of the process's catalogue; null where no catalogue exists (tools
// and tests without one): the order then knows its lens by the code alone.
const Tgpl6DataGlasliste *Glasliste()
{
    const Tgpl6Dataobject *katalog = Gpl6DataVorhanden();
    return katalog ? &katalog->Glasliste() : nullptr;
}

} // namespace

void TLYROrderKundenauftragWerte::SetAuftragsNr(qint32 aValue)
{
    fAuftragsNr = aValue;
    if (aValue == 0)
        fKommission.clear();
}

QString TLYROrderKundenauftragWerte::GetGlasName()
{
    if (fGlasName.isEmpty() && !fGlasEDV.isEmpty())
        if (const Tgpl6DataGlasliste *glasliste = Glasliste())
            fGlasName = glasliste->GlasnameByEdvCode(fGlasEDV);
    return fGlasName;
}

QString TLYROrderKundenauftragWerte::GlasTypName() const
{
    return GlastypName(GlasEinMehrstaerken(), GlasMaterial(), gtnrMaterialEinMehr, 1);
}

Tgpl6Einmehrstaerken TLYROrderKundenauftragWerte::GlasEinMehrstaerken() const
{
    const Tgpl6DataGlasliste *glasliste = Glasliste();
    return glasliste ? glasliste->EinMehrstaerkenFromGlasEdv(fGlasEDV) : emEinstaerken;
}

Tgpl6Material TLYROrderKundenauftragWerte::GlasMaterial() const
{
    const Tgpl6DataGlasliste *glasliste = Glasliste();
    return glasliste ? glasliste->MaterialFromGlasEdv(fGlasEDV) : emSilikat;
}

QString TLYROrderKundenauftragWerte::RefraRechtsString() const
{
    return RefractionLine(fRVorhanden, {fRSph, fRCyl, fRAdd, fRPrisma, fRPd, fRAchse, fRBasis});
}

QString TLYROrderKundenauftragWerte::RefraLinksString() const
{
    return RefractionLine(fLVorhanden, {fLSph, fLCyl, fLAdd, fLPrisma, fLPd, fLAchse, fLBasis});
}

QString TLYROrderKundenauftragWerte::GlasKomplettString()
{
    return GetGlasName() + QStringLiteral("(") + fGlasEDV + QStringLiteral(") ") + NameWithCode(fVergName, fVergEDV)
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
    const QDateTime time = aTimestamp < 1 ? QDateTime::currentDateTime() : DateTimeFromDays(aTimestamp);
    QStringList lines = SplitLines(fProtokoll);
    lines.append(time.toString(QStringLiteral("dd.MM.yyyy HH:mm")) + QStringLiteral("   ") + aLine);
    fProtokoll = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

bool TLYROrderKundenauftragWerte::CheckPlusMinusCylinder()
{
    const auto convert = [](double &sph, double &cyl, qint32 &achse) {
        if (!(cyl < 0))
            return false;
        sph += cyl;
        cyl = -cyl;
        // Computed wide: 90 more on an axis near the top of the range would
        // overflow; with 180 taken off every result fits again.
        qint64 neu = qint64(achse) + 90;
        if (neu >= 180)
            neu -= 180;
        achse = qint32(neu);
        return true;
    };
    const bool right = convert(fRSph, fRCyl, fRAchse);
    const bool left = convert(fLSph, fLCyl, fLAchse);
    return right || left;
}
