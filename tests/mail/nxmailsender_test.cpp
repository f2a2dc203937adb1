/*
 * Sends mails with TNxMailSender to a local TSmtpTestServer or to hand-built sockets, and checks
 * the step texts from the request callback, the server lines from the response callback, the
 * Protokoll, the commands the server saw and the mail it parsed. Send clears both collected lists,
 * then calls SendMail or SSLSendMail with a fixed host and sender name; here 0 means sent and 1
 * failed. ExpectFailedAt checks what a failure leaves behind: the Protokoll ends with "-> weiter"
 * after the error or server line, and the last "Info: " step names where the send stopped.
 */
#include "mail/nxmailsender.h"
#include "support/closedport.h"
#include "support/smtptestserver.h"
#include "support/testfiles.h"

#include <QJsonArray>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The defaults form a plain send without authentication; each test sets port and changes only what
// it varies.
struct TMailArgs
{
    int port = 0;
    QString from = QStringLiteral("optiker@shop.test");
    QString to = QStringLiteral("bestellung@lyr.test");
    QString cc;
    QString subject = QStringLiteral("DFUE-Bestellung LYR, KdNr:D12345, Version 1.0");
    QString user = QStringLiteral("kunde");
    QString password = QStringLiteral("geheim");
    QString body = QStringLiteral("Glas-Bestellung");
    QString files;
    TSmtpAuthType auth = smtpAuthNone;
};

class MailSender : public ::testing::Test
{
protected:
    // Both callbacks only collect, so after each Send the lists hold that send's texts alone.
    void SetUp() override
    {
        sender.SetOnEmailRequest([this](const QString &t) { requests.append(t); });
        sender.SetOnEmailResponse([this](const QString &t) { responses.append(t); });
    }

    int Send(bool tls, const TMailArgs &a)
    {
        requests.clear();
        responses.clear();
        const QString host = QStringLiteral("127.0.0.1");
        const QString name = QStringLiteral("Optik Muster");
        return tls ? sender.SSLSendMail(host, name, a.from, a.to, a.cc, a.subject, a.user, a.password, a.body, a.files,
                                        a.port, a.auth)
                   : sender.SendMail(host, name, a.from, a.to, a.cc, a.subject, a.user, a.password, a.body, a.files,
                                     a.port, a.auth);
    }

    // The last step text before "-> weiter" and the server line just before it.
    void ExpectFailedAt(const QString &step, const QString &lastLinePrefix)
    {
        const QStringList &p = sender.Protokoll();
        ASSERT_GE(p.size(), 2);
        EXPECT_EQ(p.last(), QStringLiteral("-> weiter"));
        EXPECT_TRUE(p[p.size() - 2].startsWith(lastLinePrefix)) << p[p.size() - 2].toStdString();
        // "-> weiter" also ends a successful run, so the failing step is found among the "Info: "
        // texts, not at the end.
        QStringList steps = requests.filter(QStringLiteral("Info: "));
        ASSERT_FALSE(steps.isEmpty());
        EXPECT_EQ(steps.last(), step);
    }

    TNxMailSender sender;
    QStringList requests;
    QStringList responses;
    QTemporaryDir dir;
};

// i * 7 % 256 runs through all 256 byte values because 7 and 256 share no factor; for example i =
// 37 gives 259 % 256 = 3.
QByteArray BinaryAttachment()
{
    QByteArray data;
    for (int i = 0; i < 4096; ++i)
        data.append(char(i * 7 % 256));
    // Lines that would end the DATA early if they went out unstuffed.
    return data + "\r\n.\r\n.\n\r.";
}

} // namespace

