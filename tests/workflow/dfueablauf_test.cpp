// The transmission flow as the window and lyrorder-cli transmit run it, against a
// real SMTP server: the outcome's words by cause, the same from both, a cancel at
// each step, and the protocols kept in the log folder.

#include "workflow/dfueablauf.h"

#include "app/processobjects.h"
#include "orders/kundenauftrag.h"
#include "workflow/auftragsablauf.h"
#include "workflow/dfueprotokollablage.h"
#include "workflow/inidfueeinstellungen.h"
#include "support/clirunner.h"
#include "support/closedport.h"
#include "support/scriptednoticesandquestions.h"
#include "support/smtptestserver.h"
#include "support/tempbasedir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <optional>

namespace {

const QString kEmpfaenger = QStringLiteral("bestellung@lyr.test");
const QString kNichtVersendet = QStringLiteral("Die Bestellung wurde nicht versendet. Die Aufträge bleiben offen.");
const QString kBeginn(56, u'*');

class DfueAblaufTest : public TempBaseDirTest
{
protected:
    void SetUp() override
    {
        TempBaseDirTest::SetUp();
        IniG().SetOptiker_KdNr(QStringLiteral("D12345"));
        IniL().SetMail_Empfaenger(kEmpfaenger);
        IniL().SetMail_SmtpLYRVorgabe(false);
        IniL().SetMail_SmtpHost(QStringLiteral("127.0.0.1"));
        IniL().SetMail_MailAdresse(QStringLiteral("optiker@shop.test"));
        IniL().SetMail_SmtpAuth(QStringLiteral("AuthNone"));
    }

    void ZweiOffene() const
    {
        SaveOrder(1001);
        SaveOrder(1003);
    }

    QList<QByteArray> Auftragsdateien() const
    {
        return {ReadFile(QStringLiteral("order/1001.nio")), ReadFile(QStringLiteral("order/1003.nio"))};
    }

    // The flow as the window runs it, the question answered with yes.
    TDfueAusgang Ausfuehren(const std::function<void(const QString &)> &aBeiZeile = {})
    {
        speicher.LoadAlleAuftraege();
        const TIniDfueEinstellungen einstellungen;
        TDfueAblauf ablauf(speicher, sender, einstellungen);
        ablauf.Frage = [this](const QString &aFrage) { return meldungen.ConfirmYesNo(aFrage); };
        ablauf.OnZeile = [&](const QString &aText) {
            zeilen.append(aText);
            if (aBeiZeile)
                aBeiZeile(aText);
        };
        ablauf.OnSchritt = [this](const QString &aText) { schritte.append(aText); };
        meldungen.Answer(true);
        return ablauf.Ausfuehren();
    }

    TScriptedNoticesAndQuestions meldungen;
    TLYROrderAuftragsspeicher speicher;
    TNxMailSender sender;
    QStringList zeilen;
    QStringList schritte;
};

} // namespace

