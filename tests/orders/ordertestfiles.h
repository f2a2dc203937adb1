#pragma once
// Helpers of the order tests: archive contents and a second process holding a lock.

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <utility>

// Entry names and contents of a ZIP archive, in archive order.
QList<std::pair<QString, QByteArray>> ZipEntries(const QString &zipFileName);

// Runs the lock holder on an order of a base directory until Release or destruction.
class TLockHolderProcess
{
public:
    TLockHolderProcess(const QString &baseDir, int auftragsNr);
    ~TLockHolderProcess();
    // True when the other process reported that it holds the lock.
    bool Locked() const { return fLocked; }
    void Release();
    // Ends the process without letting it release anything, like a crash.
    void Kill();

private:
    QProcess fProcess;
    bool fLocked = false;
};
