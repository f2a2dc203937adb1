/*
 * Gives the tests of the real program their shared tools: a base directory copied from the demo
 * package, a fingerprint of every file below a directory, a program start that reports its first
 * paint, and a private Xvfb display driven through xdotool, xwininfo and a Python pixel grabber.
 * StartProgram sets LYR_REPORT_FIRST_PAINT and reads standard error, so WaitUntilShown can watch
 * there for the marker line. TXDisplay learns its display name in the constructor. Each helper
 * then runs its tool with Environment(), so all of them reach that display, and windows are named
 * by the ids xdotool prints.
 */
#include "programfixture.h"

#include "support/demobasedir.h"
#include "support/testfiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

void CopyDemo(const QString &aDir)
{
    ASSERT_TRUE(CopyDemoBaseDir(aDir, QStringLiteral(LYR_DEMO_PACKAGE)));
    const QString settings = QDir(aDir).filePath(QStringLiteral("LYROrderG.ini"));
    // The section is appended after the copied content; the leading CRLF puts it on a line of its
    // own even when the file's last line has no line break.
    WriteFileBytes(settings, ReadFileBytes(settings) + "\r\n[Diverses]\r\nfirststart=1\r\n");
}

// Each entry is "path size mtime sha256", so two snapshots are equal only when nothing below aDir
// was added, removed, resized, touched or rewritten, hidden entries included.
QStringList Snapshot(const QString &aDir)
{
    QStringList files;
    QDirIterator it(aDir, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // Folders are hashed as empty bytes; they still differ from one another by path, size and
        // time.
        const QByteArray bytes = info.isFile() ? ReadFileBytes(info.filePath()) : QByteArray();
        files << QStringLiteral("%1 %2 %3 %4")
                     .arg(info.filePath())
                     .arg(info.size())
                     .arg(info.lastModified().toMSecsSinceEpoch())
                     .arg(QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
    }
    // Sorting makes the result independent of the order in which the iterator walks the tree.
    files.sort();
    return files;
}

// Only complete lines are consumed, so a marker split across two reads is still found. Once the
// process has ended and nothing more is to be read, both wait conditions fail and the result is
// false before the 30 s run out.
bool WaitUntilShown(QProcess &aProgram)
{
    QElapsedTimer clock;
    clock.start();
    do {
        while (aProgram.canReadLine())
            if (aProgram.readLine().contains("lyrorder: erstes Zeichnen"))
                return true;
    } while (clock.elapsed() < 30000 && (aProgram.waitForReadyRead(1000) || aProgram.state() == QProcess::Running));
    return false;
}

// aEnvironment is copied, so the caller's environment stays without the first-paint switch. The
// read channel is set before start so that readLine in WaitUntilShown reads standard error.
void StartProgram(QProcess &aProcess, const QString &aBaseDir, const QProcessEnvironment &aEnvironment)
{
    QProcessEnvironment env = aEnvironment;
    env.insert(QStringLiteral("LYR_REPORT_FIRST_PAINT"), QStringLiteral("1"));
    aProcess.setProcessEnvironment(env);
    aProcess.setReadChannel(QProcess::StandardError);
    // aBaseDir is always passed as one argument, also when it is empty.
    aProcess.start(QStringLiteral(LYR_PROGRAM_PATH), {aBaseDir});
    ASSERT_TRUE(aProcess.waitForStarted());
}

// Started() stays false when Xvfb does not start, writes nothing within 10 s, or writes something
// other than digits, because fName is then left empty; a line "99" gives ":99".
TXDisplay::TXDisplay()
{
    // Xvfb picks a free display and tells its number on the descriptor named.
    fServer.start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                   QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!fServer.waitForStarted())
        return;
    // Each wait lasts up to 10 s; the loop ends at the first complete line or after a wait that
    // brings nothing.
    while (!fServer.canReadLine() && fServer.waitForReadyRead(10000)) {}
    const QString number = QString::fromLatin1(fServer.readLine()).trimmed();
    if (QRegularExpression(QStringLiteral("^\\d+$")).match(number).hasMatch())
        fName = QLatin1Char(':') + number;
}

// The server first gets the chance to end on its own; only after 5 s without an exit is it killed,
// and then it is reaped.
TXDisplay::~TXDisplay()
{
    fServer.terminate();
    if (!fServer.waitForFinished(5000))
        fServer.kill();
    fServer.waitForFinished();
}

