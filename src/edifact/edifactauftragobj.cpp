/*
 * Writes one order's lenses as EDIFACT lines into a string list, right lens before left, skipping
 * a lens without a lens code. Each lens gets a LIN segment with a running number. Its free-text
 * segment follows, with optional DEZ, RED, FAS and ILT components, then the LYR free text, the FRM
 * shape or an empty line, DIV, an optional comment and RFF. TZahlen scales each number for its
 * field and checks it against the field's digits. A value out of range or not finite throws
 * EConvertError naming the order and the lens side, leaving the lines already added in the list.
 * The counter passed by reference numbers lenses across all orders written into one list.
 */
#include "edifact/edifactauftragobj.h"

#include "base/exceptions.h"
#include "base/textcodec.h"
#include "base/valuetext.h"
#include "edifact/edifacttext.h"

#include <cmath>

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
    // Only trailing characters are cut, and any character up to the space, control characters
    // included; leading blanks stay.
    while (n > 0 && aText[n - 1] <= QLatin1Char(' '))
        --n;
    return aText.left(n);
}

// The fields of one free-text component, "*" between them.
QString Fields(const QStringList &aFields)
{
    // Empty entries keep their place as adjacent "*", so a receiver can count positions.
    return aFields.join(QLatin1Char('*'));
}

// A number field of a lens: its name in messages, the factor its value is sent
// with and the digits the maker's field holds, the sign not counted.
struct TZahlfeld
{
    const char *name;
    int faktor;
    // The field holds up to stellen digits of the scaled value: 4 digits with a factor of 100, as
    // for the sphere, means -99.99 to 99.99.
    int stellen;
};

constexpr TZahlfeld kSphaere{"Sphäre", 100, 4};
constexpr TZahlfeld kZylinder{"Zylinder", 100, 4};
constexpr TZahlfeld kAchse{"Achse", 1, 3};
constexpr TZahlfeld kAddition{"Addition", 100, 4};
constexpr TZahlfeld kPrisma{"Prisma", 100, 4};
constexpr TZahlfeld kBasis{"Basis", 1, 3};
constexpr TZahlfeld kPrisma2{"Prisma 2", 100, 4};
constexpr TZahlfeld kBasis2{"Basis 2", 1, 3};
// The factor sets the decimals sent: PD with a factor of 10 and 4 digits goes up to 999.9;
// progression with 1 and 2 goes up to 99.
constexpr TZahlfeld kPd{"PD", 10, 4};
constexpr TZahlfeld kDurchblickspunkt1{"Durchblickspunkt 1", 10, 4};
constexpr TZahlfeld kDurchblickspunkt2{"Durchblickspunkt 2", 10, 4};
constexpr TZahlfeld kStegweite{"Stegweite", 10, 4};
constexpr TZahlfeld kFormnummerkorrektur{"Formnummerkorrektur", 1, 4};
constexpr TZahlfeld kBoxhoehe{"Boxhöhe", 10, 4};
constexpr TZahlfeld kBoxbreite{"Boxbreite", 10, 4};
constexpr TZahlfeld kHoehe{"Höhe", 10, 4};
constexpr TZahlfeld kRanddicke{"Randdicke", 10, 4};
constexpr TZahlfeld kMindestdurchmesser{"Mindestdurchmesser", 10, 4};
constexpr TZahlfeld kHsaMesswert{"HSA-Messwert", 10, 4};
constexpr TZahlfeld kHsa{"HSA", 10, 4};
constexpr TZahlfeld kVorneigung{"Fassungsvorneigung", 10, 4};
constexpr TZahlfeld kScheibenwinkel{"Fassungsscheibenwinkel", 10, 4};
constexpr TZahlfeld kDurchbiegung{"Durchbiegung", 100, 4};
constexpr TZahlfeld kProgression{"Progression", 1, 2};
constexpr TZahlfeld kInset{"Inset", 10, 4};
constexpr TZahlfeld kLeseabstand{"Leseabstand", 10, 4};

