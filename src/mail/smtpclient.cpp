/*
 * Drives one SMTP connection one request at a time. Each public step calls Start, writes its
 * command and ends later in Finish, which passes the request and an error code, 0 on success, to
 * the request-done handler. OnReadyRead cuts socket data into lines, gathers continuation lines
 * into one reply and hands it to OnReply, which dispatches on the current request; steps with
 * several exchanges count them in fStep. fTimer is restarted by every write and read, while
 * fStepTimer bounds the request as a whole. Socket errors, disconnects and timeouts all end in
 * Finish, and fBusy lets each request report only once.
 */
#include "mail/smtpclient.h"

#include "base/exceptions.h"

#include <QHostInfo>
#include <QMessageAuthenticationCode>
#include <QSslCertificate>
#include <QSslConfiguration>

static const QByteArray kCrLf = "\r\n";

// Why the server's certificate was not trusted, in words a shop can pass on to its provider.
static QString SslErrorText(const QSslError &aError, const QString &aHost)
{
    switch (aError.error()) {
    case QSslError::SelfSignedCertificate:
    case QSslError::SelfSignedCertificateInChain:
        return QStringLiteral(
            "Das Zertifikat des Servers ist selbst ausgestellt und nicht als vertrauenswürdig eingetragen");
    case QSslError::UnableToGetLocalIssuerCertificate:
    case QSslError::UnableToGetIssuerCertificate:
    case QSslError::UnableToVerifyFirstCertificate:
    case QSslError::CertificateUntrusted:
        return QStringLiteral("Das Zertifikat des Servers stammt von keiner vertrauenswürdigen Stelle");
    case QSslError::CertificateExpired:
        return QStringLiteral("Das Zertifikat des Servers ist abgelaufen");
    case QSslError::CertificateNotYetValid:
        return QStringLiteral("Das Zertifikat des Servers ist noch nicht gültig");
    case QSslError::CertificateRevoked:
        return QStringLiteral("Das Zertifikat des Servers wurde widerrufen");
    case QSslError::HostNameMismatch:
        return QStringLiteral("Das Zertifikat des Servers gilt nicht für \"%1\"").arg(aHost);
    default:
        return aError.errorString();
    }
}

static QString LineTooLong()
{
    return QStringLiteral("Die Antwort des Servers ist zu lang (eine Zeile mit mehr als %1 Zeichen)")
        .arg(TSmtpClient::MaxReplyLineBytes);
}

// The name we greet with: the host name if it is a plain DNS label sequence.
static QByteArray LocalName()
{
    // Any character but an ASCII letter, digit, dot or hyphen gives "localhost": "PC_01" greets as
    // localhost because of its underscore.
    const QString name = QHostInfo::localHostName();
    if (name.isEmpty())
        return "localhost";
    for (QChar c : name)
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != QLatin1Char('.') && c != QLatin1Char('-'))
            return "localhost";
    return name.toLatin1();
}

// fTimer catches silence and only finishes the request; fStepTimer catches a request that drags on
// while data trickles in, and also drops the connection.
TSmtpClient::TSmtpClient(bool aImplicitTls, QObject *aParent) : QObject(aParent), fImplicitTls(aImplicitTls)
{
    fTimer.setSingleShot(true);
    connect(&fTimer, &QTimer::timeout, this, &TSmtpClient::OnTimeout);
    fStepTimer.setSingleShot(true);
    connect(&fStepTimer, &QTimer::timeout, this, [this] {
        FailAndDrop(QStringLiteral("Zeitüberschreitung: keine vollständige Antwort des Servers nach %1 Sekunden")
                        .arg(StepLimitMs / 1000.0));
    });
}

TSmtpClient::~TSmtpClient()
{
    Abort();
}

QString TSmtpClient::Charset() const
{
    // Depends on the client kind alone; Data writes it into its copy of the message.
    return fImplicitTls ? QStringLiteral("windows-1252") : QStringLiteral("iso-8859-1");
}

