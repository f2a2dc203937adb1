/*
 * Writes order files into a temporary base directory for benchmarks that load them.
 * TBenchOrdersDir creates the directory, points the program's base directory at it, builds the
 * process-wide objects and only then calls a writer with the count; its destructor undoes this in
 * reverse order. WriteBenchOrders writes orders that differ only in number, status, commission and
 * date. WriteShopOrders draws names, lenses, sides, coatings, colours, options, comments and
 * statuses from TFolge, a fixed-start xorshift sequence, so each run writes the same orders. Both
 * writers save one file per order under the order's own file name.
 */
#include "benchorders.h"

#include "app/directories.h"
#include "app/processobjects.h"
#include "base/datetime.h"
#include "orders/kundenauftrag.h"

#include <QDate>
#include <QDir>
#include <iterator>

namespace {

// The same sequence in every run, so that figures compare from one run to the next.
class TFolge
{
public:
    // Returns the next state modulo aAnzahl, a value in 0..aAnzahl-1; aAnzahl must be positive,
    // since zero would divide by zero.
    int Bis(int aAnzahl) { return int(Weiter() % quint64(aAnzahl)); }
    // True for aProzent of the 100 outcomes of Bis(100): Prozent(60) holds when the draw is 0..59.
    bool Prozent(int aProzent) { return Bis(100) < aProzent; }
    // The array size N is deduced from the argument, so every list is drawn over its full length;
    // an entry listed twice, as in kGlaeser and kBeschichtungen, is twice as likely.
    template<typename T, size_t N>
    const T &Eines(const T (&aListe)[N])
    {
        return aListe[Bis(int(N))];
    }

private:
    // One xorshift step: the state is exclusive-ored with copies of itself shifted by 13, 7 and 17
    // bits. Each draw advances it, so the order of the draws decides every later value.
    quint64 Weiter()
    {
        fStand ^= fStand << 13;
        fStand ^= fStand >> 7;
        fStand ^= fStand << 17;
        return fStand;
    }
    // Every TFolge starts from this state, which makes the sequence repeat from run to run.
    quint64 fStand = 0x9E3779B97F4A7C15ull;
};

// A lens entry: EDV code, display name, and whether it takes an addition, which makes Seite draw
// one.
struct TGlas
{
    const char *Edv;
    const char *Name;
    bool Mehrstaerken;
};

struct TCode
{
    const char *Name;
    const char *Edv;
};

const char *const kNachnamen[] = {
    "Müller",   "Schmidt",    "Schneider", "Fischer", "Weber",    "Meyer",    "Wagner",    "Becker",     "Schulz",
    "Hoffmann", "Schäfer",    "Koch",      "Bauer",   "Richter",  "Klein",    "Wolf",      "Schröder",   "Neumann",
    "Schwarz",  "Zimmermann", "Braun",     "Krüger",  "Hofmann",  "Hartmann", "Lange",     "Schmitt",    "Werner",
    "Schmitz",  "Krause",     "Meier",     "Lehmann", "Schmid",   "Schulze",  "Maier",     "Köhler",     "Herrmann",
    "König",    "Walter",     "Mayer",     "Huber",   "Kaiser",   "Fuchs",    "Peters",    "Lang",       "Scholz",
    "Möller",   "Weiß",       "Jung",      "Hahn",    "Schubert", "Vogel",    "Friedrich", "Keller",     "Günther",
    "Frank",    "Berger",     "Winkler",   "Roth",    "Beck",     "Lorenz",   "Baumann",   "Franke",     "Albrecht",
    "Schuster", "Simon",      "Ludwig",    "Böhm",    "Winter",   "Kraus",    "Martin",    "Schumacher", "Krämer",
    "Vogt",     "Stein",      "Jäger",     "Otto",    "Sommer",   "Groß",     "Seidel",    "Heinrich"};
const char *const kVornamen[] = {"Anna",   "Paul",  "Lena",   "Jonas",  "Marie", "Tom",    "Sophie", "Lukas",
                                 "Emma",   "Felix", "Hannah", "Max",    "Laura", "Jürgen", "Ursula", "Günter",
                                 "Renate", "Klaus", "Monika", "Helmut", "Petra", "Stefan", "Sabine", "Andreas",
                                 "Karin",  "Uwe",   "Birgit", "Frank",  "Heike", "Jörg"};
// Single vision lenses first: a shop sells more of them.
const TGlas kGlaeser[] = {{"E15", "Einstärken 1.5 Kunststoff", false},
                          {"E15", "Einstärken 1.5 Kunststoff", false},
                          {"E16", "Einstärken 1.6 Kunststoff", false},
                          {"E16A", "Einstärken 1.6 Asphärisch", false},
                          {"E167", "Einstärken 1.67 Asphärisch", false},
                          {"E174", "Einstärken 1.74 Asphärisch", false},
                          {"E159P", "Einstärken 1.59 Polycarbonat", false},
                          {"G15", "Gleitsicht Komfort 1.5", true},
                          {"G16", "Gleitsicht Komfort 1.6", true},
                          {"GI167", "Gleitsicht Individual 1.67", true},
                          {"O16", "Raumkomfort 1.6", true},
                          {"N15", "Nahkomfort 1.5", true},
                          {"B15", "Bifokal 1.5 Kunststoff", true}};
// Superentspiegelung is listed twice, so it is drawn in 2 of 8 cases.
const TCode kBeschichtungen[] = {{"Hartschicht", "HC"},
                                 {"Superhartschicht", "HCS"},
                                 {"Mehrfachentspiegelung", "ET2"},
                                 {"Superentspiegelung", "SET"},
                                 {"Superentspiegelung", "SET"},
                                 {"Superentspiegelung Clean", "SETC"},
                                 {"Blaulichtfilter", "BLF"},
                                 {"", ""}};
const TCode kFarben[] = {{"Braun 85%", "BR"}, {"Grau 85%", "GR"}, {"Grün 75%", "GN"}, {"Braun Verlauf", "BRV"}};
const char *const kKommentare[] = {
    "Bitte bis Freitag liefern.", "Kunde holt selbst ab.", "Eilt!",
    "Fassung liegt bei.",         "Wie letzte Brille.",    "Bitte Rückruf bei Lieferung."};
const char *const kDurchmesser[] = {"60", "65", "70", "75", "60/65", "65/70"};

// Values in steps of a quarter.
double Viertel(TFolge &aFolge, int aVon, int aBis)
{
    // Draws a whole number from aVon to aBis inclusive and scales it by a quarter: with -24 and
    // 16, Bis(41) gives 0..40, so -24..16, so -6.00..+4.00.
    return (aVon + aFolge.Bis(aBis - aVon + 1)) * 0.25;
}

// Fills one eye's values; aRechts picks the right or left setters, and that side is marked
// present.
void Seite(TFolge &aFolge, TLYROrderKundenAuftrag &a, bool aRechts, bool aMehrstaerken)
{
    const double sph = Viertel(aFolge, -24, 16);
    // Cylinder on 60% of sides, 0.25..2.00; otherwise 0, which also makes the axis 0.
    const double cyl = aFolge.Prozent(60) ? Viertel(aFolge, 1, 8) : 0;
    // Axis 5..180 in steps of 5, since Bis(36) gives 0..35.
    const qint32 achse = cyl > 0 ? 5 * (1 + aFolge.Bis(36)) : 0;
    // Addition 0.75..3.00 only for lenses that take one; otherwise no draw is made, so the later
    // values shift with the lens type.
    const double add = aMehrstaerken ? Viertel(aFolge, 3, 12) : 0;
    // PD 29.0..35.0 in half steps.
    const double pd = 29 + aFolge.Bis(13) * 0.5;
    const QString dm = QString::fromLatin1(aFolge.Eines(kDurchmesser));
    if (aRechts) {
        a.SetRVorhanden(true);
        a.SetRSph(sph);
        a.SetRCyl(cyl);
        a.SetRAchse(achse);
        a.SetRAdd(add);
        a.SetRPd(pd);
        a.SetRDMSlash(dm);
    } else {
        a.SetLVorhanden(true);
        a.SetLSph(sph);
        a.SetLCyl(cyl);
        a.SetLAchse(achse);
        a.SetLAdd(add);
        a.SetLPd(pd);
        a.SetLDMSlash(dm);
    }
}

} // namespace

