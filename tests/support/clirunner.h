#pragma once
// Runs lyrorder-cli as a separate process, as shops and scripts run it.

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

struct CliResult
{
    int exitCode = -1;
    QString out;
    QString err;
};

// aInput goes to the tool's standard input, which is then closed.
CliResult RunCli(const QStringList &aArgs, const QByteArray &aInput = {});
// Starts one tool per argument list at once, as several workstations do, and
// waits for all of them; the results are in the order of the lists.
QList<CliResult> RunCliTogether(const QList<QStringList> &aArgsPerProcess);

// A tool started without waiting for it, so that a test acts while it runs.
class TRunningCli
{
public:
    // aInput goes to the tool's standard input, which is then closed.
    explicit TRunningCli(const QStringList &aArgs, const QByteArray &aInput = {});
    bool Finished() const { return fProcess.state() == QProcess::NotRunning; }
    // Waits for the end (up to a generous limit) and returns what the tool said.
    CliResult Finish();

private:
    QProcess fProcess;
};
