// The transmission started from the main window against a real SMTP server: the
// protocol page while it runs, the menu entry refused meanwhile, the messages, and
// the cases that stop before anything is sent.

#include "workflow/ui/formhauptfenster.h"

#include "app/directories.h"
#include "app/processobjects.h"
#include "workflow/dfuebestellung.h"
#include "support/clirunner.h"
#include "support/scriptednoticesandquestions.h"
#include "support/smtptestserver.h"
#include "support/tempbasedir.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

using TAsked = TScriptedNoticesAndQuestions::TAsked;
// The confirmation question that every transmission in these tests asks first.
const QString kStart = QStringLiteral("Möchten Sie die DFÜ-Bestellung starten?");

class DfueFensterTest : public TempBaseDirTest
{
protected:
    // Every test sends to a local server with these settings; each test sets the port itself
    // because each starts its own server.
    void SetUp() override
    {
        TempBaseDirTest::SetUp();
        IniG().SetOptiker_KdNr(QStringLiteral("D12345"));
        IniL().SetMail_SmtpLYRVorgabe(false);
        IniL().SetMail_SmtpHost(QStringLiteral("127.0.0.1"));
        IniL().SetMail_MailAdresse(QStringLiteral("optiker@shop.test"));
        IniL().SetMail_Empfaenger(QStringLiteral("bestellung@lyr.test"));
        IniL().SetMail_SmtpAuth(QStringLiteral("AuthNone"));
    }

    // Matches the visible text with the mnemonic markers removed, so a text such as "&DFÜ" matches
    // "DFÜ"; if nothing matches, it records a test failure and returns nullptr.
    static QAction *Menue(TFormHauptfenster &aFenster, const QString &aText)
    {
        for (QAction *aktion : aFenster.findChildren<QAction *>())
            if (QString(aktion->text()).remove(QLatin1Char(u'&')) == aText)
                return aktion;
        ADD_FAILURE() << "no menu entry " << aText.toStdString();
        return nullptr;
    }

    // Names the page the window's stacked notebook shows, such as "Hauptseite" or "DFUEModus".
    static QString Seite(const TFormHauptfenster &aFenster)
    {
        return aFenster.Notebook()->currentWidget()->objectName();
    }

    // Records every notice and question the window raises and hands out the answers queued with
    // Answer, in order.
    TScriptedNoticesAndQuestions meldungen;
};

