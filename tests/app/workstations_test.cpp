// Several lyrorder-cli processes on one base directory, as workstations sharing it.

#include "app/inifile.h"
#include "base/sidecarfilelock.h"
#include "support/clirunner.h"
#include "support/testfiles.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Twenty processes at once over three rounds give 60 order numbers and 60 settings writes in all.
constexpr int kProcesses = 20;
constexpr int kRounds = 3;

} // namespace

// Numbers must stay unique across all processes and rounds, and together they must fill the
// sequence without gaps.
TEST(Workstations, OrderNumbersAreNeverHandedOutTwice)
{
    QTemporaryDir dir;
    const QString base = dir.path();
    // A file copied in by hand takes its number out of the sequence.
    WriteFileBytes(base + "/order/1005.nio", "x");

    QSet<qint64> handedOut;
    for (int round = 0; round < kRounds; ++round) {
        // Runs the same command in kProcesses processes started together and collects each one's
        // result.
        for (const CliResult &r : RunCliTogether(QList<QStringList>(kProcesses, {"next-order-number", base}))) {
            EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
            bool ok = false;
            // Each process must print just the number; trimming drops the line end.
            const qint64 n = r.out.trimmed().toLongLong(&ok);
            EXPECT_TRUE(ok) << r.out.toStdString();
            EXPECT_FALSE(handedOut.contains(n)) << n;
            handedOut.insert(n);
        }
    }
    // Worked numbers: 1001 to 1061 is 61 values. Less 1005, which the hand-copied file holds, that
    // leaves exactly the 60 handed out, so no number may be skipped either.
    QSet<qint64> expected;
    for (qint64 n = 1001; n <= 1001 + kRounds * kProcesses; ++n) {
        if (n != 1005)
            expected.insert(n);
    }
    EXPECT_EQ(handedOut, expected);
    // The stored last number must end at 1061, the highest one handed out.
    EXPECT_EQ(RunCli({"settings", base, "get", "G", "Vorgabe", "LetzteAuftragsNr"}).out.toStdString(),
              std::to_string(1001 + kRounds * kProcesses) + "\n");
}

// Each process writes its own key, so all 60 distinct keys surviving shows that no write was lost
// to another process's write.
TEST(Workstations, SimultaneousSettingsWritesAllLand)
{
    QTemporaryDir dir;
    const QString base = dir.path();
    // The name holds letters outside Latin-1, so a rewrite with the wrong encoding would change
    // its bytes.
    const QByteArray name = QStringLiteral("Optik \u0141\u00F3d\u017A").toUtf8();
    WriteFileBytes(base + "/LYROrderG.ini", "\xEF\xBB\xBF[Optiker]\r\nName=" + name + "\r\n");

    for (int round = 0; round < kRounds; ++round) {
        QList<QStringList> calls;
        for (int i = 0; i < kProcesses; ++i)
            calls.append({"settings", base, "set", "G", "Liste", QStringLiteral("R%1K%2").arg(round).arg(i),
                          QStringLiteral("Wert %1 ä").arg(i)});
        for (const CliResult &r : RunCliTogether(calls))
            EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    }
    // Reads the file back in this process after all rounds; a missing key yields "fehlt", which
    // never equals an expected value.
    const TIniFile ini(base + "/LYROrderG.ini");
    for (int round = 0; round < kRounds; ++round)
        for (int i = 0; i < kProcesses; ++i)
            EXPECT_EQ(ini.ReadString("Liste", QStringLiteral("R%1K%2").arg(round).arg(i), "fehlt"),
                      QStringLiteral("Wert %1 ä").arg(i));
    const QByteArray bytes = ReadFileBytes(base + "/LYROrderG.ini");
    // The lines written before the rounds must survive byte for byte, the UTF-8 byte-order mark
    // and the CRLF line ends included.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF[Optiker]\r\nName=" + name + "\r\n"));
}

// Every case must exit with 1 and print nothing on stdout. It must name both "nicht gespeichert"
// and the case's reason on stderr, and leave the settings as they were.
TEST(Workstations, AWriteThatCannotBeDoneExitsWith1AndChangesNothing)
{
    // The last order number is in the file so that a next-order-number run that did write would
    // change these bytes.
    const QByteArray settings("[Vorgabe]\r\nLetzteAuftragsNr=1010\r\n");
    const struct
    {
        const char *name;
        bool settingsAreAFolder;
        bool lockedByAnotherProcess;
        QStringList args; // the base directory goes after the command's name
        const char *reason;
    } cases[] = {
        {"settings cannot be written", true, false, {"next-order-number"}, "LYROrderG.ini"},
        {"settings cannot be written", true, false, {"settings", "set", "G", "Optiker", "KdNr", "1"}, "LYROrderG.ini"},
        {"held by another process", false, true, {"next-order-number"}, "gesperrt"},
        {"line break",
         false,
         false,
         {"settings", "set", "G", "Vorgabe", "LetzteAuftragsNr", "1\r\n[Neu]"},
         "Zeilenumbruch"},
        {"equals sign in the key", false, false, {"settings", "set", "G", "Vorgabe", "a=b", "1"}, "kein \"=\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString base = dir.path();
        const QString file = base + "/LYROrderG.ini";
        // A folder in the settings file's place makes the file impossible to write.
        if (c.settingsAreAFolder) {
            ASSERT_TRUE(QDir(base).mkdir("LYROrderG.ini"));
        } else {
            WriteFileBytes(file, settings);
        }
        // The lock object exists in every case but is only taken in the locked one, so the CLI
        // process finds the file held by another process.
        TSidecarFileLock held(file);
        if (c.lockedByAnotherProcess) {
            ASSERT_TRUE(held.TryLock());
        }
        QStringList args = c.args;
        // For example {"settings", "set", ...} becomes {"settings", base, "set", ...}.
        args.insert(1, base);
        const CliResult r = RunCli(args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, QString());
        EXPECT_TRUE(r.err.contains("nicht gespeichert")) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.reason))) << r.err.toStdString();
        // The folder must stay empty, so nothing was created inside it either.
        if (c.settingsAreAFolder)
            EXPECT_TRUE(QDir(file).isEmpty());
        else
            EXPECT_EQ(ReadFileBytes(file), settings);
    }
}
