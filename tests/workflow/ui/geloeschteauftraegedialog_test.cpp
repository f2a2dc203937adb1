// The window of deleted orders opened from the main window's menu, offscreen: the
// search, a restore, and the restored order chosen in the main window.

#include "workflow/ui/geloeschteauftraegedialog.h"

#include "app/processobjects.h"
#include "orders/kundenauftrag.h"
#include "support/modaldialog.h"
#include "support/scriptednoticesandquestions.h"
#include "support/tempbasedir.h"
#include "workflow/auftragsablauf.h"
#include "workflow/ui/formhauptfenster.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

using TAsked = TScriptedNoticesAndQuestions::TAsked;

// Each test works in the temporary base directory of TempBaseDirTest. The scripted notices record
// what the code under test shows, so a test can compare it afterwards.
class GeloeschteAuftraegeDialogTest : public TempBaseDirTest
{
protected:
    // Loads the saved order with this number and deletes its file. Because gtest's ASSERT_TRUE
    // returns from the void function it is in, a failure ends only this helper, and the test goes
    // on.
    void Loeschen(qint32 aNummer) const
    {
        TLYROrderKundenAuftrag a;
        ASSERT_TRUE(a.LYRXmlLoadFromFile(aNummer));
        ASSERT_TRUE(a.LYRXmlDoDeleteFile());
    }

    // The numbers of the rows shown, top to bottom.
    static QStringList Zeilen(const QDialog *aDialog)
    {
        // A search hides the rows that do not match but leaves them in the tree, so the loop skips
        // hidden rows instead of taking all top-level items.
        const auto *liste = aDialog->findChild<QTreeWidget *>(QStringLiteral("LvGeloescht"));
        QStringList zeilen;
        for (int i = 0; i < liste->topLevelItemCount(); ++i)
            if (!liste->topLevelItem(i)->isHidden())
                zeilen << liste->topLevelItem(i)->text(0);
        return zeilen;
    }

    TScriptedNoticesAndQuestions meldungen;
};

} // namespace

// Three orders are saved and two are deleted. Order 1003 stays active, so only 1001 and 1002 may
// be listed.
TEST_F(GeloeschteAuftraegeDialogTest, SearchRestoreAndTheOrderIsChosen)
{
    SaveOrder(1001);
    SaveOrder(1002, LYROrderKaBsVorhanden,
              [](TLYROrderKundenAuftrag &a) { a.SetKommission(QStringLiteral("Müller, Anna")); });
    SaveOrder(1003);
    Loeschen(1001);
    Loeschen(1002);
    TFormHauptfenster fenster(meldungen);
    fenster.show();
    // The main window must be exposed before its menu action is triggered, because the checks
    // depend on the window being shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));

    bool gezeigt = false;
    // The handler is registered before the menu action fires, since its checks have to run while
    // the dialog is open. gezeigt then proves that they ran at all.
    WhenDialogShows([&](QDialog *aDialog) {
        gezeigt = true;
        EXPECT_EQ(aDialog->windowTitle(), QStringLiteral("Gelöschte Aufträge"));
        // The latest deletion first.
        EXPECT_EQ(Zeilen(aDialog), (QStringList{"1002", "1001"}));
        // Typing "mueller" leaves only 1002, whose Kommission is "Müller, Anna". So the search
        // must match the umlaut against its ue spelling, regardless of case.
        QTest::keyClicks(aDialog->findChild<QLineEdit *>(QStringLiteral("EdSuche")), QStringLiteral("mueller"));
        EXPECT_EQ(Zeilen(aDialog), QStringList{"1002"});
        auto *wiederherstellen = aDialog->findChild<QPushButton *>(QStringLiteral("BtWiederherstellen"));
        ASSERT_TRUE(wiederherstellen->isEnabled());
        QTest::mouseClick(wiederherstellen, Qt::LeftButton);
        // A successful restore closes the dialog by itself.
        EXPECT_FALSE(aDialog->isVisible());
    });
    fenster.findChild<QAction *>(QStringLiteral("MnGeloeschteAuftraege"))->trigger();

    EXPECT_TRUE(gezeigt);
    // After the restore, the main window's flow has switched to tabZuBestellen with 1002 chosen,
    // and exactly one info notice was shown.
    EXPECT_EQ(fenster.Ablauf().AktiverTab(), tabZuBestellen);
    ASSERT_NE(fenster.Ablauf().GewaehlterAuftrag(), nullptr);
    EXPECT_EQ(fenster.Ablauf().GewaehlterAuftrag()->AuftragsNr(), 1002);
    EXPECT_EQ(meldungen.Asked(), (QList<TAsked>{{TScriptedNoticesAndQuestions::Info,
                                                 QStringLiteral("Der Auftrag 1002 wurde als offener Auftrag "
                                                                "wiederhergestellt.")}}));
}

TEST_F(GeloeschteAuftraegeDialogTest, ADamagedArchiveIsSaidAndNothingCanBeRestored)
{
    // The archive of deleted orders is written as content that cannot be read.
    WriteFile(QStringLiteral("LOG/LYROrderDelfiles.zip"), "PK\x03\x04 kaputt");
    TLYROrderAuftragsspeicher speicher;
    TAuftragsablauf ablauf(speicher, meldungen, {});
    // The dialog is built directly on a flow, with no main window, to check what it shows from the
    // archive alone.
    TGeloeschteAuftraegeDialog dialog(ablauf);
    EXPECT_TRUE(Zeilen(&dialog).isEmpty());
    EXPECT_TRUE(dialog.findChild<QLabel *>(QStringLiteral("LbHinweis"))
                    ->text()
                    .contains(QStringLiteral("kann nicht gelesen werden und bleibt unverändert")));
    // With nothing readable, the restore button stays disabled as well as the list staying empty.
    EXPECT_FALSE(dialog.findChild<QPushButton *>(QStringLiteral("BtWiederherstellen"))->isEnabled());
}