bool TSmtpClient::IsConnected() const
{
    // Once TLS is required, by implicit TLS or an accepted STARTTLS, an unencrypted socket counts
    // as not connected, so later steps fail with "Keine Verbindung zum Server".
    return fSocket && fSocket->state() == QAbstractSocket::ConnectedState && (!fTlsRequired || fSocket->isEncrypted());
}

void TSmtpClient::Abort()
{
    // Clearing fBusy first makes any Finish that still arrives a no-op.
    fBusy = false;
    DropConnection();
}

void TSmtpClient::DropConnection()
{
    fTimer.stop();
    fStepTimer.stop();
    if (fSocket) {
        // Signals are cut before abort() so the socket's own error and disconnect signals never
        // reach this client; deleteLater because this may run inside one of the socket's slots.
        fSocket->disconnect(this);
        fSocket->abort();
        fSocket->deleteLater();
        fSocket = nullptr;
    }
}

void TSmtpClient::Start(TSmtpRequest aRequest)
{
    fRequest = aRequest;
    fBusy = true;
    fStep = 0;
    fErrorText.clear();
    fReplyLines.clear();
    fTimer.start(TimeoutMs);
    fStepTimer.start(StepLimitMs);
    if (fOnRequestStart)
        fOnRequestStart(aRequest);
}

// Every request after Connect needs the connection it opened.
bool TSmtpClient::StartConnected(TSmtpRequest aRequest)
{
    Start(aRequest);
    if (IsConnected())
        return true;
    FailLater(QStringLiteral("Keine Verbindung zum Server"));
    return false;
}

void TSmtpClient::SendLine(const QByteArray &aLine)
{
    fSocket->write(aLine + kCrLf);
    fTimer.start(TimeoutMs);
}

void TSmtpClient::Finish(int aError, const QString &aErrorText)
{
    // Only the first end of a request counts; a socket error after a timeout, for example, reports
    // nothing.
    if (!fBusy)
        return;
    fTimer.stop();
    fStepTimer.stop();
    fBusy = false;
    fErrorText = aErrorText;
    fData.clear();
    // Copied because the handler usually starts the next request at once, which overwrites
    // fRequest.
    const TSmtpRequest request = fRequest;
    // After QUIT the socket closes gracefully; its disconnected signal then finds the client idle.
    if (request == smtpRqQuit && fSocket)
        fSocket->disconnectFromHost();
    if (fOnRequestDone)
        fOnRequestDone(request, aError);
}

// Also between requests: what the server sends then is not held either.
void TSmtpClient::FailAndDrop(const QString &aErrorText)
{
    // Dropping first leaves no socket, so Finish makes no graceful close.
    DropConnection();
    Finish(smtpErrLocal, aErrorText);
}

// Failures found before anything is sent still end the request through the
// event loop, so the caller never sees its handler run inside its own call.
void TSmtpClient::FailLater(const QString &aErrorText)
{
    // If Abort runs before the queued call, fBusy is false and the failure is dropped.
    QMetaObject::invokeMethod(
        this, [this, aErrorText] { Finish(smtpErrLocal, aErrorText); }, Qt::QueuedConnection);
}

void TSmtpClient::Connect()
{
    // Clears any previous connection; Start comes before the checks so their failures end
    // smtpRqConnect.
    Abort();
    Start(smtpRqConnect);
    fBuffer.clear();
    fSslErrors.clear();
    fServerMechanisms.clear();
    fServerStartTls = false;
    fTlsRequired = fImplicitTls;
    if (Host.trimmed().isEmpty())
        return FailLater(QStringLiteral("Kein SMTP-Server angegeben"));
    if (Port < 1 || Port > 65535)
        return FailLater(QStringLiteral("Ungültiger Port: ") + QString::number(Port));

    fSocket = new QSslSocket(this);
    connect(fSocket, &QIODevice::readyRead, this, &TSmtpClient::OnReadyRead);
    // Writing a large message counts as activity, so a slow upload is not taken for silence.
    connect(fSocket, &QIODevice::bytesWritten, this, [this] {
        if (fBusy)
            fTimer.start(TimeoutMs);
    });
    connect(fSocket, &QAbstractSocket::errorOccurred, this, &TSmtpClient::OnSocketError);
    connect(fSocket, &QAbstractSocket::disconnected, this, &TSmtpClient::OnDisconnected);
    // The errors are recorded, not ignored, so a failed verification fails the handshake and
    // reaches OnSocketError.
    connect(fSocket, &QSslSocket::sslErrors, this, [this](const QList<QSslError> &errors) {
        for (const QSslError &e : errors)
            fSslErrors.append(SslErrorText(e, Host.trimmed()));
    });
    // Only the STARTTLS upgrade finishes here; with implicit TLS, Connect finishes on the server's
    // greeting.
    connect(fSocket, &QSslSocket::encrypted, this, [this] {
        if (fBusy && fRequest == smtpRqStartTls)
            Finish(0);
    });

    if (!fImplicitTls) {
        fSocket->connectToHost(Host.trimmed(), quint16(Port));
        return;
    }
    if (const QString error = ConfigureTls(); !error.isEmpty())
        return FailLater(error);
    fSocket->connectToHostEncrypted(Host.trimmed(), quint16(Port));
}

