#pragma once
// Helpers of the order tests: a second process holding a lock; archive contents
// come from the shared test files.

#include "support/testfiles.h"

#include <QProcess>
#include <QString>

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
