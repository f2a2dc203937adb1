#include "support/clirunner.h"

#include <QProcess>
#include <gtest/gtest.h>

CliResult RunCli(const QStringList &aArgs, const QByteArray &aInput)
{
    QProcess p;
    p.start(QStringLiteral(LYR_CLI_PATH), aArgs);
    p.write(aInput);
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000)) << "lyrorder-cli did not finish";
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}
