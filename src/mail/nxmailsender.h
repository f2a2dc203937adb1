#pragma once
// Blocking mail sending with step and server-line reports; a window only supplies handlers.

#include "mail/smtpclient.h"

#include <QObject>
#include <QStringList>
#include <functional>

class QEventLoop;

// Why the last send failed, as far as a shop can act on it.
enum TMailFehler {
    mailFehlerKeiner,
    mailFehlerVerbindung,  // server not reached, no answer in time, or the connection was lost
    mailFehlerAnmeldung,   // the server refused the user name or password
    mailFehlerZertifikat,  // the server's certificate was not trusted
    mailFehlerAbgelehnt,   // the server refused the sender, a recipient or the message
    mailFehlerAbgebrochen, // ended by Abbrechen
    // ended by Abbrechen while the server was taking the message: it may have arrived
    mailFehlerAbgebrochenBeimSenden,
    mailFehlerSonstiger,
};

class TNxMailSender : public QObject
{
    Q_OBJECT
public:
    using TTextHandler = std::function<void(const QString &aText)>;
    using TStepHandler = std::function<void(TSmtpRequest aRequest)>;

    explicit TNxMailSender(QObject *aParent = nullptr);

    // Plain SMTP, upgraded with STARTTLS when the plain client is set to.
    // 0 when the server accepted the mail, 1 when any step failed.
    // Waits in an event loop until the dialogue has ended; aBenutzerName is not used.
    // aEmailfiles holds one path per line.
    int SendMail(const QString &aSmtpHost, const QString &aBenutzerName, const QString &aFromMailAdress,
                 const QString &aEmpfaenger, const QString &aEmpfaengerCC, const QString &aSubject,
                 const QString &aSmtpUser, const QString &aPasswort, const QString &aMessage,
                 const QString &aEmailfiles, int aPort, TSmtpAuthType aAuthType);
    // The same over implicit TLS, greeting with EHLO only.
    int SSLSendMail(const QString &aSmtpHost, const QString &aBenutzerName, const QString &aFromMailAdress,
                    const QString &aEmpfaenger, const QString &aEmpfaengerCC, const QString &aSubject,
                    const QString &aSmtpUser, const QString &aPasswort, const QString &aMessage,
                    const QString &aEmailfiles, int aPort, TSmtpAuthType aAuthType);

    // Ends a running send at once: the connection is dropped and the send fails,
    // unless the server has already taken the mail. Nothing when no send runs.
    void Abbrechen();
    // A send still running after this long is ended as by Abbrechen; each step of
    // the dialogue has its own limits in the clients.
    int SendLimitMs = 300000;

    // Step texts and server lines of the last send.
    const QStringList &Protokoll() const { return fProtokoll; }
    bool IsBusy() const { return isBusy; }
    // Why the last send failed; mailFehlerKeiner after one that succeeded.
    TMailFehler Fehler() const { return fFehler; }

    // Called with every step text ("Info: ...", "-> weiter", "Fehler: ...").
    void SetOnEmailRequest(TTextHandler aHandler) { FOnEmailRequest = std::move(aHandler); }
    // Called with every server line while the clients' response handlers are ours.
    void SetOnEmailResponse(TTextHandler aHandler) { FOnEmailResponse = std::move(aHandler); }
    // Called as each step of the dialogue begins (connect, greeting, login, sending, quit).
    void SetOnStep(TStepHandler aHandler) { FOnStep = std::move(aHandler); }

    // The clients, for their timeout and trusted CA file, and for callers that
    // take their server lines directly.
    TSmtpClient *SmtpClient() { return &fSmtpClient; }
    TSmtpClient *SslSmtpCli() { return &fSslSmtpCli; }

private:
    int Send(TSmtpClient &aClient, const QString &aSmtpHost, const QString &aFromMailAdress, const QString &aEmpfaenger,
             const QString &aEmpfaengerCC, const QString &aSubject, const QString &aSmtpUser, const QString &aPasswort,
             const QString &aMessage, const QString &aEmailfiles, int aPort, TSmtpAuthType aAuthType);
    void RequestDone(TSmtpClient &aClient, TSmtpRequest aRequest, int aError);
    void Report(const QString &aText);
    void Response(const QString &aLine);
    void EndWait();
    // Ends the send from outside the dialogue, with aGrund as its failure.
    void Stop(const QString &aGrund, TMailFehler aFehler);

    TSmtpClient fSmtpClient{false};
    TSmtpClient fSslSmtpCli{true};
    QStringList fProtokoll;
    bool IsSend = false;
    bool isBusy = false;
    // The server has taken the mail; from then on the send counts as done.
    bool fMailAccepted = false;
    TMailFehler fFehler = mailFehlerKeiner;
    TSmtpClient *fActive = nullptr;
    QEventLoop *fLoop = nullptr;
    TTextHandler FOnEmailRequest;
    TTextHandler FOnEmailResponse;
    TStepHandler FOnStep;
};
