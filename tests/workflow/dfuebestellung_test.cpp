// The electronic transmission end to end against a real SMTP server on 127.0.0.1:
// orders on disk, the interchange, the mail, and the statuses afterwards.

#include "workflow/dfuebestellung.h"

#include "app/directories.h"
#include "app/processobjects.h"
#include "app/settingscipher.h"
#include "base/exceptions.h"
#include "orders/dfuebatch.h"
#include "orders/iniautodeletevorgaben.h"
#include "workflow/bestellstatussetzen.h"
#include "workflow/inidfueeinstellungen.h"
#include "support/clirunner.h"
#include "support/optikerzugangimspeicher.h"
#include "support/smtptestserver.h"
#include "support/tempbasedir.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimer>
#include <optional>
#include <sys/stat.h>

namespace {

// The recipient every test configures in SetUp; it must reappear as the only RCPT TO and as the To
// header, and the --refuse-rcpt case refuses exactly this address.
const QString kEmpfaenger = QStringLiteral("bestellung@lyr.test");
// ExpectMarked requires the second protocol line of a marked order to end with this text, after
// three spaces.
const QString kUmgestellt = QStringLiteral("Bestellstatus umgestellt von \"wird bestellt\" auf \"ist bestellt (DFÜ)\"");

// Created and ordered that many days ago, so the clean-up takes it when old enough.
std::function<void(TLYROrderKundenAuftrag &)> CreatedAndOrderedDaysAgo(double aTage)
{
    // The lambda captures the age by value and is handed to SaveOrder; with 400 days the order is
    // older than the 90-day limit the damaged-file test sets for the clean-up, while 10 days is
    // not.
    return [aTage](TLYROrderKundenAuftrag &a) {
        a.SetErstelltAm(NowDays() - aTage);
        a.SetBestelltAm(NowDays() - aTage);
    };
}

// Shared fixture: one store, one mail sender and one settings object serve every Senden call, so
// loops over cases reuse them and must reload or clear what they compare.
class DfueTest : public TempBaseDirTest
{
protected:
    void SetUp() override
    {
        TempBaseDirTest::SetUp();
        // The customer number and version come back in the expected subject "DFUE-Bestellung LYR,
        // KdNr:D12345, Version 2.5".
        IniG().SetOptiker_KdNr(QStringLiteral("D12345"));
        IniG().SetProgramm_VersionsNr(QStringLiteral("2.5"));
        IniL().SetMail_Empfaenger(kEmpfaenger);
    }

    // The shop's own server without authentication.
    void LocalServer(int aPort) const
    {
        // With the preset switch off, the shop's own host, port, sender and authentication apply
        // instead of the preset file, as MailParametersFollowThePresetSwitch shows; AuthNone keeps
        // the server from being asked to authenticate.
        IniL().SetMail_SmtpLYRVorgabe(false);
        IniL().SetMail_SmtpHost(QStringLiteral("127.0.0.1"));
        IniL().SetMail_SMTPPort(aPort);
        IniL().SetMail_MailAdresse(QStringLiteral("optiker@shop.test"));
        IniL().SetMail_SmtpAuth(QStringLiteral("AuthNone"));
    }

    // Raw bytes, so comparisons prove a file was not rewritten at all, not merely that it loads
    // the same.
    QByteArray OrderFile(qint32 aNummer) const { return ReadFileBytes(OrderFileName(aNummer)); }

    // Two open orders and a held-back one between them.
    void SaveBatch() const
    {
        // The held-back 1002 sits between two open orders, so the tests can check that collection
        // skips it while keeping 1001 and 1003 in number order.
        SaveOrder(1001, LYROrderKaBsWirdBestellt);
        SaveOrder(1002, LYROrderKaBsNichtBestellen);
        SaveOrder(1003, LYROrderKaBsWirdBestellt);
    }

    // Reloads the store first, so each call collects what is on disk now. Every progress text is
    // appended to texte; when "Info: Helo" arrives, a second transmission is started from inside
    // the first and its status is kept in zweiterStart, which the first test expects to be
    // dfueLaeuftBereits.
    TDfueErgebnis Senden(bool aTls)
    {
        speicher.LoadAlleAuftraege();
        return DfueBestellungSenden(speicher, sender, einstellungen, aTls, [this](const QString &aText) {
            texte.append(aText);
            // A second start while the server is being waited for, as from the menu.
            if (aText == QLatin1String("Info: Helo"))
                zweiterStart = DfueBestellungSenden(speicher, sender, einstellungen, false, {}).Status;
        });
    }

