// Runs lyrorder-cli as a separate process on a temporary base directory.

#include "support/clirunner.h"
#include "support/testfiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Cli, CipherRoundTrip)
{
    // The tool inherits the environment; the values below use the default passphrase.
    qunsetenv("LYR_SETTINGS_PASSPHRASE");
    // The expected ciphertext holds only for the default passphrase, which is why the variable is
    // unset first.
    EXPECT_EQ(RunCli({"cipher", "encrypt", "geheim"}).out, QStringLiteral("Qf2MfXPW\n"));
    EXPECT_EQ(RunCli({"cipher", "decrypt", "Qf2MfXPW"}).out, QStringLiteral("geheim\n"));
    // An unknown cipher mode is an argument error, exit code 2.
    EXPECT_EQ(RunCli({"cipher", "rot13", "x"}).exitCode, 2);
}

TEST(Cli, DirsNextNumberAndSettings)
{
    QTemporaryDir dir;
    const QString base = dir.path();
    // The order folder is given with a trailing backslash. The numbered order file makes the next
    // number 1002.
    WriteFileBytes(base + "/LYROrderL.ini", "[Verzeichnis]\r\norder=Auftraege\\\r\n");
    WriteFileBytes(base + "/Auftraege/1001.nio", "x");

    const CliResult dirs = RunCli({"dirs", base});
    EXPECT_EQ(dirs.exitCode, 0);
    // The other folders take their defaults. The order folder is printed with "/" and no trailing
    // separator.
    EXPECT_EQ(dirs.out, QStringLiteral("BaseDir=%1\nDataDir=%1/Data\nOrderDir=%1/Auftraege\n"
                                       "LogDir=%1/LOG\nTmpDir=%1/tmp\nSF6PackageFile=%1/Data/LYR-DE.ZIP\n")
                            .arg(base));

    EXPECT_EQ(RunCli({"next-order-number", base}).out, QStringLiteral("1002\n"));
    // The number handed out is stored, so reading vorgabe/letzteauftragsnr from the G settings
    // gives it back.
    EXPECT_EQ(RunCli({"settings", base, "get", "G", "vorgabe", "letzteauftragsnr"}).out, QStringLiteral("1002\n"));

    EXPECT_EQ(RunCli({"settings", base, "set", "G", "Optiker", "Passwort", "Qf2MfXPW"}).exitCode, 0);
    // The value is read back exactly as set.
    EXPECT_EQ(RunCli({"settings", base, "get", "G", "Optiker", "Passwort"}).out, QStringLiteral("Qf2MfXPW\n"));
}

TEST(Cli, BadArgumentsGiveUsageAndExitCode2)
{
    QTemporaryDir dir;
    // Too many arguments, a missing key, a missing base directory and an unknown command. Each
    // gives exit code 2, text on stderr and nothing on stdout.
    const CliResult cases[] = {
        RunCli({"settings", dir.path(), "set", "P", "a", "b", "c"}),
        RunCli({"settings", dir.path(), "get", "G"}),
        RunCli({"dirs", dir.path() + "/fehlt"}),
        RunCli({"gibtsnicht"}),
    };
    for (const CliResult &r : cases) {
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_FALSE(r.err.isEmpty());
        EXPECT_TRUE(r.out.isEmpty());
    }
}
