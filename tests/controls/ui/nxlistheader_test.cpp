// The list's header worked with the mouse, and the layout text, on the real widget.

#include "listowner.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Numbers the titles from 1, so Titles(3) gives three entries. A count of 0 or less gives an empty
// list, and no title is ever empty.
QStringList Titles(int aCount)
{
    QStringList titles;
    for (int i = 1; i <= aCount; ++i)
        titles << QStringLiteral("Spalte %1").arg(i);
    return titles;
}

// Column c of row r holds r in column order c+1 (so every column sorts differently).
QString Cell(int aRow, int aCol)
{
    // For row 2, column 0 gives (2*3)%7 = 6 and column 1 gives (2*4)%7 = 1. Rows from 0 give
    // single digits 0 to 6, so comparing the strings orders them the same way as the numbers.
    return QStringLiteral("%1").arg((aRow * (aCol + 3)) % 7);
}

// Move events carry no button of their own, while the others name the left button. aButtons is the
// set still held, which is why releases pass Qt::NoButton. sendEvent delivers at once, so the
// header has handled the event when Send returns.
void Send(QWidget *aWidget, QEvent::Type aType, QPoint aPos, Qt::MouseButtons aButtons = Qt::LeftButton)
{
    QMouseEvent event(aType, aPos, aWidget->mapToGlobal(aPos),
                      aType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, aButtons, Qt::NoModifier);
    QApplication::sendEvent(aWidget, &event);
}

// One press, one move straight to the target and a release there, so the header sees the whole
// distance in a single step.
void Drag(QWidget *aHeader, QPoint aFrom, QPoint aTo)
{
    Send(aHeader, QEvent::MouseButtonPress, aFrom);
    Send(aHeader, QEvent::MouseMove, aTo);
    Send(aHeader, QEvent::MouseButtonRelease, aTo, Qt::NoButton);
}

} // namespace

TEST(NxListHeaderUi, HeaderStringsStackTheColumnsAndSetTheRowHeight)
{
    struct Case
    {
        int offered;
        const char *text;
        const char *layout;
        int sortIndex;
        int rowHeight;
    };
    // A layout lists number:width for each column, with commas inside a header row, semicolons
    // between rows and $n as the 1-based sort column. Columns the text leaves out come back as a
    // first row of width 80: case two gains 4:80; and case four gains 1:80,2:80;. The height
    // follows the header rows: one row gives 18, two give 35 and three give 52, so 17 per row plus
    // 1.
    const Case cases[] = {
        {3, "1:80,2:120;3:60;$2", "1:80,2:120;3:60;$2", 2, 35},
        {4, "1:80,2:120;3:60;$2", "4:80;1:80,2:120;3:60;$2", 2, 52},
        {3, "2:70,3:40;1:90;", "2:70,3:40;1:90;$1", 1, 35},
        {3, "3:100;$3", "1:80,2:80;3:100;$3", 3, 35},
    };
    for (const Case &c : cases) {
        TListOwner owner(Titles(c.offered), 20, Cell);
        auto list = owner.MakeList(QSize(400, 300));
        list->SetIniHeaderData(QString::fromUtf8(c.text));
        EXPECT_EQ(list->IniHeaderData(), QString::fromUtf8(c.layout)) << c.text;
        EXPECT_EQ(list->SortIndex(), c.sortIndex) << c.text;
        EXPECT_EQ(list->RowHeight(), c.rowHeight) << c.text;
        EXPECT_EQ(list->Header()->height(), c.rowHeight) << c.text;
        // A click in the middle of the second list row lands on the second row shown.
        const std::vector<int> shown = owner.ShownRows(*list);
        // shown[1] below needs at least two visible rows. The sort check afterwards compares Cell
        // strings of the 0-based column sortIndex - 1.
        ASSERT_GE(shown.size(), 2u);
        // With a row height of 35 this clicks 52 pixels below RowsTop, halfway down the second
        // visible row.
        QTest::mouseClick(list.get(), Qt::LeftButton, {}, QPoint(30, list->RowsTop() + c.rowHeight * 3 / 2));
        EXPECT_EQ(list->Itemindex(), shown[1]) << c.text;
        EXPECT_EQ(owner.Marked(), std::vector<int>{shown[1]}) << c.text;
        // Sorted ascending by the sort column.
        for (size_t i = 1; i < shown.size(); ++i)
            EXPECT_LE(Cell(shown[i - 1], c.sortIndex - 1), Cell(shown[i], c.sortIndex - 1)) << c.text;
    }
}

