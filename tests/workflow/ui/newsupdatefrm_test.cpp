/*
 * Tests the news-and-update window and the download page against a local update server. SetUp
 * installs a program and catalogue with a fixed file time and serves an update list in which only
 * the program is newer. ShowAndLoad shows a window and waits until its news load and update check
 * have started and then finished. After that, the tests check the rendered RTF news, the button
 * states and the close behaviour. Other tests cover the reminder question, the download page
 * following a data update, and cancelling a running transfer from either window.
 */
#include "workflow/ui/newsupdatefrm.h"

#include "app/processobjects.h"
#include "support/modaldialog.h"
#include "support/qtprinters.h"
#include "support/testfiles.h"
#include "support/updateservertest.h"
#include "workflow/iniupdateeinstellungen.h"
#include "workflow/newsupdate.h"
#include "workflow/ui/downloadpage.h"
#include "workflow/updatedownload.h"

#include <QDeadlineTimer>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

using TAsked = TScriptedNoticesAndQuestions::TAsked;
using enum TScriptedNoticesAndQuestions::TKind;

// The file time of the installed program and catalogue. The served list dates the program later
// than this and the catalogue at this time, which is why only the program button is enabled.
const QDateTime kFileTime(QDate(2024, 5, 6), QTime(10, 0));

class NewsUpdateFrmTest : public UpdateServerTest
{
protected:
    void SetUp() override
    {
        UpdateServerTest::SetUp();
        // The base SetUp must run first, because installing and serving rely on the server and
        // directories it prepares.
        InstallProgramAndCatalogue(kFileTime);
        // The program is newer on the server, the catalogue is not.
        Serve(kUpdateInfo, "Programm\t07.05.2024 10:00\r\nLYR-DE.ZIP\t06.05.2024 10:00\r\n");
        Serve(kNews, "Neue Gläser");
    }

    // Shows the window and waits until it has loaded the news and checked for updates.
    void ShowAndLoad(TNewsUpdateFrm &aWindow)
    {
        // The program file is set before the window is shown, since showing starts the load that
        // the loop below waits for.
        aWindow.NewsUpdate().SetProgramFile(Path("programm"));
        bool busySeen = false;
        // The window lives on after this; the watch on its changes must not.
        const QMetaObject::Connection watch = QObject::connect(&aWindow.NewsUpdate(), &TNewsUpdate::Changed, &aWindow,
                                                               [&] {
                                                                   // This latches true once Busy has been seen. Without
                                                                   // it, the loop could end at once on a window that
                                                                   // has not started loading yet.
                                                                   busySeen = busySeen || aWindow.NewsUpdate().Busy();
                                                               });
        // The scope guard disconnects on every way out of this function, including an ASSERT
        // failure, so the lambda never runs with its captured locals gone.
        const auto unwatch = qScopeGuard([&watch] { QObject::disconnect(watch); });
        aWindow.show();
        // The wait is bounded at 30 seconds. If the window never became busy, the ASSERT below
        // fails instead of the test hanging.
        QDeadlineTimer deadline(30000);
        while (!(busySeen && !aWindow.NewsUpdate().Busy()) && !deadline.hasExpired())
            QTest::qWait(10);
        ASSERT_TRUE(busySeen);
    }

    // This uses EXPECT rather than ASSERT, so a missing child is reported with its name while the
    // test goes on with a null pointer.
    template<class T>
    static T *Child(QWidget &aWindow, const char *aName)
    {
        T *child = aWindow.findChild<T *>(QLatin1String(aName));
        EXPECT_NE(child, nullptr) << aName;
        return child;
    }

    TIniUpdateEinstellungen fEinstellungen;
    TUpdateDownload fDownload{fEinstellungen, fNotices};
};

// The character format of the first fragment whose text is aText.
QTextCharFormat FormatOf(const QTextDocument &aDocument, const QString &aText)
{
    // Qt splits a block into fragments wherever the character format changes, so the text of one
    // fragment carries a single format.
    for (QTextBlock block = aDocument.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().text() == aText)
                return it.fragment().charFormat();
    ADD_FAILURE() << "no fragment " << aText.toStdString();
    return {};
}

