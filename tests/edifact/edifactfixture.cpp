/*
 * Builds the orders and the expected interchange that the EDIFACT tests share. NewTestEdifact
 * creates a builder at the fixed reference time, with the optician number and the ILT component
 * set, and passes each TTestAuftrag through AddTestAuftrag. ReferenceLines holds what one default
 * order must produce, and LensGroupLines cuts an interchange down to its lens groups.
 */
#include "edifact/edifactfixture.h"

TDateTime ReferenceTime()
{
    // Matches the 202403051407 stamp in UNH, BGM and DTM and the 240305:1407 in UNB of
    // ReferenceLines.
    return DaysFromDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7)));
}

void AddTestAuftrag(TEdifactObj &aEdifact, const TTestAuftrag &a)
{
    // The literal 0 and empty QString arguments fill parameters TTestAuftrag has no field for, so
    // every test order sends them unchanged.
    aEdifact.AddEdifactAuftrag(a.Kommission, a.RVorhanden, a.RSph, a.Rcyl, a.Rachse, a.Radd, a.Rprisma, a.Rbasis, 0, 0,
                               a.LVorhanden, a.LSph, a.Lcyl, a.Lachse, a.Ladd, a.Lprisma, a.Lbasis, 0, 0, a.GlasEDV,
                               a.RDurchmesser, a.LDurchmesser, a.FarbeEDV, a.ET1EDV, a.ET2EDV, a.Option3Edv,
                               a.Produktionshinweis3R, QString(), QString(), QString(), a.Termin, a.Kommentar, a.RPD,
                               a.LPD, a.HSA, 0, a.Vorneigung, a.Scheibenwinkel, 0, a.Durchbiegung, a.Red, a.RHoehe,
                               a.LHoehe, a.Idv, a.Facette, a.Fassung, 0, QString(), ediTrkNDK3D, a.Tracerdaten, 1,
                               a.AuftragsNummer);
}

std::unique_ptr<TEdifactObj> NewTestEdifact(const QList<TTestAuftrag> &aAuftraege)
{
    auto edifact = std::make_unique<TEdifactObj>(ReferenceTime());
    // Shows up in the reference as NAD+BY+D12345::91.
    edifact->SetKundennummerOptiker(QStringLiteral("D12345"));
    // Without this call the :ILT component is left out, as NewBuilderLeavesTheIltComponentOut
    // checks.
    edifact->SetOhneIltSegment(false);
    for (const TTestAuftrag &auftrag : aAuftraege)
        AddTestAuftrag(*edifact, auftrag);
    return edifact;
}

QStringList LensGroupLines(const QStringList &aInterchangeLines)
{
    // Drops the six header lines UNA to NAD and the three trailer lines UNS, UNT and UNZ; the 27
    // reference lines give mid(6, 18), from LIN+1 to the second RFF.
    return aInterchangeLines.mid(6, aInterchangeLines.size() - 6 - 3);
}

QStringList ReferenceLines()
{
    // The empty line after each IDV segment is where an order with tracer data gets its FRM
    // segment. UNT+16 counts four header segments, five per lens (LIN, GLA, IDV, DIV, RFF, with
    // ':' lines continuing the FTX before them), then UNS and UNT.
    return {
        "UNA:+.? '",
        "UNB+UNOB:3+04++240305:1407+EYE001+:BB'",
        "UNH+202403051407+ORDERS:D:93A:UN:DEEY01'",
        "BGM+220+202403051407'",
        "DTM+137:202403051407:203'",
        "NAD+BY+D12345::91'",
        "LIN+1'",
        "FTX+AAA+1++GLA*ABC123*R*65*125*50*90*200*X1****<",
        ":DEZ*0000*0*0000*0*****<",
        ":RED*1*320*0**0**0*0*0*0*220*0*<",
        ":ILT*320*0*0*GRAD*0*0*220*0*****<'",
        "FTX+AAA+1++IDVLYR*0*0**0**'",
        "",
        "FTX+AAA+1++DIV***0**0*****<'",
        "RFF+CR:Meier*1001*'",
        "LIN+2'",
        "FTX+AAA+1++GLA*ABC123*L*65*100***200*X1****<",
        ":DEZ*0000*0*0000*0*****<",
        ":RED*1*315*0**0**0*0*0*0*220*0*<",
        ":ILT*315*0*0*GRAD*0*0*220*0*****<'",
        "FTX+AAA+1++IDVLYR*0*0**0**'",
        "",
        "FTX+AAA+1++DIV***0**0*****<'",
        "RFF+CR:Meier*1001*'",
        "UNS+S'",
        "UNT+16+202403051407'",
        "UNZ+1+EYE001'",
    };
}
