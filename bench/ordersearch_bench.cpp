// One search keystroke in the real main window over a shop's orders (10,000 and 50,000 of
// them, varied as in a shop): every key of typing a customer's name, a lens, a coating and an
// order number into the empty search field and of taking each back until the field is empty,
// each key with all it sets off (the search, the hit list and its tab, the details, the paint).
// The figure is the key's CPU time, the smallest of several runs; each run starts from a reload
// (F5) that the window has shown, so that its first letter is the first search after a reload.
// Baseline: the bare search, every order's search text scanned for the text typed so far.

#include "base/stringhelpers.h"
#include "benchorders.h"
#include "goalline.h"
#include "controls/nxlistgd.h"
#include "orders/auftragsspeicher.h"
#include "stillemeldungen.h"
#include "workflow/ui/formhauptfenster.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <map>
#include <vector>

namespace {

// Typed and taken back letter by letter: many hits at first, few at the end.
const char *const kEingaben[] = {"müller", "gleitsicht", "super", "4711"};
constexpr int kLaeufe = 5;

struct TTaste
{
    QString Vorher;
    QString Nachher;
    // The smallest CPU times of the runs, in ms.
    double Fenster = 1e9;
    double Suche = 1e9;
    int Treffer = 0;
};

struct TZiel
{
    double Median;
    double Maximum;
};

const std::map<int, TZiel> kZiele = {{10000, {8, 16}}, {50000, {16, 40}}};
std::map<int, std::vector<TTaste>> gTasten;

double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

std::vector<TTaste> Tasten()
{
    std::vector<TTaste> tasten;
    for (const char *eingabe : kEingaben) {
        const QString text = QString::fromUtf8(eingabe);
        for (qsizetype n = 1; n <= text.size(); ++n)
            tasten.push_back({text.left(n - 1), text.left(n)});
        for (qsizetype n = text.size(); n >= 1; --n)
            tasten.push_back({text.left(n), text.left(n - 1)});
    }
    return tasten;
}

void Ruhe()
{
    for (int runde = 0; runde < 3; ++runde) {
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

// The key that turns the field's text into aNachher, and everything it sets off.
double Tippen(QLineEdit &aFeld, const TTaste &aTaste)
{
    const double start = CpuMs();
    if (aTaste.Nachher.size() > aTaste.Vorher.size()) {
        // As the keyboard sends it; the test library's key clicks know no umlauts.
        const QChar zeichen = aTaste.Nachher.back();
        QKeyEvent druck(QEvent::KeyPress, zeichen.toUpper().unicode(), Qt::NoModifier, zeichen);
        QKeyEvent los(QEvent::KeyRelease, zeichen.toUpper().unicode(), Qt::NoModifier, zeichen);
        QApplication::sendEvent(&aFeld, &druck);
        QApplication::sendEvent(&aFeld, &los);
    } else {
        QTest::keyClick(&aFeld, Qt::Key_Backspace);
    }
    QApplication::processEvents();
    return CpuMs() - start;
}

// The bare work of the search: every order's search text scanned once.
double Durchsuchen(const std::vector<QString> &aSuchtexte, const QString &aText, int &aTreffer)
{
    const QString gesucht = SearchForm(aText);
    const double start = CpuMs();
    aTreffer = 0;
    if (!gesucht.isEmpty())
        for (const QString &suchtext : aSuchtexte)
            aTreffer += suchtext.contains(gesucht) ? 1 : 0;
    return CpuMs() - start;
}

void BM_TippenImHauptfenster(benchmark::State &state)
{
    const int anzahl = int(state.range(0));
    TBenchOrdersDir dir(anzahl, WriteShopOrders);
    TStilleMeldungen meldungen;
    TFormHauptfenster fenster(meldungen);
    fenster.show();
    Ruhe();
    auto *feld = fenster.findChild<QLineEdit *>(QStringLiteral("EdSuche"));
    std::vector<TTaste> tasten = Tasten();
    for (auto _ : state) {
        state.PauseTiming();
        fenster.Ablauf().AuftraegeNeuLaden();
        // The window shows the reloaded lists before anyone types: its paint is the
        // reload's, also what the first round of events posts anew.
        Ruhe();
        state.ResumeTiming();
        for (TTaste &taste : tasten) {
            if (feld->text() != taste.Vorher) {
                state.SkipWithError("the search field does not hold what was typed");
                return;
            }
            taste.Fenster = std::min(taste.Fenster, Tippen(*feld, taste));
        }
    }
    std::vector<QString> suchtexte;
    const TLYROrderKundenauftragListe &alle = fenster.Speicher().AuftragListeAlleAuftraege;
    for (int i = 0; i < alle.Count(); ++i)
        suchtexte.push_back(alle.Auftrag(i)->SuchText());
    for (TTaste &taste : tasten)
        for (int lauf = 0; lauf < kLaeufe; ++lauf)
            taste.Suche = std::min(taste.Suche, Durchsuchen(suchtexte, taste.Nachher, taste.Treffer));
    gTasten[anzahl] = tasten;
}
BENCHMARK(BM_TippenImHauptfenster)->Arg(10000)->Arg(50000)->Iterations(kLaeufe)->Unit(benchmark::kMillisecond);

double Median(std::vector<double> aWerte)
{
    std::sort(aWerte.begin(), aWerte.end());
    const size_t n = aWerte.size();
    return n % 2 ? aWerte[n / 2] : (aWerte[n / 2 - 1] + aWerte[n / 2]) / 2;
}

void Zeile(const char *aMass, int aAnzahl, double aWert, double aBasis, double aZiel)
{
    PrintFigureGoal(
        {aMass + std::string(", ") + std::to_string(aAnzahl) + " orders", aWert, "ms", aBasis, "bare search"}, aZiel);
}

void Bericht()
{
    for (const auto &[anzahl, tasten] : gTasten) {
        std::printf("\nEvery key at %d orders (smallest of %d runs):\n", anzahl, kLaeufe);
        std::vector<double> fenster;
        std::vector<double> suche;
        for (const TTaste &taste : tasten) {
            std::printf("  %-12s -> %-12s %6d hits  %7.2f ms  (bare search %5.2f ms)\n",
                        qUtf8Printable(QLatin1Char('"') + taste.Vorher + QLatin1Char('"')),
                        qUtf8Printable(QLatin1Char('"') + taste.Nachher + QLatin1Char('"')), taste.Treffer,
                        taste.Fenster, taste.Suche);
            fenster.push_back(taste.Fenster);
            suche.push_back(taste.Suche);
        }
        const TZiel ziel = kZiele.at(anzahl);
        std::printf("\n");
        Zeile("Search keystroke, median", anzahl, Median(fenster), Median(suche), ziel.Median);
        Zeile("Search keystroke, maximum", anzahl, *std::max_element(fenster.begin(), fenster.end()),
              *std::max_element(suche.begin(), suche.end()), ziel.Maximum);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Bericht();
    benchmark::Shutdown();
    return 0;
}
