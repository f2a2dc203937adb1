/*
 * Tests TSidecarFileLock, which locks a file through a ".lck" file beside it. A lock is stale only
 * when its lock file's modification time is old by the file server's clock, read from a file just
 * created in the same folder. A directory or a dangling link in the lock file's place fails at
 * once with a message naming it. A helper process holds the lock with shortened times to show that
 * refreshing keeps it past the stale age.
 */
#include "base/sidecarfilelock.h"

#include "support/testfiles.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>
#include <gtest/gtest.h>

namespace {

class SidecarLockTest : public ::testing::Test
{
protected:
    QString Locked() const { return fDir.filePath(QStringLiteral("1001.nio")); }
    QString LockFile() const { return Locked() + QStringLiteral(".lck"); }

    // The file server's time now: that of a file just created in the folder.
    QDateTime ServerNow() const
    {
        // The probe file is removed when it goes out of scope. If it cannot be created, the result
        // is an invalid QDateTime.
        QTemporaryFile probe(fDir.filePath(QStringLiteral("zeit.XXXXXX")));
        return probe.open() ? QFileInfo(probe.fileName()).lastModified() : QDateTime();
    }

    QTemporaryDir fDir;
};

} // namespace

TEST_F(SidecarLockTest, ALockOfAnotherWorkstationIsStaleOnlyByTheServersClock)
{
    const struct
    {
        const char *name;
        // E.g. -6 minutes dates the lock file six minutes after the server's time now, and it
        // still holds.
        qint64 refreshedMsBeforeServerNow; // negative: the holder's clock runs ahead
        bool holds;
    } cases[] = {
        {"just refreshed", 0, true},
        {"dated six minutes ahead by a fast clock", -6 * 60 * 1000, true},
        {"last refreshed shortly before the stale age", TSidecarFileLock::StaleAfterMs - 30 * 1000, true},
        {"not refreshed for longer than the stale age", TSidecarFileLock::StaleAfterMs + 60 * 1000, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WriteFileBytes(LockFile(), "4242\nlyrorder\nandere-station\n");
        // The lock file's time is set from the server's clock, not the local one, since only the
        // former counts.
        SetModified(LockFile(), ServerNow().addMSecs(-c.refreshedMsBeforeServerNow));
        TSidecarFileLock lock(Locked());
        // TryLock succeeds only where the foreign lock is stale.
        EXPECT_EQ(lock.TryLock(), !c.holds);
        // Braced: the assertion is an if of its own.
        if (c.holds) {
            EXPECT_EQ(lock.FailureText(), QStringLiteral("Die Datei \"%1\" ist von einem anderen Programm oder "
                                                         "Arbeitsplatz gesperrt.")
                                              .arg(QDir::toNativeSeparators(Locked())));
        }
        // Unlocking and removing the file after either outcome gives the next case a clean start.
        lock.Unlock();
        QFile::remove(LockFile());
    }
}

TEST_F(SidecarLockTest, SomethingElseInTheLockFilesPlaceIsNamed)
{
    const struct
    {
        const char *name;
        bool (*plant)(const QString &aLockFile);
        const char *what;
    } cases[] = {
        {"directory", [](const QString &f) { return QDir().mkdir(f); }, "ist ein Verzeichnis"},
        {"dangling link", [](const QString &f) { return QFile::link(QStringLiteral("nirgendwo"), f); },
         "ist ein Verweis ins Leere"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.plant(LockFile()));
        TSidecarFileLock lock(Locked());
        // Waiting would not help: it fails at once.
        EXPECT_FALSE(lock.Lock(60 * 60 * 1000));
        EXPECT_EQ(lock.FailureText(), QStringLiteral("Die Datei \"%1\" kann nicht gesperrt werden: Die Sperrdatei "
                                                     "\"%2\" %3.")
                                          .arg(QDir::toNativeSeparators(Locked()), QDir::toNativeSeparators(LockFile()),
                                               QString::fromUtf8(c.what)));
        const QFileInfo left(LockFile());
        // The lock leaves what it found in the lock file's place.
        EXPECT_TRUE(left.isDir() || left.isSymLink());
        // remove deletes the link; the directory needs rmdir.
        if (!QFile::remove(LockFile()))
            QDir().rmdir(LockFile());
    }
}

// The holder refreshes its lock, so another process never takes it over as stale
// however long it is held.
TEST_F(SidecarLockTest, AHeldLockStaysPastTheStaleAge)
{
    constexpr int kStaleMs = 3000;
    constexpr int kRefreshMs = 200;
    // Short times keep the test to seconds; the scope guard restores the defaults even when an
    // assertion returns early.
    TSidecarFileLock::SetTimes(kStaleMs, kRefreshMs);
    const auto restore = qScopeGuard(
        [] { TSidecarFileLock::SetTimes(TSidecarFileLock::StaleAfterMs, TSidecarFileLock::RefreshEveryMs); });

    QProcess holder;
    // The helper gets the path and both times, and prints "gesperrt" once it holds the lock.
    holder.start(QStringLiteral(LYR_SIDECARLOCKHOLDER_PATH),
                 {Locked(), QString::number(kStaleMs), QString::number(kRefreshMs)});
    ASSERT_TRUE(holder.waitForStarted(10000));
    // Waits until a whole line has arrived, or 30 seconds pass without output.
    while (!holder.canReadLine() && holder.waitForReadyRead(30000)) {}
    ASSERT_EQ(holder.readLine().trimmed(), "gesperrt");
    const QDateTime created = QFileInfo(LockFile()).lastModified();

    // Until a lock that nobody refreshed would be stale by the server's clock.
    QDeadlineTimer deadline(60000);
    // Waits until more than the stale age plus half a second has passed since the lock file was
    // created, by the server's clock, so an unrefreshed lock would be stale by now.
    while (created.msecsTo(ServerNow()) <= kStaleMs + 500 && !deadline.hasExpired())
        QThread::msleep(50);
    ASSERT_FALSE(deadline.hasExpired());

    TSidecarFileLock lock(Locked());
    // Still held by the helper, so it cannot be taken over.
    EXPECT_FALSE(lock.TryLock());
    // The newline tells the helper to release the lock and exit; only after that does TryLock
    // succeed.
    holder.write("\n");
    holder.closeWriteChannel();
    ASSERT_TRUE(holder.waitForFinished(30000));
    EXPECT_EQ(holder.exitCode(), 0);
    EXPECT_TRUE(lock.TryLock());
}
