// The SF6 import of the large generated package against merely inflating its
// members and splitting them into lines; prints both, their ratio and the peak memory.

#include "catalogue/gpl6dataobject.h"
#include "catalogue/sf6import.h"
#include "catalogue/sf6package.h"
#include "ratioreporter.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <memory>

namespace {

const QString kPackage = QStringLiteral(LYR_LARGE_CATALOGUE);

void BM_InflateAndSplit(benchmark::State &state)
{
    for (auto _ : state) {
        TSf6Package package;
        package.Open(kPackage);
        const TSf6PackageMembers members = package.ReadMembers();
        benchmark::DoNotOptimize(members.LensPrice.size());
    }
}
BENCHMARK(BM_InflateAndSplit)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_Import(benchmark::State &state)
{
    std::unique_ptr<Tgpl6Dataobject> root;
    for (auto _ : state) {
        // The program imports into an empty catalogue at start-up; freeing the
        // previous one is not part of that.
        state.PauseTiming();
        root = std::make_unique<Tgpl6Dataobject>();
        state.ResumeTiming();
        if (!LoadSf6Package(*root, kPackage))
            state.SkipWithError("package missing");
    }
}
BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    TRatioReporter reporter("BM_InflateAndSplit", "BM_Import");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    if (reporter.Complete())
        std::printf("\nLarge package: inflate and split %.1f ms, import %.1f ms, ratio %.2f (target <= 3)\n",
                    reporter.Baseline, reporter.Measured, reporter.Ratio());
    std::printf("Peak memory: %.1f MB (target < 400)\n", double(usage.ru_maxrss) / 1024.0);
    benchmark::Shutdown();
    return 0;
}
