/*
 * Checks how a main window's geometry and the stored placement text, "x/y/width/height", are tied
 * together. RestoreWindowPlacement applies the stored value, or the first-start rule when there is
 * none. SaveWindowPlacement writes the normal geometry back. A window saved while maximised leaves
 * the last normal placement in the text and still opens maximised over it on the next start.
 */
#include "app/ui/windowplacementglue.h"

#include "app/processobjects.h"
#include "app/windowplacement.h"
#include "support/qtprinters.h"
#include "support/tempbasedir.h"

#include <QMainWindow>
#include <QScreen>
#include <gtest/gtest.h>

namespace {
class WindowPlacementGlueTest : public TempBaseDirTest
{
};
} // namespace

TEST_F(WindowPlacementGlueTest, TheWindowGoesWhereItWasAndIsRecordedWhenItEnds)
{
    // A negative origin and an unparsable text are both rejected, and both end at the same 800x600
    // rect at the origin.
    const struct
    {
        QString stored;
        QRect placed;
    } cases[] = {
        {QStringLiteral("120/80/1024/700"), QRect(120, 80, 1024, 700)},
        {QStringLiteral("-20/-5/640/480"), QRect(0, 0, 800, 600)},
        {QStringLiteral("Unsinn"), QRect(0, 0, 800, 600)},
    };
    for (const auto &c : cases) {
        IniG().SetWindowPlacement(c.stored);
        QMainWindow window;
        RestoreWindowPlacement(window);
        EXPECT_EQ(QRect(window.pos(), window.size()), c.placed) << c.stored.toStdString();

        // Whatever was restored, saving after a move and a resize must write exactly the new
        // geometry.
        window.move(30, 40);
        window.resize(900, 650);
        SaveWindowPlacement(window);
        EXPECT_EQ(IniG().WindowPlacement(), QStringLiteral("30/40/900/650"));
    }
}

TEST_F(WindowPlacementGlueTest, AMaximisedWindowKeepsTheLastNormalPlacement)
{
    IniG().SetWindowPlacement(QStringLiteral("10/20/1000/700"));
    QMainWindow window;
    window.showMaximized();
    SaveWindowPlacement(window);
    EXPECT_EQ(IniG().WindowPlacement(), QStringLiteral("10/20/1000/700"));
}

TEST_F(WindowPlacementGlueTest, AFirstStartTakesMostOfTheScreen)
{
    // Worked cases: 1920x1040 takes 90% of each side, 1728x936, centred at ((1920-1728)/2,
    // (1040-936)/2) = (96, 52). On 1100x760 the 90%, 990x684, is raised to 1024x700 and centred at
    // (38, 30). 1000x600 cannot hold that minimum, so the whole area is taken, keeping its y of
    // 20.
    const struct
    {
        QRect frei;
        QRect platz;
    } faelle[] = {
        {QRect(0, 0, 1920, 1040), QRect(96, 52, 1728, 936)},
        // Small screens: at least 1024 x 700 where they allow it.
        {QRect(0, 0, 1100, 760), QRect(38, 30, 1024, 700)},
        {QRect(0, 20, 1000, 600), QRect(0, 20, 1000, 600)},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(FirstStartPlacement(f.frei), f.platz) << f.frei.width() << "x" << f.frei.height();

    QMainWindow window;
    RestoreWindowPlacement(window);
    // With no placement stored, restoring applies the first-start rule to the window's own screen.
    EXPECT_EQ(QRect(window.pos(), window.size()), FirstStartPlacement(window.screen()->availableGeometry()));
}

TEST_F(WindowPlacementGlueTest, AWindowThatEndedMaximisedStartsMaximised)
{
    IniG().SetWindowPlacement(QStringLiteral("10/20/1000/700"));
    {
        QMainWindow window;
        window.showMaximized();
        SaveWindowPlacement(window);
    }
    QMainWindow window;
    RestoreWindowPlacement(window);
    // The maximised state comes back although the text still holds only the normal geometry, so
    // the state is recorded apart from that text.
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(QRect(window.pos(), window.size()), QRect(10, 20, 1000, 700));
    // Leaving the maximised state and saving again must clear it, so the next window opens normal.
    window.setWindowState(Qt::WindowNoState);
    SaveWindowPlacement(window);
    QMainWindow danach;
    RestoreWindowPlacement(danach);
    EXPECT_FALSE(danach.windowState() & Qt::WindowMaximized);
}