void WriteBenchOrders(int aCount)
{
    // The six statuses that i % 6 cycles through, each taking one order in six.
    const TLYROrderKundenAuftragBestellstatus statuses[] = {LYROrderKaBsWirdBestellt,    LYROrderKaBsNichtBestellen,
                                                            LYROrderKaBsIstBestelltDFUE, LYROrderKaBsIstBestelltFax,
                                                            LYROrderKaBsIstBestelltTel,  LYROrderKaBsVorhanden};
    for (int i = 0; i < aCount; ++i) {
        TLYROrderKundenAuftrag a;
        a.SetAuftragsNr(1001 + i);
        a.SetBestellStatus(statuses[i % 6]);
        a.SetKommission(QStringLiteral("Kundin Müller %1").arg(i));
        // Creation dates go back 0..299 days from the day of the run, so these files change with
        // that day.
        a.SetErstelltAm(NowDays() - i % 300);
        // Every order gets the same lens, coating and refraction values.
        a.SetRVorhanden(true);
        a.SetLVorhanden(true);
        a.SetRSph(-1.25);
        a.SetRCyl(0.5);
        a.SetRAchse(90);
        a.SetLSph(-1.5);
        a.SetRPd(32);
        a.SetLPd(31.5);
        a.SetGlasEDV(QStringLiteral("G16"));
        a.SetGlasName(QStringLiteral("Gleitsicht Komfort 1.6"));
        a.SetVergName(QStringLiteral("Superentspiegelung"));
        a.SetVergEDV(QStringLiteral("SET"));
        a.SetRDMSlash(QStringLiteral("65"));
        a.SetLDMSlash(QStringLiteral("65"));
        // The comment carries a CR LF break and an ampersand, so each file holds text with a line
        // break and an XML special character.
        a.SetKommentar(QStringLiteral("Bitte bis Freitag\r\nDanke & Gruß"));
        a.AddToProtokoll(QStringLiteral("Auftrag neu angelegt"));
        // The order file alone: the backups are not what is measured.
        a.LYRXmlSaveToFile(a.LYRXmlGetAuftragsFileName());
    }
}

