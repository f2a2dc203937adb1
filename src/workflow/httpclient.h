#pragma once
// The HTTP client of the update downloads and its two blocking operations:
// a document into lines, and a ZIP archive extracted into a directory.

#include <QNetworkAccessManager>
#include <QString>
#include <QStringList>
#include <functional>

// Bytes of the current document received so far.
using THttpProgressHandler = std::function<void(qint64 aBytesReceived)>;

struct THttpClientSettings
{
    QString UserAgent;
    // No byte from the server for this long fails the request.
    int TimeoutMs = 30000;
    int MaxRedirects = 5;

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

    QNetworkAccessManager &Manager() { return fManager; }

private:
    QNetworkAccessManager fManager;
};

// Fetches aUrl (http or https only) into memory and waits in an event loop.
// Result: the status when the server answered other than 200 (after more than
// MaxRedirects redirections the last redirection's status); -1 when the request
// failed without a status (connection, time-out, a scheme other than http/https)
// or broke off after a 200; 0 otherwise, and then, when aLines is given, the
// document decoded by byte-order mark replaces its lines.
int HttpGetToStrings(THttpClient &aClient, const QString &aUrl, QStringList *aLines);

// As HttpGetToStrings, with aProgressHandler in place of the client's OnDocData
// for the duration of the request; with the result 0 the document's bytes replace aBody.
int HttpDownload(THttpClient &aClient, const QString &aUrl, const THttpProgressHandler &aProgressHandler,
                 QByteArray &aBody);

// As HttpDownload; with the result 0 the document is opened as
// a ZIP archive and the members matching aMask are extracted into aDestDir with
// their paths, overwriting existing files. A member that would land outside
// aDestDir refuses the whole archive. Errors of the extraction are raised.
int HttpDownloadAndExtract(THttpClient &aClient, const QString &aUrl, const QString &aDestDir,
                           const THttpProgressHandler &aProgressHandler, const QString &aMask);
