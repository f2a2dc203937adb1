/*
 * Keeps the header's columns and their arrangement in rows. FAllColumns owns each column while
 * FRows holds plain pointers to them in display order, so a column can move between rows without
 * being recreated. AddColumn fills the first row; SetINIstring and MoveColumn move existing
 * columns with TakeOut and then addColumn, and both finish with RemoveEmptyRows, so no row they
 * leave stays empty. INIstring writes the arrangement and the first sort column in the form
 * SetINIstring reads back. The geometry methods share one rule: each row takes Fheadercolumnheight
 * minus one pixel, as neighbouring rows share a line.
 */
#include "listcore/nxlistheaderlayout.h"

#include <QStringList>
#include <algorithm>

namespace {

// A whole number or nothing: letters, blanks inside and empty text are not one.
bool ReadInteger(QStringView aText, int &aValue)
{
    bool ok = false;
    aValue = aText.trimmed().toInt(&ok);
    return ok;
}

} // namespace

void TnxListHeaderLayout::ClearColumns()
{
    // Rows are cleared first, so none of them still points to a column once FAllColumns destroys
    // it.
    FRows.clear();
    FAllColumns.clear();
}

TnxListHeaderColumn *TnxListHeaderLayout::AddColumn(const QString &aText, int aDataIndex, int aWidth, TAlignment aAlign)
{
    auto column = std::make_unique<TnxListHeaderColumn>();
    column->ColumnText = aText;
    column->DataIndex = aDataIndex;
    column->width = aWidth;
    column->align = aAlign;
    // The first row is made on demand, so the first AddColumn after ClearColumns creates it.
    if (FRows.isEmpty())
        FRows.append(TnxListHeaderRow());
    FRows.first().addColumn(column.get());
    FAllColumns.push_back(std::move(column));
    return FAllColumns.back().get();
}

TnxListHeaderColumn *TnxListHeaderLayout::ColumnByDataIndex(int aDataIndex) const
{
    // A linear search; with two columns of the same data index the first one added wins.
    for (const auto &column : FAllColumns)
        if (column->DataIndex == aDataIndex)
            return column.get();
    return nullptr;
}

QString TnxListHeaderLayout::INIstring() const
{
    QString text;
    for (const TnxListHeaderRow &row : FRows) {
        for (int i = 0; i < row.Count(); ++i) {
            const TnxListHeaderColumn *column = row.GetColumn(i);
            // Each column writes "index:width", with a comma between columns and a semicolon
            // closing the row; columns 1 and 2 in one row, 3 in the next, give "1:50,2:80;3:40;"
            // before the "$".
            text += QString::number(column->DataIndex) + u':' + QString::number(column->width)
                    + (i + 1 < row.Count() ? u',' : u';');
        }
    }
    return text + u'$' + QString::number(SortIndex());
}

bool TnxListHeaderLayout::SetINIstring(const QString &aText)
{
    const qsizetype dollar = aText.indexOf(u'$');
    const QStringView layout = dollar >= 0 ? QStringView(aText).left(dollar) : QStringView(aText);
    // Text rows beyond the existing header rows all land in new rows, in their order;
    // empty ones would be removed again, so only filled ones are created.
    const int existingRows = RowCount();
    int newRows = 0;
    int textRow = 0;
    for (QStringView rowText : layout.split(u';')) {
        ++textRow;
        int target = -1;
        for (QStringView piece : rowText.split(u',')) {
            const qsizetype colon = piece.indexOf(u':');
            // Pieces without a colon, with text that is not a whole number, with a width outside 0
            // to kMaxStoredWidth, or naming no known column are skipped one by one.
            if (colon < 0)
                continue;
            int dataIndex = 0;
            int width = 0;
            if (!ReadInteger(piece.left(colon), dataIndex) || !ReadInteger(piece.mid(colon + 1), width) || width < 0
                || width > kMaxStoredWidth)
                continue;
            TnxListHeaderColumn *column = ColumnByDataIndex(dataIndex);
            if (!column)
                continue;
            // The target row is chosen at the first accepted piece, so a text row made only of
            // skipped pieces neither creates a row nor uses up a new row number.
            if (target < 0) {
                target = textRow < existingRows ? textRow : existingRows + newRows++;
                while (RowCount() <= target)
                    FRows.append(TnxListHeaderRow());
            }
            column->width = width;
            // Taking the column out and appending it puts the columns of one text row in the
            // text's order, behind any columns of that row the text does not name.
            TakeOut(column);
            FRows[target].addColumn(column);
        }
    }
    // Rows whose columns were all moved elsewhere are dropped here.
    RemoveEmptyRows();
    // Without "$" the sort column stays as it was; text after "$" that is not a number sets 0.
    if (dollar < 0)
        return false;
    int sortIndex = 0;
    if (!ReadInteger(QStringView(aText).mid(dollar + 1), sortIndex))
        sortIndex = 0;
    SetSortIndex(sortIndex);
    return true;
}

