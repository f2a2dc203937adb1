/*
 * Runs one SMTP send at a time on a plain or an implicit-TLS client and blocks the caller in a
 * local event loop until the dialogue ends. Send loads addresses, credentials and message into the
 * chosen client and calls Connect; each finished client request returns through RequestDone, which
 * starts the next step: greeting, optional STARTTLS with a fresh EHLO, optional AUTH, MAIL FROM,
 * RCPT TO, DATA and QUIT. A failure, the overall time limit and Abbrechen all end the wait through
 * EndWait, while IsSend, fFehler and fMailAccepted carry the outcome back to Send.
 */
#include "mail/nxmailsender.h"

#include "base/textcodec.h"

#include <QEventLoop>
#include <QTimer>

namespace {

// The certificate check comes first because a refused handshake ends Connect or STARTTLS with a
// local error. Then a refused AUTH (535, say) is a login fault, a local error such as a timeout
// during MAIL FROM a connection fault, and any other server code, such as 550 on RCPT TO, a
// refusal.
TMailFehler FehlerArt(const TSmtpClient &aClient, TSmtpRequest aRequest, int aError)
{
    if (aClient.CertificateRefused())
        return mailFehlerZertifikat;
    if (aRequest == smtpRqAuth)
        return mailFehlerAnmeldung;
    // A server that cannot upgrade is no network fault.
    if (aRequest == smtpRqStartTls)
        return mailFehlerSonstiger;
    if (aError == smtpErrLocal)
        return mailFehlerVerbindung;
    return mailFehlerAbgelehnt;
}

} // namespace

TNxMailSender::TNxMailSender(QObject *aParent) : QObject(aParent)
{
    // Both clients share the handlers; the captured client lets RequestDone drive the one that
    // reported.
    for (TSmtpClient *client : {&fSmtpClient, &fSslSmtpCli}) {
        client->SetOnResponse([this](const QString &line) { Response(line); });
        client->SetOnRequestDone(
            [this, client](TSmtpRequest request, int error) { RequestDone(*client, request, error); });
        client->SetOnRequestStart([this](TSmtpRequest request) {
            if (FOnStep)
                FOnStep(request);
        });
    }
}

int TNxMailSender::SendMail(const QString &aSmtpHost, const QString &aBenutzerName, const QString &aFromMailAdress,
                            const QString &aEmpfaenger, const QString &aEmpfaengerCC, const QString &aSubject,
                            const QString &aSmtpUser, const QString &aPasswort, const QString &aMessage,
                            const QString &aEmailfiles, int aPort, TSmtpAuthType aAuthType)
{
    Q_UNUSED(aBenutzerName);
    return Send(fSmtpClient, aSmtpHost, aFromMailAdress, aEmpfaenger, aEmpfaengerCC, aSubject, aSmtpUser, aPasswort,
                aMessage, aEmailfiles, aPort, aAuthType);
}

int TNxMailSender::SSLSendMail(const QString &aSmtpHost, const QString &aBenutzerName, const QString &aFromMailAdress,
                               const QString &aEmpfaenger, const QString &aEmpfaengerCC, const QString &aSubject,
                               const QString &aSmtpUser, const QString &aPasswort, const QString &aMessage,
                               const QString &aEmailfiles, int aPort, TSmtpAuthType aAuthType)
{
    Q_UNUSED(aBenutzerName);
    return Send(fSslSmtpCli, aSmtpHost, aFromMailAdress, aEmpfaenger, aEmpfaengerCC, aSubject, aSmtpUser, aPasswort,
                aMessage, aEmailfiles, aPort, aAuthType);
}

int TNxMailSender::Send(TSmtpClient &aClient, const QString &aSmtpHost, const QString &aFromMailAdress,
                        const QString &aEmpfaenger, const QString &aEmpfaengerCC, const QString &aSubject,
                        const QString &aSmtpUser, const QString &aPasswort, const QString &aMessage,
                        const QString &aEmailfiles, int aPort, TSmtpAuthType aAuthType)
{
    // The wait below processes events, so a second send could be started from a
    // handler; it must not disturb the one in progress.
    if (isBusy)
        return 1;
    fProtokoll.clear();
    IsSend = true;
    isBusy = true;
    fMailAccepted = false;
    fFehler = mailFehlerKeiner;
    // Stop uses this to know which client to drop.
    fActive = &aClient;
    // A QUIT still pending from an earlier failed send must not report into this one.
    fSmtpClient.Abort();
    fSslSmtpCli.Abort();

    const QStringList to = SplitMailAddresses(aEmpfaenger);
    const QStringList cc = SplitMailAddresses(aEmpfaengerCC);
    // Every address receives the mail once, also when it is named in To and Cc.
    QStringList recipients;
    for (const QString &address : to + cc)
        if (!recipients.contains(address, Qt::CaseInsensitive))
            recipients.append(address);

    aClient.Host = aSmtpHost;
    aClient.Port = aPort;
    aClient.FromAddress = aFromMailAdress.trimmed();
    aClient.Recipients = recipients;
    aClient.UserName = aSmtpUser;
    aClient.Password = aPasswort;
    aClient.AuthType = aAuthType;
    TMailMessage message;
    message.From = aFromMailAdress.trimmed();
    message.To = to;
    message.Cc = cc;
    message.Subject = aSubject;
    message.Body = aMessage;
    // Blank lines are skipped; other paths are kept untrimmed.
    for (const QString &path : SplitLines(aEmailfiles))
        if (!path.trimmed().isEmpty())
            message.Attachments.append(path);
    aClient.Message = message;

    QEventLoop loop;
    fLoop = &loop;
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, this, [this] {
        Stop(QStringLiteral("Zeitüberschreitung: die Übertragung dauerte länger als %1 Sekunden")
                 .arg(SendLimitMs / 1000.0),
             mailFehlerVerbindung);
    });
    limit.start(SendLimitMs);
    aClient.Connect();
    // isBusy is checked before each exec(), so an EndWait that already ran never leaves Send
    // waiting.
    while (isBusy)
        loop.exec();
    // The limit timer dies on return, so it cannot fire into a later send.
    fLoop = nullptr;
    fActive = nullptr;
    aClient.Password.clear();

    Report(QStringLiteral("-> weiter"));
    return IsSend ? 0 : 1;
}

