/*
 * Holds the columns of one header row as non-owning pointers in left-to-right order. Every
 * position query sums widths from the row's left edge on each call, so results always follow the
 * current widths.
 */
#include "listcore/nxlistheaderrow.h"

#include <cstdlib>

void TnxListHeaderRow::addColumn(TnxListHeaderColumn *HeaderColumn, int acol)
{
    // Example: in a row of 3, position 3 appends, and 5 or -1 also append.
    if (acol < 0 || acol > Count())
        acol = Count();
    fColumns.insert(acol, HeaderColumn);
}

bool TnxListHeaderRow::RemoveColumn(const TnxListHeaderColumn *aColumn)
{
    return fColumns.removeOne(aColumn);
}

TnxListHeaderColumn *TnxListHeaderRow::GetColumn(int aCol) const
{
    return aCol >= 0 && aCol < Count() ? fColumns[aCol] : nullptr;
}

int TnxListHeaderRow::IndexOf(const TnxListHeaderColumn *aColumn) const
{
    return int(fColumns.indexOf(aColumn));
}

TnxListHeaderColumn *TnxListHeaderRow::GetColFromMousepos(int x) const
{
    int left = 0;
    for (TnxListHeaderColumn *column : fColumns) {
        // A negative x matches no column and, since left starts at 0, also fails the test after
        // the loop, giving none.
        if (x >= left && x < left + column->width)
            return column;
        left += column->width;
    }
    return x >= left && !fColumns.isEmpty() ? fColumns.last() : nullptr;
}

TnxListHeaderColumn *TnxListHeaderRow::GetColFromMouseposOverSplitter(int x) const
{
    TnxListHeaderColumn *found = nullptr;
    int right = 0;
    for (TnxListHeaderColumn *column : fColumns) {
        right += column->width;
        // Every match overwrites found, so when narrow columns put several edges near x the
        // rightmost wins: widths 3 and 3 with x = 5 match both edges 3 and 6 and give the second.
        if (std::abs(right - x) < 5)
            found = column;
    }
    return found;
}

int TnxListHeaderRow::ColumnLeft(int aCol) const
{
    int left = 0;
    // A position past the end sums all widths, which is how HeaderRowWidth gets the whole row.
    for (int i = 0; i < aCol && i < Count(); ++i)
        left += fColumns[i]->width;
    return left;
}

int TnxListHeaderRow::HeaderRowWidth() const
{
    return ColumnLeft(Count());
}
