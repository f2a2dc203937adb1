/*
 * Checks TnxDebugLog, which keeps entries only while recording and passes them to clipboard,
 * message and file hooks as its flags say. Also checks TnxDebugTimeCount, which counts and times
 * named items within a stack of namespaces that starts at "BasisNS". Both print fixed formats with
 * CRLF line ends, and the tests compare these as text.
 */
#include "base/debuglog.h"
#include "base/exceptions.h"
#include "support/testfiles.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

TEST(DebugLog, RecordsOnlyWhileRecording)
{
    // A new log does not record, so neither entries nor separators are kept.
    TnxDebugLog log;
    log.AddInfo("ignored");
    log.AddSeparator();
    EXPECT_EQ(log.Count(), 0);

    log.SetRecording(true);
    log.SetHeader("Import");
    log.AddInfo("one");
    EXPECT_EQ(log.Count(), 1);
    EXPECT_EQ(log.Item(0).fHeader, "Import");
    log.Clear();
    EXPECT_EQ(log.Count(), 0);
}

TEST(DebugLog, Lines)
{
    TnxDebugLog log;
    log.SetRecording(true);
    log.AddSeparator();
    log.AddInfo("first");
    log.AddSeparator();
    log.AddInfo("second");

    // The result has four lines, so the stale line is cleared rather than kept.
    QStringList lines{"stale"};
    log.DebuginfoToStrings(lines);
    ASSERT_EQ(lines.size(), 4);
    // Separators print as 54 asterisks.
    EXPECT_EQ(lines[0], QString(54, '*'));
    EXPECT_EQ(lines[2], QString(54, '*'));
    // Time of day, then ten blanks for the first entry or the time since the
    // previous entry for the others, then the text.
    EXPECT_TRUE(QRegularExpression(R"(^\d\d:\d\d:\d\d:\d{3} {11}first$)").match(lines[1]).hasMatch())
        << lines[1].toStdString();
    EXPECT_TRUE(QRegularExpression(R"(^\d\d:\d\d:\d\d:\d{3} \d\d:\d\d:\d{3} second$)").match(lines[3]).hasMatch())
        << lines[3].toStdString();
}

TEST(DebugLog, ClipboardFileAndMessageHooks)
{
    QTemporaryDir tmp;
    TnxDebugLog log;
    QStringList clipboard;
    QStringList messages;
    log.SetSaveToClipboardHandler([&](const QString &text) { clipboard.append(text); });
    log.SetShowMessageHandler(
        [&](const QString &caption, const QString &text) { messages.append(caption + "|" + text); });

    // Not recording, so no message reaches the handler.
    log.ShowMessage("not recording");
    log.SetRecording(true);
    log.SetHeader("Kopf");
    log.AddInfo("plain");
    // Recording alone calls neither hook; the flags set below switch them on.
    EXPECT_TRUE(clipboard.isEmpty());
    EXPECT_TRUE(messages.isEmpty());

    log.SetSaveToClipboardAfterInsert(true);
    log.SetShowMessageAferAddInfo(true);
    log.SetWriteLogFileEnabled(true);
    log.SetLogFileName(tmp.filePath("debug.log"));
    log.AddInfo(QStringLiteral("Gläser"));
    ASSERT_EQ(clipboard.size(), 1);
    // The clipboard gets two lines for the one entry, the second ending in its text.
    EXPECT_EQ(clipboard[0].count('\n'), 1);
    EXPECT_TRUE(clipboard[0].endsWith(QStringLiteral("Gläser")));
    // Messages after AddInfo carry the caption "nxDebug" and only the entry's text.
    EXPECT_EQ(messages, QStringList{QStringLiteral("nxDebug|Gläser")});

    const QByteArray file = ReadFileBytes(tmp.filePath("debug.log"));
    // The file holds ä as the single byte 0xE4, not as UTF-8, and ends its lines with CRLF; two
    // line ends mean two lines.
    EXPECT_TRUE(file.endsWith(" Gl\xE4ser\r\n"));
    EXPECT_EQ(file.count("\r\n"), 2);

    log.ShowMessage("Text");
    // ShowMessage puts the header and a CRLF before the text.
    EXPECT_EQ(messages.last(), "nxDebug|Kopf\r\nText");

    // A log file that cannot be written does not disturb the caller.
    log.SetLogFileName(tmp.filePath("missing/debug.log"));
    EXPECT_NO_THROW(log.AddSeparator());
}

TEST(DebugLog, ProcessWideInstance)
{
    // DebugLog returns the same object on each call, and that object starts not recording;
    // FreeDebugLog releases it at the end.
    TnxDebugLog &log = DebugLog();
    EXPECT_EQ(&DebugLog(), &log);
    EXPECT_FALSE(log.Recording());
    FreeDebugLog();
}