TEST_F(DfueFensterTest, SendShowsTheProtocolAndRefusesASecondStart)
{
    TSmtpTestServer server;
    IniL().SetMail_SMTPPort(server.Port());
    SaveOrder(1001);
    // Order 1002 is held back, so it is not sent and stays on the open tab; that is why the tab
    // still reads "Offen (1)" afterwards.
    SaveOrder(1002, LYROrderKaBsNichtBestellen);
    TFormHauptfenster fenster(meldungen);
    fenster.Ablauf().AuftragAuswaehlen(1001);
    ASSERT_NE(fenster.Ablauf().GewaehlterAuftrag(), nullptr);
    // UpdateErinnerung must fire exactly once, after the successful send.
    QSignalSpy erinnerung(&fenster, &TFormHauptfenster::UpdateErinnerung);
    QString seiteWaehrend;
    QString balkenWaehrend;
    // Starts as true, so the test fails unless close() inside the timer really returned false.
    bool geschlossen = true;
    auto *balken = fenster.findChild<QLabel *>(QStringLiteral("PanelDfue"));
    // Runs while the window waits for the server.
    QString seiteDanach;
    bool leisteDanach = true;
    // Keys of the order actions do nothing while the transmission waits.
    auto *neu = fenster.findChild<QAction *>(QStringLiteral("SbNeu"));
    QSignalSpy neuAusgeloest(neu, &QAction::triggered);
    bool neuFrei = true;
    // The timer is armed before the start below and fires from the event loop the transmission
    // keeps running, so everything in it sees the window in the middle of sending.
    QTimer::singleShot(0, &fenster, [&] {
        neuFrei = neu->isEnabled();
        // Ctrl+N reaches the window while its action is disabled; the spy must stay at zero.
        QTest::keyClick(&fenster, Qt::Key_N, Qt::ControlModifier);
        seiteWaehrend = Seite(fenster);
        balkenWaehrend = balken->text();
        // The second start is refused before any question, with the "läuft bereits" notice.
        Menue(fenster, QStringLiteral("DFÜ"))->trigger();
        // The refused second start leaves the running one's page and button bar alone.
        seiteDanach = Seite(fenster);
        leisteDanach = fenster.findChild<QWidget *>(QStringLiteral("PanelButtonleiste"))->isEnabled();
        // Closing is refused during the transmission and produces the "Bitte warten" notice.
        geschlossen = fenster.close();
    });
    // One yes is enough: it answers the first start, and the refused second start asks nothing.
    meldungen.Answer(true);
    Menue(fenster, QStringLiteral("DFÜ"))->trigger();

    EXPECT_FALSE(neuFrei);
    EXPECT_EQ(neuAusgeloest.count(), 0);
    // The new-order action is enabled again once the transmission is over.
    EXPECT_TRUE(neu->isEnabled());
    EXPECT_EQ(seiteWaehrend, QStringLiteral("DFUEModus"));
    EXPECT_EQ(seiteDanach, QStringLiteral("DFUEModus"));
    EXPECT_FALSE(leisteDanach);
    EXPECT_FALSE(geschlossen);
    // The banner shows the wait text while sending and returns to the protocol title afterwards.
    EXPECT_EQ(balkenWaehrend, QStringLiteral("Bitte warten. Die Aufträge werden versendet..."));
    EXPECT_EQ(balken->text(), QStringLiteral("Protokoll der DFÜ-Bestellungen"));
    // The order of the entries proves the timing: the start question, then the two refusals from
    // inside the timer, and the success notice only at the end.
    EXPECT_EQ(meldungen.Asked(),
              (QList<TAsked>{{TScriptedNoticesAndQuestions::YesNo, kStart},
                             {TScriptedNoticesAndQuestions::Info, QStringLiteral("Die DFÜ-Bestellung läuft bereits.")},
                             {TScriptedNoticesAndQuestions::Info,
                              QStringLiteral("Bitte warten Sie, bis die DFÜ-Bestellung beendet ist.")},
                             {TScriptedNoticesAndQuestions::Info,
                              QStringLiteral("Die Bestellung wurde versendet (1 Auftrag).")}}));
    EXPECT_EQ(Seite(fenster), QStringLiteral("Hauptseite"));
    EXPECT_EQ(erinnerung.count(), 1);
    const QStringList protokoll =
        fenster.findChild<QPlainTextEdit *>(QStringLiteral("MemoDfueProtokoll"))->toPlainText().split(u'\n');
    EXPECT_EQ(protokoll.first(), QString(56, u'*'));
    EXPECT_TRUE(protokoll.contains(QStringLiteral("Info: RcptTo")));
    // The held-back order remains open and the sent one moves to the ordered tab.
    auto *tabs = fenster.findChild<QTabWidget *>(QStringLiteral("pgBestellungen"));
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Offen (1)"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Bestellt (1)"));
    // The sent order is gone from the open tab, and so from the details and the buttons.
    EXPECT_EQ(fenster.Ablauf().GewaehlterAuftrag(), nullptr);
    // With no order chosen the start picture shows again, and the actions that need a chosen order
    // are disabled.
    EXPECT_TRUE(fenster.findChild<QWidget *>(QStringLiteral("PanelImage"))->isVisibleTo(&fenster));
    for (const char *knopf : {"SbNeuVorlage", "SbAendern", "SbLoeschen"})
        EXPECT_FALSE(fenster.findChild<QAction *>(QLatin1String(knopf))->isEnabled()) << knopf;

    // The protocol stays to be looked at.
    QAction *ansehen = Menue(fenster, QStringLiteral("DFÜ-Protokoll ansehen"));
    // The protocol entry toggles: the first trigger opens the DFÜ page, the second returns to the
    // main page.
    ansehen->trigger();
    EXPECT_EQ(Seite(fenster), QStringLiteral("DFUEModus"));
    ansehen->trigger();
    EXPECT_EQ(Seite(fenster), QStringLiteral("Hauptseite"));
}