// The window and the command line say the same for the same outcome: the window's
// flow gives the headline, the command line prints it last on its output and the
// hint on its error output.
TEST_F(DfueAblaufTest, EachCauseHasItsWordsTheSameFromFlowAndCommandLine)
{
    enum TServer { sNormal, sGeschlossen };
    const struct
    {
        const char *name;
        TServer art;
        QStringList optionen;
        std::function<void()> einstellen;
        QString ueberschrift;
        QString hinweis;
    } faelle[] = {
        {"accepted", sNormal, {}, [] {}, QStringLiteral("Die Bestellung wurde versendet (2 Aufträge)."), QString()},
        {"recipient refused",
         sNormal,
         {"--refuse-rcpt", kEmpfaenger},
         [] {},
         kNichtVersendet,
         QStringLiteral("Der Mailserver hat die Bestellung abgelehnt. Die Einzelheiten stehen im DFÜ-Protokoll.")},
        {"connection refused",
         sGeschlossen,
         {},
         [] {},
         kNichtVersendet,
         QStringLiteral("Der Mailserver war nicht erreichbar. Bitte prüfen Sie Server und Port unter "
                        "\"Einstellungen\".")},
        {"wrong password",
         sNormal,
         {"--auth"},
         [] {
             IniL().SetMail_SmtpAuth(QStringLiteral("AuthLogin"));
             IniL().SetMail_SmtpUser(QStringLiteral("kunde"));
             IniL().SetMail_SmtpPasswort(QStringLiteral("falsch"));
         },
         kNichtVersendet,
         QStringLiteral("Der Mailserver hat die Anmeldung abgelehnt. Bitte prüfen Sie Benutzer und Passwort unter "
                        "\"Einstellungen\".")},
        {"untrusted certificate",
         sNormal,
         {"--tls", TestCertificate().CertFile, TestCertificate().KeyFile},
         [] { IniL().SetMail_SSL(true); },
         kNichtVersendet,
         QStringLiteral("Das Zertifikat des Mailservers wurde nicht anerkannt. Bitte tragen Sie die Zertifikatsdatei "
                        "des Servers in den Einstellungen als TLSCAFile ein.")},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        std::optional<TSmtpTestServer> server;
        std::optional<TClosedPort> geschlossen;
        if (fall.art == sGeschlossen)
            IniL().SetMail_SMTPPort(geschlossen.emplace().Port());
        else
            IniL().SetMail_SMTPPort(server.emplace(fall.optionen).Port());
        fall.einstellen();
        const bool versendet = fall.hinweis.isEmpty();

        ZweiOffene();
        const QList<QByteArray> vorher = Auftragsdateien();
        const CliResult cli = RunCli({QStringLiteral("transmit"), fDir.path(), QStringLiteral("--yes")});
        EXPECT_EQ(cli.exitCode, versendet ? 0 : 1);
        EXPECT_TRUE(cli.out.endsWith(u'\n' + fall.ueberschrift + u'\n')) << cli.out.toStdString();
        EXPECT_EQ(cli.err, versendet ? QString() : fall.hinweis + u'\n');
        EXPECT_EQ(Auftragsdateien() == vorher, !versendet);

        ZweiOffene();
        const QList<QByteArray> offen = Auftragsdateien();
        const TDfueAusgang ausgang = Ausfuehren();
        EXPECT_EQ(ausgang.Ueberschrift, fall.ueberschrift);
        EXPECT_EQ(ausgang.Hinweis, fall.hinweis);
        EXPECT_TRUE(ausgang.Zeilen.isEmpty()) << ausgang.Zeilen.join(u'\n').toStdString();
        EXPECT_EQ(ausgang.ExitCode(), cli.exitCode);
        EXPECT_EQ(Auftragsdateien() == offen, !versendet);
        EXPECT_EQ(schritte.value(0),
                  QStringLiteral("Verbindung mit 127.0.0.1 (Port %1) wird aufgebaut...").arg(IniL().Mail_SMTPPort()));
        if (server) {
            EXPECT_EQ(server->Commands().count(QStringLiteral("DATA")), versendet ? 2 : 0);
        }
        IniL().SetMail_SSL(false);
        IniL().SetMail_SmtpAuth(QStringLiteral("AuthNone"));
        schritte.clear();
    }
}

// Cancelled while each step waits for the server: nothing is marked, no mail is
// stored, and the next transmission sends every order once.
TEST_F(DfueAblaufTest, CancelAtEachStepMarksNothing)
{
    const struct
    {
        const char *zeile; // the step, as the protocol names it
        QString schritt;   // what the page shows then
    } faelle[] = {
        {"Info: Helo", QStringLiteral("Verbindung mit 127.0.0.1 (Port %1) wird aufgebaut...")},
        {"Info: Auth", QStringLiteral("Anmeldung als \"kunde\"...")},
        {"Info: MailFrom", QStringLiteral("2 Aufträge werden gesendet...")},
        {"Info: RcptTo", QStringLiteral("2 Aufträge werden gesendet...")},
    };
    IniL().SetMail_SmtpAuth(QStringLiteral("AuthLogin"));
    IniL().SetMail_SmtpUser(QStringLiteral("kunde"));
    IniL().SetMail_SmtpPasswort(QStringLiteral("geheim"));
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.zeile);
        TSmtpTestServer server({"--auth"});
        IniL().SetMail_SMTPPort(server.Port());
        ZweiOffene();
        const QList<QByteArray> vorher = Auftragsdateien();
        QString schrittBeimAbbrechen;
        QObject zeitgeber;

        const TDfueAusgang ausgang = Ausfuehren([&](const QString &aText) {
            if (aText == QLatin1String(fall.zeile))
                // As the button does, from the event loop while the server is waited for.
                QTimer::singleShot(0, &zeitgeber, [&] {
                    schrittBeimAbbrechen = schritte.last();
                    sender.Abbrechen();
                });
        });

        EXPECT_EQ(ausgang.Ueberschrift, kNichtVersendet);
        EXPECT_EQ(ausgang.Hinweis, QStringLiteral("Die Übertragung wurde abgebrochen."));
        EXPECT_EQ(schrittBeimAbbrechen, fall.schritt.arg(server.Port()));
        EXPECT_EQ(Auftragsdateien(), vorher);
        EXPECT_TRUE(server.Mail(1).isEmpty());

        EXPECT_EQ(Ausfuehren().Ergebnis.Status, dfueVersendet);
        EXPECT_EQ(server.Commands().count(QStringLiteral("DATA")), 1);
        EXPECT_FALSE(server.Mail(1).isEmpty());
        EXPECT_TRUE(server.Mail(2).isEmpty());
        schritte.clear();
    }
}

