// Fuzz target: the update information document as the server sends it, the update
// comparisons made from it, and the stored date of the last update check.

#include "base/exceptions.h"
#include "base/textcodec.h"
#include "fuzzfiles.h"
#include "workflow/updateinfo.h"

#include <QDir>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *aData, std::size_t aSize)
{
    static const QString dataDir = [] {
        const QString dir = FuzzScratchDir() + QStringLiteral("/Data");
        QDir().mkpath(dir);
        WriteFuzzFile(QStringLiteral("Data/LYR-DE.ZIP"), "PK");
        return dir;
    }();
    const QDate heute(2024, 3, 5);

    const QStringList lines = DecodeLines(FuzzBytes(aData, aSize));
    const TUpdateInfo info = ReadUpdateInfo(lines);
    ProgramUpdateAvailable(info, QDateTime(heute, QTime(14, 7)));
    DataUpdateAvailable(info, dataDir);

    // The first line stands for a stored date of the last check; a date written back reads as that day.
    const QString gespeichert = lines.value(0);
    try {
        LastUpdateDays(gespeichert, heute);
    } catch (const EConvertError &) {
        // not a date
    }
    const QDate datum = ParseShortDate(gespeichert);
    if (datum.isValid() && LastUpdateDays(FormatLastUpdate(datum), datum) != 0) {
        std::fprintf(stderr, "Stored date %s does not read back\n", qPrintable(FormatLastUpdate(datum)));
        std::abort();
    }
    return 0;
}