// Another workstation's transmission waits for the server: the window says so and
// sends nothing; afterwards it finds the orders sent, although its list showed them open.
TEST_F(DfueFensterTest, AnotherWorkstationsTransmissionIsTold)
{
    // "--hold-data" stalls the server after DATA, so the other process's transmission stays
    // running for as long as the test needs.
    TSmtpTestServer server({"--hold-data"});
    IniL().SetMail_SMTPPort(server.Port());
    SaveOrder(1001);
    TFormHauptfenster fenster(meldungen);
    // A CLI process on the same base directory; waiting until the server has seen DATA ensures its
    // transmission is under way before the window tries.
    TRunningCli anderer({QStringLiteral("transmit"), BaseDir(), QStringLiteral("--yes")});
    ASSERT_TRUE(WaitUntil([&] { return server.Commands().contains(QStringLiteral("DATA")); }));

    meldungen.Answer(true);
    // The first attempt is told that another transmission is running; its notice joins the
    // not-sent text and DfueLaeuftAnderswoText with a blank line.
    fenster.DfueBestellen();
    // Releasing DATA lets the other process finish, and Finish waits for its exit code.
    server.ReleaseData();
    EXPECT_EQ(anderer.Finish().exitCode, 0);
    meldungen.Answer(true);
    // The second attempt finds nothing to send, because the other process has already sent order
    // 1001 although the window's list still showed it open.
    fenster.DfueBestellen();

    EXPECT_EQ(
        meldungen.Asked(),
        (QList<TAsked>{{TScriptedNoticesAndQuestions::YesNo, kStart},
                       {TScriptedNoticesAndQuestions::Info,
                        QStringLiteral("Die Bestellung wurde nicht versendet. Die Aufträge bleiben offen.\r\n\r\n")
                            + DfueLaeuftAnderswoText()},
                       {TScriptedNoticesAndQuestions::YesNo, kStart},
                       {TScriptedNoticesAndQuestions::Info,
                        QStringLiteral("Es befinden sich keine Aufträge zur Übermittlung in Ihrer Bestell-Liste!")}}));
    // Only the other process ever reached DATA.
    EXPECT_EQ(server.Commands().count(QStringLiteral("DATA")), 1);
    auto *tabs = fenster.findChild<QTabWidget *>(QStringLiteral("pgBestellungen"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Bestellt (1)"));
}

// Orders open in another entry are left out and named together in one warning,
// a paragraph each; the others are sent.
TEST_F(DfueFensterTest, OrdersOpenElsewhereAreNamedInOneWarning)
{
    TSmtpTestServer server;
    IniL().SetMail_SMTPPort(server.Port());
    for (const qint32 nummer : {1001, 1002, 1003})
        SaveOrder(nummer);
    TFormHauptfenster fenster(meldungen);
    // Locking 1001 and 1002 through separate order objects has the same effect as another entry
    // keeping them open; they must stay locked until the send is done, so the objects live through
    // the whole test.
    TLYROrderKundenAuftrag offen[2];
    for (int i = 0; i < 2; ++i) {
        offen[i].SetAuftragsNr(1001 + i);
        ASSERT_TRUE(offen[i].LYRXmlLockFile());
    }
    meldungen.Answer(true);

    fenster.DfueBestellen();

    // The success notice counts only order 1003; the warning about the locked orders comes after
    // it, one paragraph per order, separated by CRLF CRLF.
    EXPECT_EQ(meldungen.Asked(),
              (QList<TAsked>{{TScriptedNoticesAndQuestions::YesNo, kStart},
                             {TScriptedNoticesAndQuestions::Info,
                              QStringLiteral("Die Bestellung wurde versendet (1 Auftrag).")},
                             {TScriptedNoticesAndQuestions::Warning,
                              QStringLiteral("Auftrag 1001 wird gerade bearbeitet und wurde nicht gesendet.\r\n\r\n"
                                             "Auftrag 1002 wird gerade bearbeitet und wurde nicht gesendet.")}}));
    auto *tabs = fenster.findChild<QTabWidget *>(QStringLiteral("pgBestellungen"));
    // The two locked orders stay open.
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Offen (2)"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Bestellt (1)"));
}