int TnxListHeaderLayout::ShownRowCount() const
{
    // The last row is hidden only while there are at least two rows, so a single row always shows:
    // three rows with it hidden show two.
    return !FLastRowVisible && RowCount() >= 2 ? RowCount() - 1 : RowCount();
}

int TnxListHeaderLayout::RowAtY(int y) const
{
    // Rows overlap by one pixel; the lower bound of 1 avoids a division by zero for heights of 1
    // or less. With a height of 18 the step is 17, so y = 20 falls in row 1.
    const int step = std::max(1, Fheadercolumnheight - 1);
    if (y < 0)
        return -1;
    const int row = y / step;
    return row < ShownRowCount() ? row : -1;
}

int TnxListHeaderLayout::RowOf(const TnxListHeaderColumn *aColumn) const
{
    for (int r = 0; r < RowCount(); ++r)
        if (FRows[r].IndexOf(aColumn) >= 0)
            return r;
    return -1;
}

int TnxListHeaderLayout::HeaderHeight(bool aExtraRow) const
{
    const int rows = ShownRowCount() + (aExtraRow ? 1 : 0);
    // With a height of 18, two rows give 2 × 17 + 1 = 35; no rows give 1, which becomes 4.
    const int height = rows * (Fheadercolumnheight - 1) + 1;
    return height < 3 ? 4 : height;
}

int TnxListHeaderLayout::MaxRowWidth() const
{
    int widest = 0;
    for (int r = 0; r < ShownRowCount(); ++r)
        widest = std::max(widest, FRows[r].HeaderRowWidth());
    return widest;
}

TnxListHeaderLayout::TDropTarget TnxListHeaderLayout::DropTarget(int x, int y) const
{
    TDropTarget target;
    if (RowCount() == 0)
        return target;
    // Above the header counts as its first row.
    const int r = y < 0 ? 0 : RowAtY(y);
    if (r < 0)
        return target;
    const TnxListHeaderRow &row = FRows[r];
    // Left of the row or past its right end counts as behind its last column.
    if (x < 0 || x >= row.HeaderRowWidth()) {
        target.Column = row.GetColumn(row.Count() - 1);
        target.Behind = true;
        return target;
    }
    target.Column = row.GetColFromMousepos(x);
    const int left = row.ColumnLeft(row.IndexOf(target.Column));
    // The right half of a column means behind it: width 50 starting at 100, x = 125 gives 2 × 25 =
    // 50, so behind.
    target.Behind = 2 * (x - left) >= target.Column->width;
    return target;
}

bool TnxListHeaderLayout::MoveColumn(TnxListHeaderColumn *aColumn, const TDropTarget &aTarget)
{
    // A column in no row is not moved.
    if (aTarget.Column == aColumn || RowOf(aColumn) < 0)
        return false;
    // Taken out before the target index is read, so a move within one row counts positions without
    // the moved column.
    TakeOut(aColumn);
    if (aTarget.Column) {
        TnxListHeaderRow &row = FRows[RowOf(aTarget.Column)];
        row.addColumn(aColumn, row.IndexOf(aTarget.Column) + (aTarget.Behind ? 1 : 0));
    } else {
        FRows.append(TnxListHeaderRow());
        FRows.last().addColumn(aColumn);
    }
    // The row the column left may now be empty.
    RemoveEmptyRows();
    return true;
}

void TnxListHeaderLayout::TakeOut(const TnxListHeaderColumn *aColumn)
{
    // The first row holding the column ends the search; the methods here keep each column in at
    // most one row.
    for (TnxListHeaderRow &row : FRows)
        if (row.RemoveColumn(aColumn))
            return;
}

void TnxListHeaderLayout::RemoveEmptyRows()
{
    FRows.removeIf([](const TnxListHeaderRow &row) { return row.Count() == 0; });
}