    // An order counts as marked when its status is the DFÜ one, its order time is within 0.01 days
    // (864 seconds) of now, and its protocol has exactly two CRLF-separated entries, the second
    // being the status change.
    void ExpectMarked(qint32 aNummer) const
    {
        TLYROrderKundenAuftrag a;
        a.LYRXmlLoadFromFile(aNummer);
        EXPECT_EQ(a.BestellStatus(), LYROrderKaBsIstBestelltDFUE) << aNummer;
        EXPECT_NEAR(a.BestelltAm(), NowDays(), 0.01) << aNummer;
        const QStringList protokoll = a.Protokoll().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // ASSERT so that protokoll[1] below is never read from a shorter list; it ends only this
        // helper, not the calling test.
        ASSERT_EQ(protokoll.size(), 2) << aNummer;
        EXPECT_TRUE(protokoll[1].endsWith(QStringLiteral("   ") + kUmgestellt)) << protokoll[1].toStdString();
    }

    TLYROrderAuftragsspeicher speicher;
    TNxMailSender sender;
    // Default-constructed and const; the tests change behaviour only through IniG and IniL between
    // calls.
    const TIniDfueEinstellungen einstellungen{};
    QStringList texte;
    // Stays empty unless a transmission reached "Info: Helo"; later Senden calls overwrite it.
    std::optional<TDfueStatus> zweiterStart;
};

} // namespace

// The maker's server parameters from the preset, with LOGIN authentication.
TEST_F(DfueTest, AcceptedMailCarriesTheInterchangeAndMarksTheSentOrders)
{
    // The server demands authentication; the preset below stores the password encrypted with
    // EncryptValue, and the end of the test checks that the plain password never shows up in the
    // progress texts.
    TSmtpTestServer server({"--auth"});
    // The preset switch is left at its default here, so host, port, sender and user come from this
    // preset file rather than from IniL.
    WriteFile(QStringLiteral("LYROrderPreset.dat"),
              QStringLiteral("[Mail]\r\nSmtpHost=127.0.0.1\r\nSMTPPort=%1\r\nMailAdresse=optiker@shop.test\r\n"
                             "SmtpUser=kunde\r\nSmtpPasswort=%2\r\nMailBenutzer=Optik Muster\r\n")
                  .arg(server.Port())
                  .arg(EncryptValue(QStringLiteral("geheim")))
                  .toLatin1());
    SaveBatch();
    // Snapshot of the held-back order, compared byte for byte after the send.
    const QByteArray gehalten = OrderFile(1002);

    const TDfueErgebnis ergebnis = Senden(false);

    // Stops the test on failure, printing the whole progress log to show where the dialogue ended.
    ASSERT_EQ(ergebnis.Status, dfueVersendet) << texte.join('\n').toStdString();
    EXPECT_EQ(ergebnis.Gesendet, QList<qint32>({1001, 1003}));
    EXPECT_TRUE(ergebnis.NichtUmgestellt.isEmpty());
    EXPECT_EQ(zweiterStart, dfueLaeuftBereits);
    EXPECT_EQ(server.Commands().count(QStringLiteral("DATA")), 1);
    // The preset names no authentication type, and DfueMailParameter then yields LOGIN, as the
    // preset switch test also expects.
    EXPECT_TRUE(server.Commands().contains(QStringLiteral("AUTH LOGIN")));
    const QJsonObject mail = server.Mail(1);
    EXPECT_EQ(mail["mail_from"].toString(), QStringLiteral("optiker@shop.test"));
    EXPECT_EQ(mail["rcpt_tos"].toArray(), QJsonArray({kEmpfaenger}));
    const QJsonObject headers = mail["headers"].toObject();
    EXPECT_EQ(headers["Subject"].toString(), QStringLiteral("DFUE-Bestellung LYR, KdNr:D12345, Version 2.5"));
    EXPECT_EQ(headers["To"].toString(), kEmpfaenger);
    EXPECT_FALSE(headers.contains(QStringLiteral("Cc")));
    EXPECT_EQ(mail["body"].toString(), QStringLiteral("Glas-Bestellung"));
    const QJsonArray attachments = mail["attachments"].toArray();
    ASSERT_EQ(attachments.size(), 1);
    EXPECT_EQ(attachments[0]["filename"].toString(), QStringLiteral("LYROrder.dat"));
    // The attachment must equal the interchange left in the log folder, byte for byte.
    const QByteArray interchange = ReadFile(QStringLiteral("LOG/LYROrder.dat"));
    EXPECT_EQ(ReadFileBytes(attachments[0]["file"].toString()), interchange);
    // Each sent order appears as an RFF+CR segment carrying its number twice, ended by an
    // apostrophe and CRLF; the held-back 1002 must not appear at all.
    EXPECT_TRUE(interchange.contains("RFF+CR:Kunde 1001*1001*'\r\n"));
    EXPECT_TRUE(interchange.contains("RFF+CR:Kunde 1003*1003*'\r\n"));
    EXPECT_FALSE(interchange.contains("Kunde 1002"));

    ExpectMarked(1001);
    ExpectMarked(1003);
    EXPECT_EQ(OrderFile(1002), gehalten);
    // The store was read again: the sent orders are on the tab of ordered ones.
    EXPECT_EQ(speicher.AuftragListeBestellt.Count(), 2);
    // The one order left on the open tab is the held-back 1002.
    EXPECT_EQ(speicher.AuftragListeZuBestellen.Count(), 1);

    // The log starts with a line of 56 asterisks, then the server's 220 greeting, and ends with
    // "-> weiter".
    ASSERT_GE(texte.size(), 3);
    EXPECT_EQ(texte.first(), QString(56, u'*'));
    EXPECT_TRUE(texte.contains(QStringLiteral("Info: Auth")));
    EXPECT_TRUE(texte[1].startsWith(QStringLiteral("220 "))) << texte[1].toStdString();
    EXPECT_EQ(texte.last(), QStringLiteral("-> weiter"));
    EXPECT_FALSE(texte.join('\n').contains(QStringLiteral("geheim")));
}

