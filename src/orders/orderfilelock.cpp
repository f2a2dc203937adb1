#include "orders/orderfilelock.h"

#include <QFile>

TLYROrderFileLock::TLYROrderFileLock(const QString &aOrderFileName)
    : fOrderFileName(aOrderFileName)
    , fLockFileName(aOrderFileName + QStringLiteral(".lck"))
    , fLock(fLockFileName)
{
    fLock.setStaleLockTime(StaleAfterMs);
    fRefresh.setInterval(RefreshEveryMs);
    QObject::connect(&fRefresh, &QTimer::timeout, [this] { Refresh(); });
}

TLYROrderFileLock::~TLYROrderFileLock()
{
    Unlock();
}

bool TLYROrderFileLock::TryLock()
{
    if (fLock.isLocked())
        return true;
    if (!fLock.tryLock(0))
        return false;
    fRefresh.start();
    return true;
}

void TLYROrderFileLock::Unlock()
{
    fRefresh.stop();
    if (fLock.isLocked())
        fLock.unlock();
}

void TLYROrderFileLock::Refresh()
{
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
