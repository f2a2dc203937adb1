/*
 * Drives the news and update window TNewsUpdate against the local update server of
 * UpdateServerTest. FormShow loads the news, turning Rich Text or plain text into HTML, and then
 * checks for updates. The check reads tab-separated stamps for the program and the LYR-DE.ZIP
 * catalogue, and enables a button only for a stamp later than the installed file's time. The
 * download object and the window report to the same fNotices list, so tests slice it by its size
 * before a visit.
 */
#include "workflow/newsupdate.h"

#include "app/processobjects.h"
#include "base/exceptions.h"
#include "base/rtftohtml.h"
#include "support/closedport.h"
#include "support/qtprinters.h"
#include "support/testfiles.h"
#include "support/updateservertest.h"
#include "workflow/iniupdateeinstellungen.h"
#include "workflow/updatedownload.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using TAsked = TScriptedNoticesAndQuestions::TAsked;
using enum TScriptedNoticesAndQuestions::TKind;

// The time given to the installed program and catalogue; server stamps are built relative to it.
const QDateTime kFileTime(QDate(2024, 5, 6), QTime(10, 0));

QString Stamp(const QDateTime &aTime)
{
    return aTime.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

// Builds the update information as two CRLF lines, the program stamp and the LYR-DE.ZIP stamp,
// each after a tab in the form Stamp gives, and encodes it as Latin-1.
QByteArray UpdateInfo(const QDateTime &aProgram, const QDateTime &aData)
{
    return QStringLiteral("Programm\t%1\r\nLYR-DE.ZIP\t%2\r\n").arg(Stamp(aProgram), Stamp(aData)).toLatin1();
}

class NewsUpdateTest : public UpdateServerTest
{
protected:
    void SetUp() override
    {
        UpdateServerTest::SetUp();
        // The program file and the installed catalogue, both from kFileTime.
        InstallProgramAndCatalogue(kFileTime);
        NewWindow();
    }

    // Every visit has a window of its own.
    void NewWindow()
    {
        fNews = std::make_unique<TNewsUpdate>(fDownload, fNotices);
        // The program button is judged by the time of this file, which was installed at kFileTime.
        fNews->SetProgramFile(Path("programm"));
    }

    // The first value is the program button, the second the data button.
    std::pair<bool, bool> Buttons() const { return {fNews->ProgUpdateEnabled(), fNews->DataUpdateEnabled()}; }

    TIniUpdateEinstellungen fEinstellungen;
    // fEinstellungen is declared before fDownload, so it is constructed before fDownload's
    // initializer uses it.
    TUpdateDownload fDownload{fEinstellungen, fNotices};
    std::unique_ptr<TNewsUpdate> fNews;
};

TEST_F(NewsUpdateTest, ShowingTheWindowLoadsTheNewsThenChecksForUpdates)
{
    const QString initial = DocumentToHtml(
        QStringLiteral("Es sind derzeit keine aktuellen Daten zur Anzeige vorhanden! "));
    const TClosedPort closed;
    const struct TCase
    {
        const char *name;
        QByteArray news; // none: not on the server
        QString html;
        QList<TAsked> asked;
        std::pair<bool, bool> buttons;
        // Cases leave these at a reachable server and the finished status unless they set them.
        bool unreachable = false;
        QString status = QStringLiteral("Download beendet! ");
    } cases[] = {
        {"Rich Text Format",
         "{\\rtf1 {\\b Neu:}\r\n Gl\\'e4ser\\par\r\nab M\\'e4rz}",
         R"(<p style="margin:0; white-space:pre-wrap"><span style="font-weight:bold">Neu:</span> Gläser</p>)"
         R"(<p style="margin:0; white-space:pre-wrap">ab März</p>)",
         {},
         {true, true}},
        {"plain text",
         "Neue Gl\xe4ser\r\n\r\nab M\xe4rz <sofort>",
         DocumentToHtml("Neue Gläser\n\nab März <sofort>"),
         {},
         {true, true}},
        {"answered with an error status", {}, initial, {}, {true, true}},
        {"the server cannot be reached",
         {},
         initial,
         {{Info, "Es sind keine Neuigkeiten anzuzeigen!"}},
         {false, false},
         true,
         QStringLiteral("Der Update-Server ist nicht erreichbar.")},
    };
    // Both stamps lie one second after kFileTime, so every reachable visit ends with both buttons
    // on.
    Serve(kUpdateInfo, UpdateInfo(kFileTime.addSecs(1), kFileTime.addSecs(1)));
    // The preset's news URL is kept so each pass can write it back after the unreachable pass
    // pointed it at the closed port.
    const QString newsUrl = IniPreset().UpdateUrl_News();
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.news.isEmpty())
            Withdraw(kNews);
        else
            Serve(kNews, c.news);
        IniPreset().WriteRaw("UpdateUrl", "News",
                             c.unreachable ? QStringLiteral("http://127.0.0.1:%1/news.txt").arg(closed.Port())
                                           : newsUrl);
        NewWindow();
        // Only the notices raised by this visit are compared.
        const qsizetype before = fNotices.Asked().size();

        fNews->FormShow();

        // In the Rich Text case, \'e4 becomes ä and \par splits paragraphs. The error and
        // unreachable cases keep the initial placeholder text.
        EXPECT_EQ(fNews->NewsHtml(), c.html);
        EXPECT_EQ(fNotices.Asked().mid(before), c.asked);
        EXPECT_EQ(Buttons(), c.buttons);
        EXPECT_FALSE(fNews->FrameUpdateEnabled());
        EXPECT_FALSE(fNews->Busy());
        EXPECT_EQ(fNews->StatusText(), c.status);
    }
}

