// Started from the menu, without a base directory: the program asks for it once, remembers
// it for the user, and opens it at the next start without asking.

#include "programfixture.h"

#include "support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(FirstStart, AsksForTheBaseDirectoryOnceAndRemembersIt)
{
    TXDisplay display;
    ASSERT_TRUE(display.Started()) << "Xvfb did not start";
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("praxis"));
    ASSERT_TRUE(QDir().mkpath(base));
    CopyDemo(base);
    QProcessEnvironment env = display.Environment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));

    // An empty argument is no argument, as a menu entry starts the program.
    QProcess first;
    StartProgram(first, QString(), env);
    const QString dialog = display.WaitForWindow(QStringLiteral("LYR Glasbestellprogramm - Basisverzeichnis"));
    ASSERT_FALSE(dialog.isEmpty());
    display.Type(dialog, base);
    display.Keys(dialog, {QStringLiteral("Return")});
    ASSERT_TRUE(WaitUntilShown(first));
    EXPECT_TRUE(ReadFileBytes(dir.filePath(QStringLiteral("config/lyrorder/basisverzeichnis.conf")))
                    .contains("Pfad=" + base.toUtf8()));
    first.kill();
    first.waitForFinished();

    QProcess second;
    StartProgram(second, QString(), env);
    ASSERT_TRUE(WaitUntilShown(second));
    second.kill();
    second.waitForFinished();
}
