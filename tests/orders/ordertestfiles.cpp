/*
 * Runs the lock holder as a child process. The constructor waits up to ten seconds for its first
 * line and counts the order as locked only on "gesperrt". Release writes a newline and closes the
 * child's input so it can end, while Kill ends it without that.
 */
#include "ordertestfiles.h"

#include <gtest/gtest.h>

TLockHolderProcess::TLockHolderProcess(const QString &baseDir, int auftragsNr)
{
    fProcess.start(QStringLiteral(LYR_LOCKHOLDER_PATH), {baseDir, QString::number(auftragsNr)});
    if (!fProcess.waitForStarted(10000) || !fProcess.waitForReadyRead(10000)) {
        ADD_FAILURE() << "lock holder did not answer";
        return;
    }
    while (!fProcess.canReadLine() && fProcess.waitForReadyRead(10000)) {}
    fLocked = fProcess.readLine().trimmed() == "gesperrt";
}

TLockHolderProcess::~TLockHolderProcess()
{
    if (fProcess.state() != QProcess::NotRunning)
        Release();
}

void TLockHolderProcess::Release()
{
    fProcess.write("\n");
    fProcess.closeWriteChannel();
    fProcess.waitForFinished(10000);
}

void TLockHolderProcess::Kill()
{
    fProcess.kill();
    fProcess.waitForFinished(10000);
}
