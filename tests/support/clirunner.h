#pragma once
// Runs lyrorder-cli as a separate process, as shops and scripts run it.

#include <QByteArray>
#include <QList>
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
