/*
 * Exercises the message dialog, the cursor stack and TDialogNoticesAndQuestions on real widgets.
 * Most tests hand WhenDialogShows their checks before calling the function that shows the dialog,
 * and most of those checks end by closing it with a click or a key, which decides the returned
 * TModalResult. ButtonsStandRightAlignedInTheirOrder builds TFormNXMessageDlg directly and reads
 * its layout after Prepare. Buttons are looked up by object name.
 */
#include "controls/cursorstack.h"
#include "controls/dialognoticesandquestions.h"
#include "controls/formnxmessagedlg.h"
#include "support/modaldialog.h"
#include "support/qtprinters.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Null when the dialog has no push button with that object name.
QPushButton *Button(QDialog *aDialog, const char *aName)
{
    return aDialog->findChild<QPushButton *>(QLatin1String(aName));
}

} // namespace

TEST(MessageDialog, AOneLineNoticeIs280PixelsWideWithOkAtTheRight)
{
    WhenDialogShows([](QDialog *aDialog) {
        EXPECT_EQ(aDialog->windowTitle(), QStringLiteral("Information"));
        EXPECT_EQ(aDialog->width(), 280);
        QPushButton *ok = Button(aDialog, "BtnOk");
        EXPECT_EQ(ok->text(), QStringLiteral("Ok"));
        // Ok stands 96 pixels in from the right edge, 280 - 96 = 184, as an 88 by 26 button.
        EXPECT_EQ(ok->geometry(), QRect(280 - 96, 6, 88, 26));
        EXPECT_TRUE(Button(aDialog, "BtnCancel")->isHidden());
        const QLabel *label = aDialog->findChild<QLabel *>(QStringLiteral("LabInfo"));
        EXPECT_EQ(label->text(), QStringLiteral("Bestellung wurde versendet"));
        // The height grows with the label: a fixed 13 + 13 + 38 + 10 = 74 pixels plus the label's
        // own height.
        EXPECT_EQ(aDialog->height(), 13 + label->height() + 13 + 38 + 10);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    ShowInfoMessage(QStringLiteral("Bestellung wurde versendet"));
}

TEST(MessageDialog, ButtonsStandRightAlignedInTheirOrder)
{
    // Shown buttons are packed from the right, 96 pixels apart, in the order Yes, No, OK, Cancel;
    // the dialog widens to fit them but never below 280. Four buttons put the last at 296 in 296 +
    // 96 = 392; three put it at 200 in 296; one or two still end at 184 of 280.
    const struct
    {
        int buttons;
        int width;
        // x of Yes, No, OK, Cancel; -1 when hidden.
        int x[4];
    } cases[] = {
        {mbYes | mbNo | mbOk | mbCancel, 392, {8, 104, 200, 296}},
        {mbOk | mbCancel, 280, {-1, -1, 88, 184}},
        {mbYes | mbNo, 280, {88, 184, -1, -1}},
        {mbYes | mbNo | mbCancel, 296, {8, 104, -1, 200}},
        {mbCancel, 280, {-1, -1, -1, 184}},
    };
    for (const auto &c : cases) {
        // Prepare alone lays the dialog out; it is never shown here.
        TFormNXMessageDlg dialog;
        dialog.Prepare(QStringLiteral("Hinweis"), QStringLiteral("Kurz"), c.buttons, QStringLiteral("Abbruch"),
                       QStringLiteral("Ok"), QStringLiteral("Nein"), QStringLiteral("Ja"));
        EXPECT_EQ(dialog.width(), c.width) << c.buttons;
        const char *names[] = {"BtnYes", "BtnNo", "BtnOk", "BtnCancel"};
        for (int i = 0; i < 4; ++i) {
            QPushButton *button = Button(&dialog, names[i]);
            EXPECT_EQ(button->isHidden() ? -1 : button->x(), c.x[i]) << c.buttons << " " << names[i];
        }
    }
}

TEST(MessageDialog, EscapeGivesCancelAlsoWithoutACancelButton)
{
    WhenDialogShows([](QDialog *aDialog) {
        EXPECT_EQ(aDialog->windowTitle(), QStringLiteral("Bestätigung"));
        EXPECT_EQ(Button(aDialog, "BtnYes")->text(), QStringLiteral("Ja"));
        EXPECT_EQ(Button(aDialog, "BtnNo")->text(), QStringLiteral("Nein"));
        EXPECT_LT(Button(aDialog, "BtnYes")->x(), Button(aDialog, "BtnNo")->x());
        QTest::keyClick(aDialog, Qt::Key_Escape);
    });
    // ConfirmYesNo shows only Yes and No, yet Escape still returns mrCancel.
    EXPECT_EQ(ConfirmYesNo(QStringLiteral("Möchten Sie die DFÜ-Bestellung starten?")), mrCancel);
}

TEST(MessageDialog, EachButtonGivesItsResult)
{
    const struct
    {
        const char *button;
        TModalResult result;
    } cases[] = {{"BtnYes", mrYes}, {"BtnNo", mrNo}, {"BtnOk", mrOk}, {"BtnCancel", mrCancel}};
    for (const auto &c : cases) {
        // c is captured by reference; the callback runs during the ShowMessageDialog call below,
        // while c is still alive.
        WhenDialogShows([&](QDialog *aDialog) { QTest::mouseClick(Button(aDialog, c.button), Qt::LeftButton); });
        EXPECT_EQ(ShowMessageDialog(QStringLiteral("Frage"), QStringLiteral("Text"), mbYes | mbNo | mbOk | mbCancel,
                                    QStringLiteral("A"), QStringLiteral("O"), QStringLiteral("N"), QStringLiteral("J")),
                  c.result)
            << c.button;
    }
    WhenDialogShows([](QDialog *aDialog) { QTest::keyClick(aDialog, Qt::Key_Return); });
    EXPECT_EQ(ConfirmOkCancel(QStringLiteral("Weiter?")), mrOk) << "Enter takes the first button";
}

TEST(MessageDialog, TextWiderThanTheScreenScrolls)
{
    // Limits come from the primary screen's available area: a too-wide text makes the dialog its
    // width - 40 wide, a too-tall one its height - 60 high, and the ScrollBox scrolls the rest.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QString wide = QStringLiteral("Sehr lang ").repeated(200);
    WhenDialogShows([&](QDialog *aDialog) {
        EXPECT_EQ(aDialog->width(), screen.width() - 40);
        const QScrollArea *scrollBox = aDialog->findChild<QScrollArea *>(QStringLiteral("ScrollBox"));
        EXPECT_TRUE(scrollBox->horizontalScrollBar()->isVisible());
        EXPECT_GT(scrollBox->horizontalScrollBar()->maximum(), 0);
    });
    ShowInfoMessage(wide);

    // 300 CRLF lines cap the height while the width stays at the 280 minimum.
    const QString tall = QStringLiteral("Zeile\r\n").repeated(300);
    WhenDialogShows([&](QDialog *aDialog) {
        EXPECT_EQ(aDialog->height(), screen.height() - 60);
        EXPECT_EQ(aDialog->width(), 280);
        EXPECT_TRUE(aDialog->findChild<QScrollArea *>(QStringLiteral("ScrollBox"))->verticalScrollBar()->isVisible());
    });
    ShowInfoMessage(tall);
}

TEST(CursorStack, PushAndPop)
{
    EXPECT_EQ(ScreenCursor(), Qt::ArrowCursor);
    PushCursor(Qt::WaitCursor);
    PushCursor(Qt::BusyCursor);
    EXPECT_EQ(ScreenCursor(), Qt::BusyCursor);
    PopCursor();
    EXPECT_EQ(ScreenCursor(), Qt::WaitCursor);
    PopCursor();
    EXPECT_EQ(ScreenCursor(), Qt::ArrowCursor);
    PushCursor(Qt::WaitCursor);
    PopCursor();
    // A second PopCursor finds the stack empty and leaves the arrow.
    PopCursor();
    EXPECT_EQ(ScreenCursor(), Qt::ArrowCursor) << "an empty stack gives the normal cursor";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(CursorStack, TheDialogShowsTheNormalCursorAndRestoresTheBusyOne)
{
    PushCursor(Qt::WaitCursor);
    // While the dialog shows, the arrow replaces the pushed wait cursor; after it closes the wait
    // cursor is back.
    WhenDialogShows([](QDialog *) { EXPECT_EQ(ScreenCursor(), Qt::ArrowCursor); });
    ConfirmOkCancel(QStringLiteral("Weiter?"));
    EXPECT_EQ(ScreenCursor(), Qt::WaitCursor);
    try {
        // TPushedCursor restores the previous cursor when destroyed, also when an exception leaves
        // the scope.
        const TPushedCursor normal(Qt::ArrowCursor);
        throw std::runtime_error("showing failed");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(ScreenCursor(), Qt::WaitCursor);
    PopCursor();
}

TEST(DialogNoticesAndQuestions, AnswersComeFromTheDialogs)
{
    TDialogNoticesAndQuestions user;
    WhenDialogShows([](QDialog *aDialog) { QTest::mouseClick(Button(aDialog, "BtnYes"), Qt::LeftButton); });
    EXPECT_TRUE(user.ConfirmYesNo(QStringLiteral("Ja?")));
    WhenDialogShows([](QDialog *aDialog) { QTest::keyClick(aDialog, Qt::Key_Escape); });
    // Escape on the yes/no question reads as false.
    EXPECT_FALSE(user.ConfirmYesNo(QStringLiteral("Ja?")));
    WhenDialogShows([](QDialog *aDialog) { QTest::mouseClick(Button(aDialog, "BtnOk"), Qt::LeftButton); });
    EXPECT_TRUE(user.ConfirmOkCancel(QStringLiteral("Ok?")));
    WhenDialogShows([](QDialog *aDialog) {
        // Warn uses a QMessageBox rather than the message form, so the check casts to it and
        // closes it with accept.
        auto *box = qobject_cast<QMessageBox *>(aDialog);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        EXPECT_EQ(box->text(), QStringLiteral("Achtung"));
        box->accept();
    });
    user.Warn(QStringLiteral("Achtung"));
}