// The day after 9999-12-31, the last date the file's eight digits hold.
const double kTerminGrenze = DaysFromDate(QDate(9999, 12, 31)) + 1;

// The numbers of one lens as their fields take them. A value a field cannot
// hold refuses the whole interchange: cut or wrapped, it would order another lens.
class TZahlen
{
public:
    // Any side other than 'R' is named the left lens in messages.
    TZahlen(int aAuftragsNummer, QChar aSeite)
        : fAuftragsNummer(aAuftragsNummer)
        , fGlas(aSeite == QLatin1Char('R') ? QStringLiteral("rechtes Glas") : QStringLiteral("linkes Glas"))
    {
    }

    qint64 RoundInt(const TZahlfeld &aFeld, double x) const
    {
        // The value is converted with the field's factor first and then checked, so the limit
        // applies to the scaled number.
        return Checked(aFeld, x, EdifactRoundInt(x, aFeld.faktor));
    }
    QString Round(const TZahlfeld &aFeld, double x) const { return QString::number(RoundInt(aFeld, x)); }
    // Empty when zero; a NaN counts as no zero here but as a value no field holds.
    QString RoundOrEmpty(const TZahlfeld &aFeld, double x) const
    {
        // A zero leaves the field empty; a NaN goes on to Round, where Checked refuses it as not
        // finite.
        return IsZeroValue(x) && !std::isnan(x) ? QString() : Round(aFeld, x);
    }
    QString Trunc(const TZahlfeld &aFeld, double x) const
    {
        return QString::number(Checked(aFeld, x, EdifactTruncInt(x, aFeld.faktor)));
    }
    QString Integer(const TZahlfeld &aFeld, int n) const { return QString::number(Checked(aFeld, n, n)); }
    // "yyyyMMdd", empty before day 1.
    QString Date(TDateTime aTermin) const
    {
        // A date below day 1 gives an empty field.
        if (aTermin < 1)
            return {};
        // Written as a negated less-than so that a NaN date is refused as well.
        if (!(aTermin < kTerminGrenze))
            Refuse(QStringLiteral("Termin %1 (%2) ist kein gültiges Datum").arg(Text(aTermin), fGlas));
        return DateTimeFromDays(aTermin).toString(QStringLiteral("yyyyMMdd"));
    }

private:
    static QString Text(double x) { return QString::number(x, 'g', 15); }

    qint64 Checked(const TZahlfeld &aFeld, double x, qint64 n) const
    {
        // max = 10^stellen - 1: 4 digits give 9999.
        qint64 max = 1;
        for (int i = 0; i < aFeld.stellen; ++i)
            max *= 10;
        --max;
        // A value that is not finite is refused even when its converted number lies in range.
        if (std::isfinite(x) && n >= -max && n <= max)
            return n;
        // The limit is shown in the user's units with as many decimals as the factor has zeros:
        // 9999 / 100 becomes "99.99", and 999 / 1 becomes "999".
        const QString grenze = QString::number(double(max) / aFeld.faktor, 'f',
                                               int(QString::number(aFeld.faktor).size()) - 1);
        Refuse(QStringLiteral("%1 %2 (%3) liegt außerhalb von -%4 bis %4")
                   .arg(QString::fromUtf8(aFeld.name), Text(x), fGlas, grenze));
    }

    [[noreturn]] void Refuse(const QString &aGrund) const
    {
        throw EConvertError(QStringLiteral("Auftrag %1 kann nicht übertragen werden: %2")
                                .arg(QString::number(fAuftragsNummer), aGrund));
    }

    int fAuftragsNummer;
    QString fGlas;
};

} // namespace

void TEdifactAuftragObj::AddEdifactAuftragToStrings(QStringList &aStrings, int &aAktuelleGlasNr,
                                                    bool aOhneIltSegment) const
{
    // The right lens is always written before the left; each call adds nothing when that lens has
    // no code.
    AddGlasToStrings(aStrings, aAktuelleGlasNr, R, QLatin1Char('R'), aOhneIltSegment);
    AddGlasToStrings(aStrings, aAktuelleGlasNr, L, QLatin1Char('L'), aOhneIltSegment);
}