TEST_F(DfueTest, RefusedMailChangesNoOrder)
{
    // Each case refuses at a different stage, yet no order file may change and all three stay
    // open.
    SaveBatch();
    const QList<QByteArray> vorher{OrderFile(1001), OrderFile(1002), OrderFile(1003)};
    // Refused at the recipient, and only after the whole message, as a content filter does.
    const struct
    {
        QStringList optionen;
        QStringList ende;
    } faelle[] = {
        {{"--refuse-rcpt", kEmpfaenger}, {"Info: RcptTo", "550 5.1.1 Mailbox unavailable", "-> weiter"}},
        {{"--refuse-data"}, {"554 5.6.0 Message refused", "-> weiter"}},
    };
    for (const auto &fall : faelle) {
        TSmtpTestServer server(fall.optionen);
        LocalServer(server.Port());
        // Cleared per case so that the tail compared at the end comes from this attempt only.
        texte.clear();

        const TDfueErgebnis ergebnis = Senden(false);

        EXPECT_EQ(ergebnis.Status, dfueNichtVersendet) << fall.optionen.join(' ').toStdString();
        EXPECT_EQ((QList<QByteArray>{OrderFile(1001), OrderFile(1002), OrderFile(1003)}), vorher);
        EXPECT_EQ(speicher.AuftragListeZuBestellen.Count(), 3);
        // The interchange of the attempt stays for the user to look at.
        EXPECT_TRUE(QFile::exists(Path(QStringLiteral("LOG/LYROrder.dat"))));
        // Compares the last n texts with the expected ending; for the refused recipient n is 3, so
        // the RcptTo step, the 550 reply and "-> weiter" must be the final three lines.
        EXPECT_EQ(texte.mid(texte.size() - fall.ende.size()), fall.ende);
    }
}

TEST_F(DfueTest, TlsTrustsOnlyTheConfiguredCertificate)
{
    // The server speaks TLS with the test certificate; without a CA file configured the client
    // must refuse it.
    TSmtpTestServer server({"--tls", TestCertificate().CertFile, TestCertificate().KeyFile});
    LocalServer(server.Port());
    IniL().SetMail_SSL(true);
    SaveBatch();
    const QByteArray vorher = OrderFile(1001);
    ASSERT_TRUE(DfueMitTls(einstellungen));

    EXPECT_EQ(Senden(true).Status, dfueNichtVersendet);
    EXPECT_EQ(OrderFile(1001), vorher);
    // Exactly one error line: the failed certificate check ends the attempt without further
    // errors.
    EXPECT_TRUE(texte.filter(QStringLiteral("Fehler: ")).size() == 1) << texte.join('\n').toStdString();

    // Once the test certificate is named as CA file the same server is accepted and the orders are
    // marked.
    IniL().SetMail_TLSCAFile(TestCertificate().CertFile);
    const TDfueErgebnis ergebnis = Senden(true);
    ASSERT_EQ(ergebnis.Status, dfueVersendet) << texte.join('\n').toStdString();
    // The accepted mail is declared in windows-1252.
    EXPECT_EQ(server.Mail(1)["charset"].toString(), QStringLiteral("windows-1252"));
    ExpectMarked(1001);
    ExpectMarked(1003);
}

