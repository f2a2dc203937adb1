#include "workflow/dfuebestellung.h"

#include "app/directories.h"
#include "base/exceptions.h"
#include "base/sidecarfilelock.h"
#include "edifact/edifactdateierstellen.h"
#include "orders/dfuebatch.h"
#include "workflow/bestellstatussetzen.h"
#include "workflow/dfueeinstellungen.h"
#include "workflow/konfiguration.h"

#include <QDir>
#include <QScopeGuard>
#include <algorithm>

namespace {
bool gLaeuft = false;
} // namespace

bool KundennummerPruefen(const TOptikerZugang &aOptiker)
{
    return TKonfiguration::KundennummerKorrekt(aOptiker.KdNr());
}

QString KundennummerWarnung()
{
    return TKonfiguration::KundennummerWarnung();
}

bool DfueMitTls(const TDfueEinstellungen &aEinstellungen)
{
    return aEinstellungen.VorgabeSsl() || aEinstellungen.EigenesSsl();
}

namespace {
// A port far outside the range must not wrap around to a valid one; the mail
// client refuses everything outside 1 to 65535.
int PortAusEinstellung(qint64 aPort)
{
    return int(std::clamp<qint64>(aPort, 0, 65536));
}
} // namespace

TDfueMailParameter DfueMailParameter(const TDfueEinstellungen &aEinstellungen)
{
    TDfueMailParameter p;
    const bool vorgabe = aEinstellungen.VorgabeServerVerwenden();
    const TMailKonto konto = vorgabe ? aEinstellungen.VorgabeKonto() : aEinstellungen.EigenesKonto();
    p.SmtpHost = konto.SmtpHost;
    p.Port = PortAusEinstellung(konto.Port);
    p.Absender = konto.Absender;
    p.SmtpUser = konto.SmtpUser;
    p.Passwort = konto.Passwort;
    p.AuthType = vorgabe ? smtpAuthLogin : StringToSmtpAuthType(konto.AuthType);
    p.Benutzer = konto.Benutzer;
    p.Empfaenger = aEinstellungen.Empfaenger();
    p.Betreff = QStringLiteral("DFUE-Bestellung LYR, KdNr:") + aEinstellungen.KdNr() + QStringLiteral(", Version ")
                + aEinstellungen.VersionsNr();
    p.Text = QStringLiteral("Glas-Bestellung");
    p.Anhang = LogDir() + QStringLiteral("/LYROrder.dat");
    p.StartTls = aEinstellungen.StartTls() || p.Port == smtpSubmissionPort;
    // Servers on the submission port do not speak TLS from the first byte.
    p.Tls = DfueMitTls(aEinstellungen) && !p.StartTls;
    p.UnverschluesseltErlaubt = aEinstellungen.UnverschluesseltErlaubt();
    const QString caFile = aEinstellungen.TlsCaFile();
    if (!caFile.isEmpty())
        p.CaFile = QDir(BaseDir()).absoluteFilePath(caFile);
    return p;
}

bool DfueBestellungLaeuft()
{
    return gLaeuft;
}

QString DfueLaeuftAnderswoText()
{
    return QStringLiteral("Die DFÜ-Bestellung läuft bereits an einem anderen Arbeitsplatz.");
}

// Beside the settings every workstation shares.
QString DfueSperrDatei()
{
    return BaseDir() + QStringLiteral("/LYROrderDFUE");
}

namespace {

// What a step of the mail dialogue means to the user.
QString SchrittText(TSmtpRequest aRequest, const TDfueMailParameter &aParameter, int aAnzahl)
{
    switch (aRequest) {
    case smtpRqConnect:
    case smtpRqHelo:
    case smtpRqEhlo:
        return QStringLiteral("Verbindung mit %1 (Port %2) wird aufgebaut...")
            .arg(aParameter.SmtpHost)
            .arg(aParameter.Port);
    case smtpRqStartTls:
        return QStringLiteral("Die Verbindung wird verschlüsselt...");
    case smtpRqAuth:
        return QStringLiteral("Anmeldung als \"%1\"...").arg(aParameter.SmtpUser);
    case smtpRqMailFrom:
    case smtpRqRcptTo:
    case smtpRqData:
        return aAnzahl == 1 ? QStringLiteral("1 Auftrag wird gesendet...")
                            : QStringLiteral("%1 Aufträge werden gesendet...").arg(aAnzahl);
    case smtpRqQuit:
        break;
    }
    return QStringLiteral("Die Verbindung wird beendet...");
}

} // namespace

