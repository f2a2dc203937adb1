// One evaluation of the order entry after a field change, on the imported large generated
// package: deliverable options and colours for the lens with the most rules, the
// combination test with three options and a colour, the lens price and four option prices.

#include "catalogue/adresse.h"
#include "catalogue/beschichtung.h"
#include "catalogue/glas.h"
#include "catalogue/glaspreis.h"
#include "catalogue/gpl6dataobject.h"
#include "catalogue/kombination.h"
#include "catalogue/preisbezeichnung.h"
#include "catalogue/sf6import.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// The package path comes from the macro LYR_LARGE_CATALOGUE; TFixture loads it once.
const QString kPackage = QStringLiteral(LYR_LARGE_CATALOGUE);

// Loads the package and picks what every benchmark reuses: the first address, the list purchase
// price id, the lens with the most rules, up to three of its deliverable coatings and a colour.
struct TFixture
{
    TFixture()
    {
        // Nothing can be measured without the catalogue, so a failed load ends the process with
        // status 1.
        if (!LoadSf6Package(root, kPackage)) {
            std::fprintf(stderr, "Package missing: %s\n", qPrintable(kPackage));
            std::exit(1);
        }
        adresse = root.Adressliste().FirstAdresseCodeSubcodeLand();
        ek = root.Preisbezeichnungsliste().PreisbezeichnungIdByPreisFeldtyp(pftListenEk);
        // Starting at -1, the first lens is taken even with no rules; a later lens replaces it
        // only with strictly more, so on a tie the earlier one stays.
        qsizetype meiste = -1;
        QList<Tgpl6DataKombination *> regeln;
        for (const Tgpl6DataGlas *glas : root.Glasliste()) {
            root.KombinationsListe().FillKombiListFilterGlas(glas->GetEDVCode(1), adresse, regeln);
            if (regeln.size() > meiste) {
                meiste = regeln.size();
                glasEdv = glas->GetEDVCode(1);
            }
        }
        regelAnzahl = meiste;
        QStringList lieferbar, farben;
        root.KombinationsListe().LieferbareBeschichtungsEDV(glasEdv, adresse, false, false, nullptr, nullptr, nullptr,
                                                            &lieferbar);
        root.KombinationsListe().LieferbareFarbEDV(glasEdv, adresse, QString(), nullptr, nullptr, nullptr, &farben);
        // mid(0, 3) takes at most three, fewer if fewer are deliverable; value(0) gives an empty
        // colour when none is.
        gewaehlt = lieferbar.mid(0, 3);
        farbe = farben.value(0);
    }

    Tgpl6Dataobject root;
    QString adresse;
    QString glasEdv;
    qint32 ek = 0;
    qsizetype regelAnzahl = 0;
    QStringList gewaehlt;
    QString farbe;
};

TFixture &Fixture()
{
    // Function-local static: the package loads on the first call, in a benchmark's setup before
    // its timed loop, and only once for all benchmarks.
    static TFixture fixture;
    return fixture;
}