// Held back, ordered and damaged orders only: no interchange, no mail, no file
// written under any number.
TEST_F(DfueTest, NothingToSendWritesNothing)
{
    SaveOrder(1002, LYROrderKaBsNichtBestellen);
    SaveOrder(1004, LYROrderKaBsIstBestelltFax);
    // An empty file in the orders folder counts as damaged and is reported by file name in
    // Beschaedigt.
    WriteFile(QStringLiteral("order/1005.nio"), "");

    const TDfueErgebnis ergebnis = Senden(false);

    EXPECT_EQ(ergebnis.Status, dfueNichtsZuSenden);
    EXPECT_TRUE(ergebnis.Gesendet.isEmpty());
    EXPECT_EQ(ergebnis.Beschaedigt, QStringList{"1005.nio"});
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("LOG/LYROrder.dat"))));
    // No server is configured here and none is contacted: with nothing to send, not a single
    // progress text is produced.
    EXPECT_TRUE(texte.isEmpty());
    // The folder still holds exactly the three files that were planted, and the empty one is still
    // empty.
    EXPECT_EQ(QDir(Path(QStringLiteral("order"))).entryList(QDir::Files, QDir::Name),
              (QStringList{"1002.nio", "1004.nio", "1005.nio"}));
    EXPECT_EQ(OrderFile(1005), QByteArray());
}

// A reload asked for from the event loop while the server is being waited for, as
// from a window, waits for the transmission: exactly the collected orders are
// marked, and then the store reads the directory once, with what changed meanwhile.
TEST_F(DfueTest, ReloadAskedForDuringTheSendFollowsIt)
{
    // Both cases hold back the server's DATA reply; one then accepts, the other refuses, and each
    // lists which orders must be open after the reload.
    const struct
    {
        QStringList optionen;
        TDfueStatus status;
        QList<qint32> offenDanach;
    } faelle[] = {
        {{"--delay-data", "0.3"}, dfueVersendet, {1002, 1004}},
        {{"--delay-data", "0.3", "--refuse-data"}, dfueNichtVersendet, {1001, 1002, 1003, 1004}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.optionen.join(u' ').toStdString());
        TSmtpTestServer server(fall.optionen);
        LocalServer(server.Port());
        // The first case's timer saved 1004; removing it keeps it out of this case's collection,
        // so Gesendet stays {1001, 1003}.
        QFile::remove(OrderFileName(1004));
        SaveBatch();
        speicher.LoadAlleAuftraege();
        // Pointer kept to prove below that the reload asked for during the send did not replace
        // the store's objects yet.
        const TLYROrderKundenAuftrag *vorher = speicher.Auftrag(1001);

        QStringList notizen;
        // Records, just before the store reloads, whether the transmission still runs and what
        // status 1001 has on disk; the expected "beendet" shows the reload waited until marking
        // was done.
        speicher.SetOnBeforeReload([&] {
            TLYROrderKundenAuftrag a;
            a.LYRXmlLoadFromFile(1001);
            notizen << QStringLiteral("vor, %1, %2")
                           .arg(DfueBestellungLaeuft() ? "läuft" : "beendet", BestellstatusText(a.BestellStatus(), 0));
        });
        speicher.SetOnAfterReload([&] { notizen << QStringLiteral("nach"); });
        std::optional<bool> geladen;
        // Context object for the single-shot timer; the timer is queued when "Info: Data" is
        // reported and runs while DfueBestellungSenden is still waiting for the server.
        QObject zeitgeber;
        const TDfueErgebnis ergebnis = DfueBestellungSenden(speicher, sender, einstellungen, false,
                                                            [&](const QString &aText) {
                                                                if (aText != QLatin1String("Info: Data"))
                                                                    return;
                                                                QTimer::singleShot(0, &zeitgeber, [&] {
                                                                    EXPECT_TRUE(DfueBestellungLaeuft());
                                                                    // Another workstation adds an open order meanwhile.
                                                                    SaveOrder(1004, LYROrderKaBsWirdBestellt);
                                                                    // The reload is only asked for here;
                                                                    // LoadAlleAuftraege returns false and the store
                                                                    // keeps its objects until the transmission ends.
                                                                    geladen = speicher.LoadAlleAuftraege();
                                                                    EXPECT_EQ(speicher.Auftrag(1001), vorher);
                                                                });
                                                            });
        // The hooks capture notizen and other locals of this iteration by reference; clearing them
        // keeps later reloads from writing into dead variables.
        speicher.SetOnBeforeReload({});
        speicher.SetOnAfterReload({});

        EXPECT_EQ(ergebnis.Status, fall.status);
        EXPECT_EQ(geladen, false);
        // Gesendet holds the collected orders even when the mail is refused.
        EXPECT_EQ(ergebnis.Gesendet, QList<qint32>({1001, 1003}));
        const QString status = BestellstatusText(
            fall.status == dfueVersendet ? LYROrderKaBsIstBestelltDFUE : LYROrderKaBsWirdBestellt, 0);
        // Exactly one before and one after note: the deferred reload ran once.
        EXPECT_EQ(notizen, (QStringList{QStringLiteral("vor, beendet, ") + status, QStringLiteral("nach")}));
        QList<qint32> offen;
        for (const TLYROrderAuftragsRef &ref : speicher.AuftragListeZuBestellen)
            offen.append(ref.AuftragsNr);
        // On success the held-back 1002 and the 1004 added meanwhile stay open; on refusal all
        // four do.
        EXPECT_EQ(offen, fall.offenDanach);
        if (fall.status == dfueVersendet) {
            ExpectMarked(1001);
            ExpectMarked(1003);
        }
    }
}

