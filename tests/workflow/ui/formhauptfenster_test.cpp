// The main window on real order files, offscreen: tab captions, a click that shows an
// order, labels of a side not ordered, the search field, and Escape.

#include "workflow/ui/formhauptfenster.h"

#include "app/processobjects.h"
#include "controls/nxlistgd.h"
#include "controls/nxlistheader.h"
#include "orders/kundenauftrag.h"
#include "support/modaldialog.h"
#include "support/pdftext.h"
#include "support/scriptednoticesandquestions.h"
#include "support/tempbasedir.h"
#include "workflow/ui/bestellformularvorschau.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

namespace {

using TAsked = TScriptedNoticesAndQuestions::TAsked;

class FormHauptfensterTest : public TempBaseDirTest
{
protected:
    // The window is built on first use, so a test can save its orders first and the window reads
    // them when it is created; it is shown and exposed so that clicks and keys reach it.
    TFormHauptfenster &Fenster()
    {
        if (!fFenster) {
            fFenster = std::make_unique<TFormHauptfenster>(meldungen);
            fFenster->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(fFenster.get()));
        }
        return *fFenster;
    }

    QString Text(const char *aLabel) { return Fenster().findChild<QLabel *>(QLatin1String(aLabel))->text(); }

    // Clicks the row shown at aPosition of the open orders' list.
    void Klicken(int aPosition)
    {
        TnxListGd *liste = Fenster().Liste(tabZuBestellen);
        // The middle of the row at aPosition, e.g. RowsTop 20, RowHeight 18 and position 1 give 20
        // + 18 + 9 = 47; x = 30 lies inside the first column.
        const int y = liste->RowsTop() + aPosition * liste->RowHeight() + liste->RowHeight() / 2;
        QTest::mouseClick(liste, Qt::LeftButton, {}, QPoint(30, y));
    }

    // isVisible is true only while the window itself is shown, which Fenster() ensures.
    bool StartbildSichtbar() { return Fenster().findChild<QWidget *>(QStringLiteral("PanelImage"))->isVisible(); }

    TScriptedNoticesAndQuestions meldungen;

private:
    std::unique_ptr<TFormHauptfenster> fFenster;
};

TEST_F(FormHauptfensterTest, TabCaptionsCountTheOrders)
{
    // Wird and Nicht bestellen both count as open (2), IstBestelltTel counts as ordered (1), and
    // the three Vorhanden orders fill the third tab.
    const struct
    {
        QList<TLYROrderKundenAuftragBestellstatus> Auftraege;
        QStringList Captions;
    } faelle[] = {
        {{}, {QStringLiteral("Offen (0)"), QStringLiteral("Bestellt (0)"), QStringLiteral("Vorhanden (0)")}},
        {{LYROrderKaBsWirdBestellt, LYROrderKaBsNichtBestellen, LYROrderKaBsIstBestelltTel, LYROrderKaBsVorhanden,
          LYROrderKaBsVorhanden, LYROrderKaBsVorhanden},
         {QStringLiteral("Offen (2)"), QStringLiteral("Bestellt (1)"), QStringLiteral("Vorhanden (3)")}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.Captions.join(u' ').toStdString());
        // Numbering starts again at 1001 in every case; the first case saves nothing, so no files
        // collide.
        qint32 nummer = 1001;
        for (auto status : fall.Auftraege)
            SaveOrder(nummer++, status);
        // A window of its own per case, not Fenster(), so each reads the files saved just before
        // it.
        TFormHauptfenster fenster(meldungen);
        auto *tabs = fenster.findChild<QTabWidget *>(QStringLiteral("pgBestellungen"));
        QStringList captions;
        // The search tab shows only while a search is on.
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->isTabVisible(i))
                captions.append(tabs->tabText(i));
        EXPECT_EQ(captions, fall.Captions);
        // The Vorhanden list holds exactly the Vorhanden orders: 0, then 3.
        EXPECT_EQ(fenster.Liste(tabVorhanden)->ItemCount(), fall.Auftraege.count(LYROrderKaBsVorhanden));
    }
}

