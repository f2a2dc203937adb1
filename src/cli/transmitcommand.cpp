// lyrorder-cli transmit: the electronic transmission of the open orders as the
// main window's "DFÜ-Bestellung" does it, for shops that automate it.

#include "cli/basedirsession.h"
#include "cli/cliarguments.h"
#include "cli/clicommand.h"
#include "cli/terminaltext.h"
#include "workflow/dfuebestellung.h"

#include <cstdio>

namespace {

bool Bestaetigt(QTextStream &out)
{
    out << "Möchten Sie die DFÜ-Bestellung starten? [j/N] " << Qt::flush;
    QTextStream in(stdin);
    const QString antwort = in.readLine().trimmed().toLower();
    return antwort == QLatin1String("j") || antwort == QLatin1String("ja") || antwort == QLatin1String("y")
           || antwort == QLatin1String("yes");
}

int RunTransmit(const QStringList &args, QTextStream &out)
{
    bool ja = false;
    const QString baseDir = BaseDirWithOptions(args, [&ja](const QStringList &a, qsizetype &i) {
        if (a[i] != QLatin1String("--yes"))
            return false;
        ja = true;
        return true;
    });

    TBaseDirSession session(baseDir);
    QTextStream err(stderr);
    err.setEncoding(QStringConverter::Utf8);
    if (!KundennummerPruefen()) {
        err << TerminalText(KundennummerWarnung()) << '\n';
        return 1;
    }
    if (!ja && !Bestaetigt(out)) {
        out << "Abgebrochen\n";
        return 1;
    }

    TLYROrderAuftragsspeicher speicher;
    speicher.LoadAlleAuftraege();
    TNxMailSender sender;
    const TDfueErgebnis ergebnis = DfueBestellungSenden(speicher, sender, DfueMitTls(), [&out](const QString &aText) {
        out << aText << '\n' << Qt::flush;
    });
    if (!ergebnis.Beschaedigt.isEmpty())
        err << "Warnung: Diese Auftragsdateien sind beschädigt und wurden nicht versendet: "
            << ergebnis.Beschaedigt.join(QStringLiteral(", ")) << '\n';
    for (const QString &hinweis : ergebnis.Hinweise)
        err << "Warnung: " << hinweis << '\n';
    switch (ergebnis.Status) {
    case dfueNichtsZuSenden:
        out << "Es befinden sich keine Aufträge zur Übermittlung in Ihrer Bestell-Liste!\n";
        return 0;
    case dfueVersendet:
        out << "Bestellung wurde versendet\n";
        if (!ergebnis.NichtUmgestellt.isEmpty()) {
            err << "Warnung: Diese Aufträge wurden versendet, stehen aber weiter auf \"wird bestellt\":";
            for (qint32 n : ergebnis.NichtUmgestellt)
                err << ' ' << n;
            err << '\n';
        }
        return 0;
    case dfueLaeuftAnderswo:
        err << DfueLaeuftAnderswoText() << '\n';
        break;
    case dfueNichtVersendet:
    case dfueLaeuftBereits:
        break;
    }
    out << "Bestellung wurde nicht versendet\n";
    return 1;
}

const CliCommandRegistrar registrar(CliCommand{
    QStringLiteral("transmit"),
    QStringLiteral("transmit BASEDIR [--yes]\n"
                   "    DFÜ-Bestellung: offene Aufträge als EDIFACT-Datei per E-Mail versenden"),
    RunTransmit,
});

} // namespace