// The same verification for implicit TLS and for an upgrade; an error text when
// the trusted certificates cannot be read.
QString TSmtpClient::ConfigureTls()
{
    // Starts from the default configuration with its system CA certificates, requires TLS 1.2 or
    // later and verifies the peer; CaFile certificates are added to the defaults, PEM tried before
    // DER.
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setProtocol(QSsl::TlsV1_2OrLater);
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!CaFile.isEmpty()) {
        QList<QSslCertificate> certs = QSslCertificate::fromPath(CaFile, QSsl::Pem);
        if (certs.isEmpty())
            certs = QSslCertificate::fromPath(CaFile, QSsl::Der);
        if (certs.isEmpty())
            return QStringLiteral("Keine Zertifikate in der Datei ") + CaFile;
        config.addCaCertificates(certs);
    }
    fSocket->setSslConfiguration(config);
    return {};
}

void TSmtpClient::Helo()
{
    if (!StartConnected(smtpRqHelo))
        return;
    SendLine("HELO " + LocalName());
}

void TSmtpClient::Ehlo()
{
    if (!StartConnected(smtpRqEhlo))
        return;
    // Each EHLO reply replaces what the server offered before.
    fServerMechanisms.clear();
    fServerStartTls = false;
    SendLine("EHLO " + LocalName());
}

void TSmtpClient::StartTls()
{
    if (!StartConnected(smtpRqStartTls))
        return;
    if (!fServerStartTls)
        return FailLater(QStringLiteral("Der Server bietet keine Verschlüsselung (STARTTLS) an; "
                                        "unverschlüsselt wird nicht gesendet"));
    if (const QString error = ConfigureTls(); !error.isEmpty())
        return FailLater(error);
    SendLine("STARTTLS");
}

void TSmtpClient::OnStartTlsReply(int aCode)
{
    // A refusal ends the request with the server's code; after 220 the request stays open until
    // the encrypted signal or a socket error ends it.
    if (aCode != 220)
        return Finish(aCode, QStringLiteral("Der Server hat die Verschlüsselung (STARTTLS) abgelehnt"));
    // Whatever the server sent along in plain text could have been put there by
    // anyone on the way; so could what the first EHLO reply offered.
    fBuffer.clear();
    fReplyLines.clear();
    fServerMechanisms.clear();
    fServerStartTls = false;
    fTlsRequired = true;
    fSocket->startClientEncryption();
}

// Strongest first; the token methods need a token, not a password, and are never guessed.
QString TSmtpClient::ChooseMechanism()
{
    // An explicit type is used even when the server did not advertise it; AutoSelect takes the
    // first of its list the server named, so "AUTH LOGIN PLAIN" gives PLAIN.
    switch (AuthType) {
    case smtpAuthPlain:
        return QStringLiteral("PLAIN");
    case smtpAuthLogin:
        return QStringLiteral("LOGIN");
    case smtpAuthCramMD5:
        return QStringLiteral("CRAM-MD5");
    case smtpAuthCramSha1:
        return QStringLiteral("CRAM-SHA1");
    case smtpAuthNtlm:
        return QStringLiteral("NTLM");
    case smtpAuthXOAuth2:
        return QStringLiteral("XOAUTH2");
    case smtpAuthOAuthBearer:
        return QStringLiteral("OAUTHBEARER");
    case smtpAuthAutoSelect:
        for (const char *m : {"CRAM-SHA1", "CRAM-MD5", "PLAIN", "LOGIN"})
            if (fServerMechanisms.contains(QLatin1String(m)))
                return QLatin1String(m);
        return {};
    case smtpAuthNone:
        break;
    }
    return {};
}

