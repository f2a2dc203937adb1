// The electronic transmission end to end against a real SMTP server on 127.0.0.1:
// orders on disk, the interchange, the mail, and the statuses afterwards.

#include "workflow/dfuebestellung.h"

#include "app/directories.h"
#include "app/processobjects.h"
#include "app/settingscipher.h"
#include "base/exceptions.h"
#include "support/smtptestserver.h"
#include "support/tempbasedir.h"
#include "support/testfiles.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <optional>

namespace {

const QString kEmpfaenger = QStringLiteral("bestellung@lyr.test");
const QString kUmgestellt = QStringLiteral("Bestellstatus umgestellt von \"wird bestellt\" auf \"ist bestellt (DFÜ)\"");

class DfueTest : public TempBaseDirTest
{
protected:
    void SetUp() override
    {
        TempBaseDirTest::SetUp();
        IniG().SetOptiker_KdNr(QStringLiteral("D12345"));
        IniG().SetProgramm_VersionsNr(QStringLiteral("2.5"));
        IniL().SetMail_Empfaenger(kEmpfaenger);
    }

    // The shop's own server without authentication.
    void LocalServer(int aPort) const
    {
        IniL().SetMail_SmtpLYRVorgabe(false);
        IniL().SetMail_SmtpHost(QStringLiteral("127.0.0.1"));
        IniL().SetMail_SMTPPort(aPort);
        IniL().SetMail_MailAdresse(QStringLiteral("optiker@shop.test"));
        IniL().SetMail_SmtpAuth(QStringLiteral("AuthNone"));
    }

    QByteArray OrderFile(qint32 aNummer) const { return ReadFileBytes(OrderFileName(aNummer)); }

    // Two open orders and a held-back one between them.
    void SaveBatch() const
    {
        SaveOrder(1001, LYROrderKaBsWirdBestellt);
        SaveOrder(1002, LYROrderKaBsNichtBestellen);
        SaveOrder(1003, LYROrderKaBsWirdBestellt);
    }

    TDfueErgebnis Senden(bool aTls)
    {
        speicher.LoadAlleAuftraege();
        return DfueBestellungSenden(speicher, sender, aTls, [this](const QString &aText) {
            texte.append(aText);
            // A second start while the server is being waited for, as from the menu.
            if (aText == QLatin1String("Info: Helo"))
                zweiterStart = DfueBestellungSenden(speicher, sender, false, {}).Status;
        });
    }

    void ExpectMarked(qint32 aNummer) const
    {
        TLYROrderKundenAuftrag a;
        a.LYRXmlLoadFromFile(aNummer);
        EXPECT_EQ(a.BestellStatus(), LYROrderKaBsIstBestelltDFUE) << aNummer;
        EXPECT_NEAR(a.BestelltAm(), NowDays(), 0.01) << aNummer;
        const QStringList protokoll = a.Protokoll().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_EQ(protokoll.size(), 2) << aNummer;
        EXPECT_TRUE(protokoll[1].endsWith(QStringLiteral("   ") + kUmgestellt)) << protokoll[1].toStdString();
    }

    TLYROrderAuftragsspeicher speicher;
    TNxMailSender sender;
    QStringList texte;
    std::optional<TDfueStatus> zweiterStart;
};

} // namespace