TEST(NxListHeaderUi, ColumnsComeFromTheOwnerUntilAnEmptyTitle)
{
    struct Case
    {
        int maxRows;
        int hiddenIndex;
        const char *layout;
        int colNameCalls;
    };
    // Column 2 is missing from every expected layout. A hiddenIndex of 1 or 4 also drops that
    // 1-based column, while 0 drops nothing more. Five calls are the four titles plus the empty
    // fifth that ends the asking. With maxRows 2 only two calls happen and only column 1 remains,
    // while 0 and 300 let every title through.
    const Case cases[] = {
        {0, 0, "1:80,3:80,4:80;$1", 5},
        {0, 4, "1:80,3:80;$1", 5},
        {2, 0, "1:80;$1", 2},
        {300, 1, "3:80,4:80;$1", 5},
    };
    for (const Case &c : cases) {
        TListOwner owner({QStringLiteral("Kommission"), QStringLiteral("NV_intern"), QStringLiteral("Glas"),
                          QStringLiteral("Status")},
                         3, Cell);
        auto list = std::make_unique<TnxListGd>();
        owner.list = list.get();
        list->SetMaxRows(c.maxRows);
        list->SetColVisible(c.hiddenIndex, false);
        // Indices arrive 1-based. Past the last title the callback answers an empty text, and
        // every column gets width 80, which the expected layouts repeat.
        list->OnGetColNames = [&owner](QObject *, int aIndex, QString &aText, int &aWidth, TAlignment &) {
            ++owner.colNameCalls;
            aText = aIndex <= owner.titles.size() ? owner.titles[aIndex - 1] : QString();
            aWidth = 80;
        };
        // Nothing else runs between the setup and the checks, so this call is what makes the list
        // ask for its columns.
        list->ItemCount();
        EXPECT_EQ(list->IniHeaderData(), QString::fromUtf8(c.layout)) << c.maxRows << " " << c.hiddenIndex;
        EXPECT_EQ(owner.colNameCalls, c.colNameCalls) << c.maxRows << " " << c.hiddenIndex;
    }
    // Indices out of range: hiding column 201 has no effect and ColVisible still answers true, and
    // ColShowData(-1) answers true as well.
    TnxListGd list;
    list.SetColVisible(201, false);
    EXPECT_TRUE(list.ColVisible(201));
    EXPECT_TRUE(list.ColShowData(-1));
}

TEST(NxListHeaderUi, DraggingAColumnBelowMakesANewRowAndBackRemovesIt)
{
    TListOwner owner(Titles(3), 20, Cell);
    auto list = owner.MakeList(QSize(400, 300));
    TnxListHeader *header = list->Header();
    const int rowsTop = list->RowsTop();

    // The press at x 120 falls on column 2, which spans 80 to 159 when every column is 80 wide.
    // The y of 30 in the next move lies below the 18-pixel single header row.
    Send(header, QEvent::MouseButtonPress, QPoint(120, 8));
    Send(header, QEvent::MouseMove, QPoint(125, 30));
    // The header grows by a row while the column is held below it.
    EXPECT_TRUE(header->DropBelow());
    EXPECT_EQ(header->height(), 35);
    EXPECT_EQ(list->RowsTop(), rowsTop + 17);
    // Releasing there puts column 2 into its own second row and counts one size or position
    // change.
    Send(header, QEvent::MouseButtonRelease, QPoint(125, 30), Qt::NoButton);
    EXPECT_EQ(list->IniHeaderData(), QStringLiteral("1:80,3:80;2:80;$1"));
    EXPECT_EQ(list->RowHeight(), 35);
    EXPECT_EQ(header->height(), 35);
    EXPECT_EQ(owner.sizePosChanges, 1);

    // Out of the last row, behind column 3: the row goes.
    Drag(header, QPoint(40, 25), QPoint(150, 8));
    EXPECT_EQ(list->IniHeaderData(), QStringLiteral("1:80,3:80,2:80;$1"));
    EXPECT_EQ(list->RowHeight(), 18);
    EXPECT_EQ(owner.sizePosChanges, 2);

    // Before column 1 (its left half); onto itself changes nothing.
    Drag(header, QPoint(100, 8), QPoint(20, 8));
    EXPECT_EQ(list->IniHeaderData(), QStringLiteral("3:80,1:80,2:80;$1"));
    // Now x 100 is column 1 and x 150 stays inside it, so the layout and the change count, 3 after
    // this step, stay as they were.
    Drag(header, QPoint(100, 8), QPoint(150, 8));
    EXPECT_EQ(list->IniHeaderData(), QStringLiteral("3:80,1:80,2:80;$1"));
    EXPECT_EQ(owner.sizePosChanges, 3);
    // A small wobble is a click, not a move: it sorts.
    Drag(header, QPoint(200, 8), QPoint(204, 13));
    EXPECT_EQ(list->IniHeaderData(), QStringLiteral("3:80,1:80,2:80;$2"));
}

