// lyrorder-cli transmit: the electronic transmission of the open orders as the
// main window's "DFÜ-Bestellung" does it, for shops that automate it.

#include "cli/basedirsession.h"
#include "cli/cliarguments.h"
#include "cli/clicommand.h"
#include "cli/terminaltext.h"
#include "workflow/dfueablauf.h"
#include "workflow/inidfueeinstellungen.h"

#include <cstdio>

namespace {

bool Bestaetigt(QTextStream &out, const QString &aFrage)
{
    out << aFrage << " [j/N] " << Qt::flush;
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
    TLYROrderAuftragsspeicher speicher(session.Katalog());
    TNxMailSender sender;
    const TIniDfueEinstellungen einstellungen;
    TDfueAblauf ablauf(speicher, sender, einstellungen);
    ablauf.Frage = [&](const QString &aFrage) {
        if (!ja && !Bestaetigt(out, aFrage))
            return false;
        // Read once the answer is given: the user may have taken a while.
        speicher.LoadAlleAuftraege();
        return true;
    };
    ablauf.OnZeile = [&out](const QString &aText) { out << aText << '\n' << Qt::flush; };
    const TDfueAusgang ausgang = ablauf.Ausfuehren();
    // The customer number is a setting to fix, not an outcome of a transmission.
    if (ausgang.Ergebnis.Status == dfueKundennummerFalsch) {
        err << TerminalText(ausgang.Ueberschrift) << '\n';
        return ausgang.ExitCode();
    }
    for (const QString &zeile : ausgang.Zeilen)
        err << "Warnung: " << zeile << '\n';
    out << ausgang.Ueberschrift << '\n';
    if (!ausgang.Hinweis.isEmpty())
        err << ausgang.Hinweis << '\n';
    return ausgang.ExitCode();
}

const CliCommandRegistrar registrar(CliCommand{
    QStringLiteral("transmit"),
    QStringLiteral("transmit BASEDIR [--yes]\n"
                   "    DFÜ-Bestellung: offene Aufträge als EDIFACT-Datei per E-Mail versenden"),
    RunTransmit,
});

} // namespace
