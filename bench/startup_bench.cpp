// The program's start: from starting the process to the first paint of its window, with
// the large generated catalogue and 10,000 orders, next to the catalogue import plus the
// store load of the same base directory in this process. Goal: at most 1.5 times that.

#include "app/directories.h"
#include "app/processobjects.h"
#include "benchorders.h"
#include "catalogue/gpl6data.h"
#include "catalogue/sf6import.h"
#include "orders/auftragsspeicher.h"
#include "ratioreporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int kOrders = 10000;

struct TStartBaseDir
{
    TStartBaseDir()
    {
        SetBaseDirArgument(fDir.path());
        for (const char *sub : {"Data", "order", "LOG"})
            QDir(fDir.path()).mkpath(QLatin1String(sub));
        QFile::copy(QStringLiteral(LYR_LARGE_CATALOGUE), fDir.filePath(QStringLiteral("Data/LYR-DE.ZIP")));
        fObjects = std::make_unique<TProcessObjects>(Gpl6DataHook());
        WriteBenchOrders(kOrders);
        // The clean-up looks at every order but deletes none, so each start finds the same.
        IniG().SetVorgabe_AutodeleteWochentag(0);
        IniG().SetVorgabe_AutodeleteAbAlter(100000);
    }
    ~TStartBaseDir()
    {
        fObjects.reset();
        SetBaseDirArgument(QString());
    }

    QTemporaryDir fDir;
    std::unique_ptr<TProcessObjects> fObjects;
};

TStartBaseDir &StartBaseDir()
{
    static TStartBaseDir dir;
    return dir;
}

void BM_ImportAndLoad(benchmark::State &state)
{
    StartBaseDir();
    for (auto _ : state) {
        LoadSf6Package(Gpl6Data(), SF6PackageFile());
        TLYROrderAuftragsspeicher store;
        store.LoadAlleAuftraege();
        benchmark::DoNotOptimize(store.AuftragListeAlleAuftraege.Count());
    }
}
// Wall time on both sides, as the start is timed from outside; the quickest of five runs
// counts on either side, since the machines these run on are shared.
BENCHMARK(BM_ImportAndLoad)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

void BM_StartToFirstPaint(benchmark::State &state)
{
    const QString dir = StartBaseDir().fDir.path();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("DISPLAY")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LYR_REPORT_FIRST_PAINT"), QStringLiteral("1"));
    for (auto _ : state) {
        QProcess program;
        program.setProcessEnvironment(env);
        program.setReadChannel(QProcess::StandardError);
        QElapsedTimer clock;
        clock.start();
        program.start(QStringLiteral(LYR_PROGRAM_PATH), {dir});
        bool painted = false;
        while (!painted && program.waitForReadyRead(60000))
            while (program.canReadLine() && !painted)
                painted = program.readLine().contains("erstes Zeichnen");
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        program.kill();
        program.waitForFinished();
        if (!painted) {
            state.SkipWithError("the window was not painted");
            break;
        }
    }
}
BENCHMARK(BM_StartToFirstPaint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(5);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    TRatioReporter reporter("BM_ImportAndLoad", "BM_StartToFirstPaint");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.PrintGoal("Start to first paint, large catalogue and " + std::to_string(kOrders) + " orders",
                       "import + store load", 1.5);
    benchmark::Shutdown();
    return 0;
}
