#include "workflow/dfuebestellung.h"

#include "app/directories.h"
#include "app/processobjects.h"
#include "base/exceptions.h"
#include "edifact/edifactdateierstellen.h"
#include "orders/dfuebatch.h"
#include "workflow/bestellstatussetzen.h"

#include <QDir>
#include <QScopeGuard>
#include <algorithm>

namespace {
bool gLaeuft = false;
} // namespace

bool KundennummerPruefen()
{
    const QString kdNr = IniG().Optiker_KdNr();
    return kdNr.size() == 6 && (kdNr[0] == u'D' || kdNr[0] == u'd');
}

QString KundennummerWarnung()
{
    return QStringLiteral("Die Kundennummer ist nicht oder nicht korrekt eingegeben worden!\r\n\r\n"
                          "Bitte ändern Sie diese unter \"Einstellungen -> Auftrag\", \r\n\r\n"
                          "da ansonsten keine Bestellungen übertragen werden! Format: D*****");
}

bool DfueMitTls()
{
    return IniPreset().Mail_SSL() || IniL().Mail_SSL();
}

namespace {
// A port far outside the range must not wrap around to a valid one; the mail
// client refuses everything outside 1 to 65535.
int PortAusEinstellung(qint64 aPort)
{
    return int(std::clamp<qint64>(aPort, 0, 65536));
}
} // namespace

TDfueMailParameter DfueMailParameter()
{
    TDfueMailParameter p;
    if (IniL().Mail_SmtpLYRVorgabe()) {
        p.SmtpHost = IniPreset().Mail_SmtpHost();
        p.Port = PortAusEinstellung(IniPreset().Mail_SMTPPort());
        p.Absender = IniPreset().Mail_MailAdresse();
        p.SmtpUser = IniPreset().Mail_SmtpUser();
        p.Passwort = IniPreset().Mail_SmtpPasswort();
        p.AuthType = smtpAuthLogin;
        p.Benutzer = IniPreset().Mail_Benutzer();
    } else {
        p.SmtpHost = IniL().Mail_SmtpHost();
        p.Port = PortAusEinstellung(IniL().Mail_SMTPPort());
        p.Absender = IniL().Mail_MailAdresse();
        p.SmtpUser = IniL().Mail_SmtpUser();
        p.Passwort = IniL().Mail_SmtpPasswort();
        p.AuthType = StringToSmtpAuthType(IniL().Mail_SmtpAuth());
        p.Benutzer = IniL().Mail_Benutzer();
    }
    p.Empfaenger = IniL().Mail_Empfaenger();
    p.Betreff = QStringLiteral("DFUE-Bestellung LYR, KdNr:") + IniG().Optiker_KdNr() + QStringLiteral(", Version ")
                + IniG().Programm_VersionsNr();
    p.Text = QStringLiteral("Glas-Bestellung");
    p.Anhang = LogDir() + QStringLiteral("/LYROrder.dat");
    p.StartTls = IniL().Mail_STARTTLS() || p.Port == smtpSubmissionPort;
    // Servers on the submission port do not speak TLS from the first byte.
    p.Tls = DfueMitTls() && !p.StartTls;
    p.UnverschluesseltErlaubt = IniL().Mail_UnverschluesseltErlaubt();
    const QString caFile = IniL().Mail_TLSCAFile();
    if (!caFile.isEmpty())
        p.CaFile = QDir(BaseDir()).absoluteFilePath(caFile);
    return p;
}

bool DfueBestellungLaeuft()
{
    return gLaeuft;
}

TDfueErgebnis DfueBestellungSenden(TLYROrderAuftragsspeicher &aSpeicher, TNxMailSender &aSender, bool aTls,
                                   const TDfueTextHandler &aText)
{
    TDfueErgebnis ergebnis;
    // The wait for the server processes events: a second start from a menu must
    // not replace the file that is being sent.
    if (gLaeuft || aSender.IsBusy()) {
        ergebnis.Status = dfueLaeuftBereits;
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

    for (const TLYROrderAuftragsRef &ref : aSpeicher.AuftragListeZuBestellen)
        if (const TLYROrderKundenAuftrag *auftrag = aSpeicher.Auftrag(ref); auftrag->Beschaedigt())
            ergebnis.Beschaedigt.append(auftrag->DateiName());
    TLYROrderKundenauftragListe batch(aSpeicher);
    DfueBatchSammeln(aSpeicher, batch);
    if (batch.Count() == 0)
        return ergebnis;
    for (const TLYROrderAuftragsRef &ref : batch)
        ergebnis.Gesendet.append(ref.AuftragsNr);

    TDfueMailParameter p = DfueMailParameter();
    p.Tls = aTls && !p.StartTls;
    EdifactDateiErstellen(p.Anhang, batch);

    text(QString(56, u'*'));
    aSender.SetOnEmailRequest(text);
    aSender.SetOnEmailResponse(text);
    const auto handlerZurueck = qScopeGuard([&aSender] {
        aSender.SetOnEmailRequest({});
        aSender.SetOnEmailResponse({});
    });
    for (TSmtpClient *client : {aSender.SmtpClient(), aSender.SslSmtpCli()})
        client->CaFile = p.CaFile;
    aSender.SmtpClient()->UseStartTls = p.StartTls;
    aSender.SmtpClient()->AllowPlainText = p.UnverschluesseltErlaubt;
    const auto senden = p.Tls ? &TNxMailSender::SSLSendMail : &TNxMailSender::SendMail;
    const int rc = (aSender.*senden)(p.SmtpHost, p.Benutzer, p.Absender, p.Empfaenger, QString(), p.Betreff,
                                     p.SmtpUser, p.Passwort, p.Text, p.Anhang, p.Port, p.AuthType);
    p.Passwort.clear();
    if (rc != 0) {
        ergebnis.Status = dfueNichtVersendet;
        return ergebnis;
    }

    ergebnis.Status = dfueVersendet;
    const TDateTime jetzt = NowDays();
    for (const qint32 nummer : ergebnis.Gesendet) {
        // The mail is out: every order must be tried, and one that cannot be
        // marked must not go unnoticed, or it would be ordered twice.
        bool gespeichert = false;
        QString grund;
        try {
            gespeichert = BestellstatusSetzen(*aSpeicher.Auftrag(nummer), LYROrderKaBsIstBestelltDFUE, QString(), jetzt);
        } catch (const std::exception &e) {
            grund = QStringLiteral(": ") + ExceptionMessage(e);
        }
        if (!gespeichert) {
            ergebnis.NichtUmgestellt.append(nummer);
            text(QStringLiteral("Fehler: Auftrag %1 wurde versendet, aber nicht als bestellt gespeichert%2")
                     .arg(nummer)
                     .arg(grund));
        }
    }
    // Done when the hold ends, together with any reload asked for meanwhile.
    aSpeicher.LoadAlleAuftraege();
    return ergebnis;
}
