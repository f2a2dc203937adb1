#pragma once
// The value grid of the dioptre popup: what each cell holds, where the mark goes
// when it moves and how the grid follows a value. The popup only paints it.

class TSphCylGrid
{
public:
    static constexpr int RowCount = 12;

    // The range is the dioptre control's; a grid for a minimum of 0 or more shows
    // only positive rows.
    TSphCylGrid(double aMinvalue, double aMaxvalue);

    bool NurPositiveWerte() const { return fMinvalue >= 0; }
    // Eighth dioptres: 8 columns of 0.125 with 3 decimals; otherwise 4 of 0.25 with 2.
    void SetAchtelDpt(bool aAchtelDpt) { fAchtelDpt = aAchtelDpt; }
    bool AchtelDpt() const { return fAchtelDpt; }
    int ColCount() const { return fAchtelDpt ? 8 : 4; }
    double SphPartValue() const { return fAchtelDpt ? 0.125 : 0.25; }
    int Nachkommastellen() const { return fAchtelDpt ? 3 : 2; }

    // Rows from the top value down to 0 read b, b + step, ...; below them a second
    // zero row starts the negative rows 0, -step, ..., then -1, -1 - step, ...
    int Topvalue() const { return fTopvalue; }
    double CellValue(int aCol, int aRow) const;
    bool InRange(double aValue) const { return aValue >= fMinvalue && aValue <= fMaxvalue; }
    bool IsMarked(int aCol, int aRow) const;

    double Value() const { return fValue; }
    // Marks aValue limited to the range; the grid moves to centre it when it lies
    // outside the values shown. An unchanged value changes nothing.
    void SetValue(double aValue);
    // Moves the mark by columns and rows; columns wrap into the neighbouring rows and
    // the grid scrolls to keep the mark. Around zero and across the row of 1 the mark
    // skips the duplicate zero.
    void MoveMark(int aColDelta, int aRowDelta);
    // Marks a cell, limited to the range.
    void MarkCell(int aCol, int aRow);
    // Back to the grid the popup opens with, zero marked.
    void Home();

private:
    // The cell holding fValue, last in column-by-column order; false when none does.
    bool FindValue(int &aCol, int &aRow) const;
    double Limited(double aValue) const;
    double HighestShown() const;
    double LowestShown() const;
    void ScrollToValue();

    double fMinvalue;
    double fMaxvalue;
    bool fAchtelDpt = false;
    int fTopvalue;
    double fValue = 0;
};
