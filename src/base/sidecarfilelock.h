#pragma once
// A lock on one file that keeps other running copies of the program out, on this
// machine or on another workstation sharing the folder.

#include <QLockFile>
#include <QString>
#include <QTimer>

// A sidecar file next to the locked file ("name.lck") created exclusively, so it
// works on network shares where byte-range locks are unreliable. The holder
// refreshes it regularly; a lock file left by a crashed program counts as stale
// once its process is gone (same machine) or it has not been refreshed for
// StaleAfterMs (any machine), and is then taken over.
class TSidecarFileLock
{
public:
    static constexpr int StaleAfterMs = 5 * 60 * 1000;
    static constexpr int RefreshEveryMs = 60 * 1000;

    explicit TSidecarFileLock(const QString &aFileName);
    // Releases a held lock.
    ~TSidecarFileLock();
    TSidecarFileLock(const TSidecarFileLock &) = delete;
    TSidecarFileLock &operator=(const TSidecarFileLock &) = delete;

    // False at once when another holder has a live lock.
    bool TryLock();
    // Waits up to aTimeoutMs for another holder to finish; false when it did not.
    bool Lock(int aTimeoutMs);
    void Unlock();

    QString FileName() const { return fFileName; }
    // Why the last TryLock or Lock failed, in German, naming the file.
    QString FailureText() const;

    // Marks a held lock as alive for the other workstations; the holder does this
    // every RefreshEveryMs by itself.
    void Refresh();

private:
    QString fFileName;
    QString fLockFileName;
    QLockFile fLock;
    QTimer fRefresh;
};
