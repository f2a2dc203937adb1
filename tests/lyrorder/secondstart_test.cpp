#include "programfixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// Without a display: the program runs offscreen, which is enough for what a second start does.
TEST(SecondStart, EndsAtOnceLeavingEveryFileAsItWas)
{
    QTemporaryDir dir;
    CopyDemo(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess first;
    StartProgram(first, dir.path(), env);
    ASSERT_TRUE(WaitUntilShown(first));
    const QStringList files = Snapshot(dir.path());

    QProcess second;
    // The same base directory, written another way.
    StartProgram(second, dir.path() + QStringLiteral("/order/.."), env);
    ASSERT_TRUE(second.waitForFinished(15000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(Snapshot(dir.path()), files);
    EXPECT_EQ(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished();
}
