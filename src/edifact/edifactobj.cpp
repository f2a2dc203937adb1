/*
 * Builds the ORDERS interchange of one transmission. TEdifactObj holds the header data and owns
 * the orders in the order they were added. Orders arrive either ready-made or as positional
 * parameters; Glas splits the positional ones into shared values and the values of each side.
 * CreateEdifactData writes the service segments, then the lens groups of each order with a lens
 * number that runs through all of them, then the closing segments with their segment count.
 * CreateEdifactFile writes those lines to the file.
 */
#include "edifact/edifactobj.h"

#include "base/exceptions.h"
#include "base/nxfile.h"
#include "edifact/edifacttext.h"

namespace {

// The values of one side in the positional form.
struct TSeite
{
    bool vorhanden;
    double sph, cyl;
    int achse;
    double add, prisma1;
    int basis1;
    double prisma2;
    int basis2;
    // These references bind to the caller's strings, so a TSeite is valid only while those strings
    // live; here that is the full expression that builds it.
    const QString &durchmesser;
    const QString &produktionshinweis3;
    double pd, durchblicksHoehe;
};

// A side receives its values only when it is ordered.
TEdifactGlasObj Glas(const TEdifactGlasObj &aGemeinsam, const TSeite &s)
{
    // An unordered side stays at its default, with an empty GlasEDV, so no group is written for
    // it.
    if (!s.vorhanden)
        return {};
    // The shared values are copied first, and the side's own values then overwrite their fields.
    TEdifactGlasObj g = aGemeinsam;
    g.Sph = s.sph;
    g.cyl = s.cyl;
    g.achse = s.achse;
    g.add = s.add;
    g.prisma1 = s.prisma1;
    g.basis1 = s.basis1;
    g.prisma2 = s.prisma2;
    g.basis2 = s.basis2;
    g.Durchmesser = s.durchmesser;
    g.ProduktionsHinweis3 = s.produktionshinweis3;
    g.PD = s.pd;
    g.RedFormDurchblicksHoehe = s.durchblicksHoehe;
    return g;
}

} // namespace

// The reference is taken to the minute, so two builders created within the same minute share the
// same reference.
TEdifactObj::TEdifactObj(TDateTime aBestelldatum)
    : FBestellnummer(DateTimeFromDays(aBestelldatum).toString(QStringLiteral("yyyyMMddHHmm")))
    , FBestelldatum(aBestelldatum)
{
}

void TEdifactObj::AddEdifactAuftrag(
    const QString &Kommission, bool RVorhanden, double RSph, double Rcyl, int Rachse, double Radd, double Rprisma1,
    int Rbasis1, double Rprisma2, int Rbasis2, bool LVorhanden, double LSph, double Lcyl, int Lachse, double Ladd,
    double Lprisma1, int Lbasis1, double Lprisma2, int Lbasis2, const QString &GlasEDV, const QString &RDurchmesser,
    const QString &LDurchmesser, const QString &FarbeEDV, const QString &ET1EDV, const QString &ET2EDV,
    const QString &Option3Edv, const QString &Produktionshinweis3R, const QString &Produktionshinweis3L,
    const QString &MindestRandDicke, const QString &Sonderwunsch, TDateTime Termin, const QString &Kommentar,
    double RPD, double LPD, double HSA, double HSAMWert, double Fassungsvorneigung, double Fassungsscheibenwinkel,
    int LeseAbstand, double DurchbiegungWert, const TedifactRedData &Red, double RDurchblicksHoehe,
    double LDurchblicksHoehe, const TEdifactLYRIDVDaten &LYRIDVDaten, TEdifactFasFacettencode FasFacettencode,
    TEdifactFasFassungscode FasFassungscode, double FasMinBestelldurchmesser, const QString &FasEGSFassungsString,
    TEdifactFRMTracerKennung FrmTracerKennung, const QString &FrmTracerdaten, int Bestellmenge, int AuftragsNummer)
{
    // When neither side is ordered, no order is appended at all.
    if (!RVorhanden && !LVorhanden)
        return;
    // The values both sides share.
    const TEdifactGlasObj gemeinsam{.AuftragsNummer = AuftragsNummer,
                                    .Kommission = Kommission,
                                    .GlasEDV = GlasEDV,
                                    .FarbeEDV = FarbeEDV,
                                    .ET1EDV = ET1EDV,
                                    .ET2EDV = ET2EDV,
                                    .Option3Edv = Option3Edv,
                                    .MindestRandDicke = MindestRandDicke,
                                    .Sonderwunsch = Sonderwunsch,
                                    .Termin = Termin,
                                    .Kommentar = Kommentar,
                                    .Red = Red,
                                    .FasFacettencode = FasFacettencode,
                                    .FasFassungscode = FasFassungscode,
                                    .FasMinBestelldurchmesser = FasMinBestelldurchmesser,
                                    .FasEGSFassungsString = FasEGSFassungsString,
                                    .HSA = HSA,
                                    .HSAMWert = HSAMWert,
                                    .FassungsVorneigung = Fassungsvorneigung,
                                    .FassungsscheibenWinkel = Fassungsscheibenwinkel,
                                    .Leseabstand = LeseAbstand,
                                    .DurchbiegungWert = DurchbiegungWert,
                                    .FrmTracerKennung = FrmTracerKennung,
                                    .FrmTracerdaten = FrmTracerdaten,
                                    .BestellMenge = Bestellmenge};
    // Both sides share the IDV data.
    AddEdifactAuftrag(std::make_unique<TEdifactAuftragObj>(
        TEdifactAuftragObj{.R = Glas(gemeinsam, {RVorhanden, RSph, Rcyl, Rachse, Radd, Rprisma1, Rbasis1, Rprisma2,
                                                 Rbasis2, RDurchmesser, Produktionshinweis3R, RPD, RDurchblicksHoehe}),
                           .L = Glas(gemeinsam, {LVorhanden, LSph, Lcyl, Lachse, Ladd, Lprisma1, Lbasis1, Lprisma2,
                                                 Lbasis2, LDurchmesser, Produktionshinweis3L, LPD, LDurchblicksHoehe}),
                           .LYRIDVDaten = LYRIDVDaten}));
}

