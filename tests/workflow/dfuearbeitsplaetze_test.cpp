// The transmission with several workstations on one base directory: real
// lyrorder-cli processes beside this one, against one SMTP server on 127.0.0.1.

#include "workflow/dfuebestellung.h"
#include "workflow/inidfueeinstellungen.h"

#include "app/directories.h"
#include "app/processobjects.h"
#include "orders/kundenauftrag.h"
#include "support/clirunner.h"
#include "support/demobasedir.h"
#include "support/smtptestserver.h"
#include "support/tempbasedir.h"
#include "support/testfiles.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <memory>
#include <vector>

namespace {

const QByteArray kSphaereVorher = "<sphere>+1.25</sphere>";
const QByteArray kSphaereNachher = "<sphere>+3.00</sphere>";
// The right lens of 1001 in the interchange, with its sphere.
const QByteArray kGesendetVorher = "GLA*G16*R*65*125*";
const QByteArray kGesendetNachher = "GLA*G16*R*65*300*";
const QString kBestellt = QStringLiteral("Bestellstatus umgestellt von \"wird bestellt\" auf \"ist bestellt (DFÜ)\"");

class DfueArbeitsplaetzeTest : public TempBaseDirTest
{
protected:
    // The demo's open order 1001 (right sphere +1.25, editable against the demo
    // catalogue), two more open orders and a held-back one.
    void SetUp() override
    {
        ASSERT_TRUE(CopyDemoBaseDir(fDir.path(), QStringLiteral(LYR_DEMO_CATALOGUE)));
        TempBaseDirTest::SetUp();
        SaveOrder(1011);
        SaveOrder(1012);
        SaveOrder(1013, LYROrderKaBsNichtBestellen);
        fOffen = {1001, 1011, 1012};
    }

    void LocalServer(const TSmtpTestServer &aServer) const
    {
        IniL().SetMail_SmtpLYRVorgabe(false);
        IniL().SetMail_SmtpHost(QStringLiteral("127.0.0.1"));
        IniL().SetMail_SMTPPort(aServer.Port());
        IniL().SetMail_MailAdresse(QStringLiteral("optiker@shop.test"));
        IniL().SetMail_SmtpAuth(QStringLiteral("AuthNone"));
        IniL().SetMail_Empfaenger(QStringLiteral("bestellung@lyr.test"));
    }

    QStringList Transmit() const { return {QStringLiteral("transmit"), fDir.path(), QStringLiteral("--yes")}; }
    QStringList SphaereAendern() const
    {
        return {QStringLiteral("entry"),    fDir.path(),
                QStringLiteral("1001"),     QStringLiteral("--set"),
                QStringLiteral("EdSphR=3"), QStringLiteral("--save")};
    }

    QByteArray Auftragsdatei(qint32 aNummer) const { return ReadFileBytes(OrderFileName(aNummer)); }

    // The interchange the n-th accepted mail carried.
    static QByteArray Interchange(const TSmtpTestServer &aServer, int aMail)
    {
        return ReadFileBytes(aServer.Mail(aMail)["attachments"].toArray().first()["file"].toString());
    }

    // How often each order reached the maker, over every mail the server accepted.
    static QMap<qint32, int> Empfangen(const TSmtpTestServer &aServer)
    {
        QMap<qint32, int> anzahl;
        static const QRegularExpression auftrag(QStringLiteral("RFF\\+CR:[^']*\\*(\\d+)\\*'"));
        for (int mail = 1; !aServer.Mail(mail).isEmpty(); ++mail) {
            // Each lens of an order names it.
            QSet<qint32> auftraege;
            for (const QRegularExpressionMatch &m :
                 auftrag.globalMatch(QString::fromLatin1(Interchange(aServer, mail))))
                auftraege.insert(m.captured(1).toInt());
            for (const qint32 nummer : auftraege)
                ++anzahl[nummer];
        }
        return anzahl;
    }

    QMap<qint32, int> JedesOffeneEinmal() const
    {
        QMap<qint32, int> einmal;
        for (const qint32 nummer : fOffen)
            einmal[nummer] = 1;
        return einmal;
    }