TEST_F(DfueTest, BadPortSettingsSendNothing)
{
    SaveBatch();
    const QByteArray vorher = OrderFile(1001);
    LocalServer(25);
    // A port that is not a number makes Senden throw EConvertError before any interchange is
    // written.
    IniL().WriteRaw(QStringLiteral("Mail"), QStringLiteral("SMTPPort"), QStringLiteral("25a"));
    EXPECT_THROW(Senden(false), EConvertError);
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("LOG/LYROrder.dat"))));

    // 2^32 + 25 must not wrap around to port 25.
    IniL().SetMail_SMTPPort(4294967321LL);
    // The oversized port is rejected with an error text instead of being used, and no order
    // changes.
    EXPECT_EQ(Senden(false).Status, dfueNichtVersendet);
    EXPECT_TRUE(texte.contains(QStringLiteral("Fehler: Ungültiger Port: 65536"))) << texte.join('\n').toStdString();
    EXPECT_EQ(OrderFile(1001), vorher);
    // The running flag is cleared again after both the exception and the failed send, which is
    // also why the second call was not turned away as already running.
    EXPECT_FALSE(DfueBestellungLaeuft());
}

TEST_F(DfueTest, CustomerNumberCheck)
{
    // Accepted are a D in either case followed by five digits; four or six digits, another letter,
    // an empty number and a leading space are refused.
    const QList<std::pair<const char *, bool>> cases{{"D12345", true}, {"d12345", true},   {"X12345", false},
                                                     {"D1234", false}, {"D123456", false}, {"", false},
                                                     {" D1234", false}};
    TOptikerZugangImSpeicher optiker;
    for (const auto &[kdNr, ok] : cases) {
        optiker.kdNr = QString::fromLatin1(kdNr);
        EXPECT_EQ(KundennummerPruefen(optiker), ok) << kdNr;
    }
}

TEST_F(DfueTest, MailParametersFollowThePresetSwitch)
{
    // Preset and local values differ in every field, so each expectation shows which source won.
    WriteFile(QStringLiteral("LYROrderPreset.dat"),
              "[Mail]\r\nSmtpHost=mail.lyr.test\r\nSMTPPort=587\r\nMailAdresse=shop@lyr.test\r\nSmtpUser=lyr\r\n"
              "MailBenutzer=Vorgabe\r\nSMTPSSL=0\r\n");
    IniL().SetMail_SmtpHost(QStringLiteral("smtp.shop.test"));
    IniL().SetMail_SMTPPort(465);
    IniL().SetMail_MailAdresse(QStringLiteral("optiker@shop.test"));
    IniL().SetMail_SmtpUser(QStringLiteral("optiker"));
    IniL().SetMail_SmtpPasswort(QStringLiteral("lokal"));
    IniL().SetMail_SmtpAuth(QStringLiteral("AuthCramMD5"));
    IniL().SetMail_Benutzer(QStringLiteral("Optik Muster"));

    // With the switch at its default the preset wins for host, port, sender, user and display
    // name, while the recipient still comes from the local settings.
    TDfueMailParameter p = DfueMailParameter(einstellungen);
    EXPECT_EQ(p.SmtpHost, QStringLiteral("mail.lyr.test"));
    EXPECT_EQ(p.Port, 587);
    EXPECT_EQ(p.Absender, QStringLiteral("shop@lyr.test"));
    EXPECT_EQ(p.SmtpUser, QStringLiteral("lyr"));
    // The local CRAM-MD5 choice is ignored while the preset applies.
    EXPECT_EQ(p.AuthType, smtpAuthLogin);
    EXPECT_EQ(p.Benutzer, QStringLiteral("Vorgabe"));
    EXPECT_EQ(p.Empfaenger, kEmpfaenger);
    EXPECT_EQ(p.Anhang, LogDir() + QStringLiteral("/LYROrder.dat"));
    EXPECT_EQ(p.Text, QStringLiteral("Glas-Bestellung"));
    EXPECT_FALSE(p.Tls);
    // Servers on the submission port expect the upgrade.
    EXPECT_TRUE(p.StartTls);
    EXPECT_FALSE(p.UnverschluesseltErlaubt);

    // Switched off, the local values apply, including the password and CRAM-MD5; on port 465 no
    // upgrade is asked for.
    IniL().SetMail_SmtpLYRVorgabe(false);
    p = DfueMailParameter(einstellungen);
    EXPECT_EQ(p.SmtpHost, QStringLiteral("smtp.shop.test"));
    EXPECT_EQ(p.Port, 465);
    EXPECT_EQ(p.Absender, QStringLiteral("optiker@shop.test"));
    EXPECT_EQ(p.SmtpUser, QStringLiteral("optiker"));
    EXPECT_EQ(p.Passwort, QStringLiteral("lokal"));
    EXPECT_EQ(p.AuthType, smtpAuthCramMD5);
    EXPECT_EQ(p.Benutzer, QStringLiteral("Optik Muster"));
    EXPECT_EQ(p.Empfaenger, kEmpfaenger);
    EXPECT_FALSE(p.StartTls);

    // The maker's TLS flag forces TLS also for the shop's own server.
    WriteFile(QStringLiteral("LYROrderPreset.dat"), "[Mail]\r\nSMTPSSL=1\r\n");
    EXPECT_TRUE(DfueMailParameter(einstellungen).Tls);
    WriteFile(QStringLiteral("LYROrderPreset.dat"), "[Mail]\r\nSMTPSSL=0\r\n");
    EXPECT_FALSE(DfueMailParameter(einstellungen).Tls);
    IniL().SetMail_SSL(true);
    EXPECT_TRUE(DfueMailParameter(einstellungen).Tls);
    // An upgrade asked for, or the submission port, takes the place of TLS from the first byte.
    IniL().SetMail_STARTTLS(true);
    p = DfueMailParameter(einstellungen);
    EXPECT_TRUE(p.StartTls);
    EXPECT_FALSE(p.Tls);
    IniL().SetMail_STARTTLS(false);
    // Port 587 alone also selects the upgrade instead of direct TLS.
    IniL().SetMail_SMTPPort(587);
    p = DfueMailParameter(einstellungen);
    EXPECT_TRUE(p.StartTls);
    EXPECT_FALSE(p.Tls);
    IniL().SetMail_UnverschluesseltErlaubt(true);
    EXPECT_TRUE(DfueMailParameter(einstellungen).UnverschluesseltErlaubt);

    IniL().SetMail_TLSCAFile(QStringLiteral("certs/shop.pem"));
    // A relative CA file name is resolved against the base directory.
    EXPECT_EQ(DfueMailParameter(einstellungen).CaFile, BaseDir() + QStringLiteral("/certs/shop.pem"));
}

