/*
 * Checks TnxListHeaderLayout, which sets list columns into header rows and reads and writes them
 * as text: "data index:width" pieces, commas within a row, semicolons between rows, "$n" for the
 * sort column. The layout's height, the drop target under the pointer and column moves are checked
 * on layouts built by Offer and printed by Rows. TnxListHeaderRow is checked for hit testing and
 * TSortCols for its sort column and types.
 */
#include "listcore/nxlistheaderlayout.h"

#include <gtest/gtest.h>

namespace {

// A layout as the list builds it: columns 1..aCount of width 50 in one row, sorted by 1.
void Offer(TnxListHeaderLayout &aLayout, int aCount)
{
    // Data indices start at 1, each column 50 wide; all land in one row, as the empty-text case
    // printing "1,2,3" shows.
    for (int i = 1; i <= aCount; ++i)
        aLayout.AddColumn(QStringLiteral("Spalte %1").arg(i), i, 50, taLeftJustify);
    aLayout.SetSortIndex(1);
}

// The rows as data indices, e.g. "4|1,2|3".
QString Rows(const TnxListHeaderLayout &aLayout)
{
    QStringList rows;
    for (int r = 0; r < aLayout.RowCount(); ++r) {
        QStringList columns;
        for (int c = 0; c < aLayout.Row(r).Count(); ++c)
            columns << QString::number(aLayout.Row(r).GetColumn(c)->DataIndex);
        rows << columns.join(u',');
    }
    return rows.join(u'|');
}

} // namespace

// Each case offers columns, loads text, then checks the rows and the text written back.
// SetINIstring returns true exactly in the rows whose text holds a "$".
TEST(NxListHeaderLayout, ReadsAndWritesTheLayoutText)
{
    struct Case
    {
        int offered;
        const char *text;
        const char *rows;
        const char *written;
        bool heldSortIndex;
    };
    // For 4 offered and text naming 1 to 3, column 4 is unknown and goes first in a row of its
    // own, written "4:50;". In the broken row, "1:abc" and "3:99999" leave their columns at 50 in
    // the first row, while "2:33" places column 2 alone below.
    const Case cases[] = {
        {3, "1:80,2:120,3:60;$2", "1,2,3", "1:80,2:120,3:60;$2", true},
        {3, "1:80,2:120;3:60;$2", "1,2|3", "1:80,2:120;3:60;$2", true},
        // A column the text does not know stays alone in the first row, above.
        {4, "1:80,2:120;3:60;$2", "4|1,2|3", "4:50;1:80,2:120;3:60;$2", true},
        // Without "$" the sort column stays.
        {3, "3:70,1:90;2:40;", "3,1|2", "3:70,1:90;2:40;$1", false},
        // Narrower than a drag allows is kept as stored.
        {2, "2:2,1:30;$0", "2,1", "2:2,1:30;$0", true},
        // Broken pieces leave their columns alone; a "$" without a number unsorts.
        {3, "x:10,,1:abc,2:-5,3:99999,9:40,:30,1:,3 ;2:33;$", "1,3|2", "1:50,3:50;2:33;$0", true},
        {3, ";;;;2:40;;;;;1:20", "3|2|1", "3:50;2:40;1:20;$1", false},
        {3, "$abc", "1,2,3", "1:50,2:50,3:50;$0", true},
        {3, "", "1,2,3", "1:50,2:50,3:50;$1", false},
        {3, "1:60$3$4", "2,3|1", "2:50,3:50;1:60;$0", true},
    };
    for (const Case &c : cases) {
        TnxListHeaderLayout layout;
        Offer(layout, c.offered);
        EXPECT_EQ(layout.SetINIstring(QString::fromUtf8(c.text)), c.heldSortIndex) << c.text;
        EXPECT_EQ(Rows(layout), QString::fromUtf8(c.rows)) << c.text;
        EXPECT_EQ(layout.INIstring(), QString::fromUtf8(c.written)) << c.text;
    }
}

// The text written after the first load names all four columns, so loading it over a different
// layout restores both rows and sort column 3.
TEST(NxListHeaderLayout, ATextNamingEveryColumnRestoresItsLayoutFromAnyOther)
{
    TnxListHeaderLayout layout;
    Offer(layout, 4);
    layout.SetINIstring(QStringLiteral("4:10;3:20,2:30;1:40;$3"));
    const QString stored = layout.INIstring();
    layout.SetINIstring(QStringLiteral("1:5,2:5;3:5,4:5;$1"));
    layout.SetINIstring(stored);
    EXPECT_EQ(layout.INIstring(), stored);
    EXPECT_EQ(layout.SortIndex(), 3);
}

// Empty gives 4, one row 18, two rows 35, each further row adding 17; HeaderHeight(true) gives 17
// more than 35. MaxRowWidth is 200, the first row's 80 + 120, even with the last row hidden. With
// column height 20 two rows give 39, and RowAtY puts y 18 in row 0, 19 in row 1 and 38 in none.
TEST(NxListHeaderLayout, HeightCountsShownRowsSharingTheirBorderLines)
{
    TnxListHeaderLayout layout;
    EXPECT_EQ(layout.HeaderHeight(), 4);
    Offer(layout, 3);
    EXPECT_EQ(layout.HeaderHeight(), 18);
    layout.SetINIstring(QStringLiteral("1:80,2:120;3:60;"));
    EXPECT_EQ(layout.HeaderHeight(), 35);
    EXPECT_EQ(layout.HeaderHeight(true), 52);
    layout.FLastRowVisible = false;
    EXPECT_EQ(layout.ShownRowCount(), 1);
    EXPECT_EQ(layout.HeaderHeight(), 18);
    EXPECT_EQ(layout.MaxRowWidth(), 200);
    layout.Fheadercolumnheight = 20;
    layout.FLastRowVisible = true;
    EXPECT_EQ(layout.HeaderHeight(), 39);
    EXPECT_EQ(layout.RowAtY(18), 0);
    EXPECT_EQ(layout.RowAtY(19), 1);
    EXPECT_EQ(layout.RowAtY(38), -1);
}