TEST_F(MailSender, PlainSendDeliversTheMessageIntact)
{
    TSmtpTestServer server;
    const QString order = dir.filePath(QStringLiteral("LYROrder.dat"));
    // A file name with a space and a non-ASCII letter, for the attachment's filename parameter.
    const QString second = dir.filePath(QStringLiteral("Glas ä.bin"));
    WriteFileBytes(order, BinaryAttachment());
    WriteFileBytes(second, "UNA:+.? '\r\n");

    TMailArgs a;
    a.port = server.Port();
    // The second copy address differs from the recipient only by its case.
    a.cc = QStringLiteral("kopie@lyr.test; Bestellung@lyr.test");
    a.subject = QStringLiteral("DFUE-Bestellung Größe");
    // The lone "\n" must arrive as CRLF, the lines "." and ".Punktzeile" must come through the
    // DATA dot rule unchanged, and "€" tests the charset.
    a.body = QStringLiteral("Glas-Bestellung\r\n.\r\n.Punktzeile\nÄrger €");
    a.files = order + QStringLiteral("\r\n") + second + QStringLiteral("\r\n");
    // On failure the Protokoll is printed, so the failing step can be seen.
    ASSERT_EQ(Send(false, a), 0) << sender.Protokoll().join(QLatin1Char('\n')).toStdString();

    EXPECT_EQ(requests, (QStringList{"Info: Helo", "Info: Ehlo", "Info: Keine Authentifizierung gesendet!",
                                     "Info: RcptTo", "Info: Data", "Info: Quit", "Info: smtpQuit", "-> weiter"}));
    EXPECT_TRUE(responses.first().startsWith(QStringLiteral("220 ")));
    // The Protokoll holds each request and each response text and nothing else.
    EXPECT_EQ(sender.Protokoll().size(), requests.size() + responses.size());
    // Every address once, although the copy list names the recipient again.
    EXPECT_EQ(server.Commands(), (QStringList{"HELO", "EHLO", "MAIL optiker@shop.test", "RCPT bestellung@lyr.test",
                                              "RCPT kopie@lyr.test", "DATA", "QUIT"}));

    const QJsonObject mail = server.Mail(1);
    const QJsonObject headers = mail["headers"].toObject();
    EXPECT_EQ(headers["From"].toString(), a.from);
    EXPECT_EQ(headers["To"].toString(), a.to);
    // The Cc header keeps both addresses, joined with ", ", although the RCPT commands above left
    // one out.
    EXPECT_EQ(headers["Cc"].toString(), QStringLiteral("kopie@lyr.test, Bestellung@lyr.test"));
    EXPECT_EQ(headers["Subject"].toString(), a.subject);
    EXPECT_EQ(headers["MIME-Version"].toString(), QStringLiteral("1.0"));
    EXPECT_TRUE(headers["Message-ID"].toString().endsWith(QStringLiteral("@shop.test>")));
    EXPECT_TRUE(mail["date_valid"].toBool());
    EXPECT_TRUE(mail["defects"].toArray().isEmpty());
    EXPECT_EQ(mail["content_type"].toString(), QStringLiteral("multipart/mixed"));
    EXPECT_EQ(mail["charset"].toString(), QStringLiteral("iso-8859-1"));
    // "€" has no ISO-8859-1 byte.
    EXPECT_EQ(mail["body"].toString(), QStringLiteral("Glas-Bestellung\r\n.\r\n.Punktzeile\r\nÄrger ?"));

    const QJsonArray attachments = mail["attachments"].toArray();
    ASSERT_EQ(attachments.size(), 2);
    EXPECT_EQ(attachments[0]["filename"].toString(), QStringLiteral("LYROrder.dat"));
    EXPECT_EQ(ReadFileBytes(attachments[0]["file"].toString()), BinaryAttachment());
    EXPECT_EQ(attachments[1]["filename"].toString(), QStringLiteral("Glas ä.bin"));
    EXPECT_EQ(ReadFileBytes(attachments[1]["file"].toString()), QByteArray("UNA:+.? '\r\n"));

    const QByteArray raw = server.RawMail(1);
    // Every LF in the raw mail must belong to a CRLF.
    EXPECT_EQ(raw.count('\n'), raw.count("\r\n"));
}

TEST_F(MailSender, TlsSendGreetsWithEhloAndTrustsTheNamedCertificate)
{
    TSmtpTestServer server({"--auth", "--tls", TestCertificate().CertFile, TestCertificate().KeyFile});
    sender.SslSmtpCli()->CaFile = TestCertificate().CertFile;
    TMailArgs a;
    a.port = server.Port();
    a.auth = smtpAuthAutoSelect;
    a.body = QStringLiteral("Preis 10 €");
    ASSERT_EQ(Send(true, a), 0) << sender.Protokoll().join(QLatin1Char('\n')).toStdString();

    // With TLS from the start the dialogue opens with Ehlo alone, and no Helo precedes it as in
    // the plain send.
    EXPECT_EQ(requests, (QStringList{"Info: Ehlo", "Info: Auth", "Info: MailFrom", "Info: RcptTo", "Info: Data",
                                     "Info: Quit", "Info: smtpQuit", "-> weiter"}));
    const QStringList commands = server.Commands();
    ASSERT_GE(commands.size(), 2);
    EXPECT_EQ(commands[0], QStringLiteral("EHLO"));
    EXPECT_EQ(commands[1], QStringLiteral("AUTH CRAM-SHA1")); // the strongest the server offers
    // With "€" in the body the mail is declared windows-1252 and the sign arrives intact, unlike
    // the ISO-8859-1 body of the plain test.
    EXPECT_EQ(server.Mail(1)["charset"].toString(), QStringLiteral("windows-1252"));
    EXPECT_EQ(server.Mail(1)["body"].toString(), QStringLiteral("Preis 10 €"));
}