void WriteShopOrders(int aCount)
{
    // One sequence for the whole call; every draw below takes from it in a fixed order, so adding
    // or moving a draw changes all later orders.
    TFolge folge;
    // A fixed day, so that the dates in the texts, and with them the hits, are the same in every run.
    const TDateTime heute = DaysFromDate(QDate(2026, 6, 30)) + 0.375;
    for (int i = 0; i < aCount; ++i) {
        TLYROrderKundenAuftrag a;
        a.SetAuftragsNr(1001 + i);
        // The newest orders are the open ones; most older ones were sent, many have arrived.
        const int alter = aCount - 1 - i;
        // One draw, 0..99, used both for the age tests and for the way an order was sent.
        const int wurf = folge.Bis(100);
        TLYROrderKundenAuftragBestellstatus status = LYROrderKaBsVorhanden;
        // The newest 40 orders and 2% of the rest are open, 85% of them to be ordered. Of the
        // others, those younger than 400 and 55% of the older ones were sent: wurf below 90 gives
        // DFUE, below 95 telephone, else fax, so past age 400 (wurf < 55) it is always DFUE. The
        // rest have arrived; e.g. age 1000 with wurf 70 gives Vorhanden.
        if (alter < 40 || wurf < 2)
            status = folge.Prozent(85) ? LYROrderKaBsWirdBestellt : LYROrderKaBsNichtBestellen;
        else if (alter < 400 || wurf < 55)
            status = wurf < 90   ? LYROrderKaBsIstBestelltDFUE
                     : wurf < 95 ? LYROrderKaBsIstBestelltTel
                                 : LYROrderKaBsIstBestelltFax;
        a.SetBestellStatus(status);
        a.SetKommission(QString::fromUtf8(folge.Eines(kNachnamen)) + QStringLiteral(", ")
                        + QString::fromUtf8(folge.Eines(kVornamen)));
        // About 25 orders a working day.
        const TDateTime erstellt = heute - alter / 25.0 - folge.Bis(480) / 1440.0;
        a.SetErstelltAm(erstellt);
        // Changed ten minutes after creation.
        a.SetGeaendertAm(erstellt + 10 / 1440.0);
        a.AddToProtokoll(QStringLiteral("Auftrag neu angelegt"), erstellt);
        // Only sent or arrived orders get an order date, 0..2 days plus 0.2 of a day after
        // creation, and a protocol entry at that time.
        if (status != LYROrderKaBsWirdBestellt && status != LYROrderKaBsNichtBestellen) {
            a.SetBestelltAm(erstellt + folge.Bis(3) + 0.2);
            a.AddToProtokoll(QStringLiteral("Auftrag bestellt"), a.BestelltAm());
        }
        const TGlas &glas = folge.Eines(kGlaeser);
        a.SetGlasEDV(QString::fromLatin1(glas.Edv));
        a.SetGlasName(QString::fromUtf8(glas.Name));
        // seiten 0 leaves out the right side and 1 the left, each in 1 of 20 orders; every other
        // value writes both sides.
        const int seiten = folge.Bis(20);
        if (seiten != 0)
            Seite(folge, a, true, glas.Mehrstaerken);
        if (seiten != 1)
            Seite(folge, a, false, glas.Mehrstaerken);
        const TCode &beschichtung = folge.Eines(kBeschichtungen);
        a.SetVergName(QString::fromUtf8(beschichtung.Name));
        a.SetVergEDV(QString::fromLatin1(beschichtung.Edv));
        a.SetLo2(folge.Prozent(8));
        if (folge.Prozent(15)) {
            const TCode &farbe = folge.Eines(kFarben);
            a.SetFarbName(QString::fromUtf8(farbe.Name));
            a.SetFarbEDV(QString::fromLatin1(farbe.Edv));
        }
        if (folge.Prozent(10)) {
            a.SetOption1Name(QStringLiteral("Abweichende Durchbiegung"));
            a.SetOption1Edv(QStringLiteral("A03"));
            // Option value 4..6.
            a.SetOption1Wert(4 + folge.Bis(3));
        }
        if (folge.Prozent(20))
            a.SetKommentar(QString::fromUtf8(folge.Eines(kKommentare)));
        if (folge.Prozent(5))
            a.SetNotiz(QStringLiteral("Stammkunde seit %1").arg(1990 + folge.Bis(30)));
        // Saved under the order's own file name; unlike the order entry, no backup is written
        // here.
        a.LYRXmlSaveToFile(a.LYRXmlGetAuftragsFileName());
    }
}

// Sets the base directory to fDir, creates its order and LOG subdirectories, builds the
// process-wide objects and only then writes the orders, which need those objects. fDir is
// declared, and so built, before the body uses its path.
TBenchOrdersDir::TBenchOrdersDir(int aCount, void (*aWrite)(int))
    // In memory where the system offers it: every file is synced to the disk, which for
    // tens of thousands of files would take minutes; what is measured reads from the cache.
    : fDir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/lyrbench-XXXXXX") : QString())
{
    SetBaseDirArgument(fDir.path());
    QDir(fDir.path()).mkpath(QStringLiteral("order"));
    QDir(fDir.path()).mkpath(QStringLiteral("LOG"));
    fObjects = std::make_unique<TProcessObjects>();
    aWrite(aCount);
}

TBenchOrdersDir::~TBenchOrdersDir()
{
    // The process objects go before the base directory argument is cleared, the reverse of
    // construction; fDir, a QTemporaryDir, removes the directory with its files after this body.
    fObjects.reset();
    SetBaseDirArgument(QString());
}