namespace {

// The kinds of directory entry a damaged case plants: regular file, directory, named pipe, or
// symbolic link to a missing target.
enum TEintrag { eDatei, eVerzeichnis, ePipe, eVerweisInsLeere };

struct TBeschaedigteDatei
{
    const char *fall; // test name
    const char *name; // in the orders folder
    TEintrag eintrag;
    QByteArray inhalt; // of a file
    // The order number the store must report for the entry: 2001 where the name gives it, 0 for
    // "0.nio" and for the copy named "1001 - Kopie.nio".
    qint32 nummer;     // the number in its name
};

// Tempting content: an order 1003 ordered long ago, that the clean-up would take.
const QByteArray kKopieVon1003 =
    "<?xml version=\"1.0\"?><LYROrder><order-id>1003</order-id><orderdetails><Bestellstatus>10</Bestellstatus>"
    "<ErstelltAm>200001010000</ErstelltAm><BestelltAm>200001010000</BestelltAm></orderdetails>"
    "<lens side=\"both\"><code>E15</code></lens>";

// One test instance per case, named by fall. The copies of 1003 carry an old order date so the
// clean-up would take them if it read them, and the complete copy shows that content naming
// another order is damaged too.
const TBeschaedigteDatei kBeschaedigteDateien[] = {
    {"Leer", "2001.nio", eDatei, "", 2001},
    {"Abgeschnitten", "2001.nio", eDatei,
     "<?xml version=\"1.0\"?><LYROrder><order-id>2001</order-id><orderdetails><Bestellstatus>0</Bestellstatus>"
     "</orderdetails><lens side=\"right\"><code>E15</code></lens><refraction><right><sphere>-1.5",
     2001},
    {"AbgeschnitteneKopieEinesBestelltenAuftrags", "2001.nio", eDatei, kKopieVon1003.left(kKopieVon1003.size() - 20),
     2001},
    {"GanzeKopieEinesBestelltenAuftrags", "2001.nio", eDatei, kKopieVon1003 + "</LYROrder>\r\n", 2001},
    {"AbgeschnitteneKopieEinesOffenenAuftrags", "1001 - Kopie.nio", eDatei,
     "<?xml version=\"1.0\"?><LYROrder><order-id>1001</order-id><orderdetails><Bestellstatus>0</Bestellstatus>"
     "</orderdetails><lens side=\"both\"><code>E15</code>",
     0},
    {"KeinXml", "2001.nio", eDatei, "Bitte zwei Gläser für Frau Müller bestellen\r\n", 2001},
    {"Binaer", "2001.nio", eDatei, QByteArray("\x00\x01\x02\x03PK\x03\x04\xff\xfe", 11), 2001},
    {"FremdesXml", "2001.nio", eDatei, "<?xml version=\"1.0\"?><Bestellung><order-id>2001</order-id></Bestellung>",
     2001},
    {"NummerNull", "0.nio", eDatei,
     "<?xml version=\"1.0\"?><LYROrder><order-id>0</order-id><orderdetails><Bestellstatus>0</Bestellstatus>"
     "</orderdetails></LYROrder>\r\n",
     0},
    {"Verzeichnis", "2001.nio", eVerzeichnis, {}, 2001},
    {"BenanntePipe", "2001.nio", ePipe, {}, 2001},
    {"VerweisInsLeere", "2001.nio", eVerweisInsLeere, {}, 2001},
};

// Names the case in the test output instead of dumping its bytes.
void PrintTo(const TBeschaedigteDatei &aDatei, std::ostream *aOut)
{
    *aOut << aDatei.fall;
}

class DamagedOrderFileTest : public DfueTest, public ::testing::WithParamInterface<TBeschaedigteDatei>
{
protected:
    // Path of the planted entry inside the orders folder.
    QString DamagedPath() const { return Path(QStringLiteral("order/") + QString::fromUtf8(GetParam().name)); }