// Also when the server's go-ahead carries a line slipped in behind it: that line
// came in plain text and must not be read as the answer to anything sent over TLS.
TEST_F(MailSender, StartTlsUpgradesBeforeTheCredentialsGoOut)
{
    // The empty string is the clean run; *fault is false for it, so no fault option is added.
    for (const char *fault : {"", "inject"}) {
        SCOPED_TRACE(fault);
        QStringList options{"--auth", "--starttls", TestCertificate().CertFile, TestCertificate().KeyFile};
        if (*fault)
            options << QStringLiteral("--starttls-fault") << QLatin1String(fault);
        TSmtpTestServer server(options);
        // The same sender serves both runs, so its STARTTLS settings are set again each time.
        sender.SmtpClient()->UseStartTls = true;
        sender.SmtpClient()->CaFile = TestCertificate().CertFile;
        TMailArgs a;
        a.port = server.Port();
        a.auth = smtpAuthPlain;
        ASSERT_EQ(Send(false, a), 0) << sender.Protokoll().join(QLatin1Char('\n')).toStdString();

        EXPECT_EQ(requests, (QStringList{"Info: Helo", "Info: Ehlo", "Info: StartTls", "Info: Ehlo", "Info: Auth",
                                         "Info: MailFrom", "Info: RcptTo", "Info: Data", "Info: Quit", "Info: smtpQuit",
                                         "-> weiter"}));
        // The server notes STARTTLS once its handshake is done: everything after it went encrypted.
        EXPECT_EQ(server.Commands(),
                  (QStringList{"HELO", "EHLO", "STARTTLS", "EHLO", "AUTH PLAIN", "MAIL optiker@shop.test",
                               "RCPT bestellung@lyr.test", "DATA", "QUIT"}));
        EXPECT_EQ(server.Mail(1)["body"].toString(), a.body);
        // The injected line reaches no callback, so it could not be taken for a reply.
        EXPECT_FALSE(responses.contains(QStringLiteral("250 injected")));
    }
}