TEST_F(FormHauptfensterTest, NothingChosenShowsTheStartPictureAClickShowsTheOrder)
{
    // Saved before Fenster() is first called, so the new window already lists it.
    SaveOrder(1001, LYROrderKaBsWirdBestellt,
              [](TLYROrderKundenAuftrag &a) { a.SetKommission(QStringLiteral("Anna")); });
    EXPECT_TRUE(StartbildSichtbar());
    EXPECT_FALSE(Fenster().findChild<QAction *>(QStringLiteral("SbAendern"))->isEnabled());

    Klicken(0);
    EXPECT_FALSE(StartbildSichtbar());
    EXPECT_TRUE(Fenster().findChild<QWidget *>(QStringLiteral("PageControl"))->isVisible());
    EXPECT_EQ(Text("LabAuftragsNr"), QStringLiteral("1001"));
    EXPECT_EQ(Text("LabKommission"), QStringLiteral("Anna"));
    // The right sphere of the saved order, shown with two decimals.
    EXPECT_EQ(Text("LabSphR"), QStringLiteral("-1.50"));
    EXPECT_TRUE(Fenster().findChild<QAction *>(QStringLiteral("SbAendern"))->isEnabled());
}

TEST_F(FormHauptfensterTest, SideNotOrderedAfterAnOrderWithLeftPrismLeavesItsLabelsEmpty)
{
    // Order 1001 has a left side with prism and base; 1002 does not, so showing it after 1001
    // checks that no left value remains on the labels.
    SaveOrder(1001, LYROrderKaBsWirdBestellt, [](TLYROrderKundenAuftrag &a) {
        a.SetLVorhanden(true);
        a.SetLSph(1.0);
        a.SetLPrisma(2.5);
        a.SetLBasis(270);
        a.SetLPd(31.5);
        a.SetLHoehe(22);
    });
    SaveOrder(1002);
    Klicken(0);
    // The list's sort decides the row; the prism order goes first.
    const int prisma = Text("LabAuftragsNr") == QLatin1String("1001") ? 0 : 1;
    Klicken(prisma);
    ASSERT_EQ(Text("LabAuftragsNr"), QStringLiteral("1001"));
    EXPECT_EQ(Text("LabPridezResL"), QStringLiteral("2.50"));
    EXPECT_EQ(Text("LabBasisResL"), QStringLiteral("270"));

    Klicken(1 - prisma);
    ASSERT_EQ(Text("LabAuftragsNr"), QStringLiteral("1002"));
    for (const char *label :
         {"LabSphL", "LabcylL", "LabAchseL", "LabPridezResL", "LabBasisResL", "LabPdL", "LabHoeheL"})
        EXPECT_EQ(Text(label), QString()) << label;
    // A side that is not ordered shows "Nicht vorhanden" for its addition, while every other label
    // for that side is empty.
    EXPECT_EQ(Text("LabAddL"), QStringLiteral("Nicht vorhanden"));
}

TEST_F(FormHauptfensterTest, EscapeAsksBeforeClosing)
{
    const TAsked frage{TScriptedNoticesAndQuestions::YesNo, QStringLiteral("Wollen Sie das Programm beenden?")};
    // The first Escape, sent to the list, is answered no and the window stays; the second, sent to
    // the window, is answered yes and the window closes.
    meldungen.Answer(false);
    QTest::keyClick(Fenster().Liste(tabZuBestellen), Qt::Key_Escape);
    EXPECT_TRUE(Fenster().isVisible());
    meldungen.Answer(true);
    QTest::keyClick(&Fenster(), Qt::Key_Escape);
    EXPECT_FALSE(Fenster().isVisible());
    EXPECT_EQ(meldungen.Asked(), (QList<TAsked>{frage, frage}));
}

// Without a log directory no backup can be written: the window says why and the file stays.
TEST_F(FormHauptfensterTest, FailedBackupIsShownAndChangesNothing)
{
    SaveOrder(1001);
    const QByteArray vorher = ReadFile(QStringLiteral("order/1001.nio"));
    // Without the LOG directory the backup before the change cannot be written.
    ASSERT_TRUE(QDir(Path(QStringLiteral("LOG"))).removeRecursively());
    Klicken(0);
    // Holding back the order must write a backup first; the failure gives one warning and leaves
    // the file's bytes unchanged.
    Fenster().findChild<QAction *>(QStringLiteral("SbNichtBestellen"))->trigger();
    ASSERT_EQ(meldungen.Asked().size(), 1);
    EXPECT_EQ(meldungen.Asked()[0].Kind, TScriptedNoticesAndQuestions::Warning);
    EXPECT_FALSE(meldungen.Asked()[0].Text.isEmpty());
    EXPECT_EQ(ReadFile(QStringLiteral("order/1001.nio")), vorher);
    EXPECT_TRUE(Fenster().isVisible());
}

