#pragma once
// The lock that keeps other running copies of the program, on this machine or on
// another workstation sharing the orders directory, from writing an order file.

#include <QLockFile>
#include <QString>
#include <QTimer>

// A sidecar file next to the order file ("1001.nio.lck") created exclusively, so it
// works on network shares where byte-range locks are unreliable. The holder
// refreshes it regularly; a lock file left by a crashed program counts as stale
// once its process is gone (same machine) or it has not been refreshed for
// StaleAfterMs (any machine), and is then taken over.
class TLYROrderFileLock
{
public:
    static constexpr int StaleAfterMs = 5 * 60 * 1000;
    static constexpr int RefreshEveryMs = 60 * 1000;

    explicit TLYROrderFileLock(const QString &aOrderFileName);
    // Releases a held lock.
    ~TLYROrderFileLock();
    TLYROrderFileLock(const TLYROrderFileLock &) = delete;
    TLYROrderFileLock &operator=(const TLYROrderFileLock &) = delete;

    // False at once when another holder has a live lock.
    bool TryLock();
    void Unlock();
    QString OrderFileName() const { return fOrderFileName; }

private:
    void Refresh();

    QString fOrderFileName;
    QString fLockFileName;
    QLockFile fLock;
    QTimer fRefresh;
};
