// Loading a store of 10,000 order files and deriving the three tab lists,
// next to reading the same files' bytes. Target: at most 4 times the raw read.

#include "app/directories.h"
#include "app/processobjects.h"
#include "base/nxfile.h"
#include "orders/auftragsspeicher.h"
#include "ratioreporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

constexpr int kOrders = 10000;

// A base directory with kOrders realistic orders in all statuses.
struct TBenchBaseDir
{
    TBenchBaseDir()
    {
        SetBaseDirArgument(fDir.path());
        QDir(fDir.path()).mkpath(QStringLiteral("order"));
        QDir(fDir.path()).mkpath(QStringLiteral("LOG"));
        fObjects = std::make_unique<TProcessObjects>();
        const TLYROrderKundenAuftragBestellstatus statuses[] = {
            LYROrderKaBsWirdBestellt, LYROrderKaBsNichtBestellen, LYROrderKaBsIstBestelltDFUE,
            LYROrderKaBsIstBestelltFax, LYROrderKaBsIstBestelltTel, LYROrderKaBsVorhanden};
        for (int i = 0; i < kOrders; ++i) {
            TLYROrderKundenAuftrag a;
            a.SetAuftragsNr(1001 + i);
            a.SetBestellStatus(statuses[i % 6]);
            a.SetKommission(QStringLiteral("Kundin Müller %1").arg(i));
            a.SetErstelltAm(NowDays() - i % 300);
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
            a.SetKommentar(QStringLiteral("Bitte bis Freitag\r\nDanke & Gruß"));
            a.AddToProtokoll(QStringLiteral("Auftrag neu angelegt"));
            // The order file alone: the backups are not what is measured.
            a.LYRXmlSaveToFile(a.LYRXmlGetAuftragsFileName());
        }
    }
    ~TBenchBaseDir()
    {
        fObjects.reset();
        SetBaseDirArgument(QString());
    }

    QTemporaryDir fDir;
    std::unique_ptr<TProcessObjects> fObjects;
};

TBenchBaseDir &BaseDir()
{
    static TBenchBaseDir dir;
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