// The maker's server parameters from the preset, with LOGIN authentication.
TEST_F(DfueTest, AcceptedMailCarriesTheInterchangeAndMarksTheSentOrders)
{
    TSmtpTestServer server({"--auth"});
    WriteFile(QStringLiteral("LYROrderPreset.dat"),
              QStringLiteral("[Mail]\r\nSmtpHost=127.0.0.1\r\nSMTPPort=%1\r\nMailAdresse=optiker@shop.test\r\n"
                             "SmtpUser=kunde\r\nSmtpPasswort=%2\r\nMailBenutzer=Optik Muster\r\n")
                  .arg(server.Port())
                  .arg(EncryptValue(QStringLiteral("geheim")))
                  .toLatin1());
    SaveBatch();
    const QByteArray gehalten = OrderFile(1002);

    const TDfueErgebnis ergebnis = Senden(false);

    ASSERT_EQ(ergebnis.Status, dfueVersendet) << texte.join('\n').toStdString();
    EXPECT_EQ(ergebnis.Gesendet, QList<qint32>({1001, 1003}));
    EXPECT_TRUE(ergebnis.NichtUmgestellt.isEmpty());
    EXPECT_EQ(zweiterStart, dfueLaeuftBereits);
    EXPECT_EQ(server.Commands().count(QStringLiteral("DATA")), 1);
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
    const QByteArray interchange = ReadFile(QStringLiteral("LOG/LYROrder.dat"));
    EXPECT_EQ(ReadFileBytes(attachments[0]["file"].toString()), interchange);
    EXPECT_TRUE(interchange.contains("RFF+CR:Kunde 1001*1001*'\r\n"));
    EXPECT_TRUE(interchange.contains("RFF+CR:Kunde 1003*1003*'\r\n"));
    EXPECT_FALSE(interchange.contains("Kunde 1002"));

    ExpectMarked(1001);
    ExpectMarked(1003);
    EXPECT_EQ(OrderFile(1002), gehalten);
    // The store was read again: the sent orders are on the tab of ordered ones.
    EXPECT_EQ(speicher.AuftragListeBestellt.Count(), 2);
    EXPECT_EQ(speicher.AuftragListeZuBestellen.Count(), 1);

    ASSERT_GE(texte.size(), 3);
    EXPECT_EQ(texte.first(), QString(56, u'*'));
    EXPECT_TRUE(texte.contains(QStringLiteral("Info: Auth")));
    EXPECT_TRUE(texte[1].startsWith(QStringLiteral("220 "))) << texte[1].toStdString();
    EXPECT_EQ(texte.last(), QStringLiteral("-> weiter"));
    EXPECT_FALSE(texte.join('\n').contains(QStringLiteral("geheim")));
}

TEST_F(DfueTest, RefusedMailChangesNoOrder)
{
    TSmtpTestServer server({"--refuse-rcpt", kEmpfaenger});
    LocalServer(server.Port());
    SaveBatch();
    const QList<QByteArray> vorher{OrderFile(1001), OrderFile(1002), OrderFile(1003)};

    const TDfueErgebnis ergebnis = Senden(false);

    EXPECT_EQ(ergebnis.Status, dfueNichtVersendet);
    EXPECT_EQ((QList<QByteArray>{OrderFile(1001), OrderFile(1002), OrderFile(1003)}), vorher);
    EXPECT_EQ(speicher.AuftragListeZuBestellen.Count(), 3);
    // The interchange of the attempt stays for the user to look at.
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("LOG/LYROrder.dat"))));
    EXPECT_EQ(texte.mid(texte.size() - 3),
              (QStringList{"Info: RcptTo", "550 5.1.1 Mailbox unavailable", "-> weiter"}));
}

TEST_F(DfueTest, TlsTrustsOnlyTheConfiguredCertificate)
{
    TSmtpTestServer server({"--tls", TestCertificate().CertFile, TestCertificate().KeyFile});
    LocalServer(server.Port());
    IniL().SetMail_SSL(true);
    SaveBatch();
    const QByteArray vorher = OrderFile(1001);
    ASSERT_TRUE(DfueMitTls());

    EXPECT_EQ(Senden(true).Status, dfueNichtVersendet);
    EXPECT_EQ(OrderFile(1001), vorher);
    EXPECT_TRUE(texte.filter(QStringLiteral("Fehler: ")).size() == 1) << texte.join('\n').toStdString();

    IniL().SetMail_TLSCAFile(TestCertificate().CertFile);
    const TDfueErgebnis ergebnis = Senden(true);
    ASSERT_EQ(ergebnis.Status, dfueVersendet) << texte.join('\n').toStdString();
    EXPECT_EQ(server.Mail(1)["charset"].toString(), QStringLiteral("windows-1252"));
    ExpectMarked(1001);
    ExpectMarked(1003);
}

TEST_F(DfueTest, NothingToSendWritesNothing)
{
    SaveOrder(1002, LYROrderKaBsNichtBestellen);
    SaveOrder(1004, LYROrderKaBsIstBestelltFax);

    const TDfueErgebnis ergebnis = Senden(false);

    EXPECT_EQ(ergebnis.Status, dfueNichtsZuSenden);
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("LOG/LYROrder.dat"))));
    EXPECT_TRUE(texte.isEmpty());
}