void TEdifactObj::AddEdifactAuftrag(std::unique_ptr<TEdifactAuftragObj> aEdifactAuftrag)
{
    CheckAssigned(aEdifactAuftrag.get(), QStringLiteral("TEdifactObj.AddEdifactAuftrag"),
                  QStringLiteral("aEdifactAuftrag"));
    // The list takes ownership. The order of appending is the order in which the orders appear in
    // the output.
    EdifactList.push_back(std::move(aEdifactAuftrag));
}

TEdifactAuftragObj *TEdifactObj::EdifaktauftragFromIndex(int aIndex) const
{
    // The returned pointer is still owned by the list. It stays valid until Clear is called or the
    // builder is destroyed.
    return aIndex >= 0 && aIndex < Count() ? EdifactList[std::size_t(aIndex)].get() : nullptr;
}

void TEdifactObj::CreateEdifactData(QStringList &adata) const
{
    // One instant for the whole interchange, so that a fixed time gives the same file.
    const QDateTime zeit = DateTimeFromDays(FBestelldatum);
    // The same released reference appears in UNH, BGM and UNT; the UNH and UNT references must
    // match.
    const QString ref = EdifactText(FBestellnummer);

    // The UNA segment announces ':' as the component separator, '+' as the data separator, '.' as
    // the decimal mark, '?' as the release character, a reserved space and "'" as the segment
    // terminator.
    adata += QStringLiteral("UNA:+.? '");
    // The password is released, so a '+' or "'" inside it cannot end the data element or the
    // segment.
    adata += QStringLiteral("UNB+UNOB:3+04++") + zeit.toString(QStringLiteral("yyMMdd:HHmm"))
             + QStringLiteral("+EYE001+") + EdifactText(FBestellPasswort) + QStringLiteral(":BB'");
    // The position of UNH is remembered so that the segment count leaves out UNA and UNB.
    const qsizetype unh = adata.size();
    adata += QStringLiteral("UNH+") + ref + QStringLiteral("+ORDERS:D:93A:UN:DEEY01'");
    adata += QStringLiteral("BGM+220+") + ref + QLatin1Char('\'');
    adata += QStringLiteral("DTM+137:") + zeit.toString(QStringLiteral("yyyyMMddHHmm")) + QStringLiteral(":203'");
    adata += QStringLiteral("NAD+BY+") + EdifactText(FKundennummerOptiker) + QStringLiteral("::91'");
    // glasNr is passed by reference, so lens numbers continue from one order to the next instead
    // of restarting.
    int glasNr = 0;
    for (const auto &auftrag : EdifactList)
        auftrag->AddEdifactAuftragToStrings(adata, glasNr, fOhneIltSegment);
    // UNS falls inside the counted range, so it is included in UNT.
    adata += QStringLiteral("UNS+S'");
    // The segments from UNH to UNT; a released "'" inside a value is not one.
    int segments = 1;
    for (qsizetype i = unh; i < adata.size(); ++i)
        segments += EdifactSegmentTerminators(adata[i]);
    adata += QStringLiteral("UNT+") + QString::number(segments) + QLatin1Char('+') + ref + QLatin1Char('\'');
    // The 1 is the number of messages in the interchange.
    adata += QStringLiteral("UNZ+1+EYE001'");
}

void TEdifactObj::CreateEdifactFile(const QString &aFilename) const
{
    QStringList lines;
    CreateEdifactData(lines);
    // The whole content is built in memory before the single call that writes it.
    SaveLinesToFile(aFilename, lines, QStringLiteral("TEdifactObj.CreateEdifactFile"));
}
