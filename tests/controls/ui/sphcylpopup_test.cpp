/*
 * Drives a sphere and cylinder control (TSphCylEdit) in a shown window, together with the grid
 * popup that F4 opens from it. The fixture builds the control with a range of -20 to 20, a plus
 * sign for positive values and a counter that its OnChange callback raises. Pick sets a start
 * value, resets the counter, registers the steps to run once the popup dialog appears and then
 * presses F4 in the control's edit field, so each popup test reads the control's text afterwards.
 * Other tests check the step modes and setters directly, or build a TFormSphCylPopup by hand to
 * check its placement and drawing.
 */
#include "base/exceptions.h"
#include "controls/formsphcylpopup.h"
#include "controls/sphcyledit.h"
#include "support/modaldialog.h"
#include "support/qtprinters.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A sphere control (-20..20) in a shown window, with its change events counted.
class SphCylEditTest : public ::testing::Test
{
protected:
    // A fatal failure here, such as the window never becoming active, skips the test body. Focus
    // goes to the edit field last, so key clicks sent to it arrive in the active window. The
    // second line edit gives the window another widget that focus could move to.
    void SetUp() override
    {
        auto *layout = new QHBoxLayout(&window);
        layout->addWidget(&sphere);
        layout->addWidget(&other);
        sphere.SetMinvalue(-20);
        sphere.SetMaxvalue(20);
        sphere.SetPlusZeigen(true);
        sphere.SetOnChange([this] { ++changes; });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        sphere.EditField()->setFocus();
    }

    // Opens the popup with F4 on aValue, works it with aSteps, returns the control's text.
    QString Pick(double aValue, const std::function<void(TFormSphCylPopup *)> &aSteps)
    {
        sphere.SetValue(aValue);
        // Reset after SetValue so that setting the start value is not counted. Popup tests then
        // expect one change from the edit and one from the popup, or a single change on cancel.
        changes = 0;
        // Registered before F4 so that the hook is waiting for the popup that key opens. ASSERT_NE
        // only returns from this lambda and skips aSteps, but the failure is still recorded.
        WhenDialogShows([&](QDialog *aDialog) {
            auto *popup = qobject_cast<TFormSphCylPopup *>(aDialog);
            ASSERT_NE(popup, nullptr);
            aSteps(popup);
        });
        QTest::keyClick(sphere.EditField(), Qt::Key_F4);
        return sphere.EditField()->text();
    }

    QWidget window;
    // window is declared first, so it exists when these widgets are created with it as their
    // parent. The window deletes them as its children; the references only name them.
    TSphCylEdit &sphere = *new TSphCylEdit(&window);
    QLineEdit &other = *new QLineEdit(&window);
    int changes = 0;
};

// The cell of the popup's grid holding aValue (the first one).
QPoint CellCentre(const TFormSphCylPopup *aPopup, double aValue)
{
    // Scans row by row, so the first match in that order wins. The exact comparison works for
    // quarter values such as 3.5 or -2.25, which a double holds without rounding.
    for (int row = 0; row < TSphCylGrid::RowCount; ++row)
        for (int col = 0; col < aPopup->Grid().ColCount(); ++col)
            if (aPopup->Grid().CellValue(col, row) == aValue)
                return aPopup->CellRect(col, row).center();
    // This is a nonfatal failure: the caller goes on with the default point (0, 0).
    ADD_FAILURE() << "no cell holds " << aValue;
    return {};
}

// QRect's bottom and right are the last pixels inside, so the loops cover the rectangle
// inclusively. A pixel counts as dark below gray 100, and an empty rectangle gives false.
bool HasDarkPixel(const QImage &aImage, const QRect &aRect)
{
    for (int y = aRect.top(); y <= aRect.bottom(); ++y)
        for (int x = aRect.left(); x <= aRect.right(); ++x)
            if (qGray(aImage.pixel(x, y)) < 100)
                return true;
    return false;
}

} // namespace