    // Uses ASSERT inside a void helper, so the test wraps the call in ASSERT_NO_FATAL_FAILURE to
    // stop when planting fails.
    void Plant() const
    {
        const TBeschaedigteDatei &d = GetParam();
        switch (d.eintrag) {
        case eDatei:
            WriteFileBytes(DamagedPath(), d.inhalt);
            break;
        case eVerzeichnis:
            ASSERT_TRUE(QDir().mkdir(DamagedPath()));
            break;
        case ePipe:
            ASSERT_EQ(::mkfifo(QFile::encodeName(DamagedPath()).constData(), 0600), 0);
            break;
        case eVerweisInsLeere:
            // The relative target does not exist, so the link is left dangling.
            ASSERT_TRUE(QFile::link(QStringLiteral("nirgendwo.nio"), DamagedPath()));
            break;
        }
    }

    // Checks the entry is still what Plant made: same bytes for a file, still a directory, still a
    // special entry for the pipe, still a dangling link.
    void ExpectUntouched() const
    {
        const TBeschaedigteDatei &d = GetParam();
        const QFileInfo info(DamagedPath());
        switch (d.eintrag) {
        case eDatei:
            EXPECT_EQ(ReadFileBytes(DamagedPath()), d.inhalt);
            break;
        case eVerzeichnis:
            EXPECT_TRUE(info.isDir());
            break;
        case ePipe:
            EXPECT_TRUE(info.exists() && !info.isFile() && !info.isDir());
            break;
        case eVerweisInsLeere:
            EXPECT_TRUE(info.isSymLink() && !info.exists());
            break;
        }
    }
};

} // namespace

