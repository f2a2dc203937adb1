/*
 * Turns an order's values into the texts and the lens shape that the order form draws. Refraction
 * texts are built per eye and leave a field blank where its partner value makes it meaningless.
 * LensFormDesAuftrags fills a shape object from the order's tracer data and centration, and
 * HatForm decides whether that shape can be drawn.
 */
#include "print/auftragsanzeige.h"

#include "base/valuetext.h"
#include "orders/kundenauftragwerte.h"

QStringList RefraktionsTexte(const TLYROrderKundenauftragWerte &a, bool aRechts)
{
    const TLYROrderAuge &auge = aRechts ? a.Rechts() : a.Links();
    // The order form prints NichtVorhandenText across the row when this list is empty.
    if (!auge.Vorhanden)
        return {};
    // The order matches the form's column headers. The cylinder is blank when the axis is 0, and
    // the axis is blank when the cylinder is zero; prism and base pair up in the same way.
    return {
        FormatFixed(auge.Sph, 2, true),
        auge.Achse == 0 ? QString() : FormatFixed(auge.Cyl, 2, true),
        IsZeroValue(auge.Cyl) ? QString() : FormatFixed(auge.Achse, 0, true),
        FormatFixed(auge.Add, 2, true, true),
        auge.Basis == 0 ? QString() : FormatFixed(auge.Prisma, 2),
        IsZeroValue(auge.Prisma) ? QString() : FormatFixed(auge.Basis, 0),
        FormatFixed(auge.Pd, 1),
        FormatFixed(auge.Hoehe, 1),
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
    // " - " goes in only when both codes are set: "AR" and "HC" give "AR - HC", while a lone code
    // stands by itself.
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
    // An axis distance of 0 or less is not passed on, and the shape keeps the value it already
    // has.
    if (a.AZG() > 0)
        form.SetAltAzg(a.AZG());
    // Only the first two characters of the diameter text are parsed: "65/70" gives 65.
    // FormZeichnen catches the EConvertError this call can raise for unreadable shape data.
    form.SetBestelldurchmesserRechts(double(ParseInteger(a.RDMSlash().left(2))));
    form.SetBestelldurchmesserLinks(double(ParseInteger(a.LDMSlash().left(2))));
    return form;
}

bool HatForm(const TnxLensForm &aForm)
{
    // A shape needs tracer data and a positive box width and height before it can be drawn.
    return !aForm.Tracerdata().isEmpty() && aForm.BoxbreiteMM() > 0 && aForm.BoxHoeheMM() > 0;
}