// Cancelled while the server takes the message: it may have arrived, so the
// orders stay open and the hint says to ask before sending again.
TEST_F(DfueAblaufTest, CancelWhileTheServerTakesTheMessageWarnsBeforeSendingAgain)
{
    TSmtpTestServer server({"--hold-data"});
    IniL().SetMail_SMTPPort(server.Port());
    ZweiOffene();
    const QList<QByteArray> vorher = Auftragsdateien();
    QObject zeitgeber;
    const TDfueAusgang ausgang = Ausfuehren([&](const QString &aText) {
        if (aText == QLatin1String("Info: Data"))
            QTimer::singleShot(0, &zeitgeber, [&] {
                ASSERT_TRUE(WaitUntil([&] { return server.Commands().contains(QStringLiteral("DATA")); }));
                sender.Abbrechen();
            });
    });
    EXPECT_EQ(ausgang.Ueberschrift, kNichtVersendet);
    EXPECT_EQ(ausgang.Hinweis,
              QStringLiteral(
                  "Die Übertragung wurde abgebrochen, während der Mailserver die Bestellung annahm. Sie kann "
                  "trotzdem angekommen sein: bitte fragen Sie beim Hersteller nach, bevor Sie erneut senden."));
    EXPECT_EQ(Auftragsdateien(), vorher);
}

// Two workstations transmit at once with 20 transmissions kept already: both
// protocols are kept with their outcome, the oldest two drop out.
TEST_F(DfueAblaufTest, ProtocolsOfTwoWorkstationsAreKeptWithinTheBound)
{
    QStringList alt;
    for (int i = 1; i <= DfueProtokollMaxUebertragungen; ++i)
        alt << kBeginn << QStringLiteral("alte Übertragung %1").arg(i);
    DfueProtokollAnhaengen(alt);
    ASSERT_EQ(DfueProtokollLesen().count(kBeginn), DfueProtokollMaxUebertragungen);

    TSmtpTestServer server({"--refuse-rcpt", kEmpfaenger});
    IniL().SetMail_SMTPPort(server.Port());
    ZweiOffene();
    const QStringList transmit{QStringLiteral("transmit"), fDir.path(), QStringLiteral("--yes")};
    // The second finds the first's transmission lock or follows it: both keep a protocol only when they sent.
    const QList<CliResult> ergebnisse = RunCliTogether({transmit, transmit});
    int versucht = 0;
    for (const CliResult &r : ergebnisse) {
        EXPECT_EQ(r.exitCode, 1);
        if (r.out.startsWith(kBeginn))
            ++versucht;
    }
    ASSERT_GE(versucht, 1);
    if (versucht == 1) {
        EXPECT_EQ(RunCli(transmit).exitCode, 1);
    }

    const QStringList gehalten = DfueProtokollLesen();
    EXPECT_EQ(gehalten.count(kBeginn), DfueProtokollMaxUebertragungen);
    EXPECT_FALSE(gehalten.contains(QStringLiteral("alte Übertragung 1")));
    EXPECT_FALSE(gehalten.contains(QStringLiteral("alte Übertragung 2")));
    EXPECT_TRUE(gehalten.contains(QStringLiteral("alte Übertragung 3")));
    EXPECT_EQ(gehalten.count(kNichtVersendet), 2);
    EXPECT_EQ(gehalten.count(QStringLiteral("550 5.1.1 Mailbox unavailable")), 2);
    EXPECT_EQ(gehalten.last(),
              QStringLiteral("Der Mailserver hat die Bestellung abgelehnt. Die Einzelheiten stehen im DFÜ-Protokoll."));
}

