#include "workflow/httpclient.h"

#include "base/nxzip.h"
#include "base/textcodec.h"

#include <QBuffer>
#include <QEventLoop>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <exception>
#include <memory>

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

struct TFetchResult
{
    int code = -1;
    QByteArray body;
};

QNetworkRequest MakeRequest(const THttpClient &aClient, const QUrl &aUrl)
{
    QNetworkRequest request(aUrl);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(aClient.Settings.MaxRedirects);
    request.setTransferTimeout(aClient.Settings.TimeoutMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // The network layer speaks HTTP/1.1 at the least; one request per connection
    // and no HTTP/2 is as close to the plain HTTP/1.0 exchange as it gets.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setRawHeader("Connection", "close");
    request.setRawHeader("Accept", "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*");
    request.setRawHeader("User-Agent", aClient.Settings.UserAgent.toUtf8());
    return request;
}

TFetchResult Fetch(THttpClient &aClient, const QString &aUrl)
{
    const QUrl url(aUrl);
    const QString scheme = url.scheme().toLower();
    // The manager would also open file: and other local URLs.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};

    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(
        aClient.Manager().get(MakeRequest(aClient, url)), [](QNetworkReply *r) { r->deleteLater(); });
    QEventLoop loop;
    std::exception_ptr handlerError;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &loop,
                     [&](qint64 received, qint64) {
                         if (!aClient.OnDocData || handlerError)
                             return;
                         // An exception must not unwind through the event loop.
                         try {
                             aClient.OnDocData(received);
                         } catch (...) {
                             handlerError = std::current_exception();
                             reply->abort();
                         }
                     });
    if (!reply->isFinished())
        loop.exec();
    if (handlerError)
        std::rethrow_exception(handlerError);

    TFetchResult result;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && status.toInt() != 200)
        result.code = status.toInt();
    else if (reply->error() != QNetworkReply::NoError || !status.isValid())
        result.code = -1;
    else {
        result.code = 0;
        result.body = reply->readAll();
    }
    return result;
}

} // namespace

int HttpGetToStrings(THttpClient &aClient, const QString &aUrl, QStringList *aLines)
{
    const TFetchResult result = Fetch(aClient, aUrl);
    if (result.code == 0 && aLines)
        *aLines = DecodeLines(result.body);
    return result.code;
}

int HttpDownload(THttpClient &aClient, const QString &aUrl, const THttpProgressHandler &aProgressHandler,
                 QByteArray &aBody)
{
    // The download's handler stands in for the client's own during the request only.
    struct TRestore
    {
        THttpClient &client;
        THttpProgressHandler saved;
        ~TRestore() { client.OnDocData = std::move(saved); }
    } restore{aClient, aClient.OnDocData};
    aClient.OnDocData = aProgressHandler;

    TFetchResult result = Fetch(aClient, aUrl);
    if (result.code == 0)
        aBody = std::move(result.body);
    return result.code;
}

int HttpDownloadAndExtract(THttpClient &aClient, const QString &aUrl, const QString &aDestDir,
                           const THttpProgressHandler &aProgressHandler, const QString &aMask)
{
    QByteArray archive;
    const int code = HttpDownload(aClient, aUrl, aProgressHandler, archive);
    if (code != 0)
        return code;
    QBuffer buffer(&archive);
    TnxZip::ExtractFiles(&buffer, QStringList{aMask}, nzPmResorePath, nzomOverwriteAllways, aDestDir);
    return 0;
}