TEST(NxListHeaderUi, ClicksChooseTheSortColumnAndFlipItsTypeKeepingTheCurrentRow)
{
    TListOwner owner(Titles(3), 7, Cell);
    auto list = owner.MakeList(QSize(400, 300));
    list->SetItemindex(3);
    TnxListHeader *header = list->Header();

    // Only the owner calls caused by the click below are recorded.
    owner.itemindexSeen.clear();
    QTest::mouseClick(header, Qt::LeftButton, {}, QPoint(100, 8));
    EXPECT_EQ(list->SortIndex(), 2);
    // The current row is kept by data row 3, not by its position, although the order changed.
    EXPECT_EQ(list->Itemindex(), 3);
    // The owner was asked for the sort column once per row, while Itemindex said -1.
    ASSERT_GE(owner.itemindexSeen.size(), 7u);
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(owner.itemindexSeen[i], -1);
    const std::vector<int> byColumn2 = owner.ShownRows(*list);

    // A second click on the sort column sets SortType to 1 without changing the shown order. A
    // third click sets it back to 0, and the layout text records only the column.
    QTest::mouseClick(header, Qt::LeftButton, {}, QPoint(100, 8));
    EXPECT_EQ(list->SortIndex(), 2);
    EXPECT_EQ(header->SortType(), 1);
    EXPECT_EQ(owner.ShownRows(*list), byColumn2); // still ascending
    QTest::mouseClick(header, Qt::LeftButton, {}, QPoint(100, 8));
    EXPECT_EQ(header->SortType(), 0);
    EXPECT_EQ(list->IniHeaderData(), QStringLiteral("1:80,2:80,3:80;$2"));
}

TEST(NxListHeaderUi, DraggingAnEdgeResizesNeverBelowFour)
{
    TListOwner owner(Titles(3), 5, Cell);
    auto list = owner.MakeList(QSize(400, 300));
    TnxListHeader *header = list->Header();
    // Column 1 ends at x 80. At x 78 the pointer is close to its edge and gets the split cursor;
    // at x 40 it is inside the column.
    Send(header, QEvent::MouseMove, QPoint(78, 8), Qt::NoButton);
    EXPECT_EQ(header->cursor().shape(), Qt::SplitHCursor);
    Send(header, QEvent::MouseMove, QPoint(40, 8), Qt::NoButton);
    EXPECT_EQ(header->cursor().shape(), Qt::ArrowCursor);

    Send(header, QEvent::MouseButtonPress, QPoint(78, 8));
    // Dragging the edge 20 pixels right makes column 1 100 wide. Dragging far to the left stops at
    // width 4 instead of going negative.
    Send(header, QEvent::MouseMove, QPoint(98, 8));
    EXPECT_EQ(list->IniHeaderData(), QStringLiteral("1:100,2:80,3:80;$1"));
    Send(header, QEvent::MouseMove, QPoint(-200, 8));
    EXPECT_EQ(list->IniHeaderData(), QStringLiteral("1:4,2:80,3:80;$1"));
    Send(header, QEvent::MouseButtonRelease, QPoint(-200, 8), Qt::NoButton);
    // This press, the two moves and the release counted two changes. Pressing on an edge left the
    // sort column where it was.
    EXPECT_EQ(owner.sizePosChanges, 2);
    EXPECT_EQ(list->SortIndex(), 1);
}