void TSmtpClient::Auth()
{
    if (!StartConnected(smtpRqAuth))
        return;
    fMechanism = ChooseMechanism();
    if (fMechanism.isEmpty()) {
        // A server that offers no authentication at all needs none.
        if (AuthType == smtpAuthAutoSelect && fServerMechanisms.isEmpty()) {
            // Queued like the failures, so the handler never runs inside this call.
            QMetaObject::invokeMethod(
                this, [this] { Finish(0); }, Qt::QueuedConnection);
            return;
        }
        if (AuthType == smtpAuthAutoSelect)
            return FailLater(QStringLiteral("Keine unterstützte Authentifizierung angeboten: ")
                             + fServerMechanisms.join(QLatin1Char(' ')));
        return FailLater(QStringLiteral("Keine Authentifizierung gewählt"));
    }
    // NTLM hashes the password with MD4, which OpenSSL 3 keeps only in its legacy provider.
    if (fMechanism == QLatin1String("NTLM"))
        return FailLater(QStringLiteral("Die Authentifizierung NTLM wird nicht unterstützt "
                                        "(sie braucht MD4, das OpenSSL 3 nicht mehr standardmäßig anbietet)"));

    const QByteArray user = UserName.toUtf8();
    const QByteArray secret = Password.toUtf8();
    // PLAIN sends both credentials at once: user "u" and password "p" give "AUTH PLAIN AHUAcA==",
    // the Base64 of NUL u NUL p. LOGIN and CRAM send only the name and answer 334 challenges in
    // OnAuthReply.
    if (fMechanism == QLatin1String("PLAIN"))
        SendLine("AUTH PLAIN " + (QByteArray(1, '\0') + user + '\0' + secret).toBase64());
    else if (fMechanism == QLatin1String("XOAUTH2"))
        SendLine("AUTH XOAUTH2 "
                 + ("user=" + user
                    + "\x01"
                      "auth=Bearer "
                    + secret + "\x01\x01")
                       .toBase64());
    else if (fMechanism == QLatin1String("OAUTHBEARER"))
        SendLine("AUTH OAUTHBEARER "
                 + ("n,a=" + user
                    + ",\x01"
                      "host="
                    + Host.trimmed().toUtf8()
                    + "\x01"
                      "port="
                    + QByteArray::number(Port)
                    + "\x01"
                      "auth=Bearer "
                    + secret + "\x01\x01")
                       .toBase64());
    else
        SendLine("AUTH " + fMechanism.toLatin1());
}

void TSmtpClient::OnAuthReply(int aCode, const QString &aLastLine)
{
    // Any 2xx ends the login and any code but 334 fails it with that code; fStep counts the
    // challenges answered.
    if (aCode / 100 == 2)
        return Finish(0);
    if (aCode != 334)
        return Finish(aCode);
    const int step = fStep++;
    if (fMechanism == QLatin1String("LOGIN") && step < 2) {
        // LOGIN answers the first challenge with the user name and the second with the password,
        // both Base64.
        SendLine((step == 0 ? UserName : Password).toUtf8().toBase64());
    } else if (fMechanism.startsWith(QLatin1String("CRAM-")) && step == 0) {
        // The challenge follows "334 "; the answer is the user name, a space and the hex HMAC of
        // the challenge keyed with the password, all in Base64.
        const QByteArray challenge = QByteArray::fromBase64(aLastLine.mid(4).trimmed().toLatin1());
        const auto algorithm = fMechanism == QLatin1String("CRAM-MD5") ? QCryptographicHash::Md5
                                                                       : QCryptographicHash::Sha1;
        const QByteArray digest = QMessageAuthenticationCode::hash(challenge, Password.toUtf8(), algorithm).toHex();
        SendLine((UserName.toUtf8() + ' ' + digest).toBase64());
    } else if (fMechanism == QLatin1String("XOAUTH2") && step == 0) {
        // The server explains a refused token in the challenge; an empty answer asks for the error reply.
        SendLine({});
    } else if (fMechanism == QLatin1String("OAUTHBEARER") && step == 0) {
        SendLine(QByteArray("\x01").toBase64());
    } else {
        // A challenge the method has no answer for: cancel the exchange.
        SendLine("*");
    }
}

