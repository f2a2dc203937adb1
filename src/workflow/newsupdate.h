#pragma once
// The news window without the window: the maker's news, the update check that
// switches the two update buttons, the status text of its requests, the date of the
// last visit, and the reminder that offers a visit.

#include "workflow/httpclient.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class TNoticesAndQuestions;
class TUpdateDownload;
class TUpdateEinstellungen;

class TNewsUpdate : public QObject
{
    Q_OBJECT

public:
    // The updates behind the two buttons are aDownload's, the main window's.
    TNewsUpdate(TUpdateDownload &aDownload, TNoticesAndQuestions &aNotices, QObject *aParent = nullptr);

    // The news as HTML: Rich Text Format formatted, any other text as plain lines.
    QString NewsHtml() const { return fNewsHtml; }
    bool ProgUpdateEnabled() const { return fProgUpdateEnabled; }
    bool DataUpdateEnabled() const { return fDataUpdateEnabled; }
    // The frame update is not offered; every update check switches it off.
    bool FrameUpdateEnabled() const { return fFrameUpdateEnabled; }
    QString StatusText() const { return fStatusText; }
    // True while a request or an update runs; the window takes no command but closing then.
    bool Busy() const { return fBusy; }

    // The file whose modification time the newest program release is compared with;
    // the running program's own by default.
    void SetProgramFile(const QString &aFileName) { fProgramFile = aFileName; }

    // When the window shows: the news, then the update check unless the news server
    // could not be reached.
    void FormShow();
    void UpdateCheck();
    // Whole days since the stored date of the last visit. Raises EConvertError when
    // the stored text is no date.
    static int LastUpdate(const TUpdateEinstellungen &aEinstellungen);
    // When the window closes: today becomes the date of the last visit, and requests
    // still running report nothing more.
    void FormClose();
    void ProgUpdateClick();
    void DataUpdateClick();
    void FrameUpdateClick();
    // Ends the request or the update download that runs; what it would have changed
    // stays as it was, and the command starts no further request.
    void Abbrechen();
    // The limits of the news requests (time, size), for tests.
    THttpClientSettings &HttpSettings() { return fHttpCli1.Settings; }

    // The news document's lines into the view.
    void SetNews(const QStringList &aLines);
    // The update check's evaluation of the update information's lines.
    void ApplyUpdateInfo(const QStringList &aLines, const QString &aDataDir);

signals:
    // Something the window shows has changed.
    void Changed();

private:
    class TBusy;
    int Get(const QString &aUrl, QStringList *aLines);
    void DocData(qint64 aReceived);
    void RunUpdateCheck();
    void SetStatusText(const QString &aText);

    TUpdateDownload &fDownload;
    TNoticesAndQuestions &fNotices;
    THttpClient fHttpCli1;
    QString fProgramFile;
    QString fNewsHtml;
    bool fProgUpdateEnabled = false;
    bool fDataUpdateEnabled = false;
    bool fFrameUpdateEnabled = false;
    QString fStatusText;
    bool fBusy = false;
    bool fClosed = false;
    // Abbrechen was pressed during the current command.
    bool fAbgebrochen = false;
    // Bytes received since the last update check began, over all its requests.
    qint64 lDLSize = 0;
    qint64 fReceivedInRequest = 0;
};

// The reminder at the end of a transmission: tells the days since the last visit and
// asks whether to check now; on yes aShowNewsWindow runs and the result is true.
// Raises EConvertError when the stored date is no date; nothing is asked then.
bool UpdateErinnerung(const TUpdateEinstellungen &aEinstellungen, TNoticesAndQuestions &aNotices,
                      const std::function<void()> &aShowNewsWindow);
