#include "app/singleinstance.h"
#include "support/cataloguefixtures.h"
#include "support/testfiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {
// Every file below aDir with its size, time and content.
QStringList snapshot(const QString &aDir)
{
    QStringList files;
    QDirIterator it(aDir, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        files << QStringLiteral("%1 %2 %3 %4")
                     .arg(info.filePath())
                     .arg(info.size())
                     .arg(info.lastModified().toMSecsSinceEpoch())
                     .arg(QString::fromLatin1(
                         QCryptographicHash::hash(info.isFile() ? ReadFileBytes(info.filePath()) : QByteArray(),
                                                  QCryptographicHash::Sha256)
                             .toHex()));
    }
    files.sort();
    return files;
}

bool listening(const QString &aName)
{
    QLocalSocket socket;
    socket.connectToServer(aName);
    return socket.waitForConnected(500);
}

class SecondStartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fDir.isValid());
        for (const char *sub : {"Data", "order", "LOG"})
            ASSERT_TRUE(QDir(fDir.path()).mkpath(QLatin1String(sub)));
        TSf6PackageBuilder package;
        AddMakerHead(package);
        package.Add(QStringLiteral("LensType.Dat"), LensTypeLine("EG15", "Einstärken", emEinstaerken, emKunststoff));
        package.Write(fDir.filePath(QStringLiteral("Data/LYR-DE.ZIP")));
        // A started program has nothing left to record.
        WriteFileBytes(fDir.filePath(QStringLiteral("LYROrderG.ini")), "[Diverses]\r\nfirststart=1\r\n");
    }
    void TearDown() override
    {
        fFirst.kill();
        fFirst.waitForFinished();
    }

    static void Start(QProcess &aProcess, const QString &aBaseDir)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        aProcess.setProcessEnvironment(env);
        aProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        aProcess.start(QStringLiteral(LYR_PROGRAM_PATH), {aBaseDir});
        ASSERT_TRUE(aProcess.waitForStarted());
    }

    // Waits until the first program serves its base directory and has stopped writing.
    QStringList FirstReady()
    {
        const QString name = TSingleInstance::ServerName(fDir.path());
        for (int i = 0; i < 300 && !listening(name); ++i) {
            if (fFirst.state() == QProcess::NotRunning)
                return {};
            QThread::msleep(100);
        }
        QStringList before = snapshot(fDir.path());
        for (int i = 0; i < 50; ++i) {
            QThread::msleep(200);
            QStringList now = snapshot(fDir.path());
            if (now == before)
                return now;
            before = now;
        }
        return before;
    }

    QTemporaryDir fDir;
    QProcess fFirst;
};
} // namespace

TEST_F(SecondStartTest, EndsAtOnceLeavingEveryFileAsItWas)
{
    Start(fFirst, fDir.path());
    const QStringList files = FirstReady();
    ASSERT_EQ(fFirst.state(), QProcess::Running);
    ASSERT_FALSE(files.isEmpty());

    QProcess second;
    Start(second, fDir.path() + QStringLiteral("/"));
    ASSERT_TRUE(second.waitForFinished(15000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(snapshot(fDir.path()), files);
    EXPECT_EQ(fFirst.state(), QProcess::Running);
}