TEST_F(NewsUpdateTest, UpdateCheckOffersWhatIsStrictlyNewer)
{
    const QString later = Stamp(kFileTime.addSecs(1));
    const QString same = Stamp(kFileTime);
    // A date-only stamp counts as midnight, so the day after kFileTime is newer and its own day is
    // not. Only the first stamp after a name and the first LYR-DE.ZIP line count, another data
    // name offers nothing, and a stamp that is not a date enables nothing.
    const struct TCase
    {
        const char *name;
        QString info;
        std::pair<bool, bool> buttons;
    } cases[] = {
        {"the same time offers nothing", UpdateInfo(kFileTime, kFileTime), {false, false}},
        {"a second later offers both", UpdateInfo(kFileTime.addSecs(1), kFileTime.addSecs(1)), {true, true}},
        {"earlier offers nothing", UpdateInfo(kFileTime.addDays(-1), kFileTime.addDays(-1)), {false, false}},
        {"a date without a time", "Programm\t07.05.2024\r\nLYR-DE.ZIP\t06.05.2024\r\n", {true, false}},
        {"further fields and lines are ignored",
         "Programm\t" + later + "\textra\r\nLYR-DE.ZIP\t" + same + "\t" + later + "\r\nLYR-DE.ZIP\t" + later + "\r\n",
         {true, false}},
        {"a data file that is not there", "Programm\t" + same + "\r\nFEHLT.ZIP\t" + later + "\r\n", {false, false}},
        {"one line only", "Programm\t" + later + "\r\n", {true, false}},
        {"no dates", "Programm\tbald\r\nLYR-DE.ZIP\t\r\n", {false, false}},
    };
    // One window checks every case in turn. For "earlier offers nothing" to pass after "a second
    // later", each check must set both buttons afresh.
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        Serve(kUpdateInfo, c.info.toLatin1());
        fNews->UpdateCheck();
        EXPECT_EQ(Buttons(), c.buttons);
        EXPECT_FALSE(fNews->FrameUpdateEnabled());
    }
    // No case, not even one with unreadable stamps, raises a notice.
    EXPECT_TRUE(fNotices.Asked().isEmpty());
}

TEST_F(NewsUpdateTest, MissingUpdateInformationKeepsTheButtons)
{
    // Only the program stamp is newer, so the check turns on just the program button.
    Serve(kUpdateInfo, UpdateInfo(kFileTime.addSecs(1), kFileTime));
    fNews->UpdateCheck();
    ASSERT_EQ(Buttons(), std::make_pair(true, false));
    for (const bool onServer : {false, true}) {
        SCOPED_TRACE(onServer ? "an empty document" : "not on the server");
        if (onServer)
            Serve(kUpdateInfo, {});
        else
            Withdraw(kUpdateInfo);
        const qsizetype before = fNotices.Asked().size();
        // Whether the information is missing or empty, the check gives one Info notice and leaves
        // the buttons as the last good check set them.
        fNews->UpdateCheck();
        EXPECT_EQ(fNotices.Asked().mid(before),
                  (QList<TAsked>{{Info, "Es sind derzeit keine Update-Informationen verfügbar!"}}));
        EXPECT_EQ(Buttons(), std::make_pair(true, false));
    }
}

