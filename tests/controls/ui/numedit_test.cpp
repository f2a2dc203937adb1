/*
 * Tests TNumEdit in a shown window. The fixture gives it 2 decimals, a range of -30 to 30,
 * Virtelschritte, two colours and wheel steps of 0.25 and 1, then puts the focus on a plain
 * QLineEdit beside it. Hold places text and caret before keys are typed, and Wheel sends a wheel
 * event straight to the edit.
 */
#include "controls/numedit.h"
#include "support/qtprinters.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QMenu>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <memory>

namespace {

const QColor Normal(Qt::white);
const QColor Fehler(255, 94, 94);

// A dioptre-like field, 2 decimals, quarter steps, -30..30, in a shown window where
// another edit has the focus.
class NumEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto *layout = new QHBoxLayout(&window);
        layout->addWidget(&edit);
        layout->addWidget(&other);
        edit.SetDecimals(2);
        edit.SetMinMaxValue(-30, 30);
        edit.SetVirtelschritte(true);
        edit.SetNormalfarbe(Normal);
        edit.SetFehlerfarbe(Fehler);
        edit.SetWheelValue(0.25);
        edit.SetWheelValueShift(1);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // The edit starts without the focus, so wheel events reach it unfocused until a test calls
        // setFocus.
        other.setFocus();
    }

    // The text with the caret at aCaret.
    void Hold(const QString &aText, int aCaret)
    {
        edit.setText(aText);
        edit.setCursorPosition(aCaret);
    }

    void Wheel(int aDelta, Qt::KeyboardModifiers aModifiers = Qt::NoModifier, Qt::MouseButtons aButtons = Qt::NoButton)
    {
        const QPointF at(edit.width() / 2.0, edit.height() / 2.0);
        // aDelta goes into the angle delta with no pixel delta; 120 is one notch, 60 half of one.
        QWheelEvent event(at, edit.mapToGlobal(at), QPoint(), QPoint(0, aDelta), aButtons, aModifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&edit, &event);
    }

    QWidget window;
    // Both edits are deleted by their parent window, which must be declared first so that it
    // exists when these initialisers run.
    TNumEdit &edit = *new TNumEdit(&window);
    QLineEdit &other = *new QLineEdit(&window);
};

} // namespace

TEST_F(NumEditTest, TypingRefusesWhatTheFieldCannotHold)
{
    // Refused: a third decimal after 1.25, a second separator, a plus before a minus, letters and
    // spaces. Accepted: a digit in front of 1.25, and both ',' and '.' as the separator.
    const struct
    {
        const char *text;
        int caret;
        const char *typed;
        const char *result;
    } cases[] = {
        {"1.25", 4, "3", "1.25"}, {"1.25", 0, "3", "31.25"}, {"1.5", 3, ",", "1.5"},
        {"-1.5", 0, "+", "-1.5"}, {"15", 2, "x ", "15"},     {"", 0, "-2,5", "-2,5"},
    };
    for (const auto &c : cases) {
        Hold(QLatin1String(c.text), c.caret);
        QTest::keyClicks(&edit, QLatin1String(c.typed));
        EXPECT_EQ(edit.text(), QLatin1String(c.result)) << c.text << " + " << c.typed;
    }
}

TEST_F(NumEditTest, ACommaReplacesTheSelectedPoint)
{
    Hold(QStringLiteral("1.5"), 1);
    // Selecting the point lets a comma replace it; Value reads the comma as the decimal separator.
    edit.setSelection(1, 1);
    QTest::keyClick(&edit, ',');
    EXPECT_EQ(edit.text(), QStringLiteral("1,5"));
    EXPECT_DOUBLE_EQ(edit.Value(), 1.5);
}

TEST_F(NumEditTest, WithoutDecimalsNoSeparatorIsTyped)
{
    edit.SetDecimals(0);
    Hold(QStringLiteral("90"), 2);
    QTest::keyClicks(&edit, QStringLiteral(".,5"));
    EXPECT_EQ(edit.text(), QStringLiteral("905"));
}

TEST_F(NumEditTest, TextThatIsNoNumberReadsAsZeroColouredByTheRange)
{
    Hold(QString(), 0);
    // 12- stays as typed but reads as 0, which is inside -30..30 and so shows Normal until the
    // range becomes 1..10.
    QTest::keyClicks(&edit, QStringLiteral("12-"));
    EXPECT_EQ(edit.text(), QStringLiteral("12-"));
    EXPECT_DOUBLE_EQ(edit.Value(), 0);
    EXPECT_EQ(edit.Color(), Normal);
    edit.SetMinMaxValue(1, 10);
    EXPECT_EQ(edit.Color(), Fehler);
}

TEST_F(NumEditTest, ColourFollowsRangeAndQuarterSteps)
{
    // 1.33 is an error only with Virtelschritte on; 30.25 is out of range either way; -30 on the
    // limit is still Normal.
    const struct
    {
        const char *text;
        bool virtel;
        QColor expected;
    } cases[] = {
        {"+1.50", true, Normal},  {"1.33", true, Fehler}, {"1.33", false, Normal},
        {"30.25", false, Fehler}, {"-30", true, Normal},
    };
    for (const auto &c : cases) {
        edit.SetVirtelschritte(c.virtel);
        edit.setText(QLatin1String(c.text));
        EXPECT_EQ(edit.Color(), c.expected) << c.text;
    }
}

