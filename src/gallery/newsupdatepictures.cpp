/*
 * Builds the news and update window and the download page from fixed data, with no network use.
 * The news window gets embedded rich text as its news and update information naming a release
 * dated far in the future, checked against an empty catalogue file made just now. Each function
 * keeps its own static notices and settings for the whole run. Its download object is parented to
 * the widget, so it is deleted with it.
 */
#include "gallery/gallerypictures.h"

#include "controls/dialognoticesandquestions.h"
#include "base/textcodec.h"
#include "workflow/iniupdateeinstellungen.h"
#include "workflow/newsupdate.h"
#include "workflow/ui/downloadpage.h"
#include "workflow/ui/newsupdatefrm.h"
#include "workflow/updatedownload.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// The maker's news as its word processor saves them.
const char *const kNews = R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}
{\colortbl ;\red0\green0\blue128;\red192\green0\blue0;}
{\*\generator Msftedit 5.41.21.2510;}\viewkind4\uc1\pard\qc\cf1\b\fs32 Neuigkeiten von LYR\par
\pard\cf0\b0\fs20\par
\b Neue Gleitsichtgl\'e4ser ab 1. M\'e4rz\b0\par
Die neue Serie \i LYR Progressiv Komfort\i0  ist ab sofort in den Brechungsindizes 1,5, 1,6 und 1,67 lieferbar.\par
\par
\cf2\b Bitte beachten:\cf0\b0  Bestellungen, die bis \ul 14:00 Uhr\ulnone  eingehen, verlassen unser Haus noch am selben Tag.\par
\par
\bullet\tab Superentspiegelung \'84Clear Plus\'93 jetzt auch f\'fcr Kunststoff 1,74\par
\bullet\tab Preisliste 2024 mit \'fcber 40 neuen Artikeln\par
\bullet\tab Neuer Farbton Grau 85 %\par
\par
\fs16 Ihr LYR-Au\'dfendienst steht Ihnen gerne zur Verf\'fcgung.\par
})";

// The program's own file is older than the release the update information names, and
// so is the installed catalogue.
QWidget *NewsWindow()
{
    static TDialogNoticesAndQuestions notices;
    static TIniUpdateEinstellungen einstellungen;
    auto *download = new TUpdateDownload(einstellungen, notices);
    auto *window = new TNewsUpdateFrm(*download, notices);
    download->setParent(window);
    // The window shows the data set here instead of loading any when shown.
    window->SetLoadOnShow(false);
    TNewsUpdate &news = window->NewsUpdate();
    // The text is read as Latin-1 and split into lines; its rich text codes are passed on as they
    // are.
    news.SetNews(SplitLines(QString::fromLatin1(kNews)));
    // The empty catalogue file has the current time, so it is older than the date named below; the
    // folder is removed when the function returns, after the update information has been applied.
    const QTemporaryDir dataDir;
    QFile catalogue(dataDir.filePath(QStringLiteral("LYR-DE.ZIP")));
    catalogue.open(QIODevice::WriteOnly);
    catalogue.close();
    // Each entry is a name and a time separated by a tab; the year 2099 keeps both newer on any
    // run.
    news.ApplyUpdateInfo({QStringLiteral("Programm\t01.03.2099 08:00"), QStringLiteral("LYR-DE.ZIP\t01.03.2099 08:00")},
                         dataDir.path());
    return window;
}

// A data update under way.
QWidget *DownloadPage()
{
    static TDialogNoticesAndQuestions notices;
    static TIniUpdateEinstellungen einstellungen;
    auto *download = new TUpdateDownload(einstellungen, notices);
    auto *page = new TDownloadPage(*download);
    download->setParent(page);
    // As the download announces itself: the page offers to cancel it.
    emit download->DownloadStarted();
    page->SetDownloadinfo(QStringLiteral("Produktdaten werden aktualisiert. Bitte warten ..."));
    // A fixed size, so the picture is the same on each run.
    page->SetDownloadsize(483215);
    return page;
}

} // namespace

void AddNewsUpdatePictures(QList<TGalleryPicture> &aPictures)
{
    aPictures << TGalleryPicture{QStringLiteral("newsupdate-news.png"), NewsWindow}
              << TGalleryPicture{QStringLiteral("newsupdate-downloadpage.png"), DownloadPage};
}
