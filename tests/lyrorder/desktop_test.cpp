#include "programfixture.h"

#include "support/clirunner.h"
#include "support/qtprinters.h"
#include "support/smtptestserver.h"
#include "support/testfiles.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {
const QString kTitle = QStringLiteral("LYR Glasbestellprogramm");

QString setting(const QString &aIniFile, const QString &aKey)
{
    const QRegularExpression line(QStringLiteral("(^|\\n)") + QRegularExpression::escape(aKey) + QStringLiteral("=([^\\r\\n]*)"),
                                  QRegularExpression::CaseInsensitiveOption);
    return line.match(QString::fromLatin1(ReadFileBytes(aIniFile))).captured(2);
}

// Clicks the toolbar's "DFÜ-Bestellung durchführen" (the fifth button, where the window
// shows it at its default size) and answers its question with Yes.
void DfueBestellung(const TXDisplay &aDisplay, const QString &aWindow)
{
    aDisplay.XDoTool({QStringLiteral("mousemove"), QStringLiteral("--window"), aWindow, QStringLiteral("186"),
                      QStringLiteral("42"), QStringLiteral("click"), QStringLiteral("1")});
    const QString frage = aDisplay.WaitForWindow(QStringLiteral("Bestätigung"));
    ASSERT_FALSE(frage.isEmpty());
    ASSERT_TRUE(aDisplay.Answer(frage));
}
} // namespace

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
    ASSERT_TRUE(display.AnswerUntilFinished(message, program));
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_TRUE(QDir(parent.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

// The program as a person works it, on a display of its own.
TEST(Desktop, StartRaiseAndCloseOnTheDemo)
{
    TXDisplay display;
    ASSERT_TRUE(display.Started()) << "Xvfb did not start";
    QTemporaryDir shop;
    QTemporaryDir other;
    CopyDemo(shop.path());
    CopyDemo(other.path());

    QProcess program;
    StartProgram(program, shop.path(), display.Environment());
    const QString window = display.WaitForWindow(kTitle);
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(WaitUntilShown(program));

    // A program on another base directory comes up over it.
    QProcess covering;
    StartProgram(covering, other.path(), display.Environment());
    ASSERT_TRUE(WaitUntilShown(covering));
    const QStringList before = display.StackingOrder();
    ASSERT_TRUE(before.contains(window));
    ASSERT_NE(before.constFirst(), window);
    const QStringList files = Snapshot(shop.path());

    QProcess second;
    StartProgram(second, shop.path(), display.Environment());
    ASSERT_TRUE(second.waitForFinished(15000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(Snapshot(shop.path()), files);
    QStringList after;
    for (int i = 0; i < 50 && (after.isEmpty() || after.value(0) != window); ++i) {
        QThread::msleep(100);
        after = display.StackingOrder();
    }
    EXPECT_EQ(after.value(0), window) << "the first window was not raised";
    covering.kill();
    covering.waitForFinished();

    // The shop moves and widens the window; Escape asks whether to quit, Yes has the focus.
    display.XDoTool({QStringLiteral("windowmove"), QStringLiteral("--sync"), window, QStringLiteral("150"), QStringLiteral("120")});
    display.XDoTool({QStringLiteral("windowsize"), QStringLiteral("--sync"), window, QStringLiteral("940"), QStringLiteral("660")});
    const QString geometry = display.XDoTool({QStringLiteral("getwindowgeometry"), window});
    display.XDoTool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    display.XDoTool({QStringLiteral("key"), QStringLiteral("Escape")});
    const QString question = display.WaitForWindow(QStringLiteral("Bestätigung"));
    ASSERT_FALSE(question.isEmpty());
    ASSERT_TRUE(display.AnswerUntilFinished(question, program));
    EXPECT_EQ(program.exitCode(), 0);

    // Where the window was, and the list's columns, are kept for the next start.
    const QRegularExpressionMatch shown =
        QRegularExpression(QStringLiteral("Position: (\\d+),(\\d+).*Geometry: (\\d+)x(\\d+)"),
                           QRegularExpression::DotMatchesEverythingOption)
            .match(geometry);
    ASSERT_TRUE(shown.hasMatch()) << geometry.toStdString();
    EXPECT_EQ(QStringList(shown.capturedTexts().mid(1)).join(QLatin1Char('/')), QStringLiteral("150/120/940/660"));
    EXPECT_EQ(setting(shop.filePath(QStringLiteral("LYROrderG.ini")), QStringLiteral("hf")), QStringLiteral("150/120/940/660"));
    EXPECT_FALSE(setting(shop.filePath(QStringLiteral("LYROrderL.ini")), QStringLiteral("Header1")).isEmpty());
}

// A window open while another workstation transmits: its "DFÜ-Bestellung" is told
// of the running transmission, and once that is done finds nothing left to send,
// although its lists still show the orders as open.
TEST(Desktop, TransmissionBesideAnotherWorkstation)
{
    TXDisplay display;
    ASSERT_TRUE(display.Started()) << "Xvfb did not start";
    QTemporaryDir shop;
    CopyDemo(shop.path());
    TSmtpTestServer server({"--hold-data"});
    const QString ini = shop.filePath(QStringLiteral("LYROrderL.ini"));
    WriteFileBytes(ini, ReadFileBytes(ini).replace("SMTPPort=2525", "SMTPPort=" + QByteArray::number(server.Port())));
    QProcess program;
    StartProgram(program, shop.path(), display.Environment());
    const QString window = display.WaitForWindow(kTitle);
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(WaitUntilShown(program));

    TRunningCli anderer({QStringLiteral("transmit"), shop.path(), QStringLiteral("--yes")});
    ASSERT_TRUE(WaitUntil([&] { return server.Commands().contains(QStringLiteral("DATA")); }));
    ASSERT_NO_FATAL_FAILURE(DfueBestellung(display, window));
    const QString laeuft = display.WaitForWindow(QStringLiteral("Information"));
    ASSERT_FALSE(laeuft.isEmpty()) << "no notice while the other transmission runs";
    ASSERT_TRUE(display.Answer(laeuft));
    server.ReleaseData();
    EXPECT_EQ(anderer.Finish().exitCode, 0);

    ASSERT_NO_FATAL_FAILURE(DfueBestellung(display, window));
    const QString nichts = display.WaitForWindow(QStringLiteral("Information"));
    ASSERT_FALSE(nichts.isEmpty());
    ASSERT_TRUE(display.Answer(nichts));

    EXPECT_EQ(server.Commands().count(QStringLiteral("DATA")), 1);
    const QByteArray auftrag = ReadFileBytes(shop.filePath(QStringLiteral("order/1001.nio")));
    EXPECT_TRUE(auftrag.contains("<Bestellstatus>10</Bestellstatus>"));
    EXPECT_EQ(auftrag.count("Bestellstatus umgestellt"), 1);
    program.kill();
    program.waitForFinished();
}