bool TSmtpClient::CheckAddress(const QString &aAddress)
{
    // Empty text, spaces, control and non-ASCII characters and angle brackets are refused, so an
    // address cannot leave the "<...>" of its command.
    bool ok = !aAddress.isEmpty();
    for (QChar c : aAddress)
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7F || c == QLatin1Char('<') || c == QLatin1Char('>'))
            ok = false;
    if (!ok)
        FailLater(QStringLiteral("Ungültige Mail-Adresse: \"") + aAddress + QLatin1Char('"'));
    return ok;
}

void TSmtpClient::MailFrom()
{
    if (!StartConnected(smtpRqMailFrom))
        return;
    if (CheckAddress(FromAddress))
        SendLine("MAIL FROM:<" + FromAddress.toLatin1() + '>');
}

void TSmtpClient::RcptTo()
{
    if (!StartConnected(smtpRqRcptTo))
        return;
    // Every address is checked before the first RCPT TO, so one bad address sends none; the rest
    // follow from OnReply.
    if (Recipients.isEmpty())
        return FailLater(QStringLiteral("Kein Empfänger angegeben"));
    for (const QString &r : Recipients)
        if (!CheckAddress(r))
            return;
    SendLine("RCPT TO:<" + Recipients.first().toLatin1() + '>');
}

void TSmtpClient::Data()
{
    if (!StartConnected(smtpRqData))
        return;
    // Built before DATA so that an unreadable attachment leaves the server untouched.
    try {
        // The copy takes the client's charset and the current time for its Date header.
        TMailMessage message = Message;
        message.Charset = Charset();
        fData = BuildMailMessage(message, QDateTime::currentDateTime());
    } catch (const EInOutError &e) {
        return FailLater(e.message());
    }
    SendLine("DATA");
}

bool TSmtpClient::Quit()
{
    // Without a connection no request starts, and false tells the caller to end on its own.
    if (!IsConnected())
        return false;
    Start(smtpRqQuit);
    SendLine("QUIT");
    return true;
}

void TSmtpClient::OnReadyRead()
{
    fBuffer += fSocket->readAll();
    if (fBusy)
        fTimer.start(TimeoutMs);
    qsizetype end;
    // Stops once fSocket is gone, since a failure or the done handler may drop it mid-loop.
    while (fSocket && (end = fBuffer.indexOf('\n')) >= 0) {
        QByteArray raw = fBuffer.left(end);
        fBuffer.remove(0, end + 1);
        if (raw.endsWith('\r'))
            raw.chop(1);
        if (raw.size() > MaxReplyLineBytes)
            return FailAndDrop(LineTooLong());
        const QString line = QString::fromUtf8(raw);
        // Every line reaches the response handler, also between requests; only lines during a
        // request are parsed.
        if (fOnResponse)
            fOnResponse(line);
        if (!fBusy)
            continue;
        bool ok = line.size() >= 3;
        const int code = ok ? line.left(3).toInt(&ok) : 0;
        // A line needs a three-digit code of at least 100 and, when longer, a space or hyphen
        // after it: "250-STARTTLS" continues a reply, "250 OK" ends one, "25x" is refused.
        if (!ok || code < 100 || (line.size() > 3 && line[3] != QLatin1Char(' ') && line[3] != QLatin1Char('-'))) {
            Finish(smtpErrLocal, QStringLiteral("Unverständliche Antwort des Servers"));
            continue;
        }
        fReplyLines.append(line);
        if (line.size() > 3 && line[3] == QLatin1Char('-')) {
            if (fReplyLines.size() >= MaxReplyLines)
                return FailAndDrop(
                    QStringLiteral("Die Antwort des Servers ist zu lang (mehr als %1 Zeilen)").arg(MaxReplyLines));
            continue;
        }
        // Copied and cleared before OnReply, because the handler may start the next request, which
        // clears fReplyLines.
        const QStringList lines = fReplyLines;
        fReplyLines.clear();
        OnReply(code, lines);
    }
    // A line without its end is held only up to the limit.
    if (fSocket && fBuffer.size() > MaxReplyLineBytes + 1)
        FailAndDrop(LineTooLong());
}