TEST_F(DfueFensterTest, NothingIsSentWhenTheTransmissionStopsEarly)
{
    const QString nichts = QStringLiteral("Es befinden sich keine Aufträge zur Übermittlung in Ihrer Bestell-Liste!");
    // "X12345" is refused with a warning before the question; "d12345" passes the check and
    // reaches the question, which is declined; "D12345" is confirmed but the only order is held
    // back.
    const struct
    {
        const char *Name;
        QString KdNr;
        QList<bool> Antworten;
        QList<TAsked> Gefragt;
    } faelle[] = {
        {"wrong customer number",
         QStringLiteral("X12345"),
         {},
         {{TScriptedNoticesAndQuestions::Warning, KundennummerWarnung()}}},
        {"not confirmed", QStringLiteral("d12345"), {false}, {{TScriptedNoticesAndQuestions::YesNo, kStart}}},
        {"only held back",
         QStringLiteral("D12345"),
         {true},
         {{TScriptedNoticesAndQuestions::YesNo, kStart}, {TScriptedNoticesAndQuestions::Info, nichts}}},
    };
    // The only order is held back, so even a confirmed start has nothing to send.
    SaveOrder(1001, LYROrderKaBsNichtBestellen);
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.Name);
        IniG().SetOptiker_KdNr(fall.KdNr);
        // Each case gets its own answers and its own window, so earlier cases leave no queued
        // answer or page behind.
        TScriptedNoticesAndQuestions fragen;
        for (bool antwort : fall.Antworten)
            fragen.Answer(antwort);
        TFormHauptfenster fenster(fragen);
        QSignalSpy erinnerung(&fenster, &TFormHauptfenster::UpdateErinnerung);
        fenster.DfueBestellen();
        EXPECT_EQ(fragen.Asked(), fall.Gefragt);
        EXPECT_EQ(Seite(fenster), QStringLiteral("Hauptseite"));
        EXPECT_TRUE(fenster.findChild<QWidget *>(QStringLiteral("PanelButtonleiste"))->isEnabled());
        // In each of these cases no LYROrder.dat appears in the log directory, the page never
        // changes and no reminder update is sent.
        EXPECT_FALSE(QFile::exists(LogDir() + QStringLiteral("/LYROrder.dat")));
        EXPECT_EQ(erinnerung.count(), 0);
    }
}

TEST_F(DfueFensterTest, CancelledTransmissionChangesNoOrderAndTheWindowCloses)
{
    // A server that never ends its greeting.
    TSmtpTestServer server({"--misbehave", "tarpit"});
    IniL().SetMail_SMTPPort(server.Port());
    SaveOrder(1001);
    TFormHauptfenster fenster(meldungen);
    auto *abbrechen = fenster.findChild<QPushButton *>(QStringLiteral("BtnDfueAbbrechen"));
    ASSERT_NE(abbrechen, nullptr);
    // The cancel button is shown only while a transmission runs.
    EXPECT_TRUE(abbrechen->isHidden());
    auto *memo = fenster.findChild<QPlainTextEdit *>(QStringLiteral("MemoDfueProtokoll"));
    bool sichtbarWaehrend = false;
    QString schrittWaehrend;
    // Once the server has begun to answer, as a person would.
    QObject::connect(memo, &QPlainTextEdit::textChanged, abbrechen, [&] {
        if (!memo->toPlainText().contains(QStringLiteral("220-")) || sichtbarWaehrend)
            return;
        sichtbarWaehrend = !abbrechen->isHidden();
        schrittWaehrend = fenster.findChild<QLabel *>(QStringLiteral("LabDfueSchritt"))->text();
        abbrechen->click();
    });
    meldungen.Answer(true);

    fenster.DfueBestellen();

    EXPECT_TRUE(sichtbarWaehrend);
    // While connecting, the step label names the host and the port.
    EXPECT_EQ(schrittWaehrend,
              QStringLiteral("Verbindung mit 127.0.0.1 (Port %1) wird aufgebaut...").arg(server.Port()));
    EXPECT_TRUE(abbrechen->isHidden());
    EXPECT_TRUE(memo->toPlainText().contains(QStringLiteral("Fehler: Die Übertragung wurde abgebrochen")));
    // The page stays with the outcome instead of a message.
    EXPECT_EQ(meldungen.Asked(), (QList<TAsked>{{TScriptedNoticesAndQuestions::YesNo, kStart}}));
    EXPECT_EQ(Seite(fenster), QStringLiteral("DFUEModus"));
    EXPECT_EQ(fenster.findChild<QLabel *>(QStringLiteral("PanelDfue"))->text(),
              QStringLiteral("Die Bestellung wurde nicht versendet. Die Aufträge bleiben offen."));
    EXPECT_EQ(fenster.findChild<QLabel *>(QStringLiteral("LabDfueSchritt"))->text(),
              QStringLiteral("Die Übertragung wurde abgebrochen."));
    // The server never reached MAIL, so nothing was sent and the order remains open.
    EXPECT_FALSE(server.Commands().contains(QStringLiteral("MAIL")));
    EXPECT_EQ(fenster.findChild<QTabWidget *>(QStringLiteral("pgBestellungen"))->tabText(0),
              QStringLiteral("Offen (1)"));
    // After the cancel no transmission counts as running, so the window can close.
    EXPECT_FALSE(DfueBestellungLaeuft());
    EXPECT_TRUE(fenster.close());
}

