#include "programfixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

// A base directory that is not there: the program says so and ends, creating nothing.
TEST(Desktop, AMissingBaseDirIsToldAndNothingIsCreated)
{
    TXDisplay display;
    ASSERT_TRUE(display.Started()) << "Xvfb did not start";
    QTemporaryDir parent;
    const QString missing = parent.filePath(QStringLiteral("Filiale"));

    QProcess program;
    StartProgram(program, missing, display.Environment());
    const QString message = display.WaitForWindow(QStringLiteral("Warnung"));
    ASSERT_FALSE(message.isEmpty());
    display.XDoTool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), message});
    display.XDoTool({QStringLiteral("key"), QStringLiteral("Return")});
    ASSERT_TRUE(program.waitForFinished(15000));
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_TRUE(QDir(parent.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}