TEST_F(NewsUpdateFrmTest, ShowsTheNewsFormattedAndOffersWhatIsNewer)
{
    // In RTF, font sizes are in half points, so \fs32 gives 16 pt and \fs20 gives 10 pt. \qc
    // centres the first paragraph, and \cf1 picks entry 1 of the colour table, which is pure red.
    Serve(kNews, "{\\rtf1\\ansi{\\colortbl ;\\red255\\green0\\blue0;}\\qc\\b\\fs32 Neu\\b0\\fs20\\par\r\n"
                 "\\pard Gl\\'e4ser in {\\cf1 Rot}, {\\i kursiv} und {\\ul unterstrichen}.\\par}");
    TNewsUpdateFrm window(fDownload, fNotices);
    ShowAndLoad(window);

    EXPECT_EQ(window.windowTitle(), "Neuigkeiten");
    EXPECT_EQ(window.size(), QSize(520, 444));
    const QTextDocument &news = *Child<QTextEdit>(window, "RichEdit1")->document();
    // The two \par marks give two blocks: the centred heading and the body line.
    EXPECT_EQ(news.blockCount(), 2);
    EXPECT_EQ(news.firstBlock().text(), "Neu");
    EXPECT_EQ(news.firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(news.lastBlock().text(), "Gläser in Rot, kursiv und unterstrichen.");
    EXPECT_EQ(FormatOf(news, "Neu").fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatOf(news, "Neu").fontPointSize(), 16);
    EXPECT_EQ(FormatOf(news, "Gläser in ").fontWeight(), QFont::Normal);
    EXPECT_EQ(FormatOf(news, "Gläser in ").fontPointSize(), 10);
    EXPECT_EQ(FormatOf(news, "Rot").foreground().color(), QColor(255, 0, 0));
    EXPECT_TRUE(FormatOf(news, "kursiv").fontItalic());
    EXPECT_TRUE(FormatOf(news, "unterstrichen").fontUnderline());

    EXPECT_EQ(Child<QLabel>(window, "labUpdates")->text(),
              "Klicken Sie auf einen Schalter um die Updates herunterzuladen:");
    EXPECT_TRUE(Child<QPushButton>(window, "btnProgUpdate")->isEnabled());
    // The catalogue on the server is not newer, so its button is disabled. The frame button is
    // hidden and disabled altogether.
    EXPECT_FALSE(Child<QPushButton>(window, "btnDataUpdate")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(window, "btnFrameUpdate")->isVisible());
    EXPECT_FALSE(Child<QPushButton>(window, "btnFrameUpdate")->isEnabled());
    EXPECT_EQ(Child<QStatusBar>(window, "sBar")->currentMessage(), "Download beendet! ");
    EXPECT_TRUE(fNotices.Asked().isEmpty());

    // An old date is stored before closing. The final check shows that closing the window replaced
    // it, since LastUpdate then reports 0.
    IniL().SetLastUpdate("01.01.2020");
    QTest::mouseClick(Child<QPushButton>(window, "btnClose"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(TNewsUpdate::LastUpdate(fEinstellungen), 0);
}

TEST_F(NewsUpdateFrmTest, ProgramUpdateButtonStartsTheSignedInstallerAndTheWindowCloses)
{
    const QString marker = Path("installiert");
    const QByteArray archive = ProgramArchive(marker);
    // The archive is served with a signature made by the fixture's key fKey.
    ServeProgram(archive, fKey.Sign(archive));
    TNewsUpdateFrm window(fDownload, fNotices);
    ShowAndLoad(window);
    // This answers yes to the single OkCancel question that the program update asks.
    fNotices.Answer(true);

    QTest::mouseClick(Child<QPushButton>(window, "btnProgUpdate"), Qt::LeftButton);

    // WaitForFile returns a non-empty result only once the installer has run and written the
    // marker.
    EXPECT_FALSE(WaitForFile(marker).isEmpty());
    EXPECT_FALSE(window.isVisible());
    ASSERT_EQ(fNotices.Asked().size(), 1);
    EXPECT_EQ(fNotices.Asked()[0].Kind, OkCancel);
}

TEST_F(NewsUpdateFrmTest, ReminderShowsTheWindowOnYes)
{
    // Five days before today, which the question text below quotes as "5 Tage".
    IniL().SetLastUpdate(QDate::currentDate().addDays(-5).toString("dd.MM.yyyy"));
    fNotices.Answer(true);
    QString shown;
    // The handler records the title of the window the reminder shows and closes it with its own
    // button, so UpdateErinnerung can return.
    WhenDialogShows([&](QDialog *aDialog) {
        shown = aDialog->windowTitle();
        QTest::mouseClick(aDialog->findChild<QPushButton *>("btnClose"), Qt::LeftButton);
    });

    // With the yes answer, the reminder shows the news window and returns true. No parent widget
    // is given.
    EXPECT_TRUE(TNewsUpdateFrm::UpdateErinnerung(fDownload, fNotices, nullptr));

    EXPECT_EQ(shown, "Neuigkeiten");
    EXPECT_EQ(fNotices.Asked(), (QList<TAsked>{{YesNo, "Ihre letzte Updateprüfung ist 5 Tage her!\r\n\r\n"
                                                       "Wollen Sie jetzt auf das neueste Update prüfen?"}}));
    EXPECT_EQ(TNewsUpdate::LastUpdate(fEinstellungen), 0);
}

TEST_F(NewsUpdateFrmTest, DownloadPageFollowsTheDataUpdate)
{
    // A data archive holding the catalogue package NEU15 under the name the update expects.
    const QByteArray archive = Zip({{"LYR-DE.ZIP", CataloguePackage("NEU15")}});
    Serve(kDataArchive, archive);
    TDownloadPage page(fDownload);
    QLabel *info = Child<QLabel>(page, "LabDownloadinfo");
    QLabel *size = Child<QLabel>(page, "LabDownloadsize");
    EXPECT_EQ(info->text(), "Bitte warten. Daten werden geladen...");
    EXPECT_EQ(size->text(), "0");
    QStringList infoWhileReceiving;
    // The label text is recorded each time bytes arrive, to see what the page shows during the
    // transfer rather than only after it.
    QObject::connect(&fDownload, &TUpdateDownload::DownloadsizeChanged, &page, [&](qint64 aBytes) {
        if (aBytes > 0)
            infoWhileReceiving << info->text();
    });

    // Produktdaten returns only after the whole update, so the signal handlers have recorded
    // everything before the checks below.
    fDownload.Produktdaten();

    ASSERT_FALSE(infoWhileReceiving.isEmpty());
    EXPECT_EQ(infoWhileReceiving.last(), "Produktdaten werden aktualisiert. Bitte warten ...");
    EXPECT_EQ(size->text(), QString::number(archive.size()));
    // When the update has finished, the info label is cleared and the size label shows the total
    // byte count.
    EXPECT_EQ(info->text(), "");
    EXPECT_EQ(fNotices.Asked().last(), (TAsked{Info, "Produktdaten wurden aktualisiert"}));
}

TEST_F(NewsUpdateFrmTest, AbbrechenEndsTheRunningDownload)
{
    // Long enough that only the cancel can end it; one byte per 20 ms.
    const struct TCase
    {
        const char *name;
        std::function<void()> run;
    } cases[] = {
        {"the download page's button",
         [this] {
             // At 500 bytes and one byte per 20 ms, the transfer would take 10 seconds, so
             // finishing early can only come from the cancel.
             Serve(kDataArchive, QByteArray(500, 'x'));
             Trickle(kDataArchive, 20);
             TDownloadPage page(fDownload);
             auto *abbrechen = Child<QPushButton>(page, "BtnAbbrechen");
             // The cancel button is hidden while no download runs. It is shown during the transfer
             // and hidden again afterwards.
             EXPECT_TRUE(abbrechen->isHidden());
             QObject::connect(&fDownload, &TUpdateDownload::DownloadsizeChanged, abbrechen, [abbrechen](qint64 aBytes) {
                 // The hidden check makes the button be clicked only while it is shown during the
                 // transfer.
                 if (aBytes > 0 && !abbrechen->isHidden())
                     abbrechen->click();
             });
             fDownload.Produktdaten();
             EXPECT_TRUE(abbrechen->isHidden());
             EXPECT_EQ(fNotices.Asked().last(), (TAsked{Info, "Produktdaten konnten nicht aktualisiert werden.\r\n\r\n"
                                                              "Der Download wurde abgebrochen."}));
         }},
        {"the news window's button while the news arrive",
         [this] {
             Serve(kNews, QByteArray(500, 'x'));
             Trickle(kNews, 20);
             TNewsUpdateFrm window(fDownload, fNotices);
             window.NewsUpdate().SetProgramFile(Path("programm"));
             auto *abbrechen = Child<QPushButton>(window, "btnClose");
             QObject::connect(&window.NewsUpdate(), &TNewsUpdate::Changed, abbrechen, [&window, abbrechen] {
                 // A status starting with "Download " marks the news transfer in progress.
                 // Clicking close then, while the window is visible, has to cancel it.
                 if (window.NewsUpdate().StatusText().startsWith("Download ") && window.isVisible())
                     abbrechen->click();
             });
             const qsizetype before = fNotices.Asked().size();
             window.show();
             QDeadlineTimer deadline(30000);
             // The loop waits until the window is both hidden and no longer busy, with a 30-second
             // bound.
             while ((window.isVisible() || window.NewsUpdate().Busy()) && !deadline.hasExpired())
                 QTest::qWait(10);
             EXPECT_FALSE(window.NewsUpdate().Busy());
             EXPECT_EQ(window.NewsUpdate().StatusText(), "Der Download wurde abgebrochen");
             // Neither a notice about the news nor an update check follows.
             EXPECT_EQ(fNotices.Asked().size(), before);
         }},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        c.run();
        // After each case, no download may still be running, since the next case reuses the same
        // fDownload.
        EXPECT_FALSE(fDownload.Laeuft());
    }
}

} // namespace
