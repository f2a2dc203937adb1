#include "support/clirunner.h"

#include <QProcess>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

void start(QProcess &p, const QStringList &aArgs, const QByteArray &aInput)
{
    p.start(QStringLiteral(LYR_CLI_PATH), aArgs);
    p.write(aInput);
    p.closeWriteChannel();
}

CliResult finish(QProcess &p)
{
    EXPECT_TRUE(p.waitForFinished(60000)) << "lyrorder-cli did not finish";
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

CliResult RunCli(const QStringList &aArgs, const QByteArray &aInput)
{
    QProcess p;
    start(p, aArgs, aInput);
    return finish(p);
}

QList<CliResult> RunCliTogether(const QList<QStringList> &aArgsPerProcess)
{
    std::vector<std::unique_ptr<QProcess>> processes;
    for (const QStringList &args : aArgsPerProcess) {
        processes.push_back(std::make_unique<QProcess>());
        start(*processes.back(), args, {});
    }
    QList<CliResult> results;
    for (const auto &p : processes)
        results.append(finish(*p));
    return results;
}