TEST_F(SphCylEditTest, CreatedForQuarterDioptres)
{
    const TNumEdit *edit = sphere.EditField();
    // The control starts in quarter-dioptre steps: two decimals, 0.25 per wheel step and a
    // WheelValueShift of 1.
    EXPECT_TRUE(edit->Virtelschritte());
    EXPECT_EQ(edit->Decimals(), 2);
    EXPECT_DOUBLE_EQ(edit->WheelValue(), 0.25);
    EXPECT_DOUBLE_EQ(edit->WheelValueShift(), 1);
    EXPECT_EQ(sphere.CancelStr(), QStringLiteral("Abbruch"));
    EXPECT_GE(sphere.width(), 50);
    EXPECT_EQ(sphere.height(), edit->height());
    // The drop-down button takes no focus, so the edit field keeps it and the control reports
    // Focused.
    EXPECT_EQ(sphere.findChild<QToolButton *>(QStringLiteral("FPopButton"))->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(sphere.Focused());
}

TEST_F(SphCylEditTest, StepModesExcludeEachOther)
{
    const struct
    {
        std::function<void(TSphCylEdit &)> set;
        bool viertel;
        bool achtel;
        bool halbe;
        int decimals;
        double step;
    } cases[] = {
        {[](TSphCylEdit &e) { e.SetAchtelSchritte(true); }, false, true, false, 3, 0.125},
        {[](TSphCylEdit &e) { e.SetHalbeschritte(true); }, false, false, true, 2, 0.5},
        {[](TSphCylEdit &e) { e.SetViertelSchritte(true); }, true, false, false, 2, 0.25},
        {[](TSphCylEdit &e) { e.SetViertelSchritte(false); }, false, false, false, 2, 0.01},
        {[](TSphCylEdit &e) { e.SetSteps(spstep0125); }, false, true, false, 3, 0.125},
        {[](TSphCylEdit &e) { e.SetSteps(spstep0250); }, true, false, false, 2, 0.25},
        {[](TSphCylEdit &e) { e.SetSteps(spstep0010); }, false, false, false, 2, 0.01},
        {[](TSphCylEdit &e) { e.SetMinDecimals(4); }, false, false, false, 4, 0.01},
        {[](TSphCylEdit &e) { e.SetAchtelSchritte(true); }, false, true, false, 4, 0.125},
    };
    // All cases act on the same control in turn, so each row starts from the state the previous
    // one left. Turning quarter steps off leaves no mode at all and a step of 0.01. After
    // SetMinDecimals(4), eighth steps keep 4 decimals instead of their usual 3.
    int i = 0;
    for (const auto &c : cases) {
        c.set(sphere);
        EXPECT_EQ(sphere.ViertelSchritte(), c.viertel) << i;
        EXPECT_EQ(sphere.AchtelSchritte(), c.achtel) << i;
        EXPECT_EQ(sphere.Halbeschritte(), c.halbe) << i;
        EXPECT_EQ(sphere.EditField()->Decimals(), c.decimals) << i;
        EXPECT_DOUBLE_EQ(sphere.EditField()->WheelValue(), c.step) << i;
        ++i;
    }
}

TEST_F(SphCylEditTest, HalfStepsAreNoModeOfTheCombinedSetter)
{
    // Only EnxException is caught, so any other exception ends the test with an error. Reaching
    // FAIL means SetSteps returned normally.
    try {
        sphere.SetSteps(spStep0500);
        FAIL() << "no exception";
    } catch (const EnxException &e) {
        EXPECT_EQ(e.message(), QStringLiteral("TSphCylEdit.SetSteps -> Undefinierte Eigenschaft"));
    }
}

TEST_F(SphCylEditTest, APositiveOnlyControlTurnsNegativeValuesIntoZero)
{
    // With the minimum at -20 a negative value stays and shows its minus sign. Once the minimum is
    // 0 the same call shows 0.00, and zero gets no plus sign.
    sphere.SetValue(-1.5);
    EXPECT_EQ(sphere.EditField()->text(), QStringLiteral("-1.50"));
    EXPECT_FALSE(sphere.NurPositiveWerte());
    sphere.SetMinvalue(0);
    EXPECT_TRUE(sphere.NurPositiveWerte());
    sphere.SetValue(-1.5);
    EXPECT_EQ(sphere.EditField()->text(), QStringLiteral("0.00"));
}

TEST_F(SphCylEditTest, PopupKeysMoveTheMarkAndEnterTakesIt)
{
    const struct
    {
        double value;
        QList<int> keys;
        const char *result;
    } cases[] = {
        {-0.25, {Qt::Key_Up}, "+0.25"},
        {0, {Qt::Key_Up}, "+1.00"},
        {0.25, {Qt::Key_Left}, "+1.75"},
        {1.75, {Qt::Key_Right}, "+0.25"},
        {1.33, {Qt::Key_Right}, "+4.25"},
        {-1, {Qt::Key_PageDown}, "-6.00"},
        {2, {Qt::Key_PageUp, Qt::Key_Down}, "+6.00"},
        {7.5, {Qt::Key_Home}, "0.00"},
    };
    // Each case reopens the popup through Pick on its start value, sends its keys and confirms
    // with Return. Start values off the quarter grid, such as 1.33, still open the popup. The keys
    // are stored as int and cast back to Qt::Key for keyClick.
    for (const auto &c : cases) {
        const QString text = Pick(c.value, [&](TFormSphCylPopup *aPopup) {
            for (const int key : c.keys)
                QTest::keyClick(aPopup, Qt::Key(key));
            QTest::keyClick(aPopup, Qt::Key_Return);
        });
        EXPECT_EQ(text, QLatin1String(c.result)) << c.value;
        // changes is reset inside Pick, so every case counts only its own two changes.
        EXPECT_EQ(changes, 2) << "the edit's change and the popup's";
    }
}

TEST_F(SphCylEditTest, CancellingLeavesTheValueButRaisesOnChange)
{
    // Moving the mark with Down before Escape shows that a moved mark is not taken on cancel.
    const QString text = Pick(2.5, [](TFormSphCylPopup *aPopup) {
        QTest::keyClick(aPopup, Qt::Key_Down);
        QTest::keyClick(aPopup, Qt::Key_Escape);
    });
    EXPECT_EQ(text, QStringLiteral("+2.50"));
    EXPECT_EQ(changes, 1);
    // After the popup closes, focus is back in the sphere's edit field rather than on the other
    // line edit.
    EXPECT_EQ(window.focusWidget(), sphere.EditField());

    const QString clicked = Pick(2.5, [](TFormSphCylPopup *aPopup) {
        // Cancelling through the popup's cancel area gives the same text and change count as
        // Escape.
        QTest::mouseClick(aPopup, Qt::LeftButton, Qt::NoModifier, aPopup->CancelRect().center());
    });
    EXPECT_EQ(clicked, QStringLiteral("+2.50"));
    EXPECT_EQ(changes, 1);
}

TEST_F(SphCylEditTest, PopupMouse)
{
    // A cell pressed and the pointer dragged to another: the release takes the last.
    EXPECT_EQ(Pick(0,
                   [](TFormSphCylPopup *aPopup) {
                       QTest::mousePress(aPopup, Qt::LeftButton, Qt::NoModifier, CellCentre(aPopup, 3.5));
                       // A hand-built move event carries the held left button, so the popup sees a
                       // drag from the 3.5 cell to the -2.25 cell before the release there.
                       QMouseEvent move(QEvent::MouseMove, CellCentre(aPopup, -2.25),
                                        aPopup->mapToGlobal(CellCentre(aPopup, -2.25)), Qt::NoButton, Qt::LeftButton,
                                        Qt::NoModifier);
                       QApplication::sendEvent(aPopup, &move);
                       QTest::mouseRelease(aPopup, Qt::LeftButton, Qt::NoModifier, CellCentre(aPopup, -2.25));
                   }),
              QStringLiteral("-2.25"));
    // The triangles move five rows, the wheel three per notch.
    EXPECT_EQ(Pick(1,
                   [](TFormSphCylPopup *aPopup) {
                       QTest::mouseClick(aPopup, Qt::LeftButton, Qt::NoModifier, aPopup->UpButtonRect().center());
                       QTest::mouseClick(aPopup, Qt::LeftButton, Qt::NoModifier, aPopup->DownButtonRect().center());
                       // The up triangle and then the down triangle return to the start value, so
                       // only the wheel notch is left. A delta of -120 is one notch downward, and
                       // Key_Enter confirms the same way Return does.
                       const QPointF at = aPopup->rect().center();
                       QWheelEvent wheel(at, aPopup->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                                         Qt::NoModifier, Qt::NoScrollPhase, false);
                       QApplication::sendEvent(aPopup, &wheel);
                       QTest::keyClick(aPopup, Qt::Key_Enter);
                   }),
              QStringLiteral("-1.00"));
}

TEST_F(SphCylEditTest, PopupOpensOnTheControlsSettings)
{
    // The cancel text and eighth steps are set before F4, and 1.375 is a value that only eighth
    // steps reach.
    sphere.SetCancelStr(QStringLiteral("Zurück"));
    sphere.SetAchtelSchritte(true);
    Pick(1.375, [](TFormSphCylPopup *aPopup) {
        EXPECT_EQ(aPopup->CancelStr(), QStringLiteral("Zurück"));
        EXPECT_TRUE(aPopup->AchtelDpt());
        EXPECT_DOUBLE_EQ(aPopup->Value(), 1.375);
        const QRect first = aPopup->CellRect(0, 0);
        // Cells start 4 pixels in, and the popup's size follows the cell size: cells of 30 by 20
        // pixels give 247 by 268. The button row holds the down triangle, the cancel area and the
        // up triangle from left to right. Each starts 9 pixels after the previous one's last
        // column, and the down triangle ends 2 pixels above the popup's last line.
        EXPECT_EQ(first.topLeft(), QPoint(4, 4));
        EXPECT_EQ(aPopup->width(), 8 * first.width() + 7);
        EXPECT_EQ(aPopup->height(), 13 * first.height() + 8);
        EXPECT_EQ(aPopup->DownButtonRect().bottom(), aPopup->height() - 3);
        EXPECT_EQ(aPopup->CancelRect().left(), aPopup->DownButtonRect().right() + 9);
        EXPECT_EQ(aPopup->UpButtonRect().left(), aPopup->CancelRect().right() + 9);
    });
}

TEST_F(SphCylEditTest, PopupPlacementAtTheScreenEdges)
{
    const QRect screen = sphere.screen()->availableGeometry();
    TFormSphCylPopup popup(&sphere);
    const struct
    {
        QPoint windowAt;
        bool atRightEdge;
        bool atBottom;
    } cases[] = {{{20, 20}, false, false},
                 {{screen.right() - 40, 20}, true, false},
                 {{20, screen.bottom() - 60}, false, true}};
    for (const auto &c : cases) {
        // qWait(0) lets the move be processed, so mapToGlobal and the checks below see the new
        // window position.
        window.move(c.windowAt);
        QTest::qWait(0);
        popup.PlaceBelow(&sphere);
        const QPoint control = sphere.mapToGlobal(QPoint(0, 0));
        // Near the right edge, x + width is one past the popup's last pixel and equals
        // screen.right(), so its last column lies one pixel inside the screen's last. Otherwise
        // the popup starts one pixel right of the control's left edge.
        if (c.atRightEdge)
            EXPECT_EQ(popup.x() + popup.width(), screen.x() + screen.width() - 1);
        else
            EXPECT_EQ(popup.x(), control.x() + 1);
        // Near the bottom the popup sits above the control, with its last line two pixels above
        // the control's top. Otherwise it starts one blank line below the control.
        if (c.atBottom)
            EXPECT_EQ(popup.y() + popup.height(), control.y() - 1);
        else
            EXPECT_EQ(popup.y(), control.y() + sphere.height() + 1);
    }
}

TEST_F(SphCylEditTest, PopupLeavesCellsOutsideTheRangeBlank)
{
    sphere.SetMinvalue(0);
    sphere.SetMaxvalue(4);
    sphere.SetValue(2);
    TFormSphCylPopup popup(&sphere);
    popup.show();
    // grab renders the shown popup into an image. CellRect takes the column first and then the
    // row, and a cell counts as blank when no pixel in it is darker than gray 100.
    const QImage image = popup.grab().toImage();
    // Rows 11 down to 0: only the rows up to 4 show values.
    EXPECT_FALSE(HasDarkPixel(image, popup.CellRect(3, 0)));
    EXPECT_FALSE(HasDarkPixel(image, popup.CellRect(1, 7)));
    EXPECT_TRUE(HasDarkPixel(image, popup.CellRect(0, 7)));
    EXPECT_TRUE(HasDarkPixel(image, popup.CellRect(0, 11)));
}
