#pragma once
// What the tests of the real program share: base directories, a look at every file,
// and an X display of their own under Xvfb.

#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <utility>

// Copies the demo base directory with its generated catalogue into aDir, as a shop has
// it after its first start (nothing is left for the program to record once it shows).
void CopyDemo(const QString &aDir);
// Every file and folder below aDir with its size, time and content, sorted.
QStringList Snapshot(const QString &aDir);
// Waits until aProgram's window was first painted: its start-up has written all it
// writes then. False when it ended or did not paint within 30 s.
bool WaitUntilShown(QProcess &aProgram);

// Xvfb on a free display, ended with the object.
class TXDisplay
{
public:
    TXDisplay();
    ~TXDisplay();
    bool Started() const { return !fName.isEmpty(); }
    // ":N"
    QString Name() const { return fName; }
    // An environment that shows windows on this display.
    QProcessEnvironment Environment() const;
    // Runs xdotool; its standard output, trimmed; empty when it failed.
    QString XDoTool(const QStringList &aArgs) const;
    // The id of the visible window with exactly that title; empty when none appears in 30 s.
    QString WaitForWindow(const QString &aTitle) const;
    // The id and title of the first visible window titled exactly one of aTitles; empty
    // ids when none appears in 30 s. Tells which of several possible windows came.
    std::pair<QString, QString> WaitForOneOf(const QStringList &aTitles) const;
    // Gives aWindow the keyboard and presses aKeys there, e.g. {"ctrl+n"}.
    void Keys(const QString &aWindow, const QStringList &aKeys) const;
    // Gives aWindow the keyboard and types aText there.
    void Type(const QString &aWindow, const QString &aText) const;
    // Presses aKey (Return: the default answer) in the question aWindow until it is gone
    // (a window that has just appeared may not take keys yet); false when it is still
    // there after that.
    bool Answer(const QString &aWindow, const QString &aKey = QStringLiteral("Return")) const;
    // Answers the question aWindow until aProgram ends; false when it is still running after that.
    bool AnswerUntilFinished(const QString &aWindow, QProcess &aProgram) const;
    // A hash of what aWindow shows in aArea (window coordinates); empty when it cannot be read.
    QString Pixels(const QString &aWindow, const QRect &aArea) const;
    // Top-level windows from the top to the bottom of the stacking order.
    QStringList StackingOrder() const;

private:
    QProcess fServer;
    QString fName;
};

// Starts the program on aBaseDir with aEnvironment; it tells when it first paints.
void StartProgram(QProcess &aProcess, const QString &aBaseDir, const QProcessEnvironment &aEnvironment);
