/*
 * Exercises THttpClient against one local test server that the whole suite shares.
 * HttpGetToStrings returns 0 on success, the HTTP status for an error reply and -1 when no
 * document arrives. The tests check that the caller's line list is replaced only on success.
 * Downloads are checked for extraction into a target directory, for progress reporting and for
 * being written as the data arrives. Limits, time-outs and cancelling end a request with a reason
 * in ErrorText, and the same client must then serve a fresh request.
 */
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
    // The server starts once before the first test and stops after the last, so every test shares
    // its address and its output directory.
    static void SetUpTestSuite() { server = std::make_unique<THttpTestServer>(); }
    static void TearDownTestSuite() { server.reset(); }

    // Builds the full address of a path on the shared server.
    static QString Url(const QString &path) { return server->Url(path); }

    static std::unique_ptr<THttpTestServer> server;
};

std::unique_ptr<THttpTestServer> HttpClientTest::server;

TEST_F(HttpClientTest, SendsTheHeadersOfEachClient)
{
    // Both presets request /headers. Judging by the expectations, the server echoes back the
    // request line followed by one line per header.
    for (const THttpClientSettings &settings : {THttpClientSettings::NewsWindow(), THttpClientSettings::MainWindow()}) {
        SCOPED_TRACE(settings.UserAgent.toStdString());
        THttpClient client(settings);
        QStringList lines;
        ASSERT_EQ(HttpGetToStrings(client, Url("/headers"), &lines), 0);
        EXPECT_EQ(lines.value(0), "GET /headers");
        EXPECT_TRUE(lines.contains("Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*"))
            << lines.join('|').toStdString();
        EXPECT_TRUE(lines.contains("User-Agent: " + settings.UserAgent)) << lines.join('|').toStdString();
    }
    // The exact user agents are pinned here, so a changed preset fails this check and not only the
    // loop above.
    EXPECT_EQ(THttpClientSettings::NewsWindow().UserAgent, "Mozilla/4.0 (compatible; ICS)");
    EXPECT_EQ(THttpClientSettings::MainWindow().UserAgent, "Mozilla/3.0 (compatible)");
}

TEST_F(HttpClientTest, ResultCodesAndDecodedLines)
{
    // The list starts with this content, and any call that does not return 0 must leave it exactly
    // as it is.
    const QStringList untouched{"alt"};
    const TClosedPort closed;
    // Each case gives the result code and the lines expected for an address. The two news files
    // must decode to the same umlauts, and the second adds a euro sign.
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
    // One client serves every case with only TimeoutMs changed, so nothing left over from one
    // request may affect the next.
    THttpClient client(THttpClientSettings::NewsWindow());
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        client.Settings.TimeoutMs = c.timeoutMs;
        // The list is refilled for each case, so every case is judged on its own.
        QStringList lines = untouched;
        EXPECT_EQ(HttpGetToStrings(client, c.url, &lines), c.expected);
        EXPECT_EQ(lines, c.lines);
    }
}

TEST_F(HttpClientTest, UpdateInformationFromTheServer)
{
    THttpClient client(THttpClientSettings::NewsWindow());
    QStringList lines;
    // The update information is fetched as lines and then parsed; the dates and the file name come
    // from the server's update.info.
    ASSERT_EQ(HttpGetToStrings(client, Url("/update.info"), &lines), 0);
    const TUpdateInfo info = ReadUpdateInfo(lines);
    EXPECT_EQ(info.ProgramDateTime, QDateTime(QDate(2030, 2, 1), QTime(12, 30)));
    EXPECT_EQ(info.DataFileName, "katalog.sf6");
    EXPECT_EQ(info.DataDateTime, QDateTime(QDate(2020, 1, 15), QTime(8, 0, 5)));
}

TEST_F(HttpClientTest, DownloadExtractsWithPathsOverwritingAndReportsProgress)
{
    // The target already holds one file that the archive replaces and one that the archive does
    // not contain.
    QTemporaryDir dest;
    WriteFileBytes(dest.filePath("katalog.sf6"), "alt");
    WriteFileBytes(dest.filePath("eigene.txt"), "bleibt");
    THttpClient client(THttpClientSettings::MainWindow());
    int ownHandlerCalls = 0;
    // Counts calls of the client's own data handler, which the download must not use.
    client.OnDocData = [&](qint64) { ++ownHandlerCalls; };
    QList<qint64> progress;

    // Progress goes to a separate callback, which receives the running count of bytes received.
    ASSERT_EQ(HttpDownloadAndExtract(
                  client, Url("/data.zip"), dest.path(), [&](qint64 received) { progress.append(received); }, "*.*"),
              0);
    EXPECT_EQ(ReadFileBytes(dest.filePath("katalog.sf6")), "neu");
    // Member paths are kept, so nested folders are created under the target.
    EXPECT_EQ(ReadFileBytes(dest.filePath("sub/tief/datei.txt")), "unten");
    EXPECT_EQ(ReadFileBytes(dest.filePath("eigene.txt")), "bleibt");
    ASSERT_FALSE(progress.isEmpty());
    // The counts only grow, and the last one equals the archive's size on the server, so every
    // byte was reported.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.last(), QFileInfo(server->OutDir() + "/data.zip").size());

    // The client's own handler is back after the download, and was idle during it.
    EXPECT_EQ(ownHandlerCalls, 0);
    // A plain request afterwards drives the restored handler.
    ASSERT_EQ(HttpGetToStrings(client, Url("/news-ansi.txt"), nullptr), 0);
    EXPECT_GT(ownHandlerCalls, 0);
}