TEST_F(NewsUpdateTest, StatusCountsTheBytesOfTheNewsAndOfEachCheck)
{
    const QByteArray news = QByteArray(3000, 'n');
    const QByteArray info = UpdateInfo(kFileTime, kFileTime);
    Serve(kNews, news);
    Serve(kUpdateInfo, info);
    QStringList shown;
    // A status is recorded only when it differs from the last recorded one. value on an empty list
    // returns an empty string, so the first status is taken.
    QObject::connect(fNews.get(), &TNewsUpdate::Changed, [&] {
        if (shown.value(shown.size() - 1) != fNews->StatusText())
            shown << fNews->StatusText();
    });
    EXPECT_EQ(fNews->StatusText(), "Download");

    fNews->FormShow();

    const auto bytes = [](qsizetype n) { return QStringLiteral("Download %1 Bytes ...").arg(n); };
    EXPECT_TRUE(shown.contains(bytes(news.size()))) << shown.join('|').toStdString();
    // The check starts counting from nothing.
    EXPECT_TRUE(shown.contains(bytes(info.size()))) << shown.join('|').toStdString();
    // The check counts from zero rather than adding to the news bytes: the 3000 news bytes and the
    // info size each appear, never their sum.
    EXPECT_FALSE(shown.contains(bytes(news.size() + info.size())));
    EXPECT_LT(shown.indexOf(bytes(news.size())), shown.indexOf("Download beendet! "));
    EXPECT_EQ(fNews->StatusText(), "Download beendet! ");
}

TEST_F(NewsUpdateTest, DataUpdateButtonUpdatesAndChecksAgain)
{
    Serve(kNews, "Neue Daten");
    // The data stamp lies an hour before now, which is later than the catalogue installed at
    // kFileTime.
    Serve(kUpdateInfo, UpdateInfo(kFileTime, QDateTime::currentDateTime().addSecs(-3600)));
    // The archive wraps a LYR-DE.ZIP catalogue package, which the data update unpacks.
    Serve(kDataArchive, Zip({{"LYR-DE.ZIP", CataloguePackage("NEU15")}}));
    fNews->FormShow();
    ASSERT_EQ(Buttons(), std::make_pair(false, true));

    fNews->DataUpdateClick();

    EXPECT_EQ(fNotices.Asked(),
              (QList<TAsked>{{Info, "Stellen Sie eine Verbindung zum Internet her. Drücken Sie dann OK"},
                             {Info, "Produktdaten wurden aktualisiert"}}));
    // The catalogue just unpacked is newer than what the server offers.
    EXPECT_EQ(Buttons(), std::make_pair(false, false));
}

TEST_F(NewsUpdateTest, ClosingRecordsTodayAndTheReminderCountsFromIt)
{
    const QString reminder = QStringLiteral("Ihre letzte Updateprüfung ist %1 Tage her!\r\n\r\n"
                                            "Wollen Sie jetzt auf das neueste Update prüfen?");
    int shown = 0;
    const auto showWindow = [&] { ++shown; };
    IniL().SetLastUpdate(QDate::currentDate().addDays(-3).toString("dd.MM.yyyy"));
    fNotices.Answer(false);
    // With the answer No, the reminder asks about 3 days, returns false and does not open the
    // window.
    EXPECT_FALSE(UpdateErinnerung(fEinstellungen, fNotices, showWindow));
    EXPECT_EQ(shown, 0);

    // Closing the window stores today's date under [LastUpdate] Download in the workstation file.
    fNews->FormClose();

    EXPECT_TRUE(
        ReadFile("LYROrderL.ini")
            .contains("[LastUpdate]\r\nDownload=" + QDate::currentDate().toString("dd.MM.yyyy").toLatin1() + "\r\n"));
    // LastUpdate gives the days since the stored date, zero right after closing.
    EXPECT_EQ(TNewsUpdate::LastUpdate(fEinstellungen), 0);
    fNotices.Answer(true);
    // With Yes, the reminder opens the window once through the callback and returns true.
    EXPECT_TRUE(UpdateErinnerung(fEinstellungen, fNotices, showWindow));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(fNotices.Asked(), (QList<TAsked>{{YesNo, reminder.arg(3)}, {YesNo, reminder.arg(0)}}));

    // A stored text that is no date asks nothing.
    IniL().SetLastUpdate("Unsinn");
    // The EConvertError leaves the notice count at the two earlier questions.
    EXPECT_THROW(UpdateErinnerung(fEinstellungen, fNotices, showWindow), EConvertError);
    EXPECT_EQ(fNotices.Asked().size(), 2);
}

} // namespace
