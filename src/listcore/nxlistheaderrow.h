#pragma once
// One row of a list header: its columns from left to right (the header owns them).

#include "listcore/nxlistheadercolumn.h"

#include <QList>

class TnxListHeaderRow
{
public:
    // Inserts at position acol; a negative or too large position appends.
    void addColumn(TnxListHeaderColumn *HeaderColumn, int acol = -1);
    // Takes the column out of the row; false when it is not in it.
    bool RemoveColumn(const TnxListHeaderColumn *aColumn);
    // None when aCol is out of range.
    TnxListHeaderColumn *GetColumn(int aCol) const;
    int IndexOf(const TnxListHeaderColumn *aColumn) const;
    int Count() const { return int(fColumns.size()); }
    // The column whose span holds x; beyond the row the last column; none in an empty row.
    TnxListHeaderColumn *GetColFromMousepos(int x) const;
    // The rightmost column whose right edge lies less than 5 pixels from x; none if there is none.
    TnxListHeaderColumn *GetColFromMouseposOverSplitter(int x) const;
    // Left edge of the column at aCol, from the row's start.
    int ColumnLeft(int aCol) const;
    int HeaderRowWidth() const;

private:
    QList<TnxListHeaderColumn *> fColumns;
};