TEST(DebugTimeCount, CountsPerNamespace)
{
    TnxDebugTimeCount counter;
    EXPECT_EQ(counter.ActiveNameSpace(), "BasisNS");
    // Counts come from Start. This Start and the IncCount below give "laden" in BasisNS a count of
    // 2, while Start with false in Import leaves that namespace's own "laden" at 0.
    counter.Start("laden");
    counter.Stop();
    counter.IncCount("laden");
    counter.PushNameSpace("Import");
    counter.Start("laden", false);
    // StopStart stops the running "laden" and starts "parsen", which counts once.
    counter.StopStart("parsen");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    counter.Stop("parsen");
    EXPECT_EQ(counter.Count("laden"), 0);
    EXPECT_EQ(counter.CountStr("parsen"), "1");
    // At least the time slept; a stopped item stands still.
    const qint64 elapsed = counter.ElapsedMs("parsen");
    EXPECT_GE(elapsed, 20);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(counter.ElapsedMs("parsen"), elapsed);
    counter.PopNameSpace();
    EXPECT_EQ(counter.ActiveNameSpace(), "BasisNS");
    EXPECT_EQ(counter.Count("laden"), 2);

    counter.Reset("laden");
    EXPECT_EQ(counter.Count("laden"), 0);
    counter.IncCount("x");
    counter.Reset();
    EXPECT_EQ(counter.Count("x"), 0);

    counter.PushNameSpace("Leer");
    counter.Stop(); // nothing started here: creates the unnamed item, nothing else
    // InfoStr with a namespace prints only that namespace's items; the unnamed item shows nothing
    // between the arrows.
    EXPECT_EQ(counter.InfoStr("Leer"), "Leer-> -> count: 0  time: 0 ms\r\n");
    // Reset zeroed the items but kept them, so all five made so far print: "laden" and "x" in
    // BasisNS, "laden" and "parsen" in Import, and the unnamed one in Leer.
    const QStringList lines = counter.InfoStr().split("\r\n", Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[0].startsWith("BasisNS->laden -> count: 0  time: "));
    EXPECT_TRUE(lines[1].startsWith("Import->laden -> count: 0  time: "));
}

TEST(DebugTimeCount, NamespaceRules)
{
    // StopStart needs an item started earlier in the active namespace; the "a" started in BasisNS
    // does not count in "Neu".
    TnxDebugTimeCount counter;
    counter.Start("a");
    counter.PushNameSpace("Neu");
    try {
        counter.StopStart("b");
        ADD_FAILURE();
    } catch (const EnxException &e) {
        EXPECT_EQ(e.message(), "TnxDebugTimeCount.StopStart -> Kein vorheriges Start angegeben");
    }
    counter.PopNameSpace();
    // Returning clears the last started item of the namespace left, not of this one.
    EXPECT_NO_THROW(counter.StopStart("b"));

    // Popping the base namespace raises and leaves it active.
    try {
        counter.PopNameSpace();
        ADD_FAILURE();
    } catch (const EnxException &e) {
        EXPECT_EQ(e.message(), "TnxDebugTimeCount.PopNameSpace");
    }
    EXPECT_EQ(counter.ActiveNameSpace(), "BasisNS");
}

// Milliseconds are grouped by three with a dot, so 1234567 prints as 1.234.567.
TEST(DebugTimeCount, ElapsedTextUsesGermanThousands)
{
    TnxDebugTimeCountItem item("NS", "x");
    const std::pair<qint64, const char *> cases[] = {{0, "0 ms"},
                                                     {999, "999 ms"},
                                                     {1000, "1.000 ms"},
                                                     {1234567, "1.234.567 ms"}};
    for (const auto &[ms, text] : cases) {
        item.fElapsedTime = ms;
        EXPECT_EQ(item.ElapsedMsStr(), text);
    }
    item.fCount = 3;
    // Two spaces separate the count from the time.
    EXPECT_EQ(item.InfoStr(), "NS->x -> count: 3  time: 1.234.567 ms\r\n");
}

TEST(DebugTimeCount, SaveInfoStrToFile)
{
    QTemporaryDir tmp;
    TnxDebugTimeCount counter;
    counter.IncCount("a");
    counter.IncCount("b");
    // The file holds InfoStr's lines with CRLF, "a" before "b".
    counter.SaveInfoStrToFile(tmp.filePath("times.txt"));
    EXPECT_EQ(ReadFileBytes(tmp.filePath("times.txt")),
              "BasisNS->a -> count: 1  time: 0 ms\r\nBasisNS->b -> count: 1  time: 0 ms\r\n");
}
