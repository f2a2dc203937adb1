/*
 * Tests TSphCylGrid, a popup grid of values with whole values down its rows and steps of a
 * quarter, or an eighth, across its columns. A signed grid shows rows from Topvalue down to zero,
 * then a second zero row whose columns step downward. The cases check cell values, moving the mark
 * by column and row steps, and scrolling when the mark leaves the grid. They also check where the
 * grid scrolls to for a value it does not show, and that Home returns to the opening grid.
 */
#include "base/sphcylgrid.h"

#include <gtest/gtest.h>

namespace {

// A grid with aValue marked, as the popup opens it.
TSphCylGrid GridAt(double aMin, double aMax, double aValue, bool aAchtel = false)
{
    TSphCylGrid grid(aMin, aMax);
    // Eighths are set before the value, so the value is placed in the eighth columns.
    grid.SetAchtelDpt(aAchtel);
    grid.SetValue(aValue);
    return grid;
}

} // namespace

TEST(SphCylGrid, SignedGridHasTwoZeroRows)
{
    const TSphCylGrid grid(-20, 20);
    EXPECT_FALSE(grid.NurPositiveWerte());
    // Row 0 is 5 and row 5 is 0. Row 6 is the second zero, so column 1 there is -0.25 and row 7
    // starts at -1.
    EXPECT_EQ(grid.Topvalue(), 5);
    const struct
    {
        int col;
        int row;
        double value;
    } cells[] = {
        {0, 0, 5},     {3, 0, 5.75}, {0, 5, 0},     {1, 5, 0.25}, {0, 6, 0},      {1, 6, -0.25},
        {3, 6, -0.75}, {0, 7, -1},   {3, 7, -1.75}, {0, 11, -5},  {3, 11, -5.75},
    };
    for (const auto &c : cells)
        EXPECT_DOUBLE_EQ(grid.CellValue(c.col, c.row), c.value) << c.col << "," << c.row;
}

TEST(SphCylGrid, PositiveOnlyGridShowsElevenDownToZero)
{
    const TSphCylGrid grid(0, 4);
    EXPECT_TRUE(grid.NurPositiveWerte());
    // A grid without negative values opens with 11 at the top and its last row at 0, so row 11
    // column 3 is 0.75.
    EXPECT_EQ(grid.Topvalue(), 11);
    EXPECT_DOUBLE_EQ(grid.CellValue(0, 0), 11);
    EXPECT_DOUBLE_EQ(grid.CellValue(0, 11), 0);
    EXPECT_DOUBLE_EQ(grid.CellValue(3, 11), 0.75);
}

TEST(SphCylGrid, EighthGrid)
{
    TSphCylGrid grid(-20, 20);
    grid.SetAchtelDpt(true);
    EXPECT_EQ(grid.ColCount(), 8);
    EXPECT_EQ(grid.Nachkommastellen(), 3);
    // Eight columns of an eighth: row 0 column 7 is 5 + 7/8 = 5.875.
    EXPECT_DOUBLE_EQ(grid.CellValue(7, 0), 5.875);
    EXPECT_DOUBLE_EQ(grid.CellValue(7, 6), -0.875);
}

TEST(SphCylGrid, MarkMoves)
{
    const struct
    {
        double min;
        double max;
        bool achtel;
        double from;
        int colDelta;
        int rowDelta;
        double to;
        int top;
    } cases[] = {
        // Around zero the mark skips the duplicate zero.
        {-20, 20, false, -0.25, 0, -1, 0.25, 5},
        {-20, 20, false, 0, 0, -1, 1, 5},
        {-20, 20, false, 0.25, 0, 1, -0.25, 5},
        {-20, 20, false, 1, 0, 1, 0, 5},
        {-20, 20, false, 0, 0, 1, -1, 5},
        // Across the row of one.
        {-20, 20, false, 0.25, -1, 0, 1.75, 5},
        {-20, 20, false, 1.75, 1, 0, 0.25, 5},
        {-20, 20, true, 0.125, -1, 0, 1.875, 5},
        {-20, 20, true, 1.875, 1, 0, 0.125, 5},
        // Row ends wrap into the neighbouring rows.
        {-20, 20, false, 0.75, 1, 0, 0, 5},
        {-20, 20, false, -0.75, 1, 0, -1, 5},
        {-20, 20, false, -1, -1, 0, -0.75, 5},
        {-20, 20, false, 3, -1, 0, 4.75, 5},
        // Leaving the grid scrolls it.
        {-20, 20, false, 5, -1, 0, 6.75, 6},
        {-20, 20, false, -5.75, 0, 1, -6.75, 4},
        {-20, 20, false, 0.5, 0, -5, 5.5, 5},
        {-20, 20, false, 4.5, 0, -5, 9.5, 9},
        // Off the grid: from column 0 of the second row.
        {-20, 20, false, 1.33, 1, 0, 4.25, 5},
        // The range limits the mark.
        {0, 4, false, 4, 0, -1, 4, 11},
        {0, 4, false, 0, 0, 1, 0, 10},
    };
    for (const auto &c : cases) {
        TSphCylGrid grid = GridAt(c.min, c.max, c.from, c.achtel);
        // E.g. from 5 one column left wraps into the row above, column 3, giving 6.75. That row
        // was not shown, so Topvalue becomes 6.
        grid.MoveMark(c.colDelta, c.rowDelta);
        EXPECT_DOUBLE_EQ(grid.Value(), c.to) << c.from << " by " << c.colDelta << "," << c.rowDelta;
        // In the range 0 to 4 the mark stays at 0 when moved down, yet the grid still scrolls to a
        // top of 10.
        EXPECT_EQ(grid.Topvalue(), c.top) << c.from << " by " << c.colDelta << "," << c.rowDelta;
    }
}

TEST(SphCylGrid, TheGridFollowsAValueItDoesNotShow)
{
    const struct
    {
        double min;
        double max;
        double value;
        double marked;
        int top;
    } cases[] = {
        {-20, 20, 3, 3, 5},       {-20, 20, 5.75, 5.75, 5}, {-20, 20, 6, 6, 12},   {-20, 20, -5.75, -5.75, 5},
        {-20, 20, -6.5, -6.5, 0}, {-20, 20, 1.33, 1.33, 5}, {-20, 20, 25, 20, 26}, {0, 4, -1, 0, 11},
    };
    for (const auto &c : cases) {
        const TSphCylGrid grid = GridAt(c.min, c.max, c.value);
        // A value outside the range is held at its limit: 25 in -20 to 20 is marked as 20 with a
        // top of 26, and -1 in 0 to 4 is marked as 0.
        EXPECT_DOUBLE_EQ(grid.Value(), c.marked) << c.value;
        EXPECT_EQ(grid.Topvalue(), c.top) << c.value;
    }
}

TEST(SphCylGrid, HomeMarksZeroInTheOpeningGrid)
{
    for (const double min : {-20.0, 0.0}) {
        TSphCylGrid grid = GridAt(min, 20, 14);
        grid.Home();
        EXPECT_DOUBLE_EQ(grid.Value(), 0);
        // Home restores the opening top: 5 for a signed grid, 11 for one without negatives.
        EXPECT_EQ(grid.Topvalue(), min < 0 ? 5 : 11);
    }
}
