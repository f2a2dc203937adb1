#include "base/sidecarfilelock.h"

#include "base/atomicfile.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QThread>

#include <atomic>

namespace {

std::atomic<int> gStaleAfterMs{TSidecarFileLock::StaleAfterMs};
std::atomic<int> gRefreshEveryMs{TSidecarFileLock::RefreshEveryMs};

// How long a measured offset between this machine's clock and the file server's is used.
constexpr qint64 kServerClockValidMs = 10 * 1000;

} // namespace

TSidecarFileLock::TSidecarFileLock(const QString &aFileName)
    : fFileName(aFileName), fLockFileName(aFileName + QStringLiteral(".lck")), fLock(fLockFileName)
{
    // QLockFile's own age test compares with this machine's clock and takes a lock
    // dated in the future as stale; it only judges dead processes on this machine
    // here, the age is judged by RemoveIfStale.
    fLock.setStaleLockTime(0);
    QObject::connect(&fRefresh, &QTimer::timeout, [this] { Refresh(); });
}

TSidecarFileLock::~TSidecarFileLock()
{
    Unlock();
}

void TSidecarFileLock::SetTimes(int aStaleAfterMs, int aRefreshEveryMs)
{
    gStaleAfterMs = aStaleAfterMs;
    gRefreshEveryMs = aRefreshEveryMs;
}

bool TSidecarFileLock::TryLock()
{
    return Lock(0);
}

bool TSidecarFileLock::Lock(int aTimeoutMs)
{
    if (fLock.isLocked())
        return true;
    fBlocker = bkNone;
    fCreateErrno = 0;
    // Short, even polls instead of QLockFile's doubling back-off: many processes
    // waiting for a lock that is held only for moments all get their turn.
    const QDeadlineTimer deadline(aTimeoutMs);
    while (!fLock.tryLock(0)) {
        if (fLock.error() != QLockFile::LockFailedError) {
            // A full disk or a read-only share is no other user; the message says which.
            fCreateErrno = TAtomicFile::WriteErrorBeside(fLockFileName);
            return false;
        }
        // Nothing in the lock file's place that is no lock file ever goes away by waiting.
        fBlocker = Blocker();
        if (fBlocker != bkNone)
            return false;
        if (RemoveIfStale())
            continue;
        if (deadline.hasExpired())
            return false;
        const qint64 left = deadline.remainingTime();
        QThread::msleep(left < 0 ? 20 : qBound(qint64(1), left, qint64(20)));
    }
    fRefresh.start(gRefreshEveryMs);
    return true;
}

void TSidecarFileLock::Unlock()
{
    fRefresh.stop();
    if (fLock.isLocked())
        fLock.unlock();
}

QString TSidecarFileLock::FailureText() const
{
    const QString name = QDir::toNativeSeparators(fFileName);
    const QString lockName = QDir::toNativeSeparators(fLockFileName);
    switch (fBlocker) {
    case bkDirectory:
        return QStringLiteral("Die Datei \"%1\" kann nicht gesperrt werden: Die Sperrdatei \"%2\" ist ein Verzeichnis.")
            .arg(name, lockName);
    case bkDanglingLink:
        return QStringLiteral("Die Datei \"%1\" kann nicht gesperrt werden: Die Sperrdatei \"%2\" ist ein Verweis "
                              "ins Leere.")
            .arg(name, lockName);
    case bkNone:
        break;
    }
    if (fLock.error() == QLockFile::LockFailedError)
        return QStringLiteral("Die Datei \"%1\" ist von einem anderen Programm oder Arbeitsplatz gesperrt.").arg(name);
    if (fCreateErrno != 0)
        return QStringLiteral("Die Sperrdatei \"%1\" kann nicht angelegt werden: %2.")
            .arg(lockName, TAtomicFile::CauseText(fCreateErrno));
    return QStringLiteral("Die Sperrdatei \"%1\" kann nicht angelegt werden.").arg(lockName);
}

void TSidecarFileLock::Refresh()
{
    if (!fLock.isLocked())
        return;
    // Rewriting the same bytes lets the file server set the modification time, so
    // the age that others compare does not depend on this machine's clock.
    QFile file(fLockFileName);
    if (!file.open(QIODevice::ReadWrite))
        return;
    const QByteArray content = file.readAll();
    if (content.isEmpty())
        return;
    file.seek(0);
    file.write(content);
}

TSidecarFileLock::TBlocker TSidecarFileLock::Blocker() const
{
    const QFileInfo info(fLockFileName);
    if (info.isSymLink() && !info.exists())
        return bkDanglingLink;
    if (info.isDir())
        return bkDirectory;
    return bkNone;
}

bool TSidecarFileLock::RemoveIfStale()
{
    const auto stale = [this] {
        const QDateTime refreshed = QFileInfo(fLockFileName).lastModified();
        if (!refreshed.isValid())
            return false;
        const qint64 serverNow = QDateTime::currentMSecsSinceEpoch() + ServerClockOffsetMs();
        // A time ahead of the server's is a fresh lock of a clock that runs fast.
        return serverNow - refreshed.toMSecsSinceEpoch() > gStaleAfterMs;
    };
    if (!stale())
        return false;
    // Two takers must not both remove it: the second would remove the first's new lock.
    QLockFile remover(fLockFileName + QStringLiteral(".rmlock"));
    if (!remover.tryLock(0))
        return false;
    return stale() && fLock.removeStaleLockFile();
}

qint64 TSidecarFileLock::ServerClockOffsetMs()
{
    if (fServerOffsetAge.isValid() && !fServerOffsetAge.hasExpired(kServerClockValidMs))
        return fServerOffsetMs;
    // A file created in the lock's folder gets the file server's time.
    QTemporaryFile probe(fLockFileName + QStringLiteral(".XXXXXX"));
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    if (!probe.open())
        return 0;
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    const QDateTime serverTime = QFileInfo(probe.fileName()).lastModified();
    if (!serverTime.isValid())
        return 0;
    fServerOffsetMs = serverTime.toMSecsSinceEpoch() - (before + after) / 2;
    fServerOffsetAge.start();
    return fServerOffsetMs;
}
