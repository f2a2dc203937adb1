#include "workflow/httpclient.h"
#include "workflow/updateinfo.h"
#include "support/httptestserver.h"
#include "support/closedport.h"
#include "support/testfiles.h"

#include "base/exceptions.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

class HttpClientTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { server = std::make_unique<THttpTestServer>(); }
    static void TearDownTestSuite() { server.reset(); }

    static QString Url(const QString &path) { return server->Url(path); }

    static std::unique_ptr<THttpTestServer> server;
};

std::unique_ptr<THttpTestServer> HttpClientTest::server;

TEST_F(HttpClientTest, SendsTheHeadersOfEachClient)
{
    for (const THttpClientSettings &settings :
         {THttpClientSettings::NewsWindow(), THttpClientSettings::MainWindow()}) {
        SCOPED_TRACE(settings.UserAgent.toStdString());
        THttpClient client(settings);
        QStringList lines;
        ASSERT_EQ(HttpGetToStrings(client, Url("/headers"), &lines), 0);
        EXPECT_EQ(lines.value(0), "GET /headers");
        EXPECT_TRUE(lines.contains("Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*"))
            << lines.join('|').toStdString();
        EXPECT_TRUE(lines.contains("User-Agent: " + settings.UserAgent)) << lines.join('|').toStdString();
    }
    EXPECT_EQ(THttpClientSettings::NewsWindow().UserAgent, "Mozilla/4.0 (compatible; ICS)");
    EXPECT_EQ(THttpClientSettings::MainWindow().UserAgent, "Mozilla/3.0 (compatible)");
}

TEST_F(HttpClientTest, ResultCodesAndDecodedLines)
{
    const QStringList untouched{"alt"};
    const TClosedPort closed;
    struct TCase
    {
        QString url;
        int expected;
        QStringList lines; // after the call
        // Short only where the time-out is what is tested; a loaded machine may be slow to answer.
        int timeoutMs = THttpClientSettings().TimeoutMs;
    } cases[] = {
        {Url("/news-ansi.txt"), 0, {"Neue Gläser", "ab März"}},
        {Url("/news-bom.txt"), 0, {"Neue Gläser", "ab März €"}},
        {Url("/redirect/5"), 0, {"angekommen"}},
        // One redirect more than allowed: the last reply's status, nothing read.
        {Url("/redirect/6"), 302, untouched},
        {Url("/fehlt.txt"), 404, untouched},
        // A body cut short by the server is no document.
        {Url("/truncated"), -1, untouched},
        {Url("/hang"), -1, untouched, 300},
        {QStringLiteral("http://127.0.0.1:%1/update.info").arg(closed.Port()), -1, untouched},
        // Only the web is fetched, never a local file.
        {QStringLiteral("file://" LYR_SOURCE_DIR "/CMakeLists.txt"), -1, untouched},
    };
    THttpClient client(THttpClientSettings::NewsWindow());
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        client.Settings.TimeoutMs = c.timeoutMs;
        QStringList lines = untouched;
        EXPECT_EQ(HttpGetToStrings(client, c.url, &lines), c.expected);
        EXPECT_EQ(lines, c.lines);
    }
}

TEST_F(HttpClientTest, UpdateInformationFromTheServer)
{
    THttpClient client(THttpClientSettings::NewsWindow());
    QStringList lines;
    ASSERT_EQ(HttpGetToStrings(client, Url("/update.info"), &lines), 0);
    const TUpdateInfo info = ReadUpdateInfo(lines);
    EXPECT_EQ(info.ProgramDateTime, QDateTime(QDate(2030, 2, 1), QTime(12, 30)));
    EXPECT_EQ(info.DataFileName, "katalog.sf6");
    EXPECT_EQ(info.DataDateTime, QDateTime(QDate(2020, 1, 15), QTime(8, 0, 5)));
}

TEST_F(HttpClientTest, DownloadExtractsWithPathsOverwritingAndReportsProgress)
{
    QTemporaryDir dest;
    WriteFileBytes(dest.filePath("katalog.sf6"), "alt");
    WriteFileBytes(dest.filePath("eigene.txt"), "bleibt");
    THttpClient client(THttpClientSettings::MainWindow());
    int ownHandlerCalls = 0;
    client.OnDocData = [&](qint64) { ++ownHandlerCalls; };
    QList<qint64> progress;

    ASSERT_EQ(HttpDownloadAndExtract(client, Url("/data.zip"), dest.path(),
                                     [&](qint64 received) { progress.append(received); }, "*.*"),
              0);
    EXPECT_EQ(ReadFileBytes(dest.filePath("katalog.sf6")), "neu");
    EXPECT_EQ(ReadFileBytes(dest.filePath("sub/tief/datei.txt")), "unten");
    EXPECT_EQ(ReadFileBytes(dest.filePath("eigene.txt")), "bleibt");
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.last(), QFileInfo(server->OutDir() + "/data.zip").size());

    // The client's own handler is back after the download, and was idle during it.
    EXPECT_EQ(ownHandlerCalls, 0);
    ASSERT_EQ(HttpGetToStrings(client, Url("/news-ansi.txt"), nullptr), 0);
    EXPECT_GT(ownHandlerCalls, 0);
}

TEST_F(HttpClientTest, DownloadFailuresWriteNothing)
{
    QTemporaryDir root;
    const QString dest = root.filePath("daten");
    QDir().mkpath(dest);
    THttpClient client(THttpClientSettings::MainWindow());

    EXPECT_EQ(HttpDownloadAndExtract(client, Url("/fehlt.zip"), dest, {}, "*.*"), 404);
    // A member that climbs out of the target refuses the whole archive.
    EXPECT_THROW(HttpDownloadAndExtract(client, Url("/evil.zip"), dest, {}, "*.*"), EnxException);
    EXPECT_THROW(HttpDownloadAndExtract(client, Url("/kein.zip"), dest, {}, "*.*"), EnxException);
    EXPECT_TRUE(QDir(dest).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(root.filePath("ausserhalb.txt")));
}

} // namespace