void TSmtpClient::OnReply(int aCode, const QStringList &aLines)
{
    const bool positive = aCode / 100 == 2;
    switch (fRequest) {
    case smtpRqEhlo:
        if (positive)
            for (const QString &line : aLines) {
                // Each line's text after the code is compared in upper case; "250-AUTH LOGIN
                // PLAIN" adds LOGIN and PLAIN, each only once, and "AUTH=" lines count too.
                const QString keyword = line.mid(4).toUpper();
                if (keyword == QLatin1String("STARTTLS"))
                    fServerStartTls = true;
                if (keyword.startsWith(QLatin1String("AUTH ")) || keyword.startsWith(QLatin1String("AUTH=")))
                    for (const QString &m : keyword.mid(5).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                        if (!fServerMechanisms.contains(m))
                            fServerMechanisms.append(m);
            }
        return Finish(positive ? 0 : aCode);
    case smtpRqStartTls:
        return OnStartTlsReply(aCode);
    case smtpRqAuth:
        return OnAuthReply(aCode, aLines.last());
    case smtpRqRcptTo:
        if (!positive)
            return Finish(aCode);
        // fStep counts accepted recipients: with three, the first two replies send the next RCPT
        // TO and the third finishes; any refusal ends with its code.
        if (++fStep < Recipients.size())
            return SendLine("RCPT TO:<" + Recipients.at(fStep).toLatin1() + '>');
        return Finish(0);
    case smtpRqData:
        // Step 0 waits for 354, then writes the message and "."; the message ends with CR LF, so
        // the dot stands on its own line. Step 1 is the server's verdict.
        if (fStep == 0) {
            if (aCode != 354)
                return Finish(aCode);
            fStep = 1;
            fSocket->write(fData);
            SendLine(".");
            return;
        }
        return Finish(positive ? 0 : aCode);
    case smtpRqConnect:
    case smtpRqHelo:
    case smtpRqMailFrom:
    case smtpRqQuit:
        // The greeting (220) ends Connect and QUIT's 221 counts as success.
        return Finish(positive ? 0 : aCode);
    }
}

void TSmtpClient::OnSocketError(QAbstractSocket::SocketError aError)
{
    if (!fBusy)
        return;
    // Errors between requests are ignored.
    if (aError == QAbstractSocket::RemoteHostClosedError)
        Finish(smtpErrLocal, QStringLiteral("Verbindung vom Server getrennt"));
    else if (aError == QAbstractSocket::SslHandshakeFailedError && !fSslErrors.isEmpty())
        Finish(smtpErrLocal, QStringLiteral("TLS-Verbindung abgelehnt: ") + fSslErrors.join(QStringLiteral("; ")));
    else if (aError == QAbstractSocket::SslHandshakeFailedError)
        Finish(smtpErrLocal, QStringLiteral("TLS-Verbindung fehlgeschlagen: ") + fSocket->errorString());
    else
        Finish(smtpErrLocal, fSocket->errorString());
}

void TSmtpClient::OnDisconnected()
{
    Finish(smtpErrLocal, QStringLiteral("Verbindung vom Server getrennt"));
}

void TSmtpClient::OnTimeout()
{
    // Unlike the step limit, this does not call DropConnection; the done handler decides what
    // follows.
    Finish(smtpErrLocal,
           QStringLiteral("Zeitüberschreitung: keine Antwort vom Server nach %1 Sekunden").arg(TimeoutMs / 1000.0));
}
