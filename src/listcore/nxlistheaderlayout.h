#pragma once
// The columns of a list header and their arrangement in rows, without a window: the
// layout text stored in the settings, the drop place of a dragged column, the heights.

#include "listcore/nxlistheaderrow.h"
#include "listcore/sortcols.h"

#include <QList>
#include <memory>
#include <vector>

class TnxListHeaderLayout
{
public:
    // Where a dragged column goes: before or behind Column, or alone into a new last
    // row when Column is none.
    struct TDropTarget
    {
        TnxListHeaderColumn *Column = nullptr;
        bool Behind = false;
    };

    // Widths a layout text may give; anything outside is a broken piece.
    static constexpr int kMaxStoredWidth = 10000;

    // Removes every column and row.
    void ClearColumns();
    // A new column at the end of the first row.
    TnxListHeaderColumn *AddColumn(const QString &aText, int aDataIndex, int aWidth, TAlignment aAlign);
    TnxListHeaderColumn *ColumnByDataIndex(int aDataIndex) const;

    // "index:width,...;" per row that holds columns, then "$" and the sort index.
    QString INIstring() const;
    // Reads a layout text; columns it does not name stay where they are. Returns
    // whether the text held a sort index (which is then set).
    bool SetINIstring(const QString &aText);

    int RowCount() const { return int(FRows.size()); }
    const TnxListHeaderRow &Row(int aRow) const { return FRows[aRow]; }
    // Rows that are shown and repeated in the list rows: all but a hidden last row.
    int ShownRowCount() const;
    // The shown row whose band holds y; -1 above or below them.
    int RowAtY(int y) const;
    // The row holding the column, -1 for none.
    int RowOf(const TnxListHeaderColumn *aColumn) const;
    // Height of the shown rows; aExtraRow counts one more (a column dragged below them).
    int HeaderHeight(bool aExtraRow = false) const;
    int MaxRowWidth() const;

    // The drop place for a column dragged to (x, y) (header coordinates, unscrolled).
    TDropTarget DropTarget(int x, int y) const;
    // Moves the column to the drop place and removes rows left empty; false when
    // nothing changed (dropped onto itself).
    bool MoveColumn(TnxListHeaderColumn *aColumn, const TDropTarget &aTarget);

    int SortIndex() const { return FSortCols.FirstSortCol(); }
    void SetSortIndex(int aIndex) { FSortCols.SetFirstSortCol(aIndex); }
    int SortType() const { return FSortCols.SortType(SortIndex()); }

    int Fheadercolumnheight = 18;
    bool FLastRowVisible = true;
    TSortCols FSortCols;

private:
    void TakeOut(const TnxListHeaderColumn *aColumn);
    void RemoveEmptyRows();

    std::vector<std::unique_ptr<TnxListHeaderColumn>> FAllColumns;
    QList<TnxListHeaderRow> FRows;
};