void TNxMailSender::RequestDone(TSmtpClient &aClient, TSmtpRequest aRequest, int aError)
{
    if (aRequest == smtpRqQuit) {
        // Once the server has taken the mail, a failing QUIT must not make the
        // caller send it a second time.
        if (aError == 0)
            Report(QStringLiteral("Info: smtpQuit"));
        EndWait();
        return;
    }
    // The wait ends first; QUIT goes out only if the client is still connected, and its completion
    // later finds isBusy already false.
    if (aError != 0) {
        if (!aClient.ErrorText().isEmpty())
            Report(QStringLiteral("Fehler: ") + aClient.ErrorText());
        IsSend = false;
        fFehler = FehlerArt(aClient, aRequest, aError);
        EndWait();
        aClient.Quit();
        return;
    }
    switch (aRequest) {
    case smtpRqConnect:
        // The implicit-TLS client greets with EHLO at once; the plain one sends HELO first and
        // EHLO in the next step.
        if (aClient.ImplicitTls()) {
            Report(QStringLiteral("Info: Ehlo"));
            aClient.Ehlo();
        } else {
            Report(QStringLiteral("Info: Helo"));
            aClient.Helo();
        }
        break;
    case smtpRqHelo:
        Report(QStringLiteral("Info: Ehlo"));
        aClient.Ehlo();
        break;
    case smtpRqEhlo:
        // With plain text not allowed and no STARTTLS offered, StartTls itself fails, so the send
        // ends as a STARTTLS failure.
        if (aClient.WantsStartTls() && !aClient.IsEncrypted()) {
            // Credentials and orders go out only over the upgraded connection, unless
            // the shop allowed plain text for a server that cannot upgrade.
            if (aClient.ServerOffersStartTls() || !aClient.AllowPlainText) {
                Report(QStringLiteral("Info: StartTls"));
                aClient.StartTls();
                break;
            }
            Report(QStringLiteral("Info: Der Server bietet kein STARTTLS an, es wird unverschlüsselt gesendet"));
        }
        // Without authentication the dialogue goes straight to MAIL FROM.
        if (aClient.AuthType != smtpAuthNone) {
            Report(QStringLiteral("Info: Auth"));
            aClient.Auth();
        } else {
            Report(QStringLiteral("Info: Keine Authentifizierung gesendet!"));
            aClient.MailFrom();
        }
        break;
    case smtpRqStartTls:
        // The first greeting's answer may have been changed on the way; ask again over TLS.
        Report(QStringLiteral("Info: Ehlo"));
        aClient.Ehlo();
        break;
    case smtpRqAuth:
        Report(QStringLiteral("Info: MailFrom"));
        aClient.MailFrom();
        break;
    case smtpRqMailFrom:
        Report(QStringLiteral("Info: RcptTo"));
        aClient.RcptTo();
        break;
    case smtpRqRcptTo:
        Report(QStringLiteral("Info: Data"));
        aClient.Data();
        break;
    case smtpRqData:
        // From here the send counts as successful, even if QUIT fails or the time limit strikes
        // later.
        fMailAccepted = true;
        Report(QStringLiteral("Info: Quit"));
        // A server that hung up after taking the mail has nothing left to answer.
        if (!aClient.Quit())
            EndWait();
        break;
    // Handled at the top; listed so the switch names every request.
    case smtpRqQuit:
        break;
    }
}

void TNxMailSender::Abbrechen()
{
    Stop(QStringLiteral("Die Übertragung wurde abgebrochen"), mailFehlerAbgebrochen);
}

void TNxMailSender::Stop(const QString &aGrund, TMailFehler aFehler)
{
    if (!isBusy)
        return;
    // Dropping the connection stops the client's callbacks, so only this method ends the send.
    fActive->Abort();
    // Once the server has taken the mail, only its QUIT is left undone.
    if (!fMailAccepted) {
        Report(QStringLiteral("Fehler: ") + aGrund);
        IsSend = false;
        // The request still recorded on the dropped client tells whether Abbrechen came during
        // DATA, when the message may already have reached the server.
        fFehler = aFehler == mailFehlerAbgebrochen && fActive->Request() == smtpRqData ? mailFehlerAbgebrochenBeimSenden
                                                                                       : aFehler;
    }
    EndWait();
}

void TNxMailSender::EndWait()
{
    // A send can reach this more than once (a failure, then its QUIT); only the first call quits
    // the loop.
    if (!isBusy)
        return;
    isBusy = false;
    if (fLoop)
        fLoop->quit();
}

void TNxMailSender::Report(const QString &aText)
{
    // Step texts and server lines share one list, in the order they arrived.
    fProtokoll.append(aText);
    if (FOnEmailRequest)
        FOnEmailRequest(aText);
}

void TNxMailSender::Response(const QString &aLine)
{
    fProtokoll.append(aLine);
    if (FOnEmailResponse)
        FOnEmailResponse(aLine);
}
