/*
 * Computes each cell of the dioptre grid from fTopvalue, its row and its column, and keeps the
 * mark fValue inside the control's range and within the rows shown. MoveMark finds the mark with
 * FindValue, applies the deltas with wrapping, reads the new cell, and then scrolls and clamps
 * fTopvalue. SetValue moves the grid only when the value falls outside the rows shown.
 */
#include "base/sphcylgrid.h"

#include "base/rounding.h"

#include <algorithm>
#include <cmath>

namespace {

// These bound fTopvalue, and they also stop ScrollToValue's loops for values beyond the grid.
constexpr int LowestTopvalue = -40;
constexpr int HighestTopvalue = 50;

bool SameValue(double a, double b)
{
    return std::fabs(a - b) < 1e-11;
}

int OpeningTopvalue(bool aNurPositiveWerte)
{
    // Positive only: rows 11 down to 0; otherwise 5 down to 0, then -0 down to -5.
    return aNurPositiveWerte ? 11 : 5;
}

} // namespace

TSphCylGrid::TSphCylGrid(double aMinvalue, double aMaxvalue)
    : fMinvalue(aMinvalue), fMaxvalue(aMaxvalue), fTopvalue(OpeningTopvalue(NurPositiveWerte()))
{
}

double TSphCylGrid::CellValue(int aCol, int aRow) const
{
    // Example with top 5 and quarter steps: row 2, column 3 reads 3.75. Row 6 has base -1 and
    // reads 0, -0.25 and so on. Row 7 starts at -1.
    const int base = fTopvalue - aRow;
    if (base >= 0)
        return base + SphPartValue() * aCol;
    return (base + 1) - SphPartValue() * aCol;
}

bool TSphCylGrid::IsMarked(int aCol, int aRow) const
{
    return SameValue(CellValue(aCol, aRow), fValue);
}

void TSphCylGrid::SetValue(double aValue)
{
    if (SameValue(aValue, fValue))
        return;
    fValue = Limited(aValue);
    // Example: 20.5 gives top 26 (26.5 rounded half-even), so the rows run from 26 down to 15.
    if (fValue < LowestShown() || fValue > HighestShown())
        fTopvalue = int(RoundHalfEven(fValue + 6));
}

void TSphCylGrid::MoveMark(int aColDelta, int aRowDelta)
{
    const double step = SphPartValue();
    const double rowEndOfOne = (ColCount() - 1) * step + 1;
    double next;
    // Zero appears twice, and FindValue finds the lower one when both are shown, so moving up from
    // 0 goes straight to 1. With four columns rowEndOfOne is 1.75. Left from 0.25 and right from
    // 1.75 jump between these two, passing over the upper zero.
    if (SameValue(fValue, 0) && aRowDelta == -1) {
        next = 1;
    } else if (SameValue(fValue, step) && aColDelta == -1) {
        next = rowEndOfOne;
    } else if (SameValue(fValue, rowEndOfOne) && aColDelta == 1) {
        next = step;
    } else {
        int col = 0;
        // This is where the mark is taken to be when no cell holds its value.
        int row = 1;
        FindValue(col, row);
        col += aColDelta;
        row += aRowDelta;
        for (; col < 0; col += ColCount())
            --row;
        for (; col >= ColCount(); col -= ColCount())
            ++row;
        for (; row < 0; ++row)
            ++fTopvalue;
        for (; row >= RowCount; --row)
            --fTopvalue;
        next = CellValue(col, row);
    }
    fValue = Limited(next);
    ScrollToValue();
    fTopvalue = std::clamp(fTopvalue, LowestTopvalue, HighestTopvalue);
}

void TSphCylGrid::MarkCell(int aCol, int aRow)
{
    fValue = Limited(CellValue(aCol, aRow));
}

void TSphCylGrid::Home()
{
    fTopvalue = OpeningTopvalue(NurPositiveWerte());
    fValue = Limited(0);
}

bool TSphCylGrid::FindValue(int &aCol, int &aRow) const
{
    bool found = false;
    for (int col = 0; col < ColCount(); ++col)
        for (int row = 0; row < RowCount; ++row)
            if (IsMarked(col, row)) {
                aCol = col;
                aRow = row;
                found = true;
            }
    return found;
}

double TSphCylGrid::Limited(double aValue) const
{
    return std::max(std::min(aValue, fMaxvalue), fMinvalue);
}

double TSphCylGrid::HighestShown() const
{
    return std::max(CellValue(0, 0), CellValue(ColCount() - 1, 0));
}

double TSphCylGrid::LowestShown() const
{
    return std::min(CellValue(0, RowCount - 1), CellValue(ColCount() - 1, RowCount - 1));
}

void TSphCylGrid::ScrollToValue()
{
    // The special moves jump to values of their own; scroll row by row to show them.
    while (fValue > HighestShown() && fTopvalue < HighestTopvalue)
        ++fTopvalue;
    while (fValue < LowestShown() && fTopvalue > LowestTopvalue)
        --fTopvalue;
}