// A server that should upgrade and does not never gets the credentials, nor the mail.
TEST_F(MailSender, FailedUpgradeEndsTheSendBeforeAuth)
{
    const QStringList starttls{"--auth", "--starttls", TestCertificate().CertFile, TestCertificate().KeyFile};
    const struct
    {
        const char *name;
        QStringList options;
        bool trusted;
        QString failure;
    } cases[] = {
        {"not offered",
         {"--auth"},
         true,
         QStringLiteral("Fehler: Der Server bietet keine Verschlüsselung (STARTTLS) an")},
        {"refused", starttls + QStringList{"--starttls-fault", "refuse"}, true,
         QStringLiteral("Fehler: Der Server hat die Verschlüsselung (STARTTLS) abgelehnt")},
        {"no TLS after the go-ahead", starttls + QStringList{"--starttls-fault", "no-tls"}, true,
         QStringLiteral("Fehler: TLS-Verbindung fehlgeschlagen: ")},
        {"untrusted certificate", starttls, false,
         QStringLiteral("Fehler: TLS-Verbindung abgelehnt: Das Zertifikat des Servers ist selbst ausgestellt")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TSmtpTestServer server(c.options);
        sender.SmtpClient()->UseStartTls = true;
        // Without a CA file the self-signed test certificate is not trusted.
        sender.SmtpClient()->CaFile = c.trusted ? TestCertificate().CertFile : QString();
        TMailArgs a;
        a.port = server.Port();
        a.auth = smtpAuthPlain;
        EXPECT_EQ(Send(false, a), 1);
        // Every case stops at the StartTls step, before Auth.
        ExpectFailedAt(QStringLiteral("Info: StartTls"), c.failure);
        // A refusal is answered with QUIT, still in plain text; that is all that follows.
        const QStringList commands = server.Commands();
        EXPECT_TRUE(commands.filter(QStringLiteral("AUTH")).isEmpty()) << commands.join(' ').toStdString();
        EXPECT_TRUE(commands.filter(QStringLiteral("MAIL")).isEmpty());
        // STARTTLS is noted only after a completed handshake, so its absence shows no upgrade was
        // made.
        EXPECT_FALSE(commands.contains(QStringLiteral("STARTTLS")));
    }
}

TEST_F(MailSender, PlainTextAllowedForAServerWithoutStartTls)
{
    TSmtpTestServer server({"--auth"});
    // AllowPlainText lets the send go on without STARTTLS; the step text says so and Auth follows
    // at once.
    sender.SmtpClient()->UseStartTls = true;
    sender.SmtpClient()->AllowPlainText = true;
    TMailArgs a;
    a.port = server.Port();
    a.auth = smtpAuthPlain;
    ASSERT_EQ(Send(false, a), 0) << sender.Protokoll().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(requests.mid(0, 4),
              (QStringList{"Info: Helo", "Info: Ehlo",
                           "Info: Der Server bietet kein STARTTLS an, es wird unverschlüsselt gesendet",
                           "Info: Auth"}));
    EXPECT_FALSE(server.Mail(1).isEmpty());
}

TEST_F(MailSender, AuthenticationMethodsAcceptTheSecretAndRefuseAWrongOne)
{
    // One server serves all the cases; each mechanism is tried with the right password and then
    // with a wrong one.
    TSmtpTestServer server({"--auth"});
    const struct
    {
        TSmtpAuthType type;
        const char *mechanism;
    } cases[] = {
        {smtpAuthPlain, "PLAIN"},        {smtpAuthLogin, "LOGIN"},     {smtpAuthCramMD5, "CRAM-MD5"},
        {smtpAuthCramSha1, "CRAM-SHA1"}, {smtpAuthXOAuth2, "XOAUTH2"}, {smtpAuthOAuthBearer, "OAUTHBEARER"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mechanism);
        TMailArgs a;
        a.port = server.Port();
        a.auth = c.type;
        EXPECT_EQ(Send(false, a), 0) << sender.Protokoll().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(server.Commands().contains(QStringLiteral("AUTH ") + QLatin1String(c.mechanism)));

        a.password = QStringLiteral("falsch");
        EXPECT_EQ(Send(false, a), 1);
        // The server answers the wrong secret with 535, and no line of the Protokoll may show
        // either password.
        ExpectFailedAt(QStringLiteral("Info: Auth"), QStringLiteral("535 "));
        for (const QString &line : sender.Protokoll()) {
            EXPECT_FALSE(line.contains(QStringLiteral("geheim")));
            EXPECT_FALSE(line.contains(QStringLiteral("falsch")));
        }
    }
}

TEST_F(MailSender, NtlmIsAClearStepFailure)
{
    TSmtpTestServer server({"--auth"});
    TMailArgs a;
    a.port = server.Port();
    a.auth = smtpAuthNtlm;
    EXPECT_EQ(Send(false, a), 1);
    // NTLM fails in the client itself: no AUTH command reaches the server, only the closing QUIT.
    ExpectFailedAt(QStringLiteral("Info: Auth"), QStringLiteral("Fehler: Die Authentifizierung NTLM"));
    // The QUIT is polled rather than read once, as the server may note it later than the check.
    EXPECT_TRUE(WaitUntil([&] { return server.Commands().contains(QStringLiteral("QUIT")); }));
    EXPECT_TRUE(server.Commands().filter(QStringLiteral("AUTH")).isEmpty());
}

TEST_F(MailSender, RefusedRecipientFailsAndQuits)
{
    TSmtpTestServer server({"--refuse-rcpt", "falsch@lyr.test"});
    TMailArgs a;
    a.port = server.Port();
    // Two recipients in To; the server refuses only the second, which stops the send before DATA.
    a.to = QStringLiteral("bestellung@lyr.test, falsch@lyr.test");
    EXPECT_EQ(Send(false, a), 1);
    ExpectFailedAt(QStringLiteral("Info: RcptTo"), QStringLiteral("550 "));
    EXPECT_TRUE(WaitUntil([&] { return sender.Protokoll().contains(QStringLiteral("Info: smtpQuit")); }));
    EXPECT_TRUE(server.Commands().contains(QStringLiteral("QUIT")));
    EXPECT_FALSE(server.Commands().contains(QStringLiteral("DATA")));
}

TEST_F(MailSender, RefusedHeloFailsAlthoughEhloWouldPass)
{
    TSmtpTestServer server({"--refuse-helo"});
    TMailArgs a;
    a.port = server.Port();
    EXPECT_EQ(Send(false, a), 1);
    // The refused HELO is not retried as EHLO: the server sees only HELO and QUIT.
    ExpectFailedAt(QStringLiteral("Info: Helo"), QStringLiteral("550 "));
    EXPECT_TRUE(WaitUntil([&] { return server.Commands().contains(QStringLiteral("QUIT")); }));
    EXPECT_EQ(server.Commands(), (QStringList{"HELO", "QUIT"}));
}

// The server has the mail once DATA is accepted; reporting a failure then would send it twice.
TEST_F(MailSender, RefusedQuitAfterAcceptedMailCountsAsSent)
{
    TSmtpTestServer server({"--refuse-quit"});
    TMailArgs a;
    a.port = server.Port();
    EXPECT_EQ(Send(false, a), 0);
    EXPECT_FALSE(server.Mail(1).isEmpty());
    // With DATA accepted, the refused QUIT leaves out the smtpQuit step and the result is still 0.
    EXPECT_FALSE(requests.contains(QStringLiteral("Info: smtpQuit")));
}

TEST_F(MailSender, SilentServerRunsIntoTheTimeout)
{
    // Accepts connections but never writes, so the client waits for a greeting that does not come.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    for (bool tls : {false, true}) {
        SCOPED_TRACE(tls ? "TLS" : "plain");
        (tls ? sender.SslSmtpCli() : sender.SmtpClient())->TimeoutMs = 300;
        TMailArgs a;
        a.port = silent.serverPort();
        EXPECT_EQ(Send(tls, a), 1);
        // Exactly the time-out error and "-> weiter"; no step was reached.
        ASSERT_EQ(sender.Protokoll().size(), 2);
        EXPECT_TRUE(sender.Protokoll()[0].startsWith(QStringLiteral("Fehler: Zeitüberschreitung")));
    }
}

