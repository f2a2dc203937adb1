// lyrorder-cli edifact: the interchange of the orders a transmission would send,
// written without sending it and without changing any order.

#include "app/directories.h"
#include "cli/basedirsession.h"
#include "cli/cliarguments.h"
#include "cli/clicommand.h"
#include "edifact/edifactdateierstellen.h"
#include "edifact/inioptikerzugang.h"
#include "orders/dfuebatch.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

TDateTime ParseZeit(const QString &aText)
{
    // The text must be exactly twelve digits and also a real date and time. A month of 13 has the
    // right form, but fromString rejects it.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{12}$"));
    const QDateTime zeit = QDateTime::fromString(aText, QStringLiteral("yyyyMMddHHmm"));
    if (!digits.match(aText).hasMatch() || !zeit.isValid())
        throw CliUsageError(QStringLiteral("Ungültiger Zeitpunkt (yyyymmddhhnn): %1").arg(aText));
    return DaysFromDateTime(zeit);
}

int RunEdifact(const QStringList &args, QTextStream &out)
{
    QString outFile;
    TDateTime zeit = 0;
    // --at and --out may stand before or after BASEDIR. Returning false hands every other argument
    // to BaseDirWithOptions.
    const QString baseDir = BaseDirWithOptions(args, [&](const QStringList &a, qsizetype &i) {
        if (a[i] == QLatin1String("--at"))
            zeit = ParseZeit(OptionValue(a, i));
        else if (a[i] == QLatin1String("--out"))
            // Relative to where the tool was called, not to the base directory.
            outFile = QFileInfo(OptionValue(a, i)).absoluteFilePath();
        else
            return false;
        return true;
    });

    TBaseDirSession session(baseDir);
    // Without --out, the file goes to LYROrder.dat in LogDir().
    if (outFile.isEmpty())
        outFile = LogDir() + QStringLiteral("/LYROrder.dat");
    TLYROrderAuftragsspeicher speicher(session.Katalog());
    // Every stored order is loaded, then DfueBatchSammeln picks the batch from the store.
    speicher.LoadAlleAuftraege();
    TLYROrderKundenauftragListe batch(speicher);
    DfueBatchSammeln(speicher, batch);
    // zeit stays 0 without --at, and any value not above 0 falls back to the current time.
    const auto edifact = EdifactAusAuftraegen(batch, TIniOptikerZugang(), zeit > 0 ? zeit : NowDays());
    edifact->CreateEdifactFile(outFile);
    // Reports the order count and the lens group count of the interchange just written.
    out << "Aufträge: " << edifact->Count() << '\n' << "Glasgruppen: " << EdifactGlasAnzahl(*edifact) << '\n';
    return 0;
}

const CliCommandRegistrar registrar(CliCommand{
    QStringLiteral("edifact"),
    QStringLiteral("edifact BASEDIR [--at yyyymmddhhnn] [--out FILE]\n"
                   "    EDIFACT-Datei der Aufträge mit Status \"wird bestellt\" erstellen, ohne sie zu versenden"),
    RunEdifact,
});

} // namespace
