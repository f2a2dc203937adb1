// lyrorder-cli transmit, run as a separate process on a temporary base directory.

#include "support/clirunner.h"
#include "app/directories.h"
#include "app/processobjects.h"
#include "orders/kundenauftrag.h"
#include "support/smtptestserver.h"
#include "support/tempbasedir.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

namespace {

class TransmitCommandTest : public TempBaseDirTest
{
protected:
    // Every call starts with the "transmit" subcommand and the temporary base directory, so each
    // case passes only its own options; aInput goes to the process's standard input and answers
    // the confirmation question whenever "--yes" is left out.
    CliResult Run(const QStringList &aArgs, const QByteArray &aInput = {}) const
    {
        return RunCli(QStringList{QStringLiteral("transmit"), fDir.path()} + aArgs, aInput);
    }

    // Reads the order back from its file by number rather than keeping an object, so the status is
    // the one the separate CLI process wrote to disk.
    TLYROrderKundenAuftragBestellstatus Status(qint32 aNummer) const
    {
        TLYROrderKundenAuftrag a;
        a.LYRXmlLoadFromFile(aNummer);
        return a.BestellStatus();
    }
};

} // namespace

TEST_F(TransmitCommandTest, ChecksAsksSendsAndMarks)
{
    TSmtpTestServer server({"--refuse-rcpt", "falsch@lyr.test"});
    // The settings that follow point the CLI at the local test server's port, with a fixed sender
    // and no authentication.
    IniL().SetMail_SmtpLYRVorgabe(false);
    IniL().SetMail_SmtpHost(QStringLiteral("127.0.0.1"));
    IniL().SetMail_SMTPPort(server.Port());
    IniL().SetMail_MailAdresse(QStringLiteral("optiker@shop.test"));
    IniL().SetMail_SmtpAuth(QStringLiteral("AuthNone"));
    IniL().SetMail_Empfaenger(QStringLiteral("falsch@lyr.test"));

    // "12345" lacks the leading letter that the accepted "D12345" has; the CLI stops with exit
    // code 1 and the German warning on stderr even though "--yes" skips the question.
    IniG().SetOptiker_KdNr(QStringLiteral("12345"));
    const CliResult falscheNummer = Run({"--yes"});
    EXPECT_EQ(falscheNummer.exitCode, 1);
    EXPECT_TRUE(falscheNummer.err.startsWith(QStringLiteral(
        "Die Kundennummer ist nicht oder nicht korrekt eingegeben worden!\n\nBitte ändern Sie diese unter")))
        << falscheNummer.err.toStdString();

    // From here on the number is accepted, so the outcomes below depend only on the order files
    // and the server.
    IniG().SetOptiker_KdNr(QStringLiteral("D12345"));
    // An empty order file is no order: nothing is sent, and the file is named.
    WriteFile(QStringLiteral("order/1000.nio"), "");
    // The empty file counts as no order at all: exit code 0 and the "no orders" line on stdout,
    // while stderr names the damaged file.
    const CliResult leer = Run({"--yes"});
    EXPECT_EQ(leer.exitCode, 0) << leer.err.toStdString();
    EXPECT_EQ(leer.out, QStringLiteral("Es befinden sich keine Aufträge zur Übermittlung in Ihrer Bestell-Liste!\n"));
    EXPECT_EQ(leer.err, QStringLiteral("Warnung: Diese Auftragsdateien sind beschädigt und wurden nicht versendet: "
                                       "1000.nio\n"));
    EXPECT_TRUE(server.Commands().isEmpty());
    // The empty file must not be written back under another order number such as 0.
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("order/0.nio"))));

    SaveOrder(1001);
    // Without "--yes" the CLI asks on stdin; "n" declines with exit code 1, and the server sees no
    // command at all.
    const CliResult nein = Run({}, "n\n");
    EXPECT_EQ(nein.exitCode, 1);
    EXPECT_TRUE(nein.out.startsWith(QStringLiteral("Möchten Sie die DFÜ-Bestellung starten?")));
    EXPECT_TRUE(server.Commands().isEmpty());

    // "j" confirms, the server then refuses the recipient, and stdout ends with the server's 550
    // reply, the protocol's "-> weiter" line and the note that the orders stay open; exit code 1.
    const CliResult abgelehnt = Run({}, "j\n");
    EXPECT_EQ(abgelehnt.exitCode, 1);
    EXPECT_TRUE(
        abgelehnt.out.endsWith(QStringLiteral("550 5.1.1 Mailbox unavailable\n-> weiter\n"
                                              "Die Bestellung wurde nicht versendet. Die Aufträge bleiben offen.\n")))
        << abgelehnt.out.toStdString();
    EXPECT_TRUE(abgelehnt.err.endsWith(QStringLiteral("\nDer Mailserver hat die Bestellung abgelehnt. Die Einzelheiten "
                                                      "stehen im DFÜ-Protokoll.\n")))
        << abgelehnt.err.toStdString();
    // A refused transmission leaves the order open, with the status it had before.
    EXPECT_EQ(Status(1001), LYROrderKaBsWirdBestellt);

    IniL().SetMail_Empfaenger(QStringLiteral("bestellung@lyr.test"));
    // Same order and same server, now with an accepted recipient.
    const CliResult gesendet = Run({"--yes"});
    EXPECT_EQ(gesendet.exitCode, 0) << gesendet.err.toStdString();
    const QStringList zeilen = gesendet.out.split(u'\n', Qt::SkipEmptyParts);
    // At least four lines: the separator, an Info line and the two closing lines checked below.
    ASSERT_GE(zeilen.size(), 4);
    EXPECT_EQ(zeilen.first(), QString(56, u'*'));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("Info: Helo")));
    EXPECT_EQ(zeilen.mid(zeilen.size() - 2), (QStringList{"-> weiter", "Die Bestellung wurde versendet (1 Auftrag)."}));
    // The recipient recorded by the server is the newly set address, not the refused one.
    EXPECT_EQ(server.Mail(1)["rcpt_tos"].toArray().first().toString(), QStringLiteral("bestellung@lyr.test"));
    // Only a successful send marks the order as ordered by DFÜ.
    EXPECT_EQ(Status(1001), LYROrderKaBsIstBestelltDFUE);
}

