#include "base/sidecarfilelock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

TSidecarFileLock::TSidecarFileLock(const QString &aFileName)
    : fFileName(aFileName)
    , fLockFileName(aFileName + QStringLiteral(".lck"))
    , fLock(fLockFileName)
{
    fLock.setStaleLockTime(StaleAfterMs);
    fRefresh.setInterval(RefreshEveryMs);
    QObject::connect(&fRefresh, &QTimer::timeout, [this] { Refresh(); });
}

TSidecarFileLock::~TSidecarFileLock()
{
    Unlock();
}

bool TSidecarFileLock::TryLock()
{
    return Lock(0);
}

bool TSidecarFileLock::Lock(int aTimeoutMs)
{
    if (fLock.isLocked())
        return true;
    // Short, even polls instead of QLockFile's doubling back-off: many processes
    // waiting for a lock that is held only for moments all get their turn.
    const QDeadlineTimer deadline(aTimeoutMs);
    while (!fLock.tryLock(0)) {
        if (fLock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
        const qint64 left = deadline.remainingTime();
        QThread::msleep(left < 0 ? 20 : qBound(qint64(1), left, qint64(20)));
    }
    fRefresh.start();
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
    if (fLock.error() == QLockFile::LockFailedError)
        return QStringLiteral("Die Datei \"%1\" ist von einem anderen Programm oder Arbeitsplatz gesperrt.").arg(name);
    return QStringLiteral("Die Sperrdatei \"%1\" kann nicht angelegt werden.").arg(QDir::toNativeSeparators(fLockFileName));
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
