// Runs lyrorder-cli as a separate process on a temporary base directory.

#include "support/testfiles.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CliResult
{
    int exitCode;
    QString out;
    QString err;
};

CliResult runCli(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(LYR_CLI_PATH), args);
    p.waitForFinished(30000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

TEST(Cli, CipherRoundTrip)
{
    EXPECT_EQ(runCli({"cipher", "encrypt", "geheim"}).out, QStringLiteral("Qf2MfXPW\n"));
    EXPECT_EQ(runCli({"cipher", "decrypt", "Qf2MfXPW"}).out, QStringLiteral("geheim\n"));
    EXPECT_EQ(runCli({"cipher", "rot13", "x"}).exitCode, 2);
}

TEST(Cli, DirsNextNumberAndSettings)
{
    QTemporaryDir dir;
    const QString base = dir.path();
    WriteFileBytes(base + "/LYROrderL.ini", "[Verzeichnis]\r\norder=Auftraege\\\r\n");
    WriteFileBytes(base + "/Auftraege/1001.nio", "x");

    const CliResult dirs = runCli({"dirs", base});
    EXPECT_EQ(dirs.exitCode, 0);
    EXPECT_EQ(dirs.out, QStringLiteral("BaseDir=%1\nDataDir=%1/Data\nOrderDir=%1/Auftraege\n"
                                       "LogDir=%1/LOG\nTmpDir=%1/tmp\nSF6PackageFile=%1/Data/LYR-DE.ZIP\n")
                            .arg(base));

    EXPECT_EQ(runCli({"next-order-number", base}).out, QStringLiteral("1002\n"));
    EXPECT_EQ(runCli({"settings", base, "get", "G", "vorgabe", "letzteauftragsnr"}).out,
              QStringLiteral("1002\n"));

    EXPECT_EQ(runCli({"settings", base, "set", "G", "Optiker", "Passwort", "Qf2MfXPW"}).exitCode, 0);
    EXPECT_EQ(runCli({"settings", base, "get", "G", "Optiker", "Passwort"}).out, QStringLiteral("Qf2MfXPW\n"));
}

TEST(Cli, BadArgumentsGiveUsageAndExitCode2)
{
    QTemporaryDir dir;
    const CliResult cases[] = {
        runCli({"settings", dir.path(), "set", "P", "a", "b", "c"}),
        runCli({"settings", dir.path(), "get", "G"}),
        runCli({"dirs", dir.path() + "/fehlt"}),
        runCli({"gibtsnicht"}),
    };
    for (const CliResult &r : cases) {
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_FALSE(r.err.isEmpty());
        EXPECT_TRUE(r.out.isEmpty());
    }
}
