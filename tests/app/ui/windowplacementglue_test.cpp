#include "app/ui/windowplacementglue.h"

#include "app/processobjects.h"
#include "support/qtprinters.h"
#include "support/tempbasedir.h"

#include <QMainWindow>
#include <gtest/gtest.h>

namespace {
class WindowPlacementGlueTest : public TempBaseDirTest
{
};
} // namespace

TEST_F(WindowPlacementGlueTest, TheWindowGoesWhereItWasAndIsRecordedWhenItEnds)
{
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
