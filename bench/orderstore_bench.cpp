// Loading a store of 10,000 order files and deriving the three tab lists,
// next to reading the same files' bytes. Target: at most 4 times the raw read.

#include "app/directories.h"
#include "base/nxfile.h"
#include "benchorders.h"
#include "orders/auftragsspeicher.h"
#include "ratioreporter.h"

#include <QCoreApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kOrders = 10000;

// A base directory with kOrders realistic orders in all statuses.
TBenchOrdersDir &BaseDir()
{
    static TBenchOrdersDir dir(kOrders);
    return dir;
}

void BM_RawRead(benchmark::State &state)
{
    BaseDir();
    qint64 bytes = 0;
    for (auto _ : state) {
        QStringList names;
        TnxFile::LoadFileNamesToStrings(OrderDir() + QStringLiteral("/*.nio"), names, false, false);
        for (const QString &name : names) {
            QFile file(OrderDir() + u'/' + name);
            if (file.open(QIODevice::ReadOnly))
                bytes += file.readAll().size();
        }
    }
    benchmark::DoNotOptimize(bytes);
}
BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond);

void BM_LoadStoreAndLists(benchmark::State &state)
{
    BaseDir();
    for (auto _ : state) {
        TLYROrderAuftragsspeicher store;
        store.LoadAlleAuftraege();
        benchmark::DoNotOptimize(store.AuftragListeZuBestellen.Count() + store.AuftragListeBestellt.Count()
                                 + store.AuftragListeVorhanden.Count());
    }
}
BENCHMARK(BM_LoadStoreAndLists)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    TRatioReporter reporter("BM_RawRead", "BM_LoadStoreAndLists");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.Complete())
        std::printf("\n%d order files: raw read %.1f ms, store + lists %.1f ms, ratio %.2f (target <= 4)\n", kOrders,
                    reporter.Baseline, reporter.Measured, reporter.Ratio());
    benchmark::Shutdown();
    return 0;
}
