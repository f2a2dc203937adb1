/*
 * Checks TSingleInstance, which lets one program claim a base directory through a named local
 * socket server. A second Claim on the same directory fails and makes the first instance emit
 * RaiseRequested, while different directories claim side by side. ServerName gives one name for
 * every spelling of a directory, of fixed length and without the folder's name in it. A socket
 * file left without a listener is taken over, and with XDG_RUNTIME_DIR set the socket lies in that
 * folder.
 */
#include "app/singleinstance.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Runs the event loop until aInstance is asked to raise its window or 5 s have passed.
bool raiseArrives(TSingleInstance &aInstance)
{
    QEventLoop loop;
    bool asked = false;
    QObject::connect(&aInstance, &TSingleInstance::RaiseRequested, &loop, [&] {
        asked = true;
        loop.quit();
    });
    // The timer ends the loop after 5 s, so a request that never comes fails the test instead of
    // hanging it.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    return asked;
}

// True when a server accepts a connection under aName within 1 s.
bool listening(const QString &aName)
{
    QLocalSocket socket;
    socket.connectToServer(aName);
    return socket.waitForConnected(1000);
}
} // namespace

TEST(SingleInstance, ASecondStartOnTheSameBaseDirAsksTheFirstToRaiseItsWindow)
{
    QTemporaryDir dir;
    TSingleInstance first(dir.path());
    ASSERT_TRUE(first.Claim());

    // The trailing "/" still names the same directory, so this claim fails and the first instance
    // is asked to raise its window.
    TSingleInstance second(dir.path() + QStringLiteral("/"));
    EXPECT_FALSE(second.Claim());
    // The request is only delivered while an event loop runs, which raiseArrives provides.
    EXPECT_TRUE(raiseArrives(first));
}

TEST(SingleInstance, OtherBaseDirsRunSideBySide)
{
    QTemporaryDir a;
    QTemporaryDir b;
    TSingleInstance first(a.path());
    TSingleInstance other(b.path());
    EXPECT_TRUE(first.Claim());
    EXPECT_TRUE(other.Claim());
}

TEST(SingleInstance, TheNameTellsBaseDirsApartAndIgnoresHowTheyAreWritten)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("shop/orders")));
    // The link must map to the same name as shop itself, so ServerName resolves links as well as
    // "/" and "..".
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("shop")), dir.filePath(QStringLiteral("link"))));
    const QString shop = dir.filePath(QStringLiteral("shop"));
    const QString name = TSingleInstance::ServerName(shop);

    EXPECT_EQ(TSingleInstance::ServerName(shop + QStringLiteral("/")), name);
    EXPECT_EQ(TSingleInstance::ServerName(shop + QStringLiteral("/orders/..")), name);
    EXPECT_EQ(TSingleInstance::ServerName(dir.filePath(QStringLiteral("link"))), name);
    EXPECT_NE(TSingleInstance::ServerName(shop + QStringLiteral("/orders")), name);
    // Short enough for a local socket path whatever the base directory's length.
    EXPECT_EQ(TSingleInstance::ServerName(shop + QStringLiteral("/x").repeated(200)).size(), name.size());
    EXPECT_FALSE(QFileInfo(name).fileName().contains(QStringLiteral("shop")));
}

TEST(SingleInstance, ASocketLeftByACrashedProgramIsTakenOver)
{
    QTemporaryDir dir;
    TSingleInstance instance(dir.path());
    const QString socketPath = QDir(QDir::tempPath()).filePath(instance.Name()); // also when it is absolute
    // A socket file nobody listens on, as a killed program leaves it.
    const int rc = QProcess::execute(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"), QStringLiteral("import socket,sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])"),
         socketPath});
    // python3 binds an AF_UNIX socket at that path and exits without listening, which leaves the
    // file behind.
    ASSERT_EQ(rc, 0);
    ASSERT_TRUE(QFile::exists(socketPath));
    // Precondition: the file is there but nothing answers on it.
    ASSERT_FALSE(listening(instance.Name()));

    // Claim succeeds despite the leftover file and then listens under the same name.
    EXPECT_TRUE(instance.Claim());
    EXPECT_TRUE(listening(instance.Name()));
}

TEST(SingleInstance, TheSocketLiesInTheUsersRuntimeFolderWhenThereIsOne)
{
    QTemporaryDir runtime;
    QTemporaryDir dir;
    // Both the old value and whether it was set at all are kept, so the variable can be restored
    // exactly, including being unset.
    const QByteArray before = qgetenv("XDG_RUNTIME_DIR");
    const bool hadBefore = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    {
        // Both instances live in this inner scope, so they are destroyed before the environment
        // variable is restored.
        TSingleInstance first(dir.path());
        EXPECT_TRUE(first.Name().startsWith(runtime.path() + QLatin1Char('/')));
        ASSERT_TRUE(first.Claim());
        // Name() is here the socket's full path, which exists as a file once claimed.
        EXPECT_TRUE(QFileInfo::exists(first.Name()));
        TSingleInstance second(dir.path());
        EXPECT_FALSE(second.Claim());
    }
    if (hadBefore)
        qputenv("XDG_RUNTIME_DIR", before);
    else
        qunsetenv("XDG_RUNTIME_DIR");
}