TEST_F(HttpClientTest, DownloadFailuresWriteNothing)
{
    QTemporaryDir root;
    const QString dest = root.filePath("daten");
    QDir().mkpath(dest);
    THttpClient client(THttpClientSettings::MainWindow());

    // A missing archive returns its status, and the next two archives are refused by exception.
    EXPECT_EQ(HttpDownloadAndExtract(client, Url("/fehlt.zip"), dest, {}, "*.*"), 404);
    // A member that climbs out of the target refuses the whole archive.
    EXPECT_THROW(HttpDownloadAndExtract(client, Url("/evil.zip"), dest, {}, "*.*"), EnxException);
    EXPECT_THROW(HttpDownloadAndExtract(client, Url("/kein.zip"), dest, {}, "*.*"), EnxException);
    // After all three attempts, nothing was written in the target or beside it.
    EXPECT_TRUE(QDir(dest).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(root.filePath("ausserhalb.txt")));
}

} // namespace

namespace {

TEST_F(HttpClientTest, LimitsAndCancelEndTheRequestWithTheirReason)
{
    // A document the server sends one byte per 20 ms: 10 s in all.
    WriteFileBytes(server->OutDir() + "/langsam.txt", QByteArray(500, 'x'));
    // This companion file sets the pace, so 500 bytes at 20 ms each take 10 s.
    WriteFileBytes(server->OutDir() + "/langsam.txt.trickle", "20");
    // Each case sets one limit, or a cancel, on a fresh client and names the exact error text; 300
    // ms appears as 0.3 seconds. The cancel case calls Cancel from inside the data handler, on the
    // first chunk that arrives.
    const struct TCase
    {
        const char *name;
        QString url;
        std::function<void(THttpClient &)> prepare;
        QString error;
    } cases[] = {
        {"steady but too slow", Url("/files/langsam.txt"), [](THttpClient &c) { c.Settings.TotalLimitMs = 300; },
         "Zeitüberschreitung: der Download dauerte länger als 0.3 Sekunden"},
        {"silent", Url("/hang"), [](THttpClient &c) { c.Settings.TimeoutMs = 300; },
         "Zeitüberschreitung: keine Antwort vom Server nach 0.3 Sekunden"},
        {"too large", Url("/data.zip"), [](THttpClient &c) { c.Settings.MaxBytes = 64; },
         "Der Download ist größer als 64 Bytes"},
        {"cancelled", Url("/files/langsam.txt"), [](THttpClient &c) { c.OnDocData = [&c](qint64) { c.Cancel(); }; },
         "Der Download wurde abgebrochen"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        THttpClient client(THttpClientSettings::MainWindow());
        c.prepare(client);
        QStringList lines{"alt"};
        // Every limit ends the request with -1 and leaves the caller's list unchanged.
        EXPECT_EQ(HttpGetToStrings(client, c.url, &lines), -1);
        EXPECT_EQ(client.ErrorText(), c.error);
        EXPECT_EQ(lines, QStringList{"alt"});
        // The next request starts afresh.
        client.Settings = THttpClientSettings::MainWindow();
        client.OnDocData = {};
        // A successful request must also clear the error text left by the previous one.
        EXPECT_EQ(HttpGetToStrings(client, Url("/news-ansi.txt"), &lines), 0);
        EXPECT_EQ(client.ErrorText(), "");
    }
}

TEST_F(HttpClientTest, DownloadIsWrittenToItsFileAsItArrives)
{
    QTemporaryDir dir;
    QFile target(dir.filePath("archiv.zip"));
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    THttpClient client(THttpClientSettings::MainWindow());
    // Each progress call records the bytes reported and the file's size on disk at that moment.
    QList<qint64> onDisk;
    QList<qint64> received;
    ASSERT_EQ(HttpDownload(
                  client, Url("/data.zip"),
                  [&](qint64 bytes) {
                      received.append(bytes);
                      onDisk.append(QFileInfo(target.fileName()).size());
                  },
                  target),
              0);
    // What has arrived is on disk, not held back in memory.
    EXPECT_EQ(onDisk, received);
    // The finished file matches the served archive byte for byte.
    EXPECT_EQ(ReadFileBytes(target.fileName()), ReadFileBytes(server->OutDir() + "/data.zip"));
}

} // namespace