// The workstation's settings ask for the upgrade; a server that cannot give it
// gets neither the orders nor a changed status, unless plain text is allowed.
TEST_F(TransmitCommandTest, StartTlsFollowsTheMailSettings)
{
    IniG().SetOptiker_KdNr(QStringLiteral("D12345"));
    IniL().SetMail_SmtpLYRVorgabe(false);
    IniL().SetMail_SmtpHost(QStringLiteral("127.0.0.1"));
    IniL().SetMail_MailAdresse(QStringLiteral("optiker@shop.test"));
    IniL().SetMail_SmtpAuth(QStringLiteral("AuthNone"));
    IniL().SetMail_Empfaenger(QStringLiteral("bestellung@lyr.test"));
    // STARTTLS is requested in every case; the CA file of the test certificate is used when the
    // server offers the upgrade.
    IniL().SetMail_STARTTLS(true);
    IniL().SetMail_TLSCAFile(TestCertificate().CertFile);

    // Each case gives the server options, whether plain text is allowed, whether the mail must
    // arrive, and a whole line the protocol output must contain.
    const struct
    {
        const char *name;
        QStringList options;
        bool unverschluesselt;
        bool versendet;
        QString zeile;
    } cases[] = {
        {"upgraded",
         {"--starttls", TestCertificate().CertFile, TestCertificate().KeyFile},
         false,
         true,
         QStringLiteral("Info: StartTls")},
        {"not offered",
         {},
         false,
         false,
         QStringLiteral("Fehler: Der Server bietet keine Verschlüsselung (STARTTLS) an; unverschlüsselt wird "
                        "nicht gesendet")},
        {"plain text allowed",
         {},
         true,
         true,
         QStringLiteral("Info: Der Server bietet kein STARTTLS an, es wird unverschlüsselt gesendet")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new server, so the port is set again and Mail(1) sees only this case's
        // mail.
        TSmtpTestServer server(c.options);
        IniL().SetMail_SMTPPort(server.Port());
        IniL().SetMail_UnverschluesseltErlaubt(c.unverschluesselt);
        // The order is saved again in every round because the "upgraded" case leaves order 1001
        // marked as sent.
        SaveOrder(1001);

        const CliResult r = Run({"--yes"});

        EXPECT_EQ(r.exitCode, c.versendet ? 0 : 1) << r.out.toStdString();
        // Splitting without dropping empty parts lets c.zeile match a complete protocol line, not
        // just part of one.
        EXPECT_TRUE(r.out.split(u'\n').contains(c.zeile)) << r.out.toStdString();
        EXPECT_EQ(!server.Mail(1).isEmpty(), c.versendet);
        // The status changes only when the mail went out; a refused upgrade leaves the order open.
        EXPECT_EQ(Status(1001), c.versendet ? LYROrderKaBsIstBestelltDFUE : LYROrderKaBsWirdBestellt);
    }
}
