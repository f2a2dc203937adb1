#include "edifact/edifactobj.h"

#include "base/exceptions.h"
#include "base/nxfile.h"
#include "edifact/edifacttext.h"

TEdifactObj::TEdifactObj(TDateTime aBestelldatum)
    : FBestellnummer(DateTimeFromDays(aBestelldatum).toString(QStringLiteral("yyyyMMddHHmm")))
    , FBestelldatum(aBestelldatum)
{
}

void TEdifactObj::AddEdifactAuftrag(
    const QString &Kommission, bool RVorhanden, double RSph, double Rcyl, int Rachse, double Radd,
    double Rprisma1, int Rbasis1, double Rprisma2, int Rbasis2, bool LVorhanden, double LSph,
    double Lcyl, int Lachse, double Ladd, double Lprisma1, int Lbasis1, double Lprisma2, int Lbasis2,
    const QString &GlasEDV, const QString &RDurchmesser, const QString &LDurchmesser,
    const QString &FarbeEDV, const QString &ET1EDV, const QString &ET2EDV, const QString &Option3Edv,
    const QString &Produktionshinweis3R, const QString &Produktionshinweis3L,
    const QString &MindestRandDicke, const QString &Sonderwunsch, TDateTime Termin,
    const QString &Kommentar, double RPD, double LPD, double HSA, double HSAMWert,
    double Fassungsvorneigung, double Fassungsscheibenwinkel, int LeseAbstand,
    double DurchbiegungWert, const TedifactRedData &Red, double RDurchblicksHoehe,
    double LDurchblicksHoehe, const TEdifactLYRIDVDaten &LYRIDVDaten,
    TEdifactFasFacettencode FasFacettencode, TEdifactFasFassungscode FasFassungscode,
    double FasMinBestelldurchmesser, const QString &FasEGSFassungsString,
    TEdifactFRMTracerKennung FrmTracerKennung, const QString &FrmTracerdaten, int Bestellmenge,
    int AuftragsNummer)
{
    if (!RVorhanden && !LVorhanden)
        return;
    auto auftrag = std::make_unique<TEdifactAuftragObj>();
    // The values both sides share.
    const auto fill = [&](TEdifactGlasObj &g) {
        g.AuftragsNummer = AuftragsNummer;
        g.Kommission = Kommission;
        g.GlasEDV = GlasEDV;
        g.FarbeEDV = FarbeEDV;
        g.ET1EDV = ET1EDV;
        g.ET2EDV = ET2EDV;
        g.Option3Edv = Option3Edv;
        g.MindestRandDicke = MindestRandDicke;
        g.Sonderwunsch = Sonderwunsch;
        g.Termin = Termin;
        g.Kommentar = Kommentar;
        g.HSA = HSA;
        g.HSAMWert = HSAMWert;
        g.FassungsVorneigung = Fassungsvorneigung;
        g.FassungsscheibenWinkel = Fassungsscheibenwinkel;
        g.Leseabstand = LeseAbstand;
        g.DurchbiegungWert = DurchbiegungWert;
        g.Red = Red;
        g.FasFacettencode = FasFacettencode;
        g.FasFassungscode = FasFassungscode;
        g.FasMinBestelldurchmesser = FasMinBestelldurchmesser;
        g.FasEGSFassungsString = FasEGSFassungsString;
        g.FrmTracerKennung = FrmTracerKennung;
        g.FrmTracerdaten = FrmTracerdaten;
        g.BestellMenge = Bestellmenge;
    };
    if (RVorhanden) {
        TEdifactGlasObj &g = auftrag->R;
        fill(g);
        g.Sph = RSph;
        g.cyl = Rcyl;
        g.achse = Rachse;
        g.add = Radd;
        g.prisma1 = Rprisma1;
        g.basis1 = Rbasis1;
        g.prisma2 = Rprisma2;
        g.basis2 = Rbasis2;
        g.Durchmesser = RDurchmesser;
        g.ProduktionsHinweis3 = Produktionshinweis3R;
        g.PD = RPD;
        g.RedFormDurchblicksHoehe = RDurchblicksHoehe;
    }
    if (LVorhanden) {
        TEdifactGlasObj &g = auftrag->L;
        fill(g);
        g.Sph = LSph;
        g.cyl = Lcyl;
        g.achse = Lachse;
        g.add = Ladd;
        g.prisma1 = Lprisma1;
        g.basis1 = Lbasis1;
        g.prisma2 = Lprisma2;
        g.basis2 = Lbasis2;
        g.Durchmesser = LDurchmesser;
        g.ProduktionsHinweis3 = Produktionshinweis3L;
        g.PD = LPD;
        g.RedFormDurchblicksHoehe = LDurchblicksHoehe;
    }
    auftrag->LYRIDVDaten = LYRIDVDaten;
    AddEdifactAuftrag(std::move(auftrag));
}

void TEdifactObj::AddEdifactAuftrag(std::unique_ptr<TEdifactAuftragObj> aEdifactAuftrag)
{
    CheckAssigned(aEdifactAuftrag.get(), QStringLiteral("TEdifactObj.AddEdifactAuftrag"),
                  QStringLiteral("aEdifactAuftrag"));
    EdifactList.push_back(std::move(aEdifactAuftrag));
}

TEdifactAuftragObj *TEdifactObj::EdifaktauftragFromIndex(int aIndex) const
{
    return aIndex >= 0 && aIndex < Count() ? EdifactList[std::size_t(aIndex)].get() : nullptr;
}

void TEdifactObj::CreateEdifactData(QStringList &adata) const
{
    // One instant for the whole interchange, so that a fixed time gives the same file.
    const QDateTime zeit = DateTimeFromDays(FBestelldatum);
    const QString ref = EdifactText(FBestellnummer);

    adata += QStringLiteral("UNA:+.? '");
    adata += QStringLiteral("UNB+UNOB:3+04++") + zeit.toString(QStringLiteral("yyMMdd:HHmm"))
             + QStringLiteral("+EYE001+") + EdifactText(FBestellPasswort) + QStringLiteral(":BB'");
    const qsizetype unh = adata.size();
    adata += QStringLiteral("UNH+") + ref + QStringLiteral("+ORDERS:D:93A:UN:DEEY01'");
    adata += QStringLiteral("BGM+220+") + ref + QLatin1Char('\'');
    adata += QStringLiteral("DTM+137:") + zeit.toString(QStringLiteral("yyyyMMddHHmm")) + QStringLiteral(":203'");
    adata += QStringLiteral("NAD+BY+") + EdifactText(FKundennummerOptiker) + QStringLiteral("::91'");
    int glasNr = 0;
    for (const auto &auftrag : EdifactList)
        auftrag->AddEdifactAuftragToStrings(adata, glasNr, fOhneIltSegment);
    adata += QStringLiteral("UNS+S'");
    // The segments from UNH to UNT; a released "'" inside a value is not one.
    int segments = 1;
    for (qsizetype i = unh; i < adata.size(); ++i)
        segments += EdifactSegmentTerminators(adata[i]);
    adata += QStringLiteral("UNT+") + QString::number(segments) + QLatin1Char('+') + ref + QLatin1Char('\'');
    adata += QStringLiteral("UNZ+1+EYE001'");
}

void TEdifactObj::CreateEdifactFile(const QString &aFilename) const
{
    QStringList lines;
    CreateEdifactData(lines);
    SaveLinesToFile(aFilename, lines, QStringLiteral("TEdifactObj.CreateEdifactFile"));
}
