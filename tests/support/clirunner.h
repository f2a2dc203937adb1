#pragma once
// Runs lyrorder-cli as a separate process, as shops and scripts run it.

#include <QByteArray>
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
