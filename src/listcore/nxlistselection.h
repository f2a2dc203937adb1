#pragma once
// The current row, the visible page and the mouse drag of a list, by display position,
// without a window: what clicks, drags and keys do to them and to the marks, and which
// rows show highlighted. The marks themselves live with the owner and are read and
// written through the callbacks.

#include <functional>

class TnxListSelection
{
public:
    enum class TKey { Up, Down, PageUp, PageDown, Home, End };

    std::function<bool(int aRow)> IsSelected;
    std::function<void(int aRow, bool aSelected)> SetSelected;
    std::function<void()> UnselectAll;

    bool Multiselect = false;
    bool ExtendedSelect = false;

    int ItemCount() const { return fItemCount; }
    // A new row count; the current and the top row stay within it.
    void SetItemCount(int aCount);
    // The current row, -1 for none.
    int ItemIndex() const { return fLocalItemIndex; }
    void SetItemIndex(int aRow);
    int TopRow() const { return fTopRow; }
    // Clamped to the rows: the top row never passes the last row.
    void SetTopRow(int aRow);
    int RowsPerPage() const { return fRowsPerPage; }
    void SetRowsPerPage(int aRows) { fRowsPerPage = aRows; }

    // Whether the row shows in the highlight colour: its mark differs from its lying in
    // the drag range, or it is current without multiple selection.
    bool Highlighted(int aRow) const;

    // The mouse on a row (a row outside the list is ignored); returns whether a drag began.
    bool MouseDown(int aRow, bool aShift);
    // The pointer over a row while the button is held; the range extends to it.
    void MouseMove(int aRow);
    // Flips every row of the drag range; returns whether there was one.
    bool MouseUp();

    // A navigation key; the new current row is scrolled into view.
    void Navigate(TKey aKey, bool aShift);
    // Space: flips the current row (with multiple selection).
    void FlipCurrent();
    // Moves the current row by aDelta as a key without Shift would.
    void MoveItemIndex(int aDelta);
    // Only the first or the last row selected and current.
    void SelectFirst();
    void SelectLast();

    // Brings the current row into view: after a key it ends one row above the page's
    // end, after the program set it two rows above.
    void ScrollIntoView(bool aAfterKey);
    // A wheel turn: 120 per notch, 4 rows per notch, up for a positive delta.
    void Wheel(int aDelta);

private:
    int Clamped(int aRow) const;
    bool InDragRange(int aRow) const;
    void MoveTo(int aRow, bool aShift);

    int fItemCount = 0;
    int fLocalItemIndex = -1;
    int fTopRow = 0;
    int fRowsPerPage = 1;
    int fInvertSelectBegin = -1;
    int fInvertSelectEnd = -1;
    int fShiftDownItem = -1;
    int fWheelRest = 0;
};