// Within a column the left half drops in front, the right half behind: column 1 is 80 wide, so x
// 39 is in front and 40 behind. Past a row's end the target is behind its last column; below all
// rows there is no column, meaning a new row, while y −3 still hits the first row.
TEST(NxListHeaderLayout, DropTargetFollowsTheHalvesOfTheColumnUnderThePointer)
{
    TnxListHeaderLayout layout;
    Offer(layout, 3);
    layout.SetINIstring(QStringLiteral("1:80,2:120;3:60;")); // rows: 1 2 | 3
    struct Case
    {
        int x, y;
        int column; // 0: a new row
        bool behind;
    };
    const Case cases[] = {
        {10, 5, 1, false},  {39, 5, 1, false},   {40, 5, 1, true},   {79, 5, 1, true},
        {80, 5, 2, false},  {500, 5, 2, true},   {10, 20, 3, false}, {100, 20, 3, true},
        {10, 35, 0, false}, {10, 300, 0, false}, {10, -3, 1, false},
    };
    for (const Case &c : cases) {
        const auto target = layout.DropTarget(c.x, c.y);
        EXPECT_EQ(target.Column ? target.Column->DataIndex : 0, c.column) << c.x << "," << c.y;
        if (target.Column) {
            EXPECT_EQ(target.Behind, c.behind) << c.x << "," << c.y;
        }
    }
}

// After "2,1,3" the columns are 50 wide, so x 140 is column 3's right half, 125 to 149, and 2
// moves behind it. The row column 2 left empty is gone, as Rows shows no "|".
TEST(NxListHeaderLayout, DraggingBelowMakesANewRowAndTheLastColumnOutRemovesIt)
{
    TnxListHeaderLayout layout;
    Offer(layout, 3);
    ASSERT_TRUE(layout.MoveColumn(layout.ColumnByDataIndex(2), layout.DropTarget(10, 40)));
    EXPECT_EQ(Rows(layout), QStringLiteral("1,3|2"));
    ASSERT_TRUE(layout.MoveColumn(layout.ColumnByDataIndex(2), layout.DropTarget(10, 5)));
    EXPECT_EQ(Rows(layout), QStringLiteral("2,1,3"));
    ASSERT_TRUE(layout.MoveColumn(layout.ColumnByDataIndex(2), layout.DropTarget(140, 5)));
    EXPECT_EQ(Rows(layout), QStringLiteral("1,3,2"));
    // Onto itself: nothing changes.
    EXPECT_FALSE(layout.MoveColumn(layout.ColumnByDataIndex(3), layout.DropTarget(60, 5)));
    EXPECT_EQ(Rows(layout), QStringLiteral("1,3,2"));
}

// Inserting b then a at position 0 puts a first; position 99 appends c, giving width 73. Splitter
// hits reach four pixels each side of a's edge at 40 (36 to 44). From 70 on, c's splitter wins
// over b's, and c stays under the pointer past the row's end.
TEST(NxListHeaderRow, FindsColumnsAndEdgesUnderThePointer)
{
    TnxListHeaderColumn a, b, c;
    a.width = 40;
    b.width = 30;
    c.width = 3;
    TnxListHeaderRow row;
    EXPECT_EQ(row.GetColFromMousepos(0), nullptr);
    row.addColumn(&b, 0);
    row.addColumn(&a, 0);
    row.addColumn(&c, 99);
    EXPECT_EQ(row.GetColumn(0), &a);
    EXPECT_EQ(row.GetColumn(3), nullptr);
    EXPECT_EQ(row.HeaderRowWidth(), 73);
    struct Case
    {
        int x;
        TnxListHeaderColumn *under;
        TnxListHeaderColumn *splitter;
    };
    const Case cases[] = {
        {0, &a, nullptr}, {35, &a, nullptr}, {36, &a, &a}, {44, &b, &a}, {45, &b, nullptr},
        {66, &b, &b},     {70, &c, &c},      {72, &c, &c}, {77, &c, &c}, {78, &c, nullptr},
    };
    for (const Case &k : cases) {
        EXPECT_EQ(row.GetColFromMousepos(k.x), k.under) << k.x;
        EXPECT_EQ(row.GetColFromMouseposOverSplitter(k.x), k.splitter) << k.x;
    }
}

// Sort columns and types are accepted up to 1000; 1001 and −1 are ignored or read as 0. The
// callback counts 3, one per accepted change: columns 5 and 2, and type 1 for 1000.
TEST(SortCols, FirstSortColMovesToTheFrontAndTypesStayInRange)
{
    TSortCols sort;
    int changes = 0;
    sort.OnSortColChanged = [&] { ++changes; };
    EXPECT_EQ(sort.FirstSortCol(), 0);
    sort.SetFirstSortCol(5);
    sort.SetFirstSortCol(2);
    EXPECT_EQ(sort.FirstSortCol(), 2);
    sort.SetFirstSortCol(1001);
    EXPECT_EQ(sort.FirstSortCol(), 2);
    EXPECT_EQ(changes, 2);
    sort.SetSortType(1000, 1);
    sort.SetSortType(1001, 1);
    EXPECT_EQ(sort.SortType(1000), 1);
    EXPECT_EQ(sort.SortType(1001), 0);
    EXPECT_EQ(sort.SortType(-1), 0);
    EXPECT_EQ(changes, 3);
}