// An order another workstation holds cannot be marked: the mail is out, so the
// others are still marked and the one left open is reported, not silently resent.
TEST_F(DfueTest, OrderThatCannotBeMarkedIsReported)
{
    TSmtpTestServer server;
    LocalServer(server.Port());
    SaveBatch();
    TLYROrderKundenAuftrag anderer;
    anderer.SetAuftragsNr(1003);
    ASSERT_TRUE(anderer.LYRXmlLockFile());

    const TDfueErgebnis ergebnis = Senden(false);

    EXPECT_EQ(ergebnis.Status, dfueVersendet);
    EXPECT_EQ(ergebnis.NichtUmgestellt, QList<qint32>{1003});
    ExpectMarked(1001);
    EXPECT_EQ(texte.filter(QStringLiteral("Fehler: Auftrag 1003 wurde versendet")).size(), 1);
    anderer.LYRXmlUnlockfile();
}

TEST_F(DfueTest, BadPortSettingsSendNothing)
{
    SaveBatch();
    const QByteArray vorher = OrderFile(1001);
    LocalServer(25);
    IniL().WriteRaw(QStringLiteral("Mail"), QStringLiteral("SMTPPort"), QStringLiteral("25a"));
    EXPECT_THROW(Senden(false), EConvertError);
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("LOG/LYROrder.dat"))));

    // 2^32 + 25 must not wrap around to port 25.
    IniL().SetMail_SMTPPort(4294967321LL);
    EXPECT_EQ(Senden(false).Status, dfueNichtVersendet);
    EXPECT_TRUE(texte.contains(QStringLiteral("Fehler: Ungültiger Port: 65536"))) << texte.join('\n').toStdString();
    EXPECT_EQ(OrderFile(1001), vorher);
    EXPECT_FALSE(DfueBestellungLaeuft());
}

TEST_F(DfueTest, CustomerNumberCheck)
{
    const QList<std::pair<const char *, bool>> cases{{"D12345", true},   {"d12345", true}, {"X12345", false},
                                                     {"D1234", false},   {"D123456", false}, {"", false},
                                                     {" D1234", false}};
    for (const auto &[kdNr, ok] : cases) {
        IniG().SetOptiker_KdNr(QString::fromLatin1(kdNr));
        EXPECT_EQ(KundennummerPruefen(), ok) << kdNr;
    }
}

TEST_F(DfueTest, MailParametersFollowThePresetSwitch)
{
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

    TDfueMailParameter p = DfueMailParameter();
    EXPECT_EQ(p.SmtpHost, QStringLiteral("mail.lyr.test"));
    EXPECT_EQ(p.Port, 587);
    EXPECT_EQ(p.Absender, QStringLiteral("shop@lyr.test"));
    EXPECT_EQ(p.SmtpUser, QStringLiteral("lyr"));
    EXPECT_EQ(p.AuthType, smtpAuthLogin);
    EXPECT_EQ(p.Benutzer, QStringLiteral("Vorgabe"));
    EXPECT_EQ(p.Empfaenger, kEmpfaenger);
    EXPECT_EQ(p.Anhang, LogDir() + QStringLiteral("/LYROrder.dat"));
    EXPECT_EQ(p.Text, QStringLiteral("Glas-Bestellung"));
    EXPECT_FALSE(p.Tls);

    IniL().SetMail_SmtpLYRVorgabe(false);
    p = DfueMailParameter();
    EXPECT_EQ(p.SmtpHost, QStringLiteral("smtp.shop.test"));
    EXPECT_EQ(p.Port, 465);
    EXPECT_EQ(p.Absender, QStringLiteral("optiker@shop.test"));
    EXPECT_EQ(p.SmtpUser, QStringLiteral("optiker"));
    EXPECT_EQ(p.Passwort, QStringLiteral("lokal"));
    EXPECT_EQ(p.AuthType, smtpAuthCramMD5);
    EXPECT_EQ(p.Benutzer, QStringLiteral("Optik Muster"));
    EXPECT_EQ(p.Empfaenger, kEmpfaenger);

    // The maker's TLS flag forces TLS also for the shop's own server.
    WriteFile(QStringLiteral("LYROrderPreset.dat"), "[Mail]\r\nSMTPSSL=1\r\n");
    EXPECT_TRUE(DfueMailParameter().Tls);
    WriteFile(QStringLiteral("LYROrderPreset.dat"), "[Mail]\r\nSMTPSSL=0\r\n");
    EXPECT_FALSE(DfueMailParameter().Tls);
    IniL().SetMail_SSL(true);
    EXPECT_TRUE(DfueMailParameter().Tls);

    IniL().SetMail_TLSCAFile(QStringLiteral("certs/shop.pem"));
    EXPECT_EQ(DfueMailParameter().CaFile, BaseDir() + QStringLiteral("/certs/shop.pem"));
}