TDfueErgebnis DfueBestellungSenden(TLYROrderAuftragsspeicher &aSpeicher, TNxMailSender &aSender,
                                   const TDfueEinstellungen &aEinstellungen, bool aTls, const TDfueTextHandler &aText,
                                   const TDfueTextHandler &aSchritt)
{
    TDfueErgebnis ergebnis;
    // The wait for the server processes events: a second start from a menu must
    // not replace the file that is being sent.
    if (gLaeuft || aSender.IsBusy()) {
        ergebnis.Status = dfueLaeuftBereits;
        return ergebnis;
    }
    // Held from collecting the batch until the statuses are written: two
    // workstations collecting at once would both send every open order.
    TSidecarFileLock dfueSperre(DfueSperrDatei());
    if (!dfueSperre.TryLock()) {
        // A full disk or a directory in the lock file's place is no other workstation.
        if (!dfueSperre.HeldElsewhere())
            throw EInOutError(dfueSperre.FailureText());
        ergebnis.Status = dfueLaeuftAnderswo;
        return ergebnis;
    }
    // The store's orders stay in place until the sent ones are marked: a reload
    // asked for meanwhile, e.g. from a window while the mail is on its way,
    // follows once the transmission has ended.
    const TLYROrderAuftragsspeicher::TReloadHold halten(aSpeicher);
    gLaeuft = true;
    const auto ende = qScopeGuard([] { gLaeuft = false; });
    const auto text = [&aText](const QString &aZeile) {
        if (aText)
            aText(aZeile);
    };
    const auto hinweis = [&](const QString &aZeile) {
        ergebnis.Hinweise.append(aZeile);
        text(aZeile);
    };

    for (const TLYROrderAuftragsRef &ref : aSpeicher.AuftragListeZuBestellen)
        if (const TLYROrderKundenAuftrag *auftrag = aSpeicher.Auftrag(ref); auftrag->Beschaedigt())
            ergebnis.Beschaedigt.append(auftrag->DateiName());
    TDfueBatch batch(aSpeicher);
    ergebnis.Beschaedigt.append(batch.Beschaedigt());
    // The lists showed what the files said at the last reload; they follow the files again.
    const auto neuLaden = qScopeGuard([&aSpeicher] { aSpeicher.LoadAlleAuftraege(); });
    const auto gesperrtMelden = [&] {
        for (const qint32 nummer : batch.Gesperrt())
            hinweis(QStringLiteral("Auftrag %1 wird gerade bearbeitet und wurde nicht gesendet.").arg(nummer));
    };
    if (batch.Count() == 0) {
        gesperrtMelden();
        return ergebnis;
    }
    for (int i = 0; i < batch.Count(); ++i)
        ergebnis.Gesendet.append(batch.Auftrag(i).AuftragsNr());

    TDfueMailParameter p = DfueMailParameter(aEinstellungen);
    p.Tls = aTls && !p.StartTls;
    EdifactAusAuftraegen(batch.Auftraege(), aEinstellungen)->CreateEdifactFile(p.Anhang);

    text(QString(56, u'*'));
    gesperrtMelden();
    aSender.SetOnEmailRequest(text);
    aSender.SetOnEmailResponse(text);
    if (aSchritt)
        aSender.SetOnStep([&aSchritt, &p, anzahl = batch.Count()](TSmtpRequest aRequest) {
            aSchritt(SchrittText(aRequest, p, anzahl));
        });
    const auto handlerZurueck = qScopeGuard([&aSender] {
        aSender.SetOnEmailRequest({});
        aSender.SetOnEmailResponse({});
        aSender.SetOnStep({});
    });
    for (TSmtpClient *client : {aSender.SmtpClient(), aSender.SslSmtpCli()})
        client->CaFile = p.CaFile;
    aSender.SmtpClient()->UseStartTls = p.StartTls;
    aSender.SmtpClient()->AllowPlainText = p.UnverschluesseltErlaubt;
    const auto senden = p.Tls ? &TNxMailSender::SSLSendMail : &TNxMailSender::SendMail;
    const int rc = (aSender.*senden)(p.SmtpHost, p.Benutzer, p.Absender, p.Empfaenger, QString(), p.Betreff, p.SmtpUser,
                                     p.Passwort, p.Text, p.Anhang, p.Port, p.AuthType);
    p.Passwort.clear();
    if (rc != 0) {
        ergebnis.Status = dfueNichtVersendet;
        ergebnis.Ursache = aSender.Fehler() != mailFehlerKeiner ? aSender.Fehler() : mailFehlerSonstiger;
        return ergebnis;
    }

    ergebnis.Status = dfueVersendet;
    const TDateTime jetzt = NowDays();
    for (int i = 0; i < batch.Count(); ++i) {
        const qint32 nummer = batch.Auftrag(i).AuftragsNr();
        // Marked is only what was sent; a file written meanwhile past the lock
        // holds an order the maker has not seen.
        if (!batch.Unveraendert(i)) {
            hinweis(QStringLiteral("Auftrag %1 wurde während der Übertragung geändert und nicht als bestellt "
                                   "markiert; gesendet wurde der vorherige Stand. Bitte prüfen Sie ihn vor der "
                                   "nächsten DFÜ-Bestellung.")
                        .arg(nummer));
            continue;
        }
        // The mail is out: every order must be tried, and one that cannot be
        // marked must not go unnoticed, or it would be ordered twice.
        bool gespeichert = false;
        QString grund;
        try {
            gespeichert = BestellstatusSetzen(batch.Auftrag(i), LYROrderKaBsIstBestelltDFUE, QString(), jetzt);
        } catch (const std::exception &e) {
            grund = QStringLiteral(": ") + ExceptionMessage(e);
        }
        batch.Freigeben(i);
        if (!gespeichert) {
            ergebnis.NichtUmgestellt.append(nummer);
            text(QStringLiteral("Fehler: Auftrag %1 wurde versendet, aber nicht als bestellt gespeichert%2")
                     .arg(nummer)
                     .arg(grund));
        }
    }
    return ergebnis;
}
