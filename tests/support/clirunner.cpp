/*
 * Starts lyrorder-cli through QProcess, writes its standard input and collects the exit code and
 * both outputs. RunCliTogether starts every process before it waits on any of them, so they run at
 * the same time, and collects results in list order.
 */
#include "support/clirunner.h"

#include <QProcess>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

TRunningCli::TRunningCli(const QStringList &aArgs, const QByteArray &aInput)
{
    fProcess.start(QStringLiteral(LYR_CLI_PATH), aArgs);
    fProcess.write(aInput);
    // Closing the input lets a tool that reads until end of input carry on.
    fProcess.closeWriteChannel();
}

CliResult TRunningCli::Finish()
{
    // Waiting for a tool that has ended already counts as a failure.
    EXPECT_TRUE(Finished() || fProcess.waitForFinished(60000)) << "lyrorder-cli did not finish";
    return {fProcess.exitCode(), QString::fromUtf8(fProcess.readAllStandardOutput()),
            QString::fromUtf8(fProcess.readAllStandardError())};
}

CliResult RunCli(const QStringList &aArgs, const QByteArray &aInput)
{
    return TRunningCli(aArgs, aInput).Finish();
}

QList<CliResult> RunCliTogether(const QList<QStringList> &aArgsPerProcess)
{
    std::vector<std::unique_ptr<TRunningCli>> processes;
    for (const QStringList &args : aArgsPerProcess)
        processes.push_back(std::make_unique<TRunningCli>(args));
    QList<CliResult> results;
    // Finish is called in list order; a process that ended earlier passes through Finished()
    // without waiting.
    for (const auto &p : processes)
        results.append(p->Finish());
    return results;
}