// One transmission beyond the byte bound keeps its beginning and its last lines;
// the file never grows past the bound, older transmissions drop out for newer ones.
TEST_F(DfueAblaufTest, KeptProtocolsStayWithinTheByteBound)
{
    const QString zeile(1000, u'x');
    QStringList riesig{kBeginn};
    for (int i = 0; i < 2000; ++i)
        riesig << zeile + QString::number(i);
    DfueProtokollAnhaengen({kBeginn, QStringLiteral("vorher")});
    DfueProtokollAnhaengen(riesig);
    const QStringList gehalten = DfueProtokollLesen();
    EXPECT_LE(QFile(DfueProtokollDatei()).size(), DfueProtokollMaxBytes);
    EXPECT_EQ(gehalten.first(), kBeginn);
    EXPECT_EQ(gehalten.last(), riesig.last());
    EXPECT_FALSE(gehalten.contains(riesig[1]));
    DfueProtokollAnhaengen({kBeginn, QStringLiteral("danach")});
    EXPECT_LE(QFile(DfueProtokollDatei()).size(), DfueProtokollMaxBytes);
    EXPECT_EQ(DfueProtokollLesen().last(), QStringLiteral("danach"));
}

// An order left out is named once in the kept protocol, before its outcome, and
// again in the outcome's lines for the message.
TEST_F(DfueAblaufTest, KeptProtocolNamesAnOrderLeftOutOnce)
{
    TSmtpTestServer server;
    IniL().SetMail_SMTPPort(server.Port());
    ZweiOffene();
    TLYROrderKundenAuftrag offen;
    offen.SetAuftragsNr(1001);
    ASSERT_TRUE(offen.LYRXmlLockFile());
    const QString zeile = QStringLiteral("Auftrag 1001 wird gerade bearbeitet und wurde nicht gesendet.");

    const TDfueAusgang ausgang = Ausfuehren();

    EXPECT_EQ(ausgang.Ueberschrift, QStringLiteral("Die Bestellung wurde versendet (1 Auftrag)."));
    EXPECT_EQ(ausgang.Zeilen, QStringList{zeile});
    const QStringList gehalten = DfueProtokollLesen();
    EXPECT_EQ(gehalten.count(zeile), 1);
    EXPECT_EQ(gehalten.last(), ausgang.Ueberschrift);
    EXPECT_EQ(gehalten.mid(0, zeilen.size()), zeilen);
}

// The transmission reloads the store itself: the main window's state follows at once,
// and a sent order chosen before leaves the details and the order actions.
TEST_F(DfueAblaufTest, ASentOrderChosenBeforeLeavesTheViewState)
{
    TSmtpTestServer server;
    IniL().SetMail_SMTPPort(server.Port());
    ZweiOffene();
    TAuftragsablauf ansicht(speicher, meldungen, {});
    TAnsichtszustand gezeigt;
    ansicht.OnZustandGeaendert = [&](const TAnsichtszustand &aZustand) { gezeigt = aZustand; };
    speicher.LoadAlleAuftraege();
    ansicht.AuftragAuswaehlen(1001);
    ASSERT_EQ(gezeigt.Gewaehlt.AuftragsNr, 1001);
    ASSERT_TRUE(gezeigt.Schalter.Aendern);

    EXPECT_EQ(Ausfuehren().Ueberschrift, QStringLiteral("Die Bestellung wurde versendet (2 Aufträge)."));
    EXPECT_EQ(gezeigt.GewaehlteZeile, -1);
    EXPECT_EQ(ansicht.GewaehlterAuftrag(), nullptr);
    const TAuftragsSchalter &s = gezeigt.Schalter;
    EXPECT_FALSE(s.NeuVorlage || s.Aendern || s.Loeschen || s.StatusMenue || s.Zurueckstellen);
    EXPECT_EQ(gezeigt.Tabs[tabZuBestellen].Caption, QStringLiteral("Offen (0)"));
    EXPECT_EQ(gezeigt.Tabs[tabBestellt].Caption, QStringLiteral("Bestellt (2)"));
}

// A protocol that cannot be kept is said, and the orders sent are still sent.
TEST_F(DfueAblaufTest, ProtocolThatCannotBeKeptLeavesTheOutcome)
{
    TSmtpTestServer server;
    IniL().SetMail_SMTPPort(server.Port());
    ZweiOffene();
    ASSERT_TRUE(QDir().mkpath(DfueProtokollDatei()));

    const TDfueAusgang ausgang = Ausfuehren();

    EXPECT_EQ(ausgang.Ergebnis.Status, dfueVersendet);
    ASSERT_EQ(ausgang.Zeilen.size(), 1);
    EXPECT_TRUE(ausgang.Zeilen[0].startsWith(QStringLiteral("Das DFÜ-Protokoll konnte nicht gespeichert werden: ")))
        << ausgang.Zeilen[0].toStdString();
    EXPECT_EQ(ausgang.ExitCode(), 0);
    EXPECT_TRUE(QFileInfo(DfueProtokollDatei()).isDir());
}
