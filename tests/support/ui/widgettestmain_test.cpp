// The widget suites' entry point: windows show offscreen, also when a suite is started by hand.

#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// Checks the platform plugin of this process; qWaitForWindowExposed returns true only once the
// offscreen window has been exposed.
TEST(WidgetTestMain, AWindowShowsOffscreen)
{
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    QWidget fenster;
    fenster.resize(120, 80);
    fenster.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&fenster));
}

// Starts this same test binary again without QT_QPA_PLATFORM, running only the test above, so it
// passes only if the entry point picks offscreen by itself; the merged output is attached to each
// failing expectation.
TEST(WidgetTestMain, WithoutAPlatformNamedTheSuiteChoosesOffscreen)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    QProcess suite;
    suite.setProcessEnvironment(env);
    suite.setProcessChannelMode(QProcess::MergedChannels);
    suite.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=WidgetTestMain.AWindowShowsOffscreen")});
    // Waits up to 60 seconds for the child, so a hang fails here instead of blocking the suite.
    ASSERT_TRUE(suite.waitForFinished(60000));
    const QByteArray ausgabe = suite.readAll();
    EXPECT_EQ(suite.exitStatus(), QProcess::NormalExit) << ausgabe.constData();
    EXPECT_EQ(suite.exitCode(), 0) << ausgabe.constData();
    EXPECT_TRUE(ausgabe.contains("[  PASSED  ] 1 test")) << ausgabe.constData();
}