void TEdifactAuftragObj::AddGlasToStrings(QStringList &aStrings, int &aAktuelleGlasNr, const TEdifactGlasObj &g,
                                          QChar aSeite, bool aOhneIltSegment) const
{
    // A lens without a code takes no running number.
    if (g.GlasEDV.isEmpty())
        return;
    const auto text = [](const QString &aValue) { return EdifactFreeText(aValue); };
    const TZahlen z(g.AuftragsNummer, aSeite);
    const TedifactRedData &red = g.Red;
    const bool mitRed = red.Ausfuehrung != ediRedAusKeine;

    // The counter rises before use, so a caller starting at 0 gets LIN+1 for the first lens.
    ++aAktuelleGlasNr;
    AddLines(aStrings, QStringLiteral("LIN+") + QString::number(aAktuelleGlasNr) + QLatin1Char('\''));

    // The lens's FTX segment: one line per component, the last one ends the segment.
    AddLines(aStrings, QStringLiteral("FTX+AAA+1++")
                           + Fields({QStringLiteral("GLA"), text(WithoutTrailingBlanks(g.GlasEDV)), QString(aSeite),
                                     text(WithoutTrailingBlanks(g.Durchmesser)), z.RoundOrEmpty(kSphaere, g.Sph),
                                     z.RoundOrEmpty(kZylinder, g.cyl),
                                     IsZeroValue(g.cyl) ? QString() : z.Integer(kAchse, g.achse),
                                     z.RoundOrEmpty(kAddition, g.add), text(g.ET1EDV), QString(), text(g.FarbeEDV),
                                     text(g.ET2EDV), QStringLiteral("<")}));
    // DEZ is written when either prism is non-zero, and also whenever RED follows, even with both
    // prisms zero.
    if (!IsZeroValue(g.prisma1) || !IsZeroValue(g.prisma2) || mitRed)
        AddLines(aStrings, QStringLiteral(":")
                               + Fields({QStringLiteral("DEZ"),
                                         EdifactZ4(z.RoundInt(kPrisma, g.prisma1)),
                                         z.Integer(kBasis, g.basis1),
                                         EdifactZ4(z.RoundInt(kPrisma2, g.prisma2)),
                                         z.Integer(kBasis2, g.basis2),
                                         {},
                                         {},
                                         {},
                                         {},
                                         QStringLiteral("<")}));
    // RED is written only with an execution other than ediRedAusKeine.
    if (mitRed)
        AddLines(aStrings,
                 QStringLiteral(":")
                     + Fields({QStringLiteral("RED"), EdifactRedAusfuehrungText(red.Ausfuehrung), z.Round(kPd, g.PD),
                               z.Round(kDurchblickspunkt1, red.Durchblickspunkt1),
                               EdifactRedDurchblicksrichtungText(red.Durchblicksrichtung1),
                               z.Round(kDurchblickspunkt2, red.Durchblickspunkt2),
                               EdifactRedDurchblicksrichtungText(red.Durchblicksrichtung2),
                               z.Round(kStegweite, red.AZG), z.Round(kFormnummerkorrektur, red.FormNummerkorrektur),
                               z.Round(kBoxhoehe, red.FormScheibenHoehe), z.Round(kBoxbreite, red.FormScheibenBreite),
                               z.Round(kHoehe, g.RedFormDurchblicksHoehe), z.Round(kRanddicke, red.RandDicke),
                               QStringLiteral("<")}));
    // FAS is written for every frame code except ediFasFacNichtDefiniert and
    // ediFasFacOhneFormrandung.
    if (g.FasFassungscode != ediFasFacNichtDefiniert && g.FasFassungscode != ediFasFacOhneFormrandung)
        AddLines(aStrings, QStringLiteral(":")
                               + Fields({QStringLiteral("FAS"),
                                         EdifactFasFacettencodeText(g.FasFacettencode),
                                         EdifactFasFassungscodeText(g.FasFassungscode),
                                         {},
                                         {},
                                         z.Round(kMindestdurchmesser, g.FasMinBestelldurchmesser),
                                         QStringLiteral("<")}));
    // ILT is left out on request, or when all six of its values are zero.
    const bool mitIlt = !aOhneIltSegment
                        && !(IsZeroValue(g.PD) && IsZeroValue(g.HSA) && IsZeroValue(g.HSAMWert)
                             && IsZeroValue(g.FassungsVorneigung) && IsZeroValue(g.FassungsscheibenWinkel)
                             && IsZeroValue(g.DurchbiegungWert));
    // The ILT component closes the free-text segment with "<'". Without it, a quote is added to
    // the last line written, which closes the segment after whatever component came last.
    if (mitIlt)
        AddLines(aStrings, QStringLiteral(":")
                               + Fields({QStringLiteral("ILT"),
                                         z.Round(kPd, g.PD),
                                         z.Round(kHsaMesswert, g.HSAMWert),
                                         z.Round(kHsa, g.HSA),
                                         QStringLiteral("GRAD"),
                                         z.Round(kVorneigung, g.FassungsVorneigung),
                                         z.Round(kScheibenwinkel, g.FassungsscheibenWinkel),
                                         z.Round(kHoehe, g.RedFormDurchblicksHoehe),
                                         z.Round(kDurchbiegung, g.DurchbiegungWert),
                                         {},
                                         {},
                                         {},
                                         {},
                                         QStringLiteral("<'")}));
    else
        aStrings.last() += QLatin1Char('\'');

    // These values come from the order, not from the lens, so both lenses carry the same ones;
    // inset and reading distance are truncated rather than rounded.
    AddLines(aStrings, QStringLiteral("FTX+AAA+1++")
                           + Fields({QStringLiteral("IDVLYR"), z.Integer(kProgression, LYRIDVDaten.lyrProgression),
                                     z.Trunc(kInset, LYRIDVDaten.lyrInset), text(LYRIDVDaten.lyrDsgnTyp),
                                     z.Trunc(kLeseabstand, LYRIDVDaten.lyrAbstand), text(LYRIDVDaten.lyrGravur),
                                     QStringLiteral("'")}));

    // Without a traced shape an empty line keeps the place of the FRM segment.
    if (g.FrmTracerdaten.isEmpty())
        aStrings += QString();
    else
        AddLines(aStrings, QStringLiteral("FRM+") + EdifactFRMTracerKennungText(g.FrmTracerKennung) + QLatin1Char('+')
                               + text(g.FrmTracerdaten) + QStringLiteral("<'"));

    // The second field is a date only from day 1 on; the two "0" are the thickness data.
    AddLines(aStrings, QStringLiteral("FTX+AAA+1++")
                           + Fields({QStringLiteral("DIV"),
                                     z.Date(g.Termin),
                                     text(g.Sonderwunsch),
                                     QStringLiteral("0"),
                                     text(g.MindestRandDicke),
                                     QStringLiteral("0"),
                                     {},
                                     {},
                                     text(g.Option3Edv),
                                     text(g.ProduktionsHinweis3),
                                     QStringLiteral("<'")}));

    // A comment segment is added only when there is a comment.
    if (!g.Kommentar.isEmpty())
        AddLines(aStrings, QStringLiteral("FTX+AAA+1++KOM*") + text(g.Kommentar) + QStringLiteral("<'"));

    // Commission and order number, then a trailing "*" before the quote: commission "K12" and
    // order 57 give "RFF+CR:K12*57*'".
    AddLines(aStrings, QStringLiteral("RFF+CR:")
                           + Fields({text(g.Kommission), QString::number(g.AuftragsNummer), QStringLiteral("'")}));
}
