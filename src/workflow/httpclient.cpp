#include "workflow/httpclient.h"

#include "base/atomicfile.h"
#include "base/exceptions.h"
#include "base/nxzip.h"
#include "base/textcodec.h"

#include <QBuffer>
#include <QDir>
#include <QEventLoop>
#include <QFileDevice>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>
#include <exception>
#include <memory>

// The two window settings differ only in the user agent; every other setting keeps its default.
THttpClientSettings THttpClientSettings::NewsWindow()
{
    return {QStringLiteral("Mozilla/4.0 (compatible; ICS)")};
}

THttpClientSettings THttpClientSettings::MainWindow()
{
    return {QStringLiteral("Mozilla/3.0 (compatible)")};
}

THttpClient::THttpClient(const THttpClientSettings &aSettings) : Settings(aSettings)
{
    // The update server is reached directly, never through a system proxy.
    fManager.setProxy(QNetworkProxy::NoProxy);
}

namespace {

// What the network layer holds of a document before it is written out.
constexpr qint64 kReadBufferBytes = 1024 * 1024;

QNetworkRequest MakeRequest(const THttpClient &aClient, const QUrl &aUrl)
{
    QNetworkRequest request(aUrl);
    // Redirects are followed except from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(aClient.Settings.MaxRedirects);
    request.setTransferTimeout(aClient.Settings.TimeoutMs);
    // The answer never comes from a cache.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // The network layer speaks HTTP/1.1 at the least; one request per connection
    // and no HTTP/2 is as close to the plain HTTP/1.0 exchange as it gets.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setRawHeader("Connection", "close");
    request.setRawHeader("Accept", "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*");
    request.setRawHeader("User-Agent", aClient.Settings.UserAgent.toUtf8());
    return request;
}

QString SizeText(qint64 aBytes)
{
    const qint64 mb = 1024 * 1024;
    // Exact multiples of a megabyte show in MB: 2097152 gives "2 MB", 1000000 gives "1000000
    // Bytes".
    return aBytes % mb == 0 ? QStringLiteral("%1 MB").arg(aBytes / mb) : QStringLiteral("%1 Bytes").arg(aBytes);
}

QString TargetName(const QIODevice &aTarget)
{
    const auto *file = qobject_cast<const QFileDevice *>(&aTarget);
    // A non-file device such as a QBuffer gives an empty name.
    return file ? QDir::toNativeSeparators(file->fileName()) : QString();
}

} // namespace

int THttpClient::Get(const QString &aUrl, QIODevice &aTarget)
{
    // Cleared per request, so ErrorText speaks of this request only and Cancel's check below
    // starts fresh.
    fErrorText.clear();
    const QUrl url(aUrl);
    const QString scheme = url.scheme().toLower();
    // The manager would also open file: and other local URLs.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return -1;

    // The reply is released with deleteLater however Get returns, including by an exception.
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(fManager.get(MakeRequest(*this, url)),
                                                                    [](QNetworkReply *r) { r->deleteLater(); });
    // Bounds the bytes the reply holds between two readyRead deliveries.
    reply->setReadBufferSize(kReadBufferBytes);
    fRunning = reply.get();
    // Runs on every exit, so a Cancel after Get does nothing.
    const auto notRunning = qScopeGuard([this] { fRunning = nullptr; });

    QEventLoop loop;
    std::exception_ptr handlerError;
    qint64 received = 0;
    // The text is set before the abort, so blocks still delivered are ignored and a later Cancel
    // keeps this reason.
    const auto fail = [&](const QString &aText) {
        fErrorText = aText;
        reply->abort();
    };
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] {
        fail(QStringLiteral("Zeitüberschreitung: der Download dauerte länger als %1 Sekunden")
                 .arg(Settings.TotalLimitMs / 1000.0));
    });
    // Counts from the start of the request, while TimeoutMs only bounds silence between bytes.
    limit.start(Settings.TotalLimitMs);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
        if (handlerError || !fErrorText.isEmpty())
            return;
        const QByteArray block = reply->readAll();
        received += block.size();
        // Checked before writing, so no byte beyond the bound reaches the target. Example:
        // MaxBytes 10 and blocks of 6 and 6 give 12 > 10, and the second block is refused.
        if (received > Settings.MaxBytes)
            return fail(QStringLiteral("Der Download ist größer als %1").arg(SizeText(Settings.MaxBytes)));
        // Flushed at once, so a full disk ends the download when it happens.
        auto *file = qobject_cast<QFileDevice *>(&aTarget);
        if (aTarget.write(block) != block.size() || (file && !file->flush())) {
            // The device's own text is often "Unknown error" once its buffer failed.
            const int cause = file ? TAtomicFile::WriteErrorBeside(file->fileName()) : 0;
            handlerError = std::make_exception_ptr(EInOutError(
                QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2")
                    .arg(TargetName(aTarget), cause ? TAtomicFile::CauseText(cause) : aTarget.errorString())));
            // The abort makes the reply emit finished, which quits the loop.
            return reply->abort();
        }
        if (!OnDocData)
            return;
        // An exception must not unwind through the event loop.
        try {
            OnDocData(received);
        } catch (...) {
            handlerError = std::current_exception();
            reply->abort();
        }
    });
    // A reply finished already would emit finished no more, and the loop would never end.
    if (!reply->isFinished())
        loop.exec();
    if (handlerError)
        std::rethrow_exception(handlerError);

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Any answered status other than 200 is returned even when a body was written, e.g. 404 gives
    // 404.
    if (status.isValid() && status.toInt() != 200)
        return status.toInt();
    const QNetworkReply::NetworkError error = reply->error();
    // A reason set by Cancel or a limit stays. An abort by the transfer time-out leaves none, so
    // the inactivity time-out is named here: 30000 ms reads "30 Sekunden".
    if ((error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError)
        && fErrorText.isEmpty())
        fErrorText = QStringLiteral("Zeitüberschreitung: keine Antwort vom Server nach %1 Sekunden")
                         .arg(Settings.TimeoutMs / 1000.0);
    // No status at all means no answer (e.g. the connection failed); a 200 with an error broke off
    // midway.
    if (error != QNetworkReply::NoError || !status.isValid())
        return -1;
    return 0;
}

