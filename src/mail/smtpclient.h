#pragma once
// Asynchronous SMTP client, plain, upgraded with STARTTLS or implicit TLS, one request at a time.

#include "mail/mailmessage.h"
#include "mail/smtpauthtype.h"

#include <QByteArray>
#include <QObject>
#include <QSslSocket>
#include <QStringList>
#include <QTimer>
#include <functional>

enum TSmtpRequest {
    smtpRqConnect,
    smtpRqHelo,
    smtpRqEhlo,
    smtpRqStartTls,
    smtpRqAuth,
    smtpRqMailFrom,
    smtpRqRcptTo,
    smtpRqData,
    smtpRqQuit,
};

// Error code of a request that failed on this side (socket, TLS, timeout, input);
// requests the server refused carry its reply code instead.
constexpr int smtpErrLocal = -1;

// The mail submission port; servers there expect the client to upgrade with STARTTLS.
constexpr int smtpSubmissionPort = 587;

class TSmtpClient : public QObject
{
    Q_OBJECT
public:
    using TResponseHandler = std::function<void(const QString &aLine)>;
    using TRequestDoneHandler = std::function<void(TSmtpRequest aRequest, int aError)>;
    using TRequestStartHandler = std::function<void(TSmtpRequest aRequest)>;

    explicit TSmtpClient(bool aImplicitTls, QObject *aParent = nullptr);
    ~TSmtpClient() override;

    // What the next dialogue uses; set before Connect.
    QString Host;
    int Port = 25;
    QString FromAddress;    // envelope sender
    QStringList Recipients; // envelope recipients
    TMailMessage Message;   // Charset is filled in by Data
    QString UserName;
    QString Password; // password, or the access token for XOAUTH2 and OAUTHBEARER
    TSmtpAuthType AuthType = smtpAuthNone;
    // No byte from the server for this long fails the request.
    int TimeoutMs = 15000;
    // A request not done after this long fails, however steadily the server trickles
    // bytes; the connection is dropped then.
    int StepLimitMs = 120000;
    // Far above what any server sends (a reply line has at most 512 bytes); a reply
    // beyond either ends the request and drops the connection.
    static constexpr int MaxReplyLineBytes = 4096;
    static constexpr int MaxReplyLines = 1000;
    // A PEM or DER file of certificates trusted in addition to the system's CAs.
    QString CaFile;
    // A plain connection is upgraded with STARTTLS after EHLO.
    bool UseStartTls = false;
    // A server that should upgrade but does not offer STARTTLS is talked to in plain text.
    bool AllowPlainText = false;

    bool ImplicitTls() const { return fImplicitTls; }
    bool WantsStartTls() const { return !fImplicitTls && UseStartTls; }
    bool IsEncrypted() const { return fSocket && fSocket->isEncrypted(); }
    // The character set of the body text.
    QString Charset() const;

    // Every line the server sends; never the lines the client sends.
    void SetOnResponse(TResponseHandler aHandler) { fOnResponse = std::move(aHandler); }
    void SetOnRequestDone(TRequestDoneHandler aHandler) { fOnRequestDone = std::move(aHandler); }
    // Called as each request begins, before anything of it goes to the server.
    void SetOnRequestStart(TRequestStartHandler aHandler) { fOnRequestStart = std::move(aHandler); }

    // Why the last request failed when the server did not say it or its refusal
    // needs explaining; empty otherwise.
    QString ErrorText() const { return fErrorText; }
    // The AUTH mechanisms of the last EHLO reply, upper case.
    QStringList ServerAuthMechanisms() const { return fServerMechanisms; }
    // The last EHLO reply offered STARTTLS.
    bool ServerOffersStartTls() const { return fServerStartTls; }
    // The request running or done last.
    TSmtpRequest Request() const { return fRequest; }
    // The server's certificate was not trusted on the current connection.
    bool CertificateRefused() const { return !fSslErrors.isEmpty(); }

    void Connect();
    void Helo();
    void Ehlo();
    // Upgrades the connection; done once the TLS handshake has verified the server.
    // Fails without a word to the server when the last EHLO did not offer it.
    void StartTls();
    void Auth();
    void MailFrom();
    void RcptTo();
    void Data();
    // False without a connection: there is nothing to end and no request starts.
    bool Quit();
    // Drops the connection without a word; no request-done follows.
    void Abort();

private:
    void Start(TSmtpRequest aRequest);
    bool StartConnected(TSmtpRequest aRequest);
    void SendLine(const QByteArray &aLine);
    void Finish(int aError, const QString &aErrorText = {});
    // For a server that breaks a limit: it gets no further word, not even QUIT.
    void FailAndDrop(const QString &aErrorText);
    void DropConnection();
    void FailLater(const QString &aErrorText);
    QString ConfigureTls();
    void OnStartTlsReply(int aCode);
    void OnReadyRead();
    void OnReply(int aCode, const QStringList &aLines);
    void OnAuthReply(int aCode, const QString &aLastLine);
    void OnSocketError(QAbstractSocket::SocketError aError);
    void OnDisconnected();
    void OnTimeout();
    bool IsConnected() const;
    bool CheckAddress(const QString &aAddress);
    QString ChooseMechanism();

    const bool fImplicitTls;
    // Implicit TLS, or an upgrade has begun: nothing more goes over the plain connection.
    bool fTlsRequired = false;
    QSslSocket *fSocket = nullptr;
    QTimer fTimer;
    QTimer fStepTimer;
    TResponseHandler fOnResponse;
    TRequestDoneHandler fOnRequestDone;
    TRequestStartHandler fOnRequestStart;
    TSmtpRequest fRequest = smtpRqConnect;
    bool fBusy = false;
    int fStep = 0;
    QString fMechanism;
    QByteArray fBuffer;
    QStringList fReplyLines;
    QByteArray fData;
    QString fErrorText;
    QStringList fSslErrors;
    QStringList fServerMechanisms;
    bool fServerStartTls = false;
};