    // Marked once, with the one protocol line of that change.
    void ExpectEinmalMarkiert(qint32 aNummer) const
    {
        TLYROrderKundenAuftrag a;
        a.LYRXmlLoadFromFile(aNummer);
        EXPECT_EQ(a.BestellStatus(), LYROrderKaBsIstBestelltDFUE) << aNummer;
        EXPECT_EQ(a.Protokoll().count(QStringLiteral("Bestellstatus umgestellt")), 1) << a.Protokoll().toStdString();
        EXPECT_TRUE(a.Protokoll().contains(kBestellt)) << a.Protokoll().toStdString();
    }

    QList<qint32> fOffen;
};

class GleichzeitigeDfueTest : public DfueArbeitsplaetzeTest, public ::testing::WithParamInterface<int>
{
};

} // namespace

// Workstations pressing the button at the same moment: the one that takes the
// shop's transmission lock sends, the others end at once while it still waits
// for the server, and the maker gets every order once.
TEST_P(GleichzeitigeDfueTest, EveryOrderReachesTheMakerOnce)
{
    TSmtpTestServer server({"--hold-data"});
    LocalServer(server);
    std::vector<std::unique_ptr<TRunningCli>> arbeitsplaetze;
    for (int i = 0; i < GetParam(); ++i)
        arbeitsplaetze.push_back(std::make_unique<TRunningCli>(Transmit()));
    const auto beendet = [&] {
        return std::count_if(arbeitsplaetze.begin(), arbeitsplaetze.end(), [](const auto &p) { return p->Finished(); });
    };
    ASSERT_TRUE(WaitUntil([&] {
        return server.Commands().contains(QStringLiteral("DATA")) && beendet() == GetParam() - 1;
    })) << "the transmissions did not wait for the one that sends";
    server.ReleaseData();

    int gesendet = 0;
    for (const auto &arbeitsplatz : arbeitsplaetze) {
        const CliResult r = arbeitsplatz->Finish();
        if (r.exitCode == 0) {
            ++gesendet;
            EXPECT_TRUE(
                r.out.endsWith(QStringLiteral("Die Bestellung wurde versendet (%1 Aufträge).\n").arg(fOffen.size())))
                << r.out.toStdString();
            continue;
        }
        EXPECT_EQ(r.err, DfueLaeuftAnderswoText() + u'\n');
        EXPECT_EQ(r.out, QStringLiteral("Die Bestellung wurde nicht versendet. Die Aufträge bleiben offen.\n"));
    }
    EXPECT_EQ(gesendet, 1);
    EXPECT_EQ(server.Commands().count(QStringLiteral("DATA")), 1);
    EXPECT_EQ(Empfangen(server), JedesOffeneEinmal());
    for (const qint32 nummer : fOffen)
        ExpectEinmalMarkiert(nummer);
}

INSTANTIATE_TEST_SUITE_P(Arbeitsplaetze, GleichzeitigeDfueTest, ::testing::Values(2, 3));

// Another workstation changes 1001 while the mail is on its way: the entry is
// refused, as the transmission holds the order; a program that writes past the
// lock leaves an order the maker has not seen, which is named and stays open.
TEST_F(DfueArbeitsplaetzeTest, ChangeWhileTheMailIsOnItsWay)
{
    const QByteArray urfassung = Auftragsdatei(1001);
    const struct
    {
        const char *fall;
        std::function<void()> aendern;
        bool markiert;
        QByteArray sphaereDanach;
    } faelle[] = {
        {"entry", [this] { EXPECT_NE(RunCli(SphaereAendern()).exitCode, 0); }, true, kSphaereVorher},
        {"writer past the lock",
         [&] { WriteFileBytes(OrderFileName(1001), QByteArray(urfassung).replace(kSphaereVorher, kSphaereNachher)); },
         false, kSphaereNachher},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.fall);
        WriteFileBytes(OrderFileName(1001), urfassung);
        SaveOrder(1011);
        SaveOrder(1012);
        TSmtpTestServer server({"--hold-data"});
        LocalServer(server);

        TRunningCli sender(Transmit());
        ASSERT_TRUE(WaitUntil([&] { return server.Commands().contains(QStringLiteral("DATA")); }));
        fall.aendern();
        server.ReleaseData();
        const CliResult r = sender.Finish();

        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        // What was sent is what the file held when the transmission read it.
        EXPECT_TRUE(Interchange(server, 1).contains(kGesendetVorher));
        EXPECT_EQ(Empfangen(server), JedesOffeneEinmal());
        EXPECT_TRUE(Auftragsdatei(1001).contains(fall.sphaereDanach));
        if (fall.markiert) {
            ExpectEinmalMarkiert(1001);
            EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        } else {
            TLYROrderKundenAuftrag a;
            a.LYRXmlLoadFromFile(1001);
            EXPECT_EQ(a.BestellStatus(), LYROrderKaBsWirdBestellt);
            EXPECT_TRUE(r.err.startsWith(QStringLiteral("Warnung: Auftrag 1001 wurde während der Übertragung geändert "
                                                        "und nicht als bestellt markiert")))
                << r.err.toStdString();
        }
        ExpectEinmalMarkiert(1011);
        ExpectEinmalMarkiert(1012);
    }
}

