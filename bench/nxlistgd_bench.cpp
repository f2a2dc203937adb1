// Re-sorting a list of 100,000 rows by a text and by a float column, next to merely
// asking the owner for the same 100,000 cells. Target: at most 3 times the asking for a
// text the owner composes (Glas) and a number it formats (Sph).

#include "controls/nxlistgd.h"
#include "ratioreporter.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRows = 100000;

// Orders as the main window's lists answer for them.
struct TBenchOrder
{
    QString kommission;
    QString glas;
    QString beschichtung;
    double sph;
};

// The owner: a store of orders, cells made as the main window makes them.
struct TBenchList
{
    TBenchList()
    {
        const char *names[] = {"Müller", "Schmidt", "Schneider", "Fischer", "Weber", "Meyer", "Wagner",
                               "Becker", "Schulz", "Hoffmann", "Schäfer", "Koch", "Bauer", "Richter"};
        const char *glaeser[] = {"Gleitsicht Komfort 1.6", "Einstärke 1.5", "Arbeitsplatz Nah 1.67",
                                 "Sportglas Polycarbonat"};
        for (int i = 0; i < kRows; ++i) {
            const int k = int((i * 7919L) % kRows);
            orders.push_back({QStringLiteral("%1, Auftrag %2").arg(QString::fromUtf8(names[k % 14])).arg(k),
                              QString::fromUtf8(glaeser[k % 4]), QStringLiteral("Superentspiegelung"),
                              (k % 97 - 48) * 0.25});
        }
        list.OnGetItemCount = [this](QObject *, int &aCount) { aCount = int(orders.size()); };
        list.OnGetColNames = [](QObject *, int aIndex, QString &aText, int &, TAlignment &) {
            const char *titles[] = {"Kommission", "Glas", "Sph"};
            if (aIndex <= 3)
                aText = QString::fromUtf8(titles[aIndex - 1]);
        };
        list.OnGetItemData = [this](QObject *, QString &aText, TnxListDataType &aType, int aCol, int aRow) {
            const TBenchOrder &o = orders[size_t(aRow)];
            switch (aCol) {
            case 0:
                aText = o.kommission;
                break;
            case 1:
                aText = o.glas + u' ' + o.beschichtung;
                break;
            default:
                aText = QString::number(o.sph, 'f', 2).replace(u'.', u',');
                aType = cdtFloat;
            }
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

    std::vector<TBenchOrder> orders;
    TnxListGd list;
};

TBenchList &List()
{
    static TBenchList list;
    return list;
}

void Ask(benchmark::State &state)
{
    for (auto _ : state)
        List().AskAll(int(state.range(0)));
}

void Resort(benchmark::State &state)
{
    List().list.SetSortIndex(int(state.range(0)) + 1);
    for (auto _ : state)
        List().list.Resort();
}

BENCHMARK(Ask)->Name("BM_AskOwnerKommission")->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(Resort)->Name("BM_ResortKommission")->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(Ask)->Name("BM_AskOwnerGlas")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Resort)->Name("BM_ResortGlas")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Ask)->Name("BM_AskOwnerSph")->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(Resort)->Name("BM_ResortSph")->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (const char *column : {"Kommission", "Glas", "Sph"}) {
        const std::string ask = std::string("BM_AskOwner") + column;
        const std::string resort = std::string("BM_Resort") + column;
        TRatioReporter reporter(ask, resort);
        benchmark::RunSpecifiedBenchmarks(&reporter, ask + "|" + resort);
        // The commission is a stored text the owner hands out as it is, a copy of a few
        // nanoseconds: no sort of 100,000 texts costs 3 such copies, so it is shown as the floor.
        const bool mitZiel = std::string(column) != "Kommission";
        if (reporter.Complete())
            std::printf("\n%d rows by %s: asking the owner %.1f ms, re-sort %.1f ms, ratio %.2f %s\n\n", kRows,
                        column, reporter.Baseline, reporter.Measured, reporter.Ratio(),
                        mitZiel ? "(target <= 3)" : "(stored text, no target)");
    }
    benchmark::Shutdown();
    return 0;
}
