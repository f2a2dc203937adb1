/*
 * Runs the news window's commands: the news is fetched over fHttpCli1 and turned into HTML, then
 * the update check fetches the update information and sets the program and data update flags from
 * it. Each command runs under a TBusy guard, so a command issued while another runs returns at
 * once, and Abbrechen acts only while one runs. After every request, fClosed and fAbgebrochen are
 * checked so that a closed or cancelled window gets no further message or request. Every visible
 * change goes out through Changed, including the byte count that DocData builds from the client's
 * progress calls.
 */
#include "workflow/newsupdate.h"

#include "app/directories.h"
#include "base/exceptions.h"
#include "base/noticesandquestions.h"
#include "base/rtftohtml.h"
#include "workflow/updatedownload.h"
#include "workflow/updateeinstellungen.h"
#include "workflow/updateinfo.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>

// Marks the news window busy for as long as it lives.
class TNewsUpdate::TBusy
{
public:
    // Clearing fAbgebrochen here keeps a cancel from an earlier command from stopping this one.
    explicit TBusy(TNewsUpdate &aOwner) : fOwner(aOwner)
    {
        fOwner.fBusy = true;
        fOwner.fAbgebrochen = false;
        emit fOwner.Changed();
    }
    // Runs on return and on exception alike, so fBusy is never left set after a command.
    ~TBusy()
    {
        fOwner.fBusy = false;
        emit fOwner.Changed();
    }
    TBusy(const TBusy &) = delete;
    TBusy &operator=(const TBusy &) = delete;

private:
    TNewsUpdate &fOwner;
};

TNewsUpdate::TNewsUpdate(TUpdateDownload &aDownload, TNoticesAndQuestions &aNotices, QObject *aParent)
    : QObject(aParent)
    , fDownload(aDownload)
    , fNotices(aNotices)
    , fHttpCli1(THttpClientSettings::NewsWindow())
    , fProgramFile(QCoreApplication::applicationFilePath())
    , fNewsHtml(DocumentToHtml(QStringLiteral("Es sind derzeit keine aktuellen Daten zur Anzeige vorhanden! ")))
    , fStatusText(QStringLiteral("Download"))
{
    // The client reports the running total of the current request; DocData turns these totals into
    // increments.
    fHttpCli1.OnDocData = [this](qint64 aReceived) { DocData(aReceived); };
}

void TNewsUpdate::FormShow()
{
    if (fBusy)
        return;
    const TBusy busy(*this);
    int result = 0;
    try {
        QStringList lines;
        // A thrown exception only warns and sets result to 0, so the update check still runs; a
        // negative result informs and skips it.
        result = Get(fDownload.Einstellungen().NewsUrl(), &lines);
        // Only result 0 replaces the news; any other non-negative result keeps the previous text
        // and still runs the update check.
        if (result == 0)
            SetNews(lines);
    } catch (const std::exception &) {
        fNotices.Warn(QStringLiteral("Es konnte keine Verbindung zum Update-Server aufgebaut werden!"));
        result = 0;
    }
    if (fClosed || fAbgebrochen)
        return;
    if (result < 0) {
        fNotices.Inform(QStringLiteral("Es sind keine Neuigkeiten anzuzeigen!"));
        return;
    }
    RunUpdateCheck();
}

void TNewsUpdate::UpdateCheck()
{
    if (fBusy)
        return;
    const TBusy busy(*this);
    RunUpdateCheck();
}

void TNewsUpdate::RunUpdateCheck()
{
    // Reset once per check, so the shown byte count spans every request of this check but not the
    // earlier news request.
    lDLSize = 0;
    QStringList lines;
    // The result code is ignored here; only an empty line list counts as no information.
    Get(fDownload.Einstellungen().UpdateUrl(), &lines);
    if (fClosed || fAbgebrochen)
        return;
    if (lines.isEmpty()) {
        fNotices.Inform(QStringLiteral("Es sind derzeit keine Update-Informationen verfügbar!"));
        return;
    }
    ApplyUpdateInfo(lines, DataDir());
}

