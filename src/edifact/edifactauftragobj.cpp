#include "edifact/edifactauftragobj.h"

#include "base/textcodec.h"
#include "base/valuetext.h"
#include "edifact/edifacttext.h"

namespace {

// Every line break inside a value starts a new line of the file, so that the
// file has CR LF after every line; receivers ignore line ends. Every text given
// here ends in a segment character, never in a line break.
void AddLines(QStringList &aStrings, const QString &aText)
{
    aStrings += SplitLines(aText);
}

QString WithoutTrailingBlanks(const QString &aText)
{
    qsizetype n = aText.size();
    while (n > 0 && aText[n - 1] <= QLatin1Char(' '))
        --n;
    return aText.left(n);
}

QString RoundOrEmpty(double x, int aFactor)
{
    return IsZeroValue(x) ? QString() : EdifactRound(x, aFactor);
}

// The fields of one free-text component, "*" between them.
QString Fields(const QStringList &aFields)
{
    return aFields.join(QLatin1Char('*'));
}

} // namespace

void TEdifactAuftragObj::AddEdifactAuftragToStrings(QStringList &aStrings, int &aAktuelleGlasNr,
                                                    bool aOhneIltSegment) const
{
    AddGlasToStrings(aStrings, aAktuelleGlasNr, R, QLatin1Char('R'), aOhneIltSegment);
    AddGlasToStrings(aStrings, aAktuelleGlasNr, L, QLatin1Char('L'), aOhneIltSegment);
}

void TEdifactAuftragObj::AddGlasToStrings(QStringList &aStrings, int &aAktuelleGlasNr,
                                          const TEdifactGlasObj &g, QChar aSeite,
                                          bool aOhneIltSegment) const
{
    if (g.GlasEDV.isEmpty())
        return;
    const auto text = [](const QString &aValue) { return EdifactFreeText(aValue); };
    const auto tenths = [](double x) { return EdifactRound(x, 10); };
    const TedifactRedData &red = g.Red;
    const bool mitRed = red.Ausfuehrung != ediRedAusKeine;

    ++aAktuelleGlasNr;
    AddLines(aStrings, QStringLiteral("LIN+") + QString::number(aAktuelleGlasNr) + QLatin1Char('\''));

    // The lens's FTX segment: one line per component, the last one ends the segment.
    AddLines(aStrings, QStringLiteral("FTX+AAA+1++")
                           + Fields({QStringLiteral("GLA"), text(WithoutTrailingBlanks(g.GlasEDV)),
                                     QString(aSeite), text(WithoutTrailingBlanks(g.Durchmesser)),
                                     RoundOrEmpty(g.Sph, 100), RoundOrEmpty(g.cyl, 100),
                                     IsZeroValue(g.cyl) ? QString() : QString::number(g.achse),
                                     RoundOrEmpty(g.add, 100), text(g.ET1EDV), QString(),
                                     text(g.FarbeEDV), text(g.ET2EDV), QStringLiteral("<")}));
    if (!IsZeroValue(g.prisma1) || !IsZeroValue(g.prisma2) || mitRed)
        AddLines(aStrings, QStringLiteral(":")
                               + Fields({QStringLiteral("DEZ"), EdifactZ4(EdifactRoundInt(g.prisma1, 100)),
                                         QString::number(g.basis1),
                                         EdifactZ4(EdifactRoundInt(g.prisma2, 100)),
                                         QString::number(g.basis2), {}, {}, {}, {}, QStringLiteral("<")}));
    if (mitRed)
        AddLines(aStrings, QStringLiteral(":")
                               + Fields({QStringLiteral("RED"), EdifactRedAusfuehrungText(red.Ausfuehrung),
                                         tenths(g.PD), tenths(red.Durchblickspunkt1),
                                         EdifactRedDurchblicksrichtungText(red.Durchblicksrichtung1),
                                         tenths(red.Durchblickspunkt2),
                                         EdifactRedDurchblicksrichtungText(red.Durchblicksrichtung2),
                                         tenths(red.AZG), EdifactRound(red.FormNummerkorrektur),
                                         tenths(red.FormScheibenHoehe), tenths(red.FormScheibenBreite),
                                         tenths(g.RedFormDurchblicksHoehe), tenths(red.RandDicke),
                                         QStringLiteral("<")}));
    if (g.FasFassungscode != ediFasFacNichtDefiniert && g.FasFassungscode != ediFasFacOhneFormrandung)
        AddLines(aStrings, QStringLiteral(":")
                               + Fields({QStringLiteral("FAS"), EdifactFasFacettencodeText(g.FasFacettencode),
                                         EdifactFasFassungscodeText(g.FasFassungscode), {}, {},
                                         tenths(g.FasMinBestelldurchmesser), QStringLiteral("<")}));
    const bool mitIlt = !aOhneIltSegment
                        && !(IsZeroValue(g.PD) && IsZeroValue(g.HSA) && IsZeroValue(g.HSAMWert)
                             && IsZeroValue(g.FassungsVorneigung) && IsZeroValue(g.FassungsscheibenWinkel)
                             && IsZeroValue(g.DurchbiegungWert));
    if (mitIlt)
        AddLines(aStrings, QStringLiteral(":")
                               + Fields({QStringLiteral("ILT"), tenths(g.PD), tenths(g.HSAMWert), tenths(g.HSA),
                                         QStringLiteral("GRAD"), tenths(g.FassungsVorneigung),
                                         tenths(g.FassungsscheibenWinkel), tenths(g.RedFormDurchblicksHoehe),
                                         EdifactRound(g.DurchbiegungWert, 100), {}, {}, {}, {},
                                         QStringLiteral("<'")}));
    else
        aStrings.last() += QLatin1Char('\'');

    AddLines(aStrings, QStringLiteral("FTX+AAA+1++")
                           + Fields({QStringLiteral("IDVLYR"), QString::number(LYRIDVDaten.lyrProgression),
                                     EdifactTrunc(LYRIDVDaten.lyrInset, 10), text(LYRIDVDaten.lyrDsgnTyp),
                                     EdifactTrunc(LYRIDVDaten.lyrAbstand, 10), text(LYRIDVDaten.lyrGravur),
                                     QStringLiteral("'")}));

    // Without a traced shape an empty line keeps the place of the FRM segment.
    if (g.FrmTracerdaten.isEmpty())
        aStrings += QString();
    else
        AddLines(aStrings, QStringLiteral("FRM+") + EdifactFRMTracerKennungText(g.FrmTracerKennung)
                               + QLatin1Char('+') + text(g.FrmTracerdaten) + QStringLiteral("<'"));

    // The second field is a date only from day 1 on; the two "0" are the thickness data.
    const QString termin = g.Termin < 1 ? QString()
                                        : DateTimeFromDays(g.Termin).toString(QStringLiteral("yyyyMMdd"));
    AddLines(aStrings, QStringLiteral("FTX+AAA+1++")
                           + Fields({QStringLiteral("DIV"), termin, text(g.Sonderwunsch), QStringLiteral("0"),
                                     text(g.MindestRandDicke), QStringLiteral("0"), {}, {},
                                     text(g.Option3Edv), text(g.ProduktionsHinweis3), QStringLiteral("<'")}));

    if (!g.Kommentar.isEmpty())
        AddLines(aStrings, QStringLiteral("FTX+AAA+1++KOM*") + text(g.Kommentar) + QStringLiteral("<'"));

    AddLines(aStrings, QStringLiteral("RFF+CR:")
                           + Fields({text(g.Kommission), QString::number(g.AuftragsNummer), QStringLiteral("'")}));
}
