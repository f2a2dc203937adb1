// Loading a store of order files and deriving the three tab lists, next to the bare work
// underneath: listing the folder and reading the same files with plain read(2). Measured
// in a process with a QApplication, as the program loads its store. Goal at 10,000 orders:
// at most 3 times the reading; 50,000 orders must still open, their figure is printed too.

#include "app/directories.h"
#include "benchorders.h"
#include "orders/auftragsspeicher.h"
#include "ratioreporter.h"

#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <utility>
#include <vector>
#include <unistd.h>

namespace {

// A base directory with aCount realistic orders in all statuses; one at a time, since the
// process-wide objects are those of one base directory.
TBenchOrdersDir &BaseDir(int aCount)
{
    static std::unique_ptr<TBenchOrdersDir> dir;
    static int count = 0;
    if (count != aCount) {
        dir.reset();
        dir = std::make_unique<TBenchOrdersDir>(aCount);
        count = aCount;
    }
    return *dir;
}

bool IsOrderFileName(const char *name)
{
    const size_t length = std::strlen(name);
    return length > 4 && strcasecmp(name + length - 4, ".nio") == 0;
}

void BM_ReadFiles(benchmark::State &state)
{
    BaseDir(int(state.range(0)));
    const QByteArray dirName = QFile::encodeName(OrderDir());
    std::vector<char> buffer(1 << 16);
    qint64 bytes = 0;
    for (auto _ : state) {
        DIR *dir = opendir(dirName.constData());
        if (!dir) {
            state.SkipWithError("no orders directory");
            break;
        }
        const int dirFd = dirfd(dir);
        while (const dirent *entry = readdir(dir)) {
            if (!IsOrderFileName(entry->d_name))
                continue;
            const int fd = openat(dirFd, entry->d_name, O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                continue;
            for (ssize_t got; (got = read(fd, buffer.data(), buffer.size())) > 0;)
                bytes += got;
            close(fd);
        }
        closedir(dir);
    }
    benchmark::DoNotOptimize(bytes);
}

void BM_LoadStoreAndLists(benchmark::State &state)
{
    BaseDir(int(state.range(0)));
    for (auto _ : state) {
        TLYROrderAuftragsspeicher store;
        store.LoadAlleAuftraege();
        benchmark::DoNotOptimize(store.AuftragListeZuBestellen.Count() + store.AuftragListeBestellt.Count()
                                 + store.AuftragListeVorhanden.Count());
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const int counts[] = {10000, 50000};
    std::vector<std::pair<std::string, TRatioReporter>> results;
    results.reserve(std::size(counts));
    for (const int count : counts) {
        const std::string suffix = "/" + std::to_string(count);
        benchmark::RegisterBenchmark("BM_ReadFiles", BM_ReadFiles)
            ->Arg(count)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5);
        benchmark::RegisterBenchmark("BM_LoadStoreAndLists", BM_LoadStoreAndLists)
            ->Arg(count)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5);
        // CPU time: the machines these run on are shared, and the reading is CPU work once cached.
        results.emplace_back("Store load and three lists, " + std::to_string(count) + " orders",
                             TRatioReporter("BM_ReadFiles" + suffix, "BM_LoadStoreAndLists" + suffix,
                                            TRatioReporter::clkCpu));
        benchmark::RunSpecifiedBenchmarks(&results.back().second);
        benchmark::ClearRegisteredBenchmarks();
    }
    std::printf("\n");
    for (const auto &[measure, reporter] : results)
        reporter.PrintGoal(measure, "read(2) of the files", 3.0);
    benchmark::Shutdown();
    return 0;
}