// A damaged order file is shown as such on the open tab, and the clean-up, the
// interchange, the transmission and the status change pass it by; the order whose
// number it names is left alone.
TEST_P(DamagedOrderFileTest, IsShownButNeverSentChangedOrDeleted)
{
    const TBeschaedigteDatei &d = GetParam();
    const QString name = QString::fromUtf8(d.name);
    SaveOrder(1001, LYROrderKaBsWirdBestellt);
    // Ordered 400 days ago, so the 90-day clean-up below deletes 1002; 1003, ordered 10 days ago,
    // stays and must not be overwritten by a copy claiming its number.
    SaveOrder(1002, LYROrderKaBsIstBestelltDFUE, CreatedAndOrderedDaysAgo(400));
    SaveOrder(1003, LYROrderKaBsIstBestelltDFUE, CreatedAndOrderedDaysAgo(10));
    const QByteArray order1002 = OrderFile(1002);
    const QByteArray order1003 = OrderFile(1003);
    ASSERT_NO_FATAL_FAILURE(Plant());

    speicher.LoadAlleAuftraege();
    TLYROrderKundenAuftrag *beschaedigt = nullptr;
    QList<qint32> gute;
    // The damaged entry is found by its file name; every other entry contributes its order number.
    for (const TLYROrderAuftragsRef &ref : speicher.AuftragListeAlleAuftraege) {
        TLYROrderKundenAuftrag *a = speicher.Auftrag(ref);
        if (a->DateiName() == name)
            beschaedigt = a;
        else
            gute.append(a->AuftragsNr());
    }
    EXPECT_EQ(gute, (QList<qint32>{1001, 1002, 1003}));
    ASSERT_NE(beschaedigt, nullptr);
    EXPECT_TRUE(beschaedigt->Beschaedigt());
    EXPECT_EQ(beschaedigt->AuftragsNr(), d.nummer);
    // For a damaged entry the shown number is its file name.
    EXPECT_EQ(beschaedigt->AuftragsNrText(), name);
    EXPECT_EQ(beschaedigt->Bestellstatusstring(), QStringLiteral("Datei beschädigt"));
    // The open tab holds 1001 and the damaged entry.
    EXPECT_EQ(speicher.AuftragListeZuBestellen.Count(), 2);
    // The open list is ordered by number: a damaged entry with number 0 comes before 1001, one
    // with 2001 after it.
    EXPECT_EQ(speicher.AuftragListeZuBestellen.Auftrag(beschaedigt->AuftragsNr() < 1001 ? 0 : 1), beschaedigt);
    TLYROrderKundenauftragListe batch(speicher);
    // Collection for the interchange takes only 1001 and passes the damaged entry by.
    DfueBatchSammeln(speicher, batch);
    ASSERT_EQ(batch.Count(), 1);
    EXPECT_EQ(batch.Auftrag(0)->AuftragsNr(), 1001);
    // A status change on the damaged entry is refused with false.
    EXPECT_FALSE(BestellstatusSetzen(*beschaedigt, LYROrderKaBsIstBestelltTel));
    EXPECT_EQ(OrderFile(1003), order1003);
    ExpectUntouched();

    IniG().SetVorgabe_AutodeleteWochentag(0);
    IniG().SetVorgabe_AutodeleteAbAlter(90);
    EXPECT_EQ(speicher.AlteAuftraegeLoeschen(TIniAutodeleteVorgaben()), QList<qint32>{1002});
    const auto archiviert = ZipEntries(Path(QStringLiteral("LOG/LYROrderDelfiles.zip")));
    ASSERT_EQ(archiviert.size(), 1);
    EXPECT_EQ(archiviert[0].first, QStringLiteral("1002.nio"));
    EXPECT_EQ(archiviert[0].second, order1002);
    EXPECT_EQ(OrderFile(1003), order1003);
    ExpectUntouched();

    TSmtpTestServer server;
    LocalServer(server.Port());
    const TDfueErgebnis ergebnis = DfueBestellungSenden(speicher, sender, einstellungen, false, {});
    EXPECT_EQ(ergebnis.Status, dfueVersendet);
    EXPECT_EQ(ergebnis.Gesendet, QList<qint32>{1001});
    EXPECT_EQ(ergebnis.Beschaedigt, QStringList{name});
    const QByteArray interchange = ReadFile(QStringLiteral("LOG/LYROrder.dat"));
    // A single RFF+CR segment: only 1001 went into the interchange.
    EXPECT_EQ(interchange.count("RFF+CR:"), 1);
    EXPECT_TRUE(interchange.contains("RFF+CR:Kunde 1001*1001*'"));
    ExpectMarked(1001);
    EXPECT_EQ(OrderFile(1003), order1003);
    ExpectUntouched();
    // Nothing was saved under the number the damaged file or its content names, nor under 0.
    QStringList erwartet{QStringLiteral("1001.nio"), QStringLiteral("1003.nio"), name};
    erwartet.sort();
    // QDir::System is needed to list the pipe and the dangling link too; the folder must hold
    // exactly 1001, 1003 and the planted entry.
    EXPECT_EQ(QDir(Path(QStringLiteral("order")))
                  .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
              erwartet);

    const CliResult liste = RunCli({QStringLiteral("orders"), fDir.path(), QStringLiteral("list")});
    EXPECT_EQ(liste.exitCode, 0) << liste.err.toStdString();
    // Exactly one line of the command-line list starts with the file name, followed by the damaged
    // status between tabs.
    EXPECT_EQ(liste.out.split(u'\n')
                  .filter(QRegularExpression(u'^' + QRegularExpression::escape(name)
                                             + QStringLiteral("\tDatei beschädigt\t")))
                  .size(),
              1)
        << liste.out.toStdString();
    // Asking for the number a damaged file names fails with exit code 1 and an error naming that
    // file; skipped for 0.
    if (d.nummer > 0) {
        const CliResult zeigen = RunCli(
            {QStringLiteral("orders"), fDir.path(), QStringLiteral("show"), QString::number(d.nummer)});
        EXPECT_EQ(zeigen.exitCode, 1);
        EXPECT_TRUE(zeigen.out.isEmpty());
        EXPECT_EQ(zeigen.err, QStringLiteral("Fehler: Die Auftragsdatei ist beschädigt: ") + DamagedPath() + u'\n');
    }
    ExpectUntouched();
}

INSTANTIATE_TEST_SUITE_P(Dateien, DamagedOrderFileTest, ::testing::ValuesIn(kBeschaedigteDateien),
                         [](const ::testing::TestParamInfo<TBeschaedigteDatei> &info) {
                             // Test names come from fall, so each must be a valid test name of
                             // letters and digits.
                             return std::string(info.param.fall);
                         });