TEST_F(MailSender, UntrustedCertificateFails)
{
    TSmtpTestServer server({"--tls", TestCertificate().CertFile, TestCertificate().KeyFile});
    TMailArgs a;
    a.port = server.Port();
    // No CA file is set here, so the self-signed certificate is refused and the server sees no
    // command.
    EXPECT_EQ(Send(true, a), 1);
    ASSERT_EQ(sender.Protokoll().size(), 2);
    EXPECT_TRUE(sender.Protokoll()[0].startsWith(QStringLiteral("Fehler: TLS-Verbindung abgelehnt: ")));
    EXPECT_TRUE(server.Commands().isEmpty());
}

TEST_F(MailSender, ClosedPortFails)
{
    const TClosedPort closed;
    TMailArgs a;
    a.port = closed.Port();
    EXPECT_EQ(Send(false, a), 1);
    ASSERT_EQ(sender.Protokoll().size(), 2);
    EXPECT_TRUE(sender.Protokoll()[0].startsWith(QStringLiteral("Fehler: ")));
}

TEST_F(MailSender, BadInputFailsAtItsStepBeforeReachingTheServer)
{
    TSmtpTestServer server;
    const struct
    {
        const char *name;
        // step is the last step reached; notSent names a command that must never reach the server.
        QString from, files, step;
        const char *notSent;
    } cases[] = {
        // A line break in an address would smuggle a command of its own.
        {"address", QStringLiteral("a@shop.test>\r\nRCPT TO:<x@y"), QString(),
         QStringLiteral("Info: Keine Authentifizierung gesendet!"), "MAIL"},
        {"attachment", QStringLiteral("a@shop.test"), dir.filePath(QStringLiteral("fehlt.dat")),
         QStringLiteral("Info: Data"), "DATA"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TMailArgs a;
        a.port = server.Port();
        a.from = c.from;
        a.files = c.files;
        EXPECT_EQ(Send(false, a), 1);
        ExpectFailedAt(c.step, QStringLiteral("Fehler: "));
        EXPECT_TRUE(server.Commands().filter(QLatin1String(c.notSent)).isEmpty());
    }
}

TEST_F(MailSender, ServerClosingMidDialogueEndsTheSendAtItsStep)
{
    // Greets, takes HELO, then hangs up without answering.
    QTcpServer rude;
    ASSERT_TRUE(rude.listen(QHostAddress::LocalHost));
    QObject::connect(&rude, &QTcpServer::newConnection, [&rude] {
        QTcpSocket *socket = rude.nextPendingConnection();
        socket->write("220 rude.test ESMTP\r\n");
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            if (socket->readAll().startsWith("HELO"))
                socket->disconnectFromHost();
        });
    });
    // The time-out is set on the client the plain send uses.
    sender.SmtpClient()->TimeoutMs = 5000;
    TMailArgs a;
    a.port = rude.serverPort();
    EXPECT_EQ(Send(false, a), 1);
    const QStringList &p = sender.Protokoll();
    ASSERT_GE(p.size(), 2);
    EXPECT_EQ(p.last(), QStringLiteral("-> weiter"));
    // The hang-up must give exactly one error.
    EXPECT_TRUE(p.filter(QStringLiteral("Fehler: ")).size() == 1) << p.join('|').toStdString();
    EXPECT_EQ(requests.filter(QStringLiteral("Info: ")).last(), QStringLiteral("Info: Helo"));
}

