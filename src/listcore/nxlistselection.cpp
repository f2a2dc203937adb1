/*
 * Tracks the current row, the top row, a mouse drag range and a shift anchor by display position.
 * The marks themselves are read and changed only through the IsSelected, SetSelected and
 * UnselectAll callbacks, which must be set before any method that marks rows. A drag runs
 * MouseDown, MouseMove, MouseUp: until MouseUp flips its rows, the range shows only through
 * Highlighted. Keys go through Navigate or MoveItemIndex to MoveTo, which sets the marks and then
 * scrolls. SetItemCount must follow any change of the row count so the stored rows stay in range.
 */
#include "listcore/nxlistselection.h"

#include <algorithm>

namespace {

constexpr int kWheelDeltaPerRow = 30;

} // namespace

int TnxListSelection::Clamped(int aRow) const
{
    // In an empty list every row clamps to 0.
    return std::clamp(aRow, 0, std::max(fItemCount - 1, 0));
}

void TnxListSelection::SetItemCount(int aCount)
{
    fItemCount = std::max(aCount, 0);
    // The current row falls back to the last row, or to -1 when the list becomes empty.
    if (fLocalItemIndex >= fItemCount)
        fLocalItemIndex = fItemCount - 1;
    // A drag range that reaches past the new end is dropped whole.
    if (fInvertSelectBegin >= fItemCount || fInvertSelectEnd >= fItemCount)
        fInvertSelectBegin = fInvertSelectEnd = -1;
    if (fShiftDownItem >= fItemCount)
        fShiftDownItem = -1;
    SetTopRow(fTopRow);
}

void TnxListSelection::SetItemIndex(int aRow)
{
    fLocalItemIndex = aRow < 0 || fItemCount == 0 ? -1 : Clamped(aRow);
}

void TnxListSelection::SetTopRow(int aRow)
{
    fTopRow = Clamped(aRow);
}

bool TnxListSelection::InDragRange(int aRow) const
{
    if (fInvertSelectBegin < 0)
        return false;
    // Begin and end may lie either way round, as a drag can run upwards.
    return aRow >= std::min(fInvertSelectBegin, fInvertSelectEnd)
           && aRow <= std::max(fInvertSelectBegin, fInvertSelectEnd);
}

bool TnxListSelection::Highlighted(int aRow) const
{
    if (aRow == fLocalItemIndex && !Multiselect)
        return true;
    // A row in the drag range shows as it will be after MouseUp flips it: marked rows show plain
    // and unmarked ones highlighted.
    return InDragRange(aRow) != IsSelected(aRow);
}

bool TnxListSelection::MouseDown(int aRow, bool aShift)
{
    if (aRow < 0 || aRow >= fItemCount)
        return false;
    // With Shift and extended selection the existing marks stay, so the drag adds to them.
    if (!Multiselect || (ExtendedSelect && !aShift))
        UnselectAll();
    fShiftDownItem = -1;
    fInvertSelectBegin = fInvertSelectEnd = aRow;
    fLocalItemIndex = aRow;
    return true;
}

void TnxListSelection::MouseMove(int aRow)
{
    if (fInvertSelectBegin < 0 || fItemCount == 0)
        return;
    const int row = Clamped(aRow);
    // Without multiple selection both ends follow the pointer, so the range is always a single
    // row.
    if (!Multiselect)
        fInvertSelectBegin = row;
    fInvertSelectEnd = row;
    fLocalItemIndex = row;
}

bool TnxListSelection::MouseUp()
{
    if (fInvertSelectBegin < 0)
        return false;
    const int from = std::min(fInvertSelectBegin, fInvertSelectEnd);
    const int to = std::max(fInvertSelectBegin, fInvertSelectEnd);
    fInvertSelectBegin = fInvertSelectEnd = -1;
    // With single selection the marks were cleared at MouseDown, so flipping the one row marks it.
    for (int row = from; row <= to; ++row)
        SetSelected(row, !IsSelected(row));
    return true;
}

