#pragma once
// A lock on one file that keeps other running copies of the program out, on this
// machine or on another workstation sharing the folder.

#include <QElapsedTimer>
#include <QLockFile>
#include <QString>
#include <QTimer>

// A sidecar file next to the locked file ("name.lck") created exclusively, so it
// works on network shares where byte-range locks are unreliable. The holder
// refreshes it regularly; a lock file left by a crashed program counts as stale
// once its process is gone (same machine) or it has not been refreshed for
// StaleAfterMs (any machine), and is then taken over. Its age is measured against
// the file server's time, read from a file touched in the same folder: the
// workstations' clocks may differ from the server's and from each other.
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
    // A directory or a dangling link in the lock file's place fails at once.
    bool Lock(int aTimeoutMs);
    void Unlock();

    QString FileName() const { return fFileName; }
    // Why the last TryLock or Lock failed, in German, naming the file.
    QString FailureText() const;
    // Whether it failed because another holder has the lock (not a full disk, say).
    bool HeldElsewhere() const { return fBlocker == bkNone && fLock.error() == QLockFile::LockFailedError; }

    // Marks a held lock as alive for the other workstations; the holder does this
    // every RefreshEveryMs by itself.
    void Refresh();

    // The stale age and refresh interval of the locks this process takes from now
    // on (StaleAfterMs and RefreshEveryMs unless a test shortens them).
    static void SetTimes(int aStaleAfterMs, int aRefreshEveryMs);

private:
    enum TBlocker { bkNone, bkDirectory, bkDanglingLink };

    TBlocker Blocker() const;
    // Removes the lock file when it has not been refreshed for the stale age by
    // the file server's clock; true when it was removed.
    bool RemoveIfStale();
    qint64 ServerClockOffsetMs();

    QString fFileName;
    QString fLockFileName;
    QLockFile fLock;
    QTimer fRefresh;
    TBlocker fBlocker = bkNone;
    int fCreateErrno = 0; // why the lock file could not be created
    qint64 fServerOffsetMs = 0;
    QElapsedTimer fServerOffsetAge;
};