TEST_F(FormHauptfensterTest, OrderFormEntryFollowsTheChoiceAndPrintsTheMarkedOrders)
{
    SaveOrder(1001, LYROrderKaBsWirdBestellt,
              [](TLYROrderKundenAuftrag &a) { a.SetKommission(QStringLiteral("Anna")); });
    SaveOrder(1002, LYROrderKaBsWirdBestellt,
              [](TLYROrderKundenAuftrag &a) { a.SetKommission(QStringLiteral("Bert")); });
    auto *eintrag = Fenster().findChild<QAction *>(QStringLiteral("MnBestellformular"));
    ASSERT_NE(eintrag, nullptr);
    EXPECT_EQ(eintrag->text(), QStringLiteral("Bestellformular &drucken ..."));
    // The entry is disabled until an order is chosen.
    EXPECT_FALSE(eintrag->isEnabled());

    Klicken(0);
    EXPECT_TRUE(eintrag->isEnabled());
    TnxListGd *liste = Fenster().Liste(tabZuBestellen);
    // Shift-clicking the second row extends the marking to both orders.
    QTest::mouseClick(liste, Qt::LeftButton, Qt::ShiftModifier,
                      QPoint(30, liste->RowsTop() + liste->RowHeight() + liste->RowHeight() / 2));

    const QString pdf = fDir.filePath(QStringLiteral("formular.pdf"));
    const QString fehlt = fDir.filePath(QStringLiteral("fehlt/formular.pdf"));
    bool gezeigt = false;
    // The handler runs when the preview dialog opens; DateiWaehlen is replaced to return a path in
    // a directory that does not exist, so saving there gives the warning, and PdfSpeichern then
    // writes to a valid path.
    WhenDialogShows([&](QDialog *aDialog) {
        auto *vorschau = qobject_cast<TBestellformularVorschau *>(aDialog);
        ASSERT_NE(vorschau, nullptr);
        gezeigt = true;
        EXPECT_NE(vorschau->findChild<QAction *>(QStringLiteral("AcAlsPdfSpeichern")), nullptr);
        vorschau->DateiWaehlen = [&](const QString &) { return fehlt; };
        vorschau->findChild<QAction *>(QStringLiteral("AcAlsPdfSpeichern"))->trigger();
        EXPECT_TRUE(vorschau->PdfSpeichern(pdf));
    });
    eintrag->trigger();
    EXPECT_TRUE(gezeigt);
    ASSERT_EQ(meldungen.Asked().size(), 1);
    EXPECT_EQ(meldungen.Asked().first().Kind, TScriptedNoticesAndQuestions::Warning);
    EXPECT_TRUE(meldungen.Asked().first().Text.startsWith(
        QStringLiteral("Das Bestellformular kann nicht als \"%1\" gespeichert werden").arg(fehlt)));

    const QString text = PdfLines(pdf).join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("Kommission: Anna"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Kommission: Bert"))) << text.toStdString();
    // The form for the two marked orders runs to two pages.
    EXPECT_TRUE(text.contains(QStringLiteral("Seite 2 von 2"))) << text.toStdString();
}

TEST_F(FormHauptfensterTest, DamagedOrderFileIsNotPrinted)
{
    // The damaged file still appears in the list and can be chosen, but printing names it in a
    // notice and leaves no modal dialog open.
    WriteFile(QStringLiteral("order/1001.nio"), "kein Auftrag");
    Klicken(0);
    auto *eintrag = Fenster().findChild<QAction *>(QStringLiteral("MnBestellformular"));
    ASSERT_TRUE(eintrag->isEnabled());
    eintrag->trigger();
    EXPECT_EQ(meldungen.Asked(), (QList<TAsked>{{TScriptedNoticesAndQuestions::Info,
                                                 QStringLiteral("Beschädigte Auftragsdateien werden nicht gedruckt: "
                                                                "1001.nio")}}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace

TEST_F(FormHauptfensterTest, SearchShowsTheHitsOnTheirTabAndEscapeGoesBack)
{
    // "MÜLL" must find both "Müller" and "Mueller" but not order 1003, which has no Kommission:
    // two hits.
    SaveOrder(1001, LYROrderKaBsWirdBestellt,
              [](TLYROrderKundenAuftrag &a) { a.SetKommission(QStringLiteral("Müller")); });
    SaveOrder(1002, LYROrderKaBsVorhanden,
              [](TLYROrderKundenAuftrag &a) { a.SetKommission(QStringLiteral("Mueller")); });
    SaveOrder(1003, LYROrderKaBsVorhanden);
    auto *tabs = Fenster().findChild<QTabWidget *>(QStringLiteral("pgBestellungen"));
    auto *feld = Fenster().findChild<QLineEdit *>(QStringLiteral("EdSuche"));
    ASSERT_NE(feld, nullptr);
    EXPECT_FALSE(feld->placeholderText().isEmpty());
    tabs->setCurrentIndex(tabVorhanden);
    Fenster().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Fenster()));

    // Ctrl+F in the list moves the focus to the search field.
    QTest::keyClick(Fenster().Liste(tabVorhanden), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), feld);
    QTest::keyClicks(feld, QStringLiteral("MÜLL"));
    // Typing shows the search tab and switches to it.
    EXPECT_TRUE(tabs->isTabVisible(tabSuchen));
    EXPECT_EQ(tabs->currentIndex(), tabSuchen);
    EXPECT_EQ(tabs->tabText(tabSuchen), QStringLiteral("Suche (2)"));
    EXPECT_EQ(Fenster().Liste(tabSuchen)->ItemCount(), 2);
    EXPECT_EQ(Fenster().Liste(tabSuchen)->highlightText(), QStringLiteral("MÜLL"));
    // The first hit shown is chosen.
    EXPECT_TRUE(Text("LabKommission").startsWith(QStringLiteral("M"))) << Text("LabKommission").toStdString();
    // Down in the field moves the focus into the hit list.
    QTest::keyClick(feld, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), Fenster().Liste(tabSuchen));
    QTest::keyClick(&Fenster(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(QApplication::focusWidget(), feld);
    // Appending "Z" makes "MÜLLZ", which matches nothing: zero hits, and with no order chosen the
    // start picture shows.
    QTest::keyClick(feld, Qt::Key_End);
    QTest::keyClick(feld, Qt::Key_Z);
    EXPECT_EQ(tabs->tabText(tabSuchen), QStringLiteral("Suche (0)"));
    EXPECT_TRUE(StartbildSichtbar());

    // Escape in the field clears it, hides the search tab and returns the tab and the focus to
    // where the search started.
    QTest::keyClick(feld, Qt::Key_Escape);
    EXPECT_TRUE(feld->text().isEmpty());
    EXPECT_FALSE(tabs->isTabVisible(tabSuchen));
    EXPECT_EQ(tabs->currentIndex(), tabVorhanden);
    EXPECT_EQ(Fenster().Ablauf().AktiverTab(), tabVorhanden);
    EXPECT_EQ(QApplication::focusWidget(), Fenster().Liste(tabVorhanden));
    // Escape in the field is not the window's question whether to end the program.
    EXPECT_TRUE(meldungen.Asked().isEmpty());
    EXPECT_TRUE(Fenster().isVisible());
}

TEST_F(FormHauptfensterTest, APageAloneTakesInputUntilItIsDone)
{
    // A page added to the notebook only for this test, standing for a page that runs a longer job.
    auto *seite = new QWidget;
    seite->setObjectName(QStringLiteral("Download"));
    Fenster().Notebook()->addWidget(seite);
    auto *menues = Fenster().findChild<QMenuBar *>();
    auto *hauptseite = Fenster().findChild<QWidget *>(QStringLiteral("Hauptseite"));

    // The page is shown, and the menu bar, the main page and every toolbar are disabled.
    Fenster().NurSeiteBedienbar(seite);

    EXPECT_EQ(Fenster().Notebook()->currentWidget(), seite);
    EXPECT_TRUE(seite->isEnabled());
    EXPECT_FALSE(menues->isEnabled());
    EXPECT_FALSE(hauptseite->isEnabled());
    for (QToolBar *leiste : Fenster().findChildren<QToolBar *>())
        EXPECT_FALSE(leiste->isEnabled());
    // Closing is refused with a notice while the page holds the input.
    EXPECT_FALSE(Fenster().close());
    EXPECT_EQ(
        meldungen.Asked(),
        (QList<TAsked>{{TScriptedNoticesAndQuestions::Info,
                        QStringLiteral("Bitte warten Sie, bis der Vorgang beendet ist, oder brechen Sie ihn ab.")}}));

    // nullptr ends this state: the main page returns and the menus work again.
    Fenster().NurSeiteBedienbar(nullptr);

    EXPECT_EQ(Fenster().Notebook()->currentWidget(), hauptseite);
    EXPECT_TRUE(menues->isEnabled());
    EXPECT_TRUE(hauptseite->isEnabled());
    EXPECT_TRUE(Fenster().close());
}

// A column widened in one list is as wide in the others at once, and is what the
// window keeps for the next start.
TEST_F(FormHauptfensterTest, AHeaderChangeReachesTheOtherListsAtOnce)
{
    Fenster().findChild<QTabWidget *>(QStringLiteral("pgBestellungen"))->setCurrentIndex(tabBestellt);
    TnxListGd *liste = Fenster().Liste(tabBestellt);
    const QString vorher = liste->IniHeaderData();
    // The right edge of the first column, as "index:width" begins the layout.
    const int kante = vorher.section(QLatin1Char(','), 0, 0).section(QLatin1Char(':'), 1, 1).toInt() - 2;
    ASSERT_GT(kante, 4) << vorher.toStdString();
    QWidget *kopf = liste->Header();
    QTest::mousePress(kopf, Qt::LeftButton, {}, QPoint(kante, 8));
    // QTest::mouseMove carries no pressed button, so the move is built by hand with the left
    // button held.
    QMouseEvent ziehen(QEvent::MouseMove, QPointF(kante + 30, 8), kopf->mapToGlobal(QPointF(kante + 30, 8)),
                       Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(kopf, &ziehen);
    QTest::mouseRelease(kopf, Qt::LeftButton, {}, QPoint(kante + 30, 8));

    const QString nachher = liste->IniHeaderData();
    ASSERT_NE(nachher, vorher);
    // The other lists took the new layout at once, with no restart or refresh.
    for (TAuftragsTab tab : {tabZuBestellen, tabVorhanden, tabSuchen})
        EXPECT_EQ(Fenster().Liste(tab)->IniHeaderData(), nachher) << tab;
    // Closing the window stores the layout in Lv_header1.
    Fenster().close();
    EXPECT_EQ(IniL().Lv_header1(), nachher);
}

// Without a stored divider the lists are wide enough for all their columns.
TEST_F(FormHauptfensterTest, AtTheFirstStartTheListShowsAllItsColumns)
{
    // A fresh base directory has no stored splitter position, which is the first-start case.
    ASSERT_FALSE(IniL().Splitter_1Stored());
    Fenster().resize(2400, 900);
    // Handles the posted resize and layout events before the width is measured.
    QCoreApplication::sendPostedEvents();
    TnxListGd *liste = Fenster().Liste(tabZuBestellen);
    EXPECT_GE(liste->width(), liste->Header()->Layout().MaxRowWidth());
}

// The hold-back button says what it does next; an order that is no longer open is not
// offered for editing.
TEST_F(FormHauptfensterTest, ButtonsSayWhatTheyDoAndOnlyWhatTheyCan)
{
    SaveOrder(1001);
    // Order 1002 is already sent and shows on the ordered tab.
    SaveOrder(1002, LYROrderKaBsIstBestelltDFUE);
    auto *zurueck = Fenster().findChild<QAction *>(QStringLiteral("SbNichtBestellen"));
    auto *aendern = Fenster().findChild<QAction *>(QStringLiteral("SbAendern"));
    Klicken(0);
    EXPECT_TRUE(aendern->isEnabled());
    EXPECT_EQ(zurueck->toolTip(), QStringLiteral("Auftrag zurückstellen"));
    // The tooltip names the next action: after holding the order back it offers releasing it, and
    // after releasing it offers holding it back again.
    zurueck->trigger();
    EXPECT_EQ(zurueck->toolTip(), QStringLiteral("Auftrag wieder zur Bestellung freigeben"));
    zurueck->trigger();
    EXPECT_EQ(zurueck->toolTip(), QStringLiteral("Auftrag zurückstellen"));

    Fenster().findChild<QTabWidget *>(QStringLiteral("pgBestellungen"))->setCurrentIndex(tabBestellt);
    // Switching to the ordered tab chooses its order, yet that order cannot be changed, and the
    // hold-back button is hidden.
    ASSERT_NE(Fenster().Ablauf().GewaehlterAuftrag(), nullptr);
    EXPECT_FALSE(aendern->isEnabled());
    EXPECT_FALSE(zurueck->isVisible());
}

// Every order action has its key, shown in its tooltip; the key in the list does what
// the button does.
TEST_F(FormHauptfensterTest, KeysRunTheOrderActions)
{
    SaveOrder(1001);
    Klicken(0);
    const struct
    {
        const char *aktion;
        QKeySequence kuerzel;
        bool druecken;
    } faelle[] = {
        {"SbNeu", QKeySequence(Qt::CTRL | Qt::Key_N), true},
        {"SbNeuVorlage", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N), true},
        {"SbAendern", QKeySequence(Qt::Key_F2), true},
        {"SbLoeschen", QKeySequence(QKeySequence::Delete), true},
        {"MnAktualisieren", QKeySequence(QKeySequence::Refresh), true},
        // Opens the preview: only its key is checked here.
        {"MnBestellformular", QKeySequence(QKeySequence::Print), false},
    };
    // One no for the question asked before deleting, so the order file survives the key loop.
    meldungen.Answer(false); // the question before deleting
    for (const auto &f : faelle) {
        auto *aktion = Fenster().findChild<QAction *>(QLatin1String(f.aktion));
        ASSERT_NE(aktion, nullptr) << f.aktion;
        EXPECT_EQ(aktion->shortcut(), f.kuerzel) << f.aktion;
        // The tooltip ends with the key in native text in parentheses, such as "(Ctrl+N)".
        EXPECT_TRUE(
            aktion->toolTip().endsWith(QStringLiteral("(%1)").arg(f.kuerzel.toString(QKeySequence::NativeText))))
            << aktion->toolTip().toStdString();
        if (!f.druecken)
            continue;
        QSignalSpy ausgeloest(aktion, &QAction::triggered);
        // The key is sent to the list, not to the action, so the test shows that the list passes
        // it on.
        QTest::keySequence(Fenster().Liste(tabZuBestellen), f.kuerzel);
        EXPECT_EQ(ausgeloest.count(), 1) << f.aktion;
    }
    QSignalSpy aendern(Fenster().findChild<QAction *>(QStringLiteral("SbAendern")), &QAction::triggered);
    // Return in the list does the same as the change button.
    QTest::keyClick(Fenster().Liste(tabZuBestellen), Qt::Key_Return);
    EXPECT_EQ(aendern.count(), 1);
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("order/1001.nio"))));
}

// The menus open with Alt and their letter; Escape then closes the menu and does not
// ask to end the program.
TEST_F(FormHauptfensterTest, EscapeClosesAnOpenMenuFirst)
{
    QStringList menues;
    for (QAction *menue : Fenster().menuBar()->actions())
        menues << menue->text();
    EXPECT_EQ(menues, QStringList({"&Auftrag", "&Bestellung", "&Hilfe"}));

    // Alt+A opens "&Auftrag".
    QTest::keyClick(&Fenster(), Qt::Key_A, Qt::AltModifier);
    QWidget *menue = QApplication::activePopupWidget();
    ASSERT_NE(menue, nullptr);
    QTest::keyClick(menue, Qt::Key_Escape);
    // Only once the popup has closed is a second Escape sent to the window; in either case no
    // question may be asked and the window stays open.
    if (QApplication::activePopupWidget() == nullptr)
        QTest::keyClick(&Fenster(), Qt::Key_Escape);
    EXPECT_TRUE(meldungen.Asked().isEmpty());
    EXPECT_TRUE(Fenster().isVisible());
}
