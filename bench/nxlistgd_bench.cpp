// Re-sorting a list of 100,000 orders by each column of the main window's lists, next to
// fetching the same 100,000 cells from the main window's model once: the list control
// and the model wired as the main window wires them, over orders varied as in a shop.
// Goal: a re-sort at most 3 times the fetching, for every column. The figures are CPU
// times, the smallest of several runs.

#include "benchorders.h"
#include "goalline.h"
#include "controls/nxlistgd.h"
#include "models/auftragslistenmodell.h"
#include "orders/auftragsspeicher.h"

#include <QApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <memory>

namespace {

constexpr int kRows = 100000;
constexpr double kZiel = 3;

double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The list of all orders, as a tab of the main window shows its orders.
struct TBenchList
{
    TBenchList() : dir(kRows, WriteShopOrders), modell(speicher.AuftragListeAlleAuftraege, [] { return QString(); })
    {
        speicher.LoadAlleAuftraege();
        list.SetMaxRows(TAuftragsListenModell::SpaltenAnzahl);
        list.OnGetItemCount = [this](QObject *, int &aCount) { aCount = modell.Anzahl(); };
        list.OnGetColNames = [](QObject *, int aIndex, QString &aText, int &aWidth, TAlignment &) {
            TAuftragsListenModell::Spalte(aIndex, aText, aWidth);
        };
        list.OnGetItemData = [this](QObject *, QString &aText, TnxListDataType &aType, int aCol, int aRow) {
            modell.Zelle(aCol, aRow, aText, aType);
        };
        list.ItemCount();
    }

    // What the list itself does per cell: ask with a fresh text and the type preset.
    void AskAll(int aCol)
    {
        qsizetype total = 0;
        for (int row = 0; row < kRows; ++row) {
            QString text;
            TnxListDataType type = cdtString;
            list.OnGetItemData(&list, text, type, aCol, row);
            total += text.size();
        }
        benchmark::DoNotOptimize(total);
    }

    TBenchOrdersDir dir;
    TLYROrderAuftragsspeicher speicher;
    TAuftragsListenModell modell;
    TnxListGd list;
};

TBenchList &List()
{
    static TBenchList list;
    return list;
}

// Per column: the smallest times of fetching and of re-sorting, in ms.
std::map<int, std::pair<double, double>> gZeiten;

double Messen(const std::function<void()> &aArbeit)
{
    const double start = CpuMs();
    aArbeit();
    return CpuMs() - start;
}

// Fetching and re-sorting in turn, so that both meet the same load of a shared machine.
void BM_FetchAndResort(benchmark::State &state)
{
    const int column = int(state.range(0));
    List().list.SetSortIndex(column + 1);
    auto &[fetch, resort] = gZeiten[column];
    fetch = resort = 1e9;
    for (auto _ : state) {
        fetch = std::min(fetch, Messen([column] { List().AskAll(column); }));
        resort = std::min(resort, Messen([] { List().list.Resort(); }));
    }
}
BENCHMARK(BM_FetchAndResort)
    ->DenseRange(0, TAuftragsListenModell::SpaltenAnzahl - 1)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\n");
    for (const auto &[column, zeiten] : gZeiten) {
        QString titel;
        int breite = 0;
        TAuftragsListenModell::Spalte(column + 1, titel, breite);
        const auto [fetch, resort] = zeiten;
        PrintRatioGoal({"Re-sort of " + std::to_string(kRows) + " rows by " + titel.toStdString(), resort, "ms", fetch,
                        "fetching its cells"},
                       kZiel);
    }
    benchmark::Shutdown();
    return 0;
}