TEST_F(MailSender, ServerThatNeverEndsItsGreetingIsDroppedAtALimit)
{
    const QString zuLang = QStringLiteral("Fehler: Die Antwort des Servers ist zu lang");
    const struct
    {
        const char *misbehave;
        int stepLimitMs, sendLimitMs;
        QString error;
    } cases[] = {
        // Each line comes well within the inactivity time-out.
        {"tarpit", 500, 60000, QStringLiteral("Fehler: Zeitüberschreitung: keine vollständige Antwort")},
        {"tarpit", 60000, 500, QStringLiteral("Fehler: Zeitüberschreitung: die Übertragung dauerte")},
        {"endless-line", 60000, 60000, zuLang},
        {"endless-reply", 60000, 60000, zuLang},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.misbehave);
        TSmtpTestServer server({"--misbehave", c.misbehave});
        sender.SmtpClient()->StepLimitMs = c.stepLimitMs;
        sender.SendLimitMs = c.sendLimitMs;
        TMailArgs a;
        a.port = server.Port();
        EXPECT_EQ(Send(false, a), 1);
        EXPECT_TRUE(sender.Protokoll().filter(QStringLiteral("Fehler: ")).value(0).startsWith(c.error))
            << sender.Protokoll().filter(QStringLiteral("Fehler: ")).join('|').toStdString();
        EXPECT_EQ(sender.Protokoll().last(), QStringLiteral("-> weiter"));
        // Nothing of the reply is held beyond the limits.
        EXPECT_LE(responses.size(), TSmtpClient::MaxReplyLines);
        for (const QString &line : responses)
            EXPECT_LE(line.size(), TSmtpClient::MaxReplyLineBytes);
        // The client hung up rather than waiting on.
        EXPECT_TRUE(WaitUntil([&] { return server.Commands().contains(QStringLiteral("GONE")); }));
    }
}

TEST_F(MailSender, CancelEndsTheSendUnlessTheServerHasTheMail)
{
    const struct
    {
        const char *name;
        QStringList serverOptions;
        // The first case cancels on a server line, the second on a step text.
        QString cancelAt; // the first step text or server line starting so
        int expected;
    } cases[] = {
        {"while the server greets", {"--misbehave", "tarpit"}, QStringLiteral("220-"), 1},
        {"after the mail was taken", {}, QStringLiteral("Info: Quit"), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TSmtpTestServer server(c.serverOptions);
        // Abbrechen is called from inside the callbacks while the send runs; once the server has
        // the mail a cancel no longer counts as failure.
        const auto cancelAt = [&](const QString &t) {
            if (t.startsWith(c.cancelAt))
                sender.Abbrechen();
        };
        sender.SetOnEmailRequest(cancelAt);
        sender.SetOnEmailResponse(cancelAt);
        TMailArgs a;
        a.port = server.Port();
        EXPECT_EQ(Send(false, a), c.expected);
        EXPECT_EQ(sender.Protokoll().contains(QStringLiteral("Fehler: Die Übertragung wurde abgebrochen")),
                  c.expected != 0);
        // After a cancel the sender is no longer busy.
        EXPECT_FALSE(sender.IsBusy());
    }
    // The sender is ready for the next send.
    TSmtpTestServer server;
    // Clearing both callbacks also removes the collecting ones from SetUp, so this last send
    // leaves requests and responses empty.
    sender.SetOnEmailRequest({});
    sender.SetOnEmailResponse({});
    TMailArgs a;
    a.port = server.Port();
    EXPECT_EQ(Send(false, a), 0);
}
