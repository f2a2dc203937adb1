#include "print/auftragsanzeige.h"

#include "base/valuetext.h"
#include "orders/kundenauftragwerte.h"

QStringList RefraktionsTexte(const TLYROrderKundenauftragWerte &a, bool aRechts)
{
    if (!(aRechts ? a.RVorhanden() : a.LVorhanden()))
        return {};
    const double cyl = aRechts ? a.RCyl() : a.LCyl();
    const qint32 achse = aRechts ? a.RAchse() : a.LAchse();
    const double prisma = aRechts ? a.RPrisma() : a.LPrisma();
    const qint32 basis = aRechts ? a.RBasis() : a.LBasis();
    return {
        FormatFixed(aRechts ? a.RSph() : a.LSph(), 2, true),
        achse == 0 ? QString() : FormatFixed(cyl, 2, true),
        IsZeroValue(cyl) ? QString() : FormatFixed(achse, 0, true),
        FormatFixed(aRechts ? a.RAdd() : a.LAdd(), 2, true, true),
        basis == 0 ? QString() : FormatFixed(prisma, 2),
        IsZeroValue(prisma) ? QString() : FormatFixed(basis, 0),
        FormatFixed(aRechts ? a.RPd() : a.LPd(), 1),
        FormatFixed(aRechts ? a.RHoehe() : a.LHoehe(), 1),
    };
}

QString NichtVorhandenText()
{
    return QStringLiteral("Nicht vorhanden");
}

QString DurchmesserText(const TLYROrderKundenauftragWerte &a, bool aRechts)
{
    return QStringLiteral("Ø ") + (aRechts ? a.RDMSlash() : a.LDMSlash());
}

QString VeredelungName(const TLYROrderKundenauftragWerte &a)
{
    return SuffixIfNotEmpty(a.VergName(), QStringLiteral(" ")) + a.Lo2Str();
}

QString VeredelungCode(const TLYROrderKundenauftragWerte &a)
{
    return a.VergEDV() + (!a.VergEDV().isEmpty() && !a.Lo2Edv().isEmpty() ? QStringLiteral(" - ") : QString())
           + a.Lo2Edv();
}

QString LeseabstandText(const TLYROrderKundenauftragWerte &a)
{
    return FormatFixed(a.ReadDistance(), 1) + QStringLiteral(" cm");
}

QString JaOderNein(bool aWert)
{
    return aWert ? QStringLiteral("Ja") : QStringLiteral("Nein");
}

double PreisSumme(const TLYROrderKundenauftragWerte &a)
{
    return a.EKPreisGlasR() + a.EKPreisGlasL() + a.EKPreisVergR() + a.EKPreisVergL() + a.EKPreisFarbR()
           + a.EKPreisFarbL() + a.EKPreisOpt1R() + a.EKPreisOpt1L() + a.EKPreisOpt2R() + a.EKPreisOpt2L()
           + a.EKPreisOpt3R() + a.EKPreisOpt3L();
}

TnxLensForm LensFormDesAuftrags(const TLYROrderKundenauftragWerte &a)
{
    TnxLensForm form;
    form.SetTracerdataHexString(a.Tracerdata128());
    form.SetDataType(nxlfdtVardo128);
    form.SetPdRechts(a.RPd());
    form.SetPdLinks(a.LPd());
    form.SetHoeheRechts(a.RHoehe());
    form.SetHoeheLinks(a.LHoehe());
    if (a.AZG() > 0)
        form.SetAltAzg(a.AZG());
    form.SetBestelldurchmesserRechts(double(ParseInteger(a.RDMSlash().left(2))));
    form.SetBestelldurchmesserLinks(double(ParseInteger(a.LDMSlash().left(2))));
    return form;
}

bool HatForm(const TnxLensForm &aForm)
{
    return !aForm.Tracerdata().isEmpty() && aForm.BoxbreiteMM() > 0 && aForm.BoxHoeheMM() > 0;
}
