// Fuzz target: extraction of a ZIP archive into a folder holding symbolic links, as an
// update package is unpacked over an installation.
//
// Input: one byte choosing the path and overwrite modes, then the archive. The links lead
// out of the folder, to a sibling whose name starts like the folder, to a file outside,
// nowhere, and to a folder inside. Whatever the archive holds, nothing may be written
// outside the folder; the run aborts when something is.

#include "base/exceptions.h"
#include "base/nxzip.h"
#include "fuzzfiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

const QByteArray kOpfer = "unverändert";

QStringList Eintraege(const QString &aDir)
{
    return QDir(aDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

[[noreturn]] void Ausgebrochen(const QString &aWo)
{
    std::fprintf(stderr, "Extraction wrote outside its folder: %s\n", qPrintable(aWo));
    std::abort();
}

// scratch/z/{dest, dest2, outside/opfer}; the links in dest.
QString Aufbauen(const QString &aWurzel)
{
    namespace fs = std::filesystem;
    QDir(aWurzel).removeRecursively();
    const fs::path wurzel = aWurzel.toStdString();
    fs::create_directories(wurzel / "dest" / "sub");
    fs::create_directories(wurzel / "dest2");
    fs::create_directories(wurzel / "outside");
    WriteFuzzFile(QStringLiteral("z/outside/opfer"), kOpfer);
    fs::create_directory_symlink("../outside", wurzel / "dest" / "link");
    fs::create_directory_symlink(wurzel / "outside", wurzel / "dest" / "abs");
    fs::create_directory_symlink("../dest2", wurzel / "dest" / "nachbar");
    fs::create_symlink("../outside/opfer", wurzel / "dest" / "datei");
    fs::create_symlink("../outside/neu", wurzel / "dest" / "fehlt");
    fs::create_directory_symlink("sub", wurzel / "dest" / "innen");
    return aWurzel + QStringLiteral("/dest");
}

void Pruefen(const QString &aScratch, const QString &aWurzel)
{
    if (Eintraege(aScratch) != QStringList{QStringLiteral("z")})
        Ausgebrochen(aScratch);
    if (Eintraege(aWurzel) != QStringList{QStringLiteral("dest"), QStringLiteral("dest2"), QStringLiteral("outside")})
        Ausgebrochen(aWurzel);
    if (!Eintraege(aWurzel + QStringLiteral("/dest2")).isEmpty())
        Ausgebrochen(aWurzel + QStringLiteral("/dest2"));
    if (Eintraege(aWurzel + QStringLiteral("/outside")) != QStringList{QStringLiteral("opfer")})
        Ausgebrochen(aWurzel + QStringLiteral("/outside"));
    QFile opfer(aWurzel + QStringLiteral("/outside/opfer"));
    if (!opfer.open(QIODevice::ReadOnly) || opfer.readAll() != kOpfer)
        Ausgebrochen(opfer.fileName());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *aData, std::size_t aSize)
{
    if (aSize == 0)
        return 0;
    const TnxZipExtractPathMode pathMode = aData[0] & 1 ? nzPmResorePath : nzPmNoPathrestore;
    const TnxZipExtractOverwriteMode overwriteMode = TnxZipExtractOverwriteMode((aData[0] >> 1) % 3);
    QByteArray archiv = FuzzBytes(aData + 1, aSize - 1);
    QBuffer buffer(&archiv);

    const QString scratch = FuzzScratchDir();
    const QString wurzel = scratch + QStringLiteral("/z");
    const QString ziel = Aufbauen(wurzel);
    try {
        TnxZip::ExtractFiles(&buffer, {QStringLiteral("*")}, pathMode, overwriteMode, ziel);
    } catch (const EnxException &) {
        // refused: damaged archive or a path that leaves the folder
    }
    Pruefen(scratch, wurzel);
    return 0;
}