// A window's lists were read before another workstation acted; its transmission
// sends what the files say now, and nothing that was sent already.
TEST_F(DfueArbeitsplaetzeTest, ListsReadBeforeAnotherWorkstationActed)
{
    const QByteArray urfassung = Auftragsdatei(1001);
    const struct
    {
        const char *fall;
        QStringList anderer;
        TDfueStatus status;
        QByteArray sphaere;  // of 1001 in the file at the end
        QByteArray gesendet; // 1001 as the maker received it
    } faelle[] = {
        {"entry", SphaereAendern(), dfueVersendet, kSphaereNachher, kGesendetNachher},
        {"transmission", Transmit(), dfueNichtsZuSenden, kSphaereVorher, kGesendetVorher},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.fall);
        WriteFileBytes(OrderFileName(1001), urfassung);
        SaveOrder(1011);
        SaveOrder(1012);
        TSmtpTestServer server;
        LocalServer(server);
        TLYROrderAuftragsspeicher fenster;
        fenster.LoadAlleAuftraege();

        const CliResult anderer = RunCli(fall.anderer);
        ASSERT_EQ(anderer.exitCode, 0) << anderer.err.toStdString();
        TNxMailSender sender;
        const TDfueErgebnis ergebnis = DfueBestellungSenden(fenster, sender, TIniDfueEinstellungen(), false, {});

        EXPECT_EQ(ergebnis.Status, fall.status);
        EXPECT_EQ(server.Commands().count(QStringLiteral("DATA")), 1);
        EXPECT_EQ(Empfangen(server), JedesOffeneEinmal());
        for (const qint32 nummer : fOffen)
            ExpectEinmalMarkiert(nummer);
        // The order that reached the maker is the one in the file now, only marked.
        EXPECT_TRUE(Auftragsdatei(1001).contains(fall.sphaere));
        EXPECT_TRUE(Interchange(server, 1).contains(fall.gesendet));
        // The window shows what the files say now: only the held-back orders are open.
        EXPECT_EQ(fenster.AuftragListeZuBestellen.Count(), 2);
    }
}

// An order open in another program's entry is left out and named; it goes with
// the next transmission once it is free.
TEST_F(DfueArbeitsplaetzeTest, OrderOpenElsewhereIsLeftOutAndNamed)
{
    TSmtpTestServer server;
    LocalServer(server);
    const QByteArray vorher = Auftragsdatei(1011);
    TLYROrderKundenAuftrag offen;
    offen.SetAuftragsNr(1011);
    ASSERT_TRUE(offen.LYRXmlLockFile());

    const CliResult r = RunCli(Transmit());

    const QString hinweis = QStringLiteral("Auftrag 1011 wird gerade bearbeitet und wurde nicht gesendet.");
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.split(u'\n').contains(hinweis)) << r.out.toStdString();
    EXPECT_EQ(r.err, QStringLiteral("Warnung: ") + hinweis + u'\n');
    EXPECT_EQ(Empfangen(server), (QMap<qint32, int>{{1001, 1}, {1012, 1}}));
    EXPECT_EQ(Auftragsdatei(1011), vorher);

    offen.LYRXmlUnlockfile();
    const CliResult danach = RunCli(Transmit());
    EXPECT_EQ(danach.exitCode, 0) << danach.err.toStdString();
    EXPECT_EQ(Empfangen(server), JedesOffeneEinmal());
    for (const qint32 nummer : fOffen)
        ExpectEinmalMarkiert(nummer);
}