void TNewsUpdate::ApplyUpdateInfo(const QStringList &aLines, const QString &aDataDir)
{
    const TUpdateInfo info = ReadUpdateInfo(aLines);
    // The program update is judged against the modification time of fProgramFile, which is the
    // running executable unless SetProgramFile changed it.
    fProgUpdateEnabled = ProgramUpdateAvailable(info, QFileInfo(fProgramFile).lastModified());
    fDataUpdateEnabled = DataUpdateAvailable(info, aDataDir);
    fFrameUpdateEnabled = false;
    emit Changed();
}

void TNewsUpdate::SetNews(const QStringList &aLines)
{
    // Line ends inside a Rich Text Format document are no text; in any other they are.
    fNewsHtml = DocumentToHtml(aLines.join(QLatin1Char('\n')));
    emit Changed();
}

int TNewsUpdate::LastUpdate(const TUpdateEinstellungen &aEinstellungen)
{
    return LastUpdateDays(aEinstellungen.LastUpdate(), QDate::currentDate());
}

void TNewsUpdate::FormClose()
{
    // Set before anything else, so any request still returning afterwards skips its messages and
    // follow-up request.
    fClosed = true;
    try {
        // Always written in the one form every locale reads back.
        fDownload.Einstellungen().SetLastUpdate(FormatLastUpdate(QDate::currentDate()));
    } catch (const std::exception &e) {
        fNotices.Warn(ExceptionMessage(e));
    }
}

void TNewsUpdate::ProgUpdateClick()
{
    if (fBusy)
        return;
    const TBusy busy(*this);
    // The installer runs and the program ends: there is nothing left to check.
    if (fDownload.Programm() || fClosed || fAbgebrochen)
        return;
    RunUpdateCheck();
}

void TNewsUpdate::DataUpdateClick()
{
    if (fBusy)
        return;
    const TBusy busy(*this);
    // The check after the download lets the buttons reflect the state the download left.
    fDownload.Produktdaten();
    if (!fClosed && !fAbgebrochen)
        RunUpdateCheck();
}

void TNewsUpdate::Abbrechen()
{
    if (!fBusy)
        return;
    fAbgebrochen = true;
    // Both are cancelled because either a plain request or an update download may be the one
    // running.
    fHttpCli1.Cancel();
    fDownload.Abbrechen();
}

void TNewsUpdate::FrameUpdateClick()
{
    UpdateCheck();
}

int TNewsUpdate::Get(const QString &aUrl, QStringList *aLines)
{
    // Starts each request from zero so DocData's first difference is the whole first chunk.
    fReceivedInRequest = 0;
    const int result = HttpGetToStrings(fHttpCli1, aUrl, aLines);
    // A request that got no reply has no document that ended.
    if (result != -1)
        SetStatusText(QStringLiteral("Download beendet! "));
    else if (!fHttpCli1.ErrorText().isEmpty())
        SetStatusText(fHttpCli1.ErrorText());
    else
        SetStatusText(QStringLiteral("Der Update-Server ist nicht erreichbar."));
    return result;
}

void TNewsUpdate::DocData(qint64 aReceived)
{
    // Example: a first request ends at 500 bytes, so lDLSize is 500; the second request then
    // reports 200, adding 200 − 0 for a total of 700.
    lDLSize += aReceived - fReceivedInRequest;
    fReceivedInRequest = aReceived;
    // Nothing received is no download to count.
    if (lDLSize > 0)
        SetStatusText(QStringLiteral("Download %1 Bytes ...").arg(lDLSize));
}

void TNewsUpdate::SetStatusText(const QString &aText)
{
    fStatusText = aText;
    emit Changed();
}

bool UpdateErinnerung(const TUpdateEinstellungen &aEinstellungen, TNoticesAndQuestions &aNotices,
                      const std::function<void()> &aShowNewsWindow)
{
    const int days = TNewsUpdate::LastUpdate(aEinstellungen);
    if (!aNotices.ConfirmYesNo(QStringLiteral("Ihre letzte Updateprüfung ist %1 Tage her!\r\n\r\n"
                                              "Wollen Sie jetzt auf das neueste Update prüfen?")
                                   .arg(days)))
        return false;
    aShowNewsWindow();
    return true;
}