void THttpClient::Cancel()
{
    // Nothing to end, or the request is already failing and keeps its first reason.
    if (!fRunning || !fErrorText.isEmpty())
        return;
    fErrorText = QStringLiteral("Der Download wurde abgebrochen");
    fRunning->abort();
}

int HttpGetToStrings(THttpClient &aClient, const QString &aUrl, QStringList *aLines)
{
    QByteArray body;
    QBuffer buffer(&body);
    buffer.open(QIODevice::WriteOnly);
    const int code = aClient.Get(aUrl, buffer);
    // The body is decoded only on success; on failure aLines is left as it was.
    if (code == 0 && aLines)
        *aLines = DecodeLines(body);
    return code;
}

int HttpDownload(THttpClient &aClient, const QString &aUrl, const THttpProgressHandler &aProgressHandler,
                 QIODevice &aTarget)
{
    // The download's handler stands in for the client's own during the request only.
    struct TRestore
    {
        THttpClient &client;
        THttpProgressHandler saved;
        // Runs however Get ends, an exception included, so the client's own handler always comes
        // back.
        ~TRestore() { client.OnDocData = std::move(saved); }
    } restore{aClient, aClient.OnDocData};
    aClient.OnDocData = aProgressHandler;
    return aClient.Get(aUrl, aTarget);
}

int HttpDownloadAndExtract(THttpClient &aClient, const QString &aUrl, const QString &aDestDir,
                           const THttpProgressHandler &aProgressHandler, const QString &aMask)
{
    // On the destination's disk rather than in memory or a memory-backed temporary folder.
    QDir().mkpath(aDestDir);
    // The XXXXXX becomes a unique suffix; QTemporaryFile removes the file when archive goes out of
    // scope.
    QTemporaryFile archive(aDestDir + QStringLiteral("/.download-XXXXXX"));
    if (!archive.open())
        throw EInOutError(QStringLiteral("Die Datei \"%1\" kann nicht angelegt werden: %2")
                              .arg(QDir::toNativeSeparators(archive.fileTemplate()), archive.errorString()));
    const int code = HttpDownload(aClient, aUrl, aProgressHandler, archive);
    // A failed download's partial file is removed with archive on return.
    if (code != 0)
        return code;
    // Closing writes out what is buffered before the archive is read; the file itself stays until
    // archive is destroyed.
    archive.close();
    ExtractDownloadedArchive(archive.fileName(), aDestDir, aMask);
    return 0;
}

void ExtractDownloadedArchive(const QString &aArchiveFile, const QString &aDestDir, const QString &aMask)
{
    TnxZip zip;
    zip.SetZipFileName(aArchiveFile);
    zip.SetExtractModes(nzomOverwriteAllways, nzPmResorePath);
    const QStringList masks{aMask};
    zip.ExtractFiles(&masks, nullptr, aDestDir);
}