// A refusal stays on the page with the outcome and its hint instead of the wait
// banner; the way back leads to the list, and the protocol with its outcome is
// there again after a restart.
TEST_F(DfueFensterTest, RefusalStaysOnThePageWithItsHint)
{
    TSmtpTestServer server({"--refuse-rcpt", "bestellung@lyr.test"});
    IniL().SetMail_SMTPPort(server.Port());
    SaveOrder(1001);
    // The hint must appear on the page and in the stored protocol.
    const QString hinweis = QStringLiteral(
        "Der Mailserver hat die Bestellung abgelehnt. Die Einzelheiten stehen im DFÜ-Protokoll.");
    {
        TFormHauptfenster fenster(meldungen);
        meldungen.Answer(true);

        fenster.DfueBestellen();

        EXPECT_EQ(meldungen.Asked(), (QList<TAsked>{{TScriptedNoticesAndQuestions::YesNo, kStart}}));
        EXPECT_EQ(Seite(fenster), QStringLiteral("DFUEModus"));
        // While the DFÜ page is shown, the protocol menu entry is checked.
        EXPECT_TRUE(Menue(fenster, QStringLiteral("DFÜ-Protokoll ansehen"))->isChecked());
        EXPECT_EQ(fenster.findChild<QLabel *>(QStringLiteral("PanelDfue"))->text(),
                  QStringLiteral("Die Bestellung wurde nicht versendet. Die Aufträge bleiben offen."));
        EXPECT_EQ(fenster.findChild<QLabel *>(QStringLiteral("LabDfueSchritt"))->text(), hinweis);
        EXPECT_TRUE(fenster.findChild<QPushButton *>(QStringLiteral("BtnDfueAbbrechen"))->isHidden());
        // Unlike during a running send, the button bar is usable on the failure page.
        EXPECT_TRUE(fenster.findChild<QWidget *>(QStringLiteral("PanelButtonleiste"))->isEnabled());
        auto *zurueck = fenster.findChild<QPushButton *>(QStringLiteral("BtnDfueZurueck"));
        ASSERT_FALSE(zurueck->isHidden());
        zurueck->click();
        EXPECT_EQ(Seite(fenster), QStringLiteral("Hauptseite"));
        EXPECT_FALSE(Menue(fenster, QStringLiteral("DFÜ-Protokoll ansehen"))->isChecked());
        EXPECT_EQ(fenster.findChild<QTabWidget *>(QStringLiteral("pgBestellungen"))->tabText(0),
                  QStringLiteral("Offen (1)"));

        // Sent from the failure's page, the list is back.
        meldungen.Answer(true);
        // Starting from the failure page is refused again and the window stays on that page; only
        // after the recipient changes does the next start succeed and return to the list.
        fenster.DfueBestellen();
        ASSERT_EQ(Seite(fenster), QStringLiteral("DFUEModus"));
        IniL().SetMail_Empfaenger(QStringLiteral("zentrale@lyr.test"));
        meldungen.Answer(true);
        fenster.DfueBestellen();
        EXPECT_EQ(meldungen.Asked().last(), (TAsked{TScriptedNoticesAndQuestions::Info,
                                                    QStringLiteral("Die Bestellung wurde versendet (1 Auftrag).")}));
        EXPECT_EQ(Seite(fenster), QStringLiteral("Hauptseite"));
        EXPECT_FALSE(Menue(fenster, QStringLiteral("DFÜ-Protokoll ansehen"))->isChecked());
    }
    // A new window loads the stored protocol: separator first, the 550 reply from the refusals,
    // the success line last, and the hint once per refused attempt, twice in all.
    TFormHauptfenster neu(meldungen);
    const QStringList protokoll =
        neu.findChild<QPlainTextEdit *>(QStringLiteral("MemoDfueProtokoll"))->toPlainText().split(u'\n');
    EXPECT_EQ(protokoll.first(), QString(56, u'*'));
    EXPECT_TRUE(protokoll.contains(QStringLiteral("550 5.1.1 Mailbox unavailable")));
    EXPECT_EQ(protokoll.last(), QStringLiteral("Die Bestellung wurde versendet (1 Auftrag)."));
    EXPECT_EQ(protokoll.count(hinweis), 2);
}

} // namespace