void TnxListSelection::Navigate(TKey aKey, bool aShift)
{
    if (fItemCount == 0)
        return;
    const int current = fLocalItemIndex;
    const int page = std::max(fRowsPerPage, 1);
    int row = current;
    switch (aKey) {
    case TKey::Down:
        row = current < fItemCount - 1 ? current + 1 : current;
        break;
    case TKey::Up:
        row = current > 0 ? current - 1 : current;
        break;
    case TKey::PageDown: {
        // The last row the page shows in full, or a page further from there.
        const int lastShown = fTopRow + page - 2;
        row = current < lastShown ? lastShown : current + std::max(page - 2, 1);
        break;
    }
    case TKey::PageUp:
        // From below the top row the key goes to the top row first; from the top row itself a page
        // minus one further up.
        row = current > fTopRow ? fTopRow : current - std::max(page - 1, 1);
        break;
    case TKey::Home:
        row = 0;
        break;
    case TKey::End:
        row = fItemCount - 1;
        break;
    }
    MoveTo(Clamped(row), aShift);
}

void TnxListSelection::MoveTo(int aRow, bool aShift)
{
    if (!Multiselect || (ExtendedSelect && !aShift))
        UnselectAll();
    const int previous = fLocalItemIndex;
    if (Multiselect && aShift) {
        if (fShiftDownItem < 0)
            fShiftDownItem = previous >= 0 ? previous : aRow;
        // previous can be -1 when there was no current row, so the range starts at 0 at the least.
        const int from = std::max(std::min(previous, aRow), 0);
        const int to = std::max(previous, aRow);
        for (int row = from; row <= to; ++row)
            if (row != previous || row == fShiftDownItem)
                SetSelected(row, !IsSelected(row));
    } else {
        fShiftDownItem = -1;
        // Multiple selection without extended select moves the current row without marking it;
        // Space marks it through FlipCurrent.
        if (!Multiselect || ExtendedSelect)
            SetSelected(aRow, true);
    }
    fLocalItemIndex = aRow;
    ScrollIntoView(true);
}

void TnxListSelection::FlipCurrent()
{
    if (Multiselect && fLocalItemIndex >= 0)
        SetSelected(fLocalItemIndex, !IsSelected(fLocalItemIndex));
}

void TnxListSelection::MoveItemIndex(int aDelta)
{
    // With no current row the move counts from row 0.
    if (fItemCount > 0)
        MoveTo(Clamped(std::max(fLocalItemIndex, 0) + aDelta), false);
}

void TnxListSelection::SelectFirst()
{
    UnselectAll();
    if (fItemCount == 0)
        return;
    fLocalItemIndex = 0;
    SetSelected(0, true);
    ScrollIntoView(false);
}

void TnxListSelection::SelectLast()
{
    UnselectAll();
    if (fItemCount == 0)
        return;
    fLocalItemIndex = fItemCount - 1;
    SetSelected(fLocalItemIndex, true);
    ScrollIntoView(false);
}

void TnxListSelection::ScrollIntoView(bool aAfterKey)
{
    if (fLocalItemIndex < 0)
        return;
    // Example with 20 rows per page and top 0: current 19 passes 18, so after a key the top
    // becomes 19 − 20 + 2 = 1, and after the program set it 19 − 20 + 3 = 2.
    if (fLocalItemIndex < fTopRow)
        fTopRow = fLocalItemIndex;
    else if (fLocalItemIndex > fTopRow + fRowsPerPage - 2)
        fTopRow = std::clamp(fLocalItemIndex - fRowsPerPage + (aAfterKey ? 2 : 3), 0, fLocalItemIndex);
}

void TnxListSelection::Wheel(int aDelta)
{
    // The remainder is kept for the next turn; integer division truncates toward zero, so 45 moves
    // one row up and keeps 15, and -45 one row down and keeps -15.
    fWheelRest += aDelta;
    const int rows = fWheelRest / kWheelDeltaPerRow;
    fWheelRest -= rows * kWheelDeltaPerRow;
    SetTopRow(fTopRow - rows);
}
