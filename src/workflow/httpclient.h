#pragma once
// The HTTP client of the update downloads and its blocking operations: a document
// into lines, a download into a file, and a ZIP archive extracted into a directory.

#include "base/nxzipengine.h"

#include <QNetworkAccessManager>
#include <QString>
#include <QStringList>
#include <functional>

class QIODevice;
class QNetworkReply;

// Bytes of the current document received so far.
using THttpProgressHandler = std::function<void(qint64 aBytesReceived)>;

struct THttpClientSettings
{
    QString UserAgent;
    // No byte from the server for this long fails the request.
    int TimeoutMs = 30000;
    int MaxRedirects = 5;
    // A request still running after this long fails, however steadily bytes arrive.
    int TotalLimitMs = 30 * 60 * 1000;
    // A larger document is refused while it arrives: nothing bigger is ever unpacked.
    qint64 MaxBytes = qint64(kZipMaxMemberMB) * 1024 * 1024;

    static THttpClientSettings NewsWindow();
    static THttpClientSettings MainWindow();
};

// One client per window, like the windows' own HTTP components.
class THttpClient
{
public:
    explicit THttpClient(const THttpClientSettings &aSettings);

    THttpClientSettings Settings;
    // Called while a document arrives; an exception it raises ends the request
    // and reaches the caller of the operation.
    THttpProgressHandler OnDocData;

    // Fetches aUrl (http or https only) into aTarget as it arrives and waits in an event
    // loop. Result: the status when the server answered other than 200 (after more than
    // MaxRedirects redirections the last redirection's status); -1 when the request failed
    // without a status (connection, time-out, size limit, cancel, a scheme other than
    // http/https) or broke off after a 200; 0 otherwise. What aTarget holds is the
    // document only with the result 0. Raises EInOutError when aTarget cannot be written.
    int Get(const QString &aUrl, QIODevice &aTarget);
    // Ends the running request, which then fails; nothing when none runs.
    void Cancel();
    // Why the last request failed on this side (time limit, size limit, cancel);
    // empty when it did not or the server or the connection gave the reason.
    QString ErrorText() const { return fErrorText; }

private:
    QNetworkAccessManager fManager;
    QNetworkReply *fRunning = nullptr;
    QString fErrorText;
};

// As THttpClient::Get into memory; with the result 0, when aLines is given, the
// document decoded by byte-order mark replaces its lines.
int HttpGetToStrings(THttpClient &aClient, const QString &aUrl, QStringList *aLines);

// As THttpClient::Get, with aProgressHandler in place of the client's OnDocData
// for the duration of the request.
int HttpDownload(THttpClient &aClient, const QString &aUrl, const THttpProgressHandler &aProgressHandler,
                 QIODevice &aTarget);

// As HttpDownload into a temporary file beside aDestDir's files, which is removed
// afterwards; with the result 0 the archive is extracted as ExtractDownloadedArchive does.
int HttpDownloadAndExtract(THttpClient &aClient, const QString &aUrl, const QString &aDestDir,
                           const THttpProgressHandler &aProgressHandler, const QString &aMask);

// The last step of every archive download: the members of the ZIP file aArchiveFile
// matching aMask replace the files in aDestDir, with their paths; each is written whole
// or not at all. A member that would land outside aDestDir refuses the whole archive
// before anything is written. Errors are raised.
void ExtractDownloadedArchive(const QString &aArchiveFile, const QString &aDestDir, const QString &aMask);
