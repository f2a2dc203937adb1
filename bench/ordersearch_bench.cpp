// One keystroke of the search over 10,000 orders: the store's search alone, the same
// keystroke typed into the main window's search field (hits, their sorted tab, the
// chosen order's details and the paint), and the first search after a reload, which
// makes every order's search text anew. Target: a keystroke below 16 ms.

#include "benchorders.h"
#include "controls/nxlistgd.h"
#include "orders/auftragsspeicher.h"
#include "stillemeldungen.h"
#include "workflow/ui/formhauptfenster.h"

#include <QApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

constexpr int kOrders = 10000;

// Typed texts: one every order holds, one a ninth of them holds, one that is a single
// order, one none holds (every text is read to its end).
const char *const kTexte[] = {"m", "müller 4", "MUELLER 4711", "zzz"};

TBenchOrdersDir &BaseDir()
{
    static TBenchOrdersDir dir(kOrders);
    return dir;
}

QString Text(const benchmark::State &state)
{
    return QString::fromUtf8(kTexte[state.range(0)]);
}

void BM_SearchKeystroke(benchmark::State &state)
{
    BaseDir();
    TLYROrderAuftragsspeicher store;
    store.LoadAlleAuftraege();
    const QString text = Text(state);
    store.Suchen(text);
    for (auto _ : state) {
        store.Suchen(text);
        benchmark::DoNotOptimize(store.AuftragListeSuchen.Count());
    }
    state.SetLabel(QStringLiteral("%1: %2 hits").arg(text).arg(store.AuftragListeSuchen.Count()).toStdString());
}
BENCHMARK(BM_SearchKeystroke)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_SearchKeystrokeInWindow(benchmark::State &state)
{
    BaseDir();
    TStilleMeldungen meldungen;
    TFormHauptfenster fenster(meldungen);
    fenster.show();
    QApplication::processEvents();
    auto *feld = fenster.findChild<QLineEdit *>(QStringLiteral("EdSuche"));
    const QString text = Text(state);
    // The last letter typed and taken back again (after "m" an "ü"): one keystroke each.
    const QString kuerzer = text.chopped(1).isEmpty() ? QStringLiteral("mü") : text.chopped(1);
    bool lang = false;
    for (auto _ : state) {
        lang = !lang;
        feld->setText(lang ? text : kuerzer);
        QApplication::processEvents();
    }
    feld->setText(text);
    state.SetLabel(QStringLiteral("%1: %2 hits").arg(text).arg(fenster.Liste(tabSuchen)->ItemCount()).toStdString());
}
BENCHMARK(BM_SearchKeystrokeInWindow)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_FirstSearchAfterReload(benchmark::State &state)
{
    BaseDir();
    TLYROrderAuftragsspeicher store;
    for (auto _ : state) {
        state.PauseTiming();
        store.LoadAlleAuftraege();
        state.ResumeTiming();
        store.Suchen(QStringLiteral("zzz"));
        benchmark::DoNotOptimize(store.AuftragListeSuchen.Count());
    }
}
BENCHMARK(BM_FirstSearchAfterReload)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\n%d orders: target below 16 ms per keystroke\n", kOrders);
    benchmark::Shutdown();
    return 0;
}