TEST_F(NumEditTest, LeavingTheRangeRaisesTheErrorBeforeTheChange)
{
    QStringList events;
    edit.SetOnNumEditError([&](TNumEdit *aSender, double aMax, double aMin, double aValue) {
        EXPECT_EQ(aSender, &edit);
        events << QStringLiteral("error %1 %2 %3").arg(aMax).arg(aMin).arg(aValue);
    });
    edit.SetOnChange([&] { events << QStringLiteral("change ") + edit.Color().name(); });
    Hold(QStringLiteral("3"), 1);
    events.clear();
    // Typing 1 after 3 makes 31: the error callback gets max 30, min -30 and value 31, and
    // OnChange then already sees the error colour.
    QTest::keyClick(&edit, '1');
    EXPECT_EQ(events, QStringList({QStringLiteral("error 30 -30 31"), QStringLiteral("change ") + Fehler.name()}));
}

TEST_F(NumEditTest, ArrowKeysStepAndStopAtTheLimit)
{
    // Up adds 0.25 and Shift-Up 1, the wheel values set in SetUp; a step past a limit stops on it,
    // so 99.6 + 0.25 gives 99.75 and -29.9 - 0.25 gives -30.00.
    const struct
    {
        double value;
        double max;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char *result;
    } cases[] = {
        {99.6, 99.75, Qt::Key_Up, Qt::NoModifier, "99.75"},   {1, 30, Qt::Key_Up, Qt::NoModifier, "1.25"},
        {1, 30, Qt::Key_Up, Qt::ShiftModifier, "2.00"},       {-29.9, 30, Qt::Key_Down, Qt::NoModifier, "-30.00"},
        {-29, 30, Qt::Key_Down, Qt::ShiftModifier, "-30.00"},
    };
    for (const auto &c : cases) {
        edit.SetMaxvalue(c.max);
        edit.SetValue(c.value);
        QTest::keyClick(&edit, c.key, c.modifiers);
        EXPECT_EQ(edit.text(), QLatin1String(c.result)) << c.value;
    }
}

TEST_F(NumEditTest, TheWheelStepsTheFocusedFieldByNotches)
{
    edit.SetValue(1);
    Wheel(120);
    EXPECT_EQ(edit.text(), QStringLiteral("1.00")) << "without the focus the wheel scrolls the form";
    edit.setFocus();
    // Two notches of 0.25 each: 1 + 0.5 = 1.50.
    Wheel(240);
    EXPECT_EQ(edit.text(), QStringLiteral("1.50"));
    Wheel(-60);
    // Two half notches add up to one notch down: 1.50 - 0.25 = 1.25.
    Wheel(-60);
    EXPECT_EQ(edit.text(), QStringLiteral("1.25"));
    Wheel(120, Qt::ShiftModifier);
    EXPECT_EQ(edit.text(), QStringLiteral("2.25"));
    // A held mouse button takes the same step of 1 as Shift: 2.25 - 1 = 1.25.
    Wheel(-120, Qt::NoModifier, Qt::LeftButton);
    EXPECT_EQ(edit.text(), QStringLiteral("1.25"));
    // 200 notches stop at the maximum, 30.
    Wheel(120 * 200);
    EXPECT_EQ(edit.text(), QStringLiteral("30.00"));
}

TEST_F(NumEditTest, EnteringSelectsAllAndLeavingReformats)
{
    edit.SetPlusZeigen(true);
    edit.setText(QStringLiteral("1,5"));
    edit.setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(edit.selectedText(), QStringLiteral("1,5"));
    int exits = 0;
    // OnExit already sees the reformatted text.
    edit.SetOnExit([&] {
        ++exits;
        EXPECT_EQ(edit.text(), QStringLiteral("+1.50"));
    });
    other.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(edit.text(), QStringLiteral("+1.50"));
    EXPECT_EQ(exits, 1);
}

TEST_F(NumEditTest, FormattingRoundsAndSigns)
{
    // intvalue gives 3 for 2.5 at 0 decimals but 2 at 1 decimal, 2 for 1.5 and 0 for -0.25; 0 gets
    // no plus sign although plus is on.
    const struct
    {
        double value;
        int decimals;
        bool plus;
        const char *text;
        int intvalue;
    } cases[] = {
        {1.5, 2, true, "+1.50", 2}, {90, 0, false, "90", 90}, {-0.25, 2, true, "-0.25", 0},
        {0, 2, true, "0.00", 0},    {2.5, 0, false, "3", 3},  {2.5, 1, false, "2.5", 2},
    };
    for (const auto &c : cases) {
        edit.SetDecimals(c.decimals);
        edit.SetPlusZeigen(c.plus);
        edit.SetValue(c.value);
        EXPECT_EQ(edit.text(), QLatin1String(c.text)) << c.value;
        EXPECT_EQ(edit.intvalue(), c.intvalue) << c.value;
    }
}

TEST_F(NumEditTest, PastedTextGoesThroughTheTypingFilter)
{
    // The pasted text goes through the typing filter: the spaces and letters are dropped and -1,25
    // stays.
    QGuiApplication::clipboard()->setText(QStringLiteral(" -1,25 dpt"));
    Hold(QString(), 0);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), QStringLiteral("-1,25"));

    Hold(QStringLiteral("1.2"), 3);
    QGuiApplication::clipboard()->setText(QStringLiteral("345"));
    const std::unique_ptr<QMenu> menu(edit.CreateContextMenu());
    QAction *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"));
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    // Of 345 pasted after 1.2, only the 3 fits in two decimals.
    EXPECT_EQ(edit.text(), QStringLiteral("1.23"));
}

TEST_F(NumEditTest, QuarterAndEighthStepsExcludeEachOther)
{
    // Setting either flag clears the other; clearing Virtelschritte leaves Achtelschritte off.
    edit.SetAchtelschritte(true);
    EXPECT_FALSE(edit.Virtelschritte());
    edit.SetVirtelschritte(true);
    EXPECT_FALSE(edit.Achtelschritte());
    edit.SetVirtelschritte(false);
    EXPECT_FALSE(edit.Achtelschritte());
}