// Removing WAYLAND_DISPLAY and forcing xcb keeps Qt programs from choosing a Wayland session of
// the user instead of the Xvfb display.
QProcessEnvironment TXDisplay::Environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), fName);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
}

// A timeout after 10 s or a nonzero exit code gives the same empty string as empty output, so
// callers test only for emptiness.
QString TXDisplay::XDoTool(const QStringList &aArgs) const
{
    QProcess tool;
    tool.setProcessEnvironment(Environment());
    tool.start(QStringLiteral("xdotool"), aArgs);
    if (!tool.waitForFinished(10000) || tool.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

QString TXDisplay::WaitForWindow(const QString &aTitle) const
{
    return WaitForOneOf({aTitle}).first;
}

// Each round tries the titles in the order given, so when two are visible at once the earlier one
// wins. With 300 rounds of 100 ms plus the xdotool calls, the wait lasts at least 30 s. When
// several windows match, the last id printed is taken.
std::pair<QString, QString> TXDisplay::WaitForOneOf(const QStringList &aTitles) const
{
    for (int i = 0; i < 300; ++i) {
        for (const QString &title : aTitles) {
            // Escaping and anchoring make the match exact: a title that merely contains aTitle, or
            // regex characters in it, do not count.
            const QString pattern = QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$');
            const QString found = XDoTool(
                {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), pattern});
            if (!found.isEmpty())
                return {found.split(QLatin1Char('\n')).constLast(), title};
        }
        QThread::msleep(100);
    }
    return {};
}

void TXDisplay::Keys(const QString &aWindow, const QStringList &aKeys) const
{
    // With --sync xdotool waits until the focus has arrived, so the keys cannot reach another
    // window.
    XDoTool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), aWindow});
    XDoTool(QStringList{QStringLiteral("key")} + aKeys);
}

void TXDisplay::Type(const QString &aWindow, const QString &aText) const
{
    XDoTool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), aWindow});
    XDoTool({QStringLiteral("type"), aText});
}

bool TXDisplay::Answer(const QString &aWindow, const QString &aKey) const
{
    // Gives true while xdotool can still read the window's name, that is, while the window exists.
    const auto da = [&] { return !XDoTool({QStringLiteral("getwindowname"), aWindow}).isEmpty(); };
    // Up to 15 presses; after each, the window gets up to ten 100 ms polls to close before the
    // next press.
    for (int i = 0; i < 15; ++i) {
        // Once the question is gone a key would reach the window behind it.
        if (!da())
            return true;
        XDoTool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), aWindow});
        XDoTool({QStringLiteral("key"), aKey});
        for (int j = 0; j < 10 && da(); ++j)
            QThread::msleep(100);
    }
    return !da();
}

bool TXDisplay::AnswerUntilFinished(const QString &aWindow, QProcess &aProgram) const
{
    // The process is awaited only once the question is gone; otherwise false is returned at once.
    return Answer(aWindow) && aProgram.waitForFinished(15000);
}

QString TXDisplay::Pixels(const QString &aWindow, const QRect &aArea) const
{
    QProcess grab;
    grab.setProcessEnvironment(Environment());
    // The script receives the window id and the area as x, y, width and height; its trimmed
    // standard output is the result.
    grab.start(QStringLiteral("python3"),
               {QStringLiteral(LYR_SOURCE_DIR "/tests/lyrorder/windowpixels.py"), aWindow, QString::number(aArea.x()),
                QString::number(aArea.y()), QString::number(aArea.width()), QString::number(aArea.height())});
    if (!grab.waitForFinished(30000) || grab.exitCode() != 0)
        return {};
    return QString::fromLatin1(grab.readAllStandardOutput()).trimmed();
}

QStringList TXDisplay::StackingOrder() const
{
    QProcess info;
    info.setProcessEnvironment(Environment());
    info.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")});
    if (!info.waitForFinished(10000))
        return {};
    QStringList ids;
    const QRegularExpression line(QStringLiteral("^\\s+(0x[0-9a-f]+) "));
    for (const QString &text : QString::fromLocal8Bit(info.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = line.match(text);
        if (match.hasMatch())
            ids << QString::number(match.captured(1).toULongLong(nullptr, 16));
    }
    return ids;
}
