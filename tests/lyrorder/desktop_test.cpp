#include "programfixture.h"

#include "support/clirunner.h"
#include "support/qtprinters.h"
#include "support/smtptestserver.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {
const QString kTitle = QStringLiteral("LYR Glasbestellprogramm");

QString setting(const QString &aIniFile, const QString &aKey)
{
    const QRegularExpression line(QStringLiteral("(^|\\n)") + QRegularExpression::escape(aKey)
                                      + QStringLiteral("=([^\\r\\n]*)"),
                                  QRegularExpression::CaseInsensitiveOption);
    return line.match(QString::fromLatin1(ReadFileBytes(aIniFile))).captured(2);
}

// Starts the program on aShop and waits until its main window shows; the window's id,
// empty when it did not show.
QString HauptfensterStarten(QProcess &aProgram, const QString &aShop, const TXDisplay &aDisplay)
{
    StartProgram(aProgram, aShop, aDisplay.Environment());
    const QString window = aDisplay.WaitForWindow(kTitle);
    return !window.isEmpty() && WaitUntilShown(aProgram) ? window : QString();
}

// Points the shop's mail settings at the local test server.
void MailAnServer(const QString &aShop, const TSmtpTestServer &aServer)
{
    const QString ini = QDir(aShop).filePath(QStringLiteral("LYROrderL.ini"));
    WriteFileBytes(ini, ReadFileBytes(ini).replace("SMTPPort=2525", "SMTPPort=" + QByteArray::number(aServer.Port())));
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

// The name of the order file in aShop whose text holds aKommission; empty when there is none.
QString AuftragMit(const QString &aShop, const QString &aKommission)
{
    const QDir orders(QDir(aShop).filePath(QStringLiteral("order")));
    for (const QString &datei : orders.entryList({QStringLiteral("*.nio")}, QDir::Files))
        if (ReadFileBytes(orders.filePath(datei)).contains(aKommission.toUtf8()))
            return datei;
    return {};
}

// Ctrl+N in aWindow, aKommission typed into the new order, a lens and both diameters
// chosen with the arrow key, and Return: the order is saved in aShop. The name of its
// file; empty when it was not saved.
QString NeuerAuftragPerTastatur(const TXDisplay &aDisplay, const QString &aWindow, const QString &aShop,
                                const QString &aKommission)
{
    aDisplay.Keys(aWindow, {QStringLiteral("ctrl+n")});
    const QString eingabe = aDisplay.WaitForWindow(QStringLiteral("Auftrag"));
    if (eingabe.isEmpty()) {
        ADD_FAILURE() << "Ctrl+N opened no order entry";
        return {};
    }
    aDisplay.Type(eingabe, aKommission);
    // The diameters follow the lens in the tab order, behind its code.
    aDisplay.Keys(eingabe, {QStringLiteral("alt+g"), QStringLiteral("Down"), QStringLiteral("Tab"),
                            QStringLiteral("Tab"), QStringLiteral("Down"), QStringLiteral("Tab"),
                            QStringLiteral("Down"), QStringLiteral("alt+k"), QStringLiteral("Return")});
    if (!WaitUntil([&] { return !AuftragMit(aShop, aKommission).isEmpty(); }))
        ADD_FAILURE() << "the order typed was not saved";
    return AuftragMit(aShop, aKommission);
}

// What the toolbar's order buttons and the detail view show, as a hash; empty when it
// cannot be read. With nothing chosen both rest: buttons greyed, no details.
QString Auswahlbild(const TXDisplay &aDisplay, const QString &aWindow)
{
    // The mouse away from the buttons, which show where it hovers.
    aDisplay.XDoTool({QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
    const QRegularExpressionMatch groesse = QRegularExpression(QStringLiteral("Geometry: (\\d+)x"))
                                                .match(
                                                    aDisplay.XDoTool({QStringLiteral("getwindowgeometry"), aWindow}));
    if (!groesse.hasMatch())
        return {};
    const QString leiste = aDisplay.Pixels(aWindow, QRect(0, 22, 260, 40));
    const QString details = aDisplay.Pixels(aWindow, QRect(groesse.captured(1).toInt() - 600, 70, 590, 400));
    return leiste.isEmpty() || details.isEmpty() ? QString() : leiste + details;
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

// A catalogue that cannot be read is told before the main window comes, which then
// shows without it.
TEST(Desktop, ADamagedCatalogueIsToldBeforeTheWindowComes)
{
    TXDisplay display;
    ASSERT_TRUE(display.Started()) << "Xvfb did not start";
    QTemporaryDir shop;
    CopyDemo(shop.path());
    const QString katalog = shop.filePath(QStringLiteral("Data/LYR-DE.ZIP"));
    ASSERT_TRUE(QFileInfo::exists(katalog));
    WriteFileBytes(katalog, "kein ZIP");

    QProcess program;
    StartProgram(program, shop.path(), display.Environment());
    const QString meldung = display.WaitForWindow(QStringLiteral("Information"));
    ASSERT_FALSE(meldung.isEmpty()) << "the damaged catalogue was not told";
    EXPECT_TRUE(display
                    .XDoTool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                              QLatin1Char('^') + kTitle + QLatin1Char('$')})
                    .isEmpty())
        << "the main window came before the notice";
    ASSERT_TRUE(display.Answer(meldung));
    EXPECT_FALSE(display.WaitForWindow(kTitle).isEmpty());
    EXPECT_TRUE(WaitUntilShown(program));
    program.kill();
    program.waitForFinished();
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
    const QString window = HauptfensterStarten(program, shop.path(), display);
    ASSERT_FALSE(window.isEmpty()) << "the main window did not show";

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
    display.XDoTool(
        {QStringLiteral("windowmove"), QStringLiteral("--sync"), window, QStringLiteral("150"), QStringLiteral("120")});
    display.XDoTool(
        {QStringLiteral("windowsize"), QStringLiteral("--sync"), window, QStringLiteral("940"), QStringLiteral("660")});
    const QString geometry = display.XDoTool({QStringLiteral("getwindowgeometry"), window});
    display.XDoTool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    display.XDoTool({QStringLiteral("key"), QStringLiteral("Escape")});
    const QString question = display.WaitForWindow(QStringLiteral("Bestätigung"));
    ASSERT_FALSE(question.isEmpty());
    ASSERT_TRUE(display.AnswerUntilFinished(question, program));
    EXPECT_EQ(program.exitCode(), 0);

    // Where the window was, and the list's columns, are kept for the next start.
    const QRegularExpressionMatch shown = QRegularExpression(QStringLiteral(
                                                                 "Position: (\\d+),(\\d+).*Geometry: (\\d+)x(\\d+)"),
                                                             QRegularExpression::DotMatchesEverythingOption)
                                              .match(geometry);
    ASSERT_TRUE(shown.hasMatch()) << geometry.toStdString();
    EXPECT_EQ(QStringList(shown.capturedTexts().mid(1)).join(QLatin1Char('/')), QStringLiteral("150/120/940/660"));
    EXPECT_EQ(setting(shop.filePath(QStringLiteral("LYROrderG.ini")), QStringLiteral("hf")),
              QStringLiteral("150/120/940/660"));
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
    MailAnServer(shop.path(), server);
    QProcess program;
    const QString window = HauptfensterStarten(program, shop.path(), display);
    ASSERT_FALSE(window.isEmpty()) << "the main window did not show";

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

// A new order by keyboard is the one chosen: Del deletes exactly it. From the deleted
// orders it comes back under its number.
TEST(Desktop, NewOrderByKeyboardIsChosenAndComesBackFromTheDeleted)
{
    TXDisplay display;
    ASSERT_TRUE(display.Started()) << "Xvfb did not start";
    QTemporaryDir shop;
    CopyDemo(shop.path());
    QProcess program;
    const QString window = HauptfensterStarten(program, shop.path(), display);
    ASSERT_FALSE(window.isEmpty()) << "the main window did not show";
    const QDir orders(shop.filePath(QStringLiteral("order")));
    const QStringList demo = orders.entryList({QStringLiteral("*.nio")}, QDir::Files);

    const QString neu = NeuerAuftragPerTastatur(display, window, shop.path(), QStringLiteral("Probe Tastatur"));
    ASSERT_FALSE(neu.isEmpty());
    EXPECT_FALSE(demo.contains(neu));
    const QByteArray gespeichert = ReadFileBytes(orders.filePath(neu));

    display.Keys(window, {QStringLiteral("Delete")});
    const QString frage = display.WaitForWindow(QStringLiteral("Bestätigung"));
    ASSERT_FALSE(frage.isEmpty()) << "Del did not ask: no order chosen";
    ASSERT_TRUE(display.Answer(frage));
    ASSERT_TRUE(WaitUntil([&] { return !orders.exists(neu); })) << "the new order was not the one chosen";
    EXPECT_EQ(orders.entryList({QStringLiteral("*.nio")}, QDir::Files), demo);

    display.Keys(window, {QStringLiteral("alt+a"), QStringLiteral("g")});
    const QString geloeschte = display.WaitForWindow(QStringLiteral("Gelöschte Aufträge"));
    ASSERT_FALSE(geloeschte.isEmpty());
    // The search field has the keyboard; Return restores its first hit.
    display.Type(geloeschte, QFileInfo(neu).baseName());
    display.Keys(geloeschte, {QStringLiteral("Return")});
    const QString meldung = display.WaitForWindow(QStringLiteral("Information"));
    ASSERT_FALSE(meldung.isEmpty()) << "no word on the restored order";
    ASSERT_TRUE(display.Answer(meldung));
    ASSERT_TRUE(orders.exists(neu));
    // As it was saved, with a line on its way back.
    const QByteArray zurueck = ReadFileBytes(orders.filePath(neu));
    EXPECT_TRUE(zurueck.startsWith(gespeichert.left(gespeichert.indexOf("</protokoll>")))) << zurueck.toStdString();
    EXPECT_TRUE(zurueck.contains("Wiederhergestellt aus den gel&#246;schten Auftr&#228;gen")) << zurueck.toStdString();
    program.kill();
    program.waitForFinished();
}

// After a transmission the order sent is no longer chosen: the detail view and the
// buttons rest as at the start, Del finds nothing to delete.
TEST(Desktop, TransmissionLeavesNoSentOrderChosen)
{
    TXDisplay display;
    ASSERT_TRUE(display.Started()) << "Xvfb did not start";
    QTemporaryDir shop;
    CopyDemo(shop.path());
    TSmtpTestServer server;
    MailAnServer(shop.path(), server);
    QProcess program;
    const QString window = HauptfensterStarten(program, shop.path(), display);
    ASSERT_FALSE(window.isEmpty()) << "the main window did not show";
    const QString ruhe = Auswahlbild(display, window);
    ASSERT_FALSE(ruhe.isEmpty());
    const QString neu = NeuerAuftragPerTastatur(display, window, shop.path(), QStringLiteral("Probe Versand"));
    ASSERT_FALSE(neu.isEmpty());
    ASSERT_TRUE(WaitUntil([&] { return Auswahlbild(display, window) != ruhe; })) << "the new order is not shown";

    ASSERT_NO_FATAL_FAILURE(DfueBestellung(display, window));
    const QString erfolg = display.WaitForWindow(QStringLiteral("Information"));
    ASSERT_FALSE(erfolg.isEmpty()) << "no word on the transmission";
    ASSERT_TRUE(display.Answer(erfolg));
    // Every transmission offers the update check; not now.
    const QString update = display.WaitForWindow(QStringLiteral("Bestätigung"));
    ASSERT_FALSE(update.isEmpty()) << "no offer of the update check";
    ASSERT_TRUE(display.Answer(update, QStringLiteral("Escape")));
    EXPECT_TRUE(WaitUntil([&] { return Auswahlbild(display, window) == ruhe; })) << "the sent order is still shown";
    EXPECT_EQ(server.Commands().count(QStringLiteral("DATA")), 1);
    EXPECT_TRUE(
        ReadFileBytes(shop.filePath(QStringLiteral("order/") + neu)).contains("<Bestellstatus>10</Bestellstatus>"));

    // Keys reach the window in order: had Del found the sent order, its question would
    // come before the order entry of Ctrl+N.
    display.Keys(window, {QStringLiteral("Delete")});
    display.Keys(window, {QStringLiteral("ctrl+n")});
    const auto [naechstes, titel] = display.WaitForOneOf({QStringLiteral("Auftrag"), QStringLiteral("Bestätigung")});
    ASSERT_FALSE(naechstes.isEmpty());
    EXPECT_EQ(titel, QStringLiteral("Auftrag")) << "the sent order is still chosen";
    EXPECT_TRUE(QFile::exists(shop.filePath(QStringLiteral("order/") + neu)));
    program.kill();
    program.waitForFinished();
}