void BM_OrderEntryEvaluation(benchmark::State &state)
{
    TFixture &f = Fixture();
    const Tgpl6DataKombinationsListe &regeln = f.root.KombinationsListe();
    const Tgpl6DataBeschichtungsliste &beschichtungen = f.root.Beschichtungsliste();
    Tgpl6DataGlas *glas = f.root.Glasliste().GlasObjectByEdvCode(f.glasEdv, 1);
    const Tgpl6Durchmesser dm{65, 0, false};
    // An addition the lens takes, so that the price is found rather than refused early.
    const double add = glas->fEinMehrstaerken == emEinstaerken ? 0 : 2;
    double preis = 0;
    int anzahl = 0;
    for (auto _ : state) {
        // Fresh result lists each iteration, so nothing accumulates from one pass to the next.
        QStringList inkompatibel, ausserhalb, ausgeschlossen, lieferbar;
        regeln.LieferbareBeschichtungsEDV(f.glasEdv, f.adresse, false, false, &inkompatibel, &ausserhalb,
                                          &ausgeschlossen, &lieferbar);
        QStringList fs, fg, fe, ff;
        regeln.LieferbareFarbEDV(f.glasEdv, f.adresse, QString(), &fs, &fg, &fe, &ff);
        QStringList pflichtFarben, pflicht, fehler;
        bool farbFehler = false;
        anzahl = regeln.TestKombi_2(f.glasEdv, f.adresse, &pflichtFarben, farbFehler, f.farbe, &pflicht, fehler,
                                    f.gewaehlt);
        preis = glas->GlasPreisListe().GetGlaspreisByRefra(dm, f.ek, 0, -3.25, -1.5, add, 2);
        // value(i) yields an empty code where fewer than three coatings were chosen; P1 is priced
        // as a fourth option.
        for (const QString &code :
             {f.gewaehlt.value(0), f.gewaehlt.value(1), f.gewaehlt.value(2), QStringLiteral("P1")})
            preis += beschichtungen.GetBeschichtungspreisMitGlasEdvValue(code, bstTorisch, f.glasEdv, f.ek);
        // Uses the results so the timed work is not dropped as unused.
        benchmark::DoNotOptimize(anzahl);
        benchmark::DoNotOptimize(preis);
        benchmark::DoNotOptimize(lieferbar.size() + ff.size());
    }
    // The counters report the values of the last iteration; errors is the count TestKombi_2
    // returned.
    state.counters["rules_for_lens"] = double(f.regelAnzahl);
    state.counters["chosen"] = double(f.gewaehlt.size());
    state.counters["errors"] = anzahl;
    state.counters["price"] = preis;
    state.SetLabel(QStringLiteral("lens %1, target below 5 ms").arg(f.glasEdv).toStdString());
}
BENCHMARK(BM_OrderEntryEvaluation)->Unit(benchmark::kMillisecond);

// The parts of one evaluation, to see where its time goes.
void BM_LieferbareBeschichtungen(benchmark::State &state)
{
    TFixture &f = Fixture();
    for (auto _ : state) {
        QStringList inkompatibel, ausserhalb, ausgeschlossen, lieferbar;
        f.root.KombinationsListe().LieferbareBeschichtungsEDV(f.glasEdv, f.adresse, false, false, &inkompatibel,
                                                              &ausserhalb, &ausgeschlossen, &lieferbar);
        benchmark::DoNotOptimize(lieferbar.size());
    }
}
BENCHMARK(BM_LieferbareBeschichtungen)->Unit(benchmark::kMillisecond);

void BM_FillKombiListFilterGlas(benchmark::State &state)
{
    TFixture &f = Fixture();
    // Declared outside the loop, so each call gets the list as the previous iteration left it.
    QList<Tgpl6DataKombination *> regeln;
    for (auto _ : state) {
        f.root.KombinationsListe().FillKombiListFilterGlas(f.glasEdv, f.adresse, regeln);
        benchmark::DoNotOptimize(regeln.size());
    }
}
BENCHMARK(BM_FillKombiListFilterGlas)->Unit(benchmark::kMillisecond);

void BM_AusserhalbProduktgruppe(benchmark::State &state)
{
    TFixture &f = Fixture();
    const Tgpl6DataGlas *glas = f.root.Glasliste().GlasObjectByEdvCode(f.glasEdv, 1);
    for (auto _ : state) {
        QStringList codes;
        glas->BeschichtungenNichtInGleicherProduktgruppeEdvCodesToStrings(codes);
        benchmark::DoNotOptimize(codes.size());
    }
}
BENCHMARK(BM_AusserhalbProduktgruppe)->Unit(benchmark::kMillisecond);

void BM_AlleBeschichtungsEdvCodes(benchmark::State &state)
{
    TFixture &f = Fixture();
    for (auto _ : state) {
        QStringList codes;
        f.root.Beschichtungsliste().AlleBeschichtungsEdvCodesToStrings(codes);
        benchmark::DoNotOptimize(codes.size());
    }
}
BENCHMARK(BM_AlleBeschichtungsEdvCodes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The Qt application object exists before any benchmark runs, and so before Fixture loads the
    // package.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Returns 0 whatever the benchmarks measured.
    return 0;
}
