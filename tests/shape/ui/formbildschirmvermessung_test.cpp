/*
 * Drives the screen-measurement dialog with real key and mouse events: it shows a 400-pixel green
 * square and gives its size in millimetres at the given scales in two number fields, and on OK it
 * turns the typed sizes back into new scales. Notices go to TScriptedNoticesAndQuestions, so a
 * refusal can be checked without a message box. WhenDialogShows scripts the modal dialog that
 * BildschirmVermessen opens, so the scales can be read after OK, Escape or a refused zero.
 */
#include "shape/ui/formbildschirmvermessung.h"

#include "controls/numedit.h"
#include "support/modaldialog.h"
#include "support/qtprinters.h"
#include "support/scriptednoticesandquestions.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Asked = TScriptedNoticesAndQuestions::TAsked;

TNumEdit *Field(QWidget *aWindow, const char *aName)
{
    return aWindow->findChild<TNumEdit *>(QLatin1String(aName));
}

// Selecting all first makes the typed text replace the field's value instead of being added to it.
void Type(TNumEdit *aEdit, const QString &aText)
{
    aEdit->setFocus();
    aEdit->selectAll();
    QTest::keyClicks(aEdit, aText);
}

void ClickOk(QWidget *aWindow)
{
    QTest::mouseClick(aWindow->findChild<QPushButton *>(QStringLiteral("BtnOK")), Qt::LeftButton);
}

} // namespace

TEST(FormBildschirmvermessung, ShowsTheGreenSquareAndItsSizeAtTheScales)
{
    TScriptedNoticesAndQuestions notices;
    TFormBildschirmvermessung window(34.5, 40, notices);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Bildschirm-Vermessung"));
    EXPECT_EQ(window.width(), 413);
    EXPECT_GE(window.height(), 475);
    QWidget *square = window.findChild<QWidget *>(QStringLiteral("Shape1"));
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->geometry(), QRect(8, 8, 400, 400));
    const QImage picture = window.grab().toImage();
    for (const QPoint &at : {QPoint(8, 8), QPoint(207, 207), QPoint(407, 407)})
        EXPECT_EQ(picture.pixelColor(at), QColor(128, 255, 128)) << at.x();
    // The scales are pixels per 10 mm, so the 400-pixel square reads as 400 × 10 / 34.5 = 115.9 mm
    // wide and 400 × 10 / 40 = 100.0 mm high.
    EXPECT_EQ(Field(&window, "EdBreite")->text(), QStringLiteral("115.9"));
    EXPECT_EQ(Field(&window, "EdHoehe")->text(), QStringLiteral("100.0"));
}

TEST(FormBildschirmvermessung, ASizeOfZeroIsRefusedAndTheWindowStaysOpen)
{
    for (const char *zeroField : {"EdBreite", "EdHoehe"}) {
        TScriptedNoticesAndQuestions notices;
        TFormBildschirmvermessung window(34.5, 34.5, notices);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        Type(Field(&window, zeroField), QStringLiteral("0"));
        ClickOk(&window);
        // A zero size is refused with exactly one Info notice. The dialog stays open and is not
        // accepted, focus returns to the zero field, and the scale keeps its old value.
        ASSERT_EQ(notices.Asked().size(), 1) << zeroField;
        EXPECT_EQ(notices.Asked()[0].Kind, TScriptedNoticesAndQuestions::Info);
        EXPECT_TRUE(notices.Asked()[0].Text.contains(QStringLiteral("größer als 0")));
        EXPECT_TRUE(window.isVisible()) << zeroField;
        EXPECT_EQ(window.result(), QDialog::Rejected);
        EXPECT_EQ(QApplication::focusWidget(), Field(&window, zeroField));
        EXPECT_EQ(window.ScaleX(), 34.5);

        Type(Field(&window, "EdBreite"), QStringLiteral("120"));
        Type(Field(&window, "EdHoehe"), QStringLiteral("118"));
        ClickOk(&window);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.result(), QDialog::Accepted);
        // Typed sizes turn back into scales the same way: 400 × 10 / 120 = 33.33 and 400 × 10 /
        // 118 = 33.90.
        EXPECT_NEAR(window.ScaleX(), 33.33, 0.005);
        EXPECT_NEAR(window.ScaleY(), 33.90, 0.005);
    }
}

TEST(FormBildschirmvermessung, ScalesChangeOnlyOnOk)
{
    const struct
    {
        bool ok;
        double x, y;
    } cases[] = {{false, 34.5, 36}, {true, 40, 40}};
    for (const auto &c : cases) {
        TScriptedNoticesAndQuestions notices;
        // BildschirmVermessen runs the dialog modally, so the typing and the OK or Escape must be
        // scripted to run once the dialog shows.
        WhenDialogShows([&c](QDialog *aDialog) {
            Type(Field(aDialog, "EdBreite"), QStringLiteral("100"));
            Type(Field(aDialog, "EdHoehe"), QStringLiteral("100"));
            if (c.ok)
                ClickOk(aDialog);
            else
                QTest::keyClick(aDialog, Qt::Key_Escape);
        });
        double x = 34.5, y = 36;
        // It returns whether OK was pressed and writes new scales into x and y only then; 100 mm
        // for 400 pixels gives 40.
        EXPECT_EQ(BildschirmVermessen(x, y, notices), c.ok);
        EXPECT_DOUBLE_EQ(x, c.x);
        EXPECT_DOUBLE_EQ(y, c.y);
    }
}
