// The SF6 import of the large generated package, each run in a fresh process so that page
// faults count: its CPU time against the bare work of inflating the members and splitting
// them into lines, its peak memory and the catalogue's memory against the inflated text,
// and the same memory figures for a package four times as large.
//
//   sf6import_bench [--runs N]     N runs of each (default 5); the minimum counts

#include "base/nxzipengine.h"
#include "goalline.h"
#include "catalogue/gpl6dataobject.h"
#include "catalogue/sf6import.h"

#include <QCoreApplication>

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// What one child process reports, with what the system measured of it.
struct TLauf
{
    double cpuMs = 0;
    double peakMB = 0;
    double wertMB = 0; // the child's own figure: text or catalogue size
};

double Mega(double aBytes)
{
    return aBytes / 1.0e6;
}

std::size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The baseline: every member inflated and kept, as the import keeps them until it maps
// them, and its lines found; no line becomes a string.
double InflateAndSplit(const QString &aPackage)
{
    TnxZipEngine zip;
    zip.OpenFile(aPackage, false, QStringLiteral("sf6import_bench"));
    QList<QByteArray> members;
    std::size_t text = 0;
    std::size_t zeilen = 0;
    for (int i = 0; i < zip.Count(); ++i) {
        members.append(zip.ReadAll(i, QStringLiteral("sf6import_bench")));
        const QByteArray &bytes = members.back();
        text += std::size_t(bytes.size());
        for (const char *p = bytes.constData(), *end = p + bytes.size(); p < end; ++zeilen) {
            const auto *lf = static_cast<const char *>(std::memchr(p, '\n', std::size_t(end - p)));
            p = lf ? lf + 1 : end;
        }
    }
    if (zeilen == 0)
        std::exit(2);
    return Mega(double(text));
}

// The program's import into an empty catalogue; the catalogue's heap is what remains
// allocated once the package's text is gone.
double Import(const QString &aPackage)
{
    Tgpl6Dataobject root;
    const std::size_t vorher = HeapInUse();
    if (!LoadSf6Package(root, aPackage))
        std::exit(2);
    return Mega(double(HeapInUse() - vorher));
}

int Kind(const std::string &aWas, const QString &aPackage)
{
    const double wert = aWas == "inflate" ? InflateAndSplit(aPackage) : Import(aPackage);
    std::printf("%.6f\n", wert);
    return 0;
}

// Runs this program as a child doing one measure once.
TLauf Starte(const char *aWas, const char *aPackage)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        std::exit(3);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        execl("/proc/self/exe", "sf6import_bench", "--child", aWas, aPackage, static_cast<char *>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    std::string ausgabe;
    char puffer[256];
    for (ssize_t n; (n = read(pipeFds[0], puffer, sizeof puffer)) > 0;)
        ausgabe.append(puffer, std::size_t(n));
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "child %s %s failed\n", aWas, aPackage);
        std::exit(1);
    }
    TLauf lauf;
    lauf.cpuMs = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0
                 + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
    lauf.peakMB = double(usage.ru_maxrss) * 1024.0 / 1.0e6;
    lauf.wertMB = std::atof(ausgabe.c_str());
    return lauf;
}

// The minimum of each figure over aRuns runs.
TLauf Minimum(const char *aWas, const char *aPackage, int aRuns)
{
    TLauf best = Starte(aWas, aPackage);
    for (int i = 1; i < aRuns; ++i) {
        const TLauf lauf = Starte(aWas, aPackage);
        best.cpuMs = std::min(best.cpuMs, lauf.cpuMs);
        best.peakMB = std::min(best.peakMB, lauf.peakMB);
        best.wertMB = std::min(best.wertMB, lauf.wertMB);
    }
    return best;
}

void Zeile(const char *aMass, double aWert, const char *aEinheit, double aBasis, const char *aBasisName, double aZiel)
{
    PrintRatioGoal({aMass, aWert, aEinheit, aBasis, aBasisName}, aZiel);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0) {
        QCoreApplication app(argc, argv);
        return Kind(argv[2], QString::fromLocal8Bit(argv[3]));
    }
    int runs = 5;
    if (argc == 3 && std::strcmp(argv[1], "--runs") == 0)
        runs = std::max(1, std::atoi(argv[2]));
    const char *gross = LYR_LARGE_CATALOGUE;
    const char *vierfach = LYR_LARGE4_CATALOGUE;

    // Pair by pair, so that a busy spell of the machine hits both alike.
    TLauf basis = Starte("inflate", gross);
    TLauf import = Starte("import", gross);
    for (int i = 1; i < runs; ++i) {
        const TLauf b = Starte("inflate", gross);
        const TLauf m = Starte("import", gross);
        basis.cpuMs = std::min(basis.cpuMs, b.cpuMs);
        import.cpuMs = std::min(import.cpuMs, m.cpuMs);
        import.peakMB = std::min(import.peakMB, m.peakMB);
        import.wertMB = std::min(import.wertMB, m.wertMB);
    }
    const double text = basis.wertMB;
    std::printf("Large package, %.1f MB of text; minimum of %d fresh processes each\n", text, runs);
    Zeile("import CPU, whole process", import.cpuMs, "ms", basis.cpuMs, "inflate and split", 2.0);
    Zeile("peak memory of the import", import.peakMB, "MB", text, "inflated text", 4.0);
    Zeile("catalogue in memory", import.wertMB, "MB", text, "inflated text", 3.0);

    const int runs4 = std::min(runs, 3);
    const TLauf basis4 = Minimum("inflate", vierfach, 1);
    const TLauf import4 = Minimum("import", vierfach, runs4);
    const double text4 = basis4.wertMB;
    std::printf("Four times the large package, %.1f MB of text; minimum of %d fresh processes\n", text4, runs4);
    Zeile("peak memory of the import", import4.peakMB, "MB", text4, "inflated text", 4.0);
    Zeile("catalogue in memory", import4.wertMB, "MB", text4, "inflated text", 3.0);
    // Linear growth: the catalogue per megabyte of text stays as it was, within a tenth.
    Zeile("catalogue per text, 4x vs 1x", import4.wertMB / text4, "x", import.wertMB / text, "large package", 1.1);
    return 0;
}
