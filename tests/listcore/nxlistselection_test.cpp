#include "listcore/nxlistselection.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {

using TKey = TnxListSelection::TKey;

// A list of aCount rows whose marks the test keeps, as the owner would.
struct TOwnerMarks
{
    explicit TOwnerMarks(int aCount, int aRowsPerPage = 10) : marks(size_t(aCount), false)
    {
        selection.IsSelected = [this](int aRow) { return bool(marks[size_t(aRow)]); };
        selection.SetSelected = [this](int aRow, bool aSelected) { marks[size_t(aRow)] = aSelected; };
        selection.UnselectAll = [this] { marks.assign(marks.size(), false); };
        selection.Multiselect = true;
        selection.ExtendedSelect = true;
        selection.SetItemCount(aCount);
        selection.SetRowsPerPage(aRowsPerPage);
    }

    // The marked rows, e.g. "5,6".
    QString Marked() const
    {
        QStringList rows;
        for (size_t i = 0; i < marks.size(); ++i)
            if (marks[i])
                rows << QString::number(i);
        return rows.join(u',');
    }

    std::vector<bool> marks;
    TnxListSelection selection;
};

} // namespace

TEST(NxListSelection, KeysMoveTheCurrentRowAndScrollItIntoView)
{
    struct Step
    {
        TKey key;
        int current;
        int top;
    };
    // 100 rows, 10 per page.
    const Step steps[] = {
        {TKey::Down, 0, 0},   {TKey::PageDown, 8, 0},   {TKey::Down, 9, 1},     {TKey::PageDown, 17, 9},
        {TKey::PageUp, 9, 9}, {TKey::PageUp, 0, 0},     {TKey::Up, 0, 0},       {TKey::End, 99, 91},
        {TKey::Down, 99, 91}, {TKey::PageDown, 99, 91}, {TKey::PageUp, 91, 91}, {TKey::PageUp, 82, 82},
        {TKey::Home, 0, 0},
    };
    TOwnerMarks list(100);
    for (const Step &s : steps) {
        list.selection.Navigate(s.key, false);
        EXPECT_EQ(list.selection.ItemIndex(), s.current) << int(s.key) << " to " << s.current;
        EXPECT_EQ(list.selection.TopRow(), s.top) << int(s.key) << " to " << s.current;
        // Extended selection without Shift: only the current row is marked.
        EXPECT_EQ(list.Marked(), QString::number(s.current));
    }
}

TEST(NxListSelection, ShiftFlipsFromThePreviousRowLeavingItOutUnlessItIsTheAnchor)
{
    struct Step
    {
        TKey key;
        bool shift;
        const char *marked;
    };
    // From row 4, nothing marked.
    const Step steps[] = {
        {TKey::Down, true, "4,5"},           // the anchor 4 and 5 flipped
        {TKey::Down, true, "4,5,6"},         // 5 left out, 6 flipped
        {TKey::PageDown, true, "4,5,6,7,8"}, // to the last full row of the page
        {TKey::Up, true, "4,5,6,8"},         // 8 left out, 7 flipped
        {TKey::Down, false, "8"},            // without Shift: a new start
        {TKey::Up, true, "7"},               // the new anchor 8 flipped, and 7
    };
    TOwnerMarks list(100);
    list.selection.SetItemIndex(4);
    for (const Step &s : steps) {
        list.selection.Navigate(s.key, s.shift);
        EXPECT_EQ(list.Marked(), QString::fromUtf8(s.marked)) << "at " << list.selection.ItemIndex();
    }
}

TEST(NxListSelection, SelectionModesDecideWhatAKeyMarks)
{
    struct Case
    {
        bool multiselect, extended, shift;
        const char *marked; // before: 1 and 2 marked, current 2; then Down
    };
    const Case cases[] = {
        {false, false, false, "3"},  {false, true, true, "3"},   {true, true, false, "3"},
        {true, false, false, "1,2"}, {true, false, true, "1,3"}, {true, true, true, "1,3"},
    };
    for (const Case &c : cases) {
        TOwnerMarks list(10);
        list.selection.Multiselect = c.multiselect;
        list.selection.ExtendedSelect = c.extended;
        list.marks[1] = list.marks[2] = true;
        list.selection.SetItemIndex(2);
        list.selection.Navigate(TKey::Down, c.shift);
        EXPECT_EQ(list.Marked(), QString::fromUtf8(c.marked)) << c.multiselect << c.extended << c.shift;
        EXPECT_EQ(list.selection.ItemIndex(), 3);
    }
}

TEST(NxListSelection, MouseClickDragAndShiftClick)
{
    TOwnerMarks list(20);
    list.marks[0] = true;
    // A drag from 3 to 6 highlights the range while the button is held.
    ASSERT_TRUE(list.selection.MouseDown(3, false));
    list.selection.MouseMove(6);
    EXPECT_TRUE(list.selection.Highlighted(5));
    EXPECT_FALSE(list.selection.Highlighted(0));
    EXPECT_EQ(list.selection.ItemIndex(), 6);
    EXPECT_TRUE(list.selection.MouseUp());
    EXPECT_EQ(list.Marked(), QStringLiteral("3,4,5,6"));
    // Shift adds one row and takes one away; the marked row in a drag range shows plain.
    list.selection.MouseDown(10, true);
    EXPECT_TRUE(list.selection.Highlighted(10));
    list.selection.MouseUp();
    list.selection.MouseDown(4, true);
    EXPECT_FALSE(list.selection.Highlighted(4));
    list.selection.MouseUp();
    EXPECT_EQ(list.Marked(), QStringLiteral("3,5,6,10"));
    // A plain click: just that row. Past the last row: nothing happens.
    list.selection.MouseDown(8, false);
    list.selection.MouseUp();
    EXPECT_EQ(list.Marked(), QStringLiteral("8"));
    EXPECT_FALSE(list.selection.MouseDown(20, false));
    EXPECT_FALSE(list.selection.MouseUp());
    EXPECT_EQ(list.Marked(), QStringLiteral("8"));
    // Without multiple selection a drag marks only the row under the pointer.
    list.selection.Multiselect = false;
    list.selection.MouseDown(2, false);
    list.selection.MouseMove(30);
    list.selection.MouseUp();
    EXPECT_EQ(list.Marked(), QStringLiteral("19"));
    EXPECT_TRUE(list.selection.Highlighted(19));
}

TEST(NxListSelection, ProgramAndWheelScrollTheirOwnWay)
{
    TOwnerMarks list(100);
    list.selection.SetItemIndex(40);
    list.selection.ScrollIntoView(false);
    EXPECT_EQ(list.selection.TopRow(), 33); // current two rows above the page's end
    list.selection.SetItemIndex(10);
    list.selection.ScrollIntoView(false);
    EXPECT_EQ(list.selection.TopRow(), 10);
    list.selection.Wheel(-120);
    EXPECT_EQ(list.selection.TopRow(), 14);
    list.selection.Wheel(-60);
    list.selection.Wheel(-60);
    EXPECT_EQ(list.selection.TopRow(), 18);
    list.selection.Wheel(-120 * 100);
    EXPECT_EQ(list.selection.TopRow(), 99);
    list.selection.Wheel(120 * 100);
    EXPECT_EQ(list.selection.TopRow(), 0);
    // Fewer rows: current and top stay within them.
    list.selection.SetTopRow(90);
    list.selection.SetItemIndex(95);
    list.selection.SetItemCount(50);
    EXPECT_EQ(list.selection.ItemIndex(), 49);
    EXPECT_EQ(list.selection.TopRow(), 49);
    list.selection.SetItemCount(0);
    EXPECT_EQ(list.selection.ItemIndex(), -1);
    list.selection.Navigate(TKey::Down, false);
    EXPECT_EQ(list.selection.ItemIndex(), -1);
}

TEST(NxListSelection, FirstLastAndMoveByProgram)
{
    TOwnerMarks list(30);
    list.marks[7] = true;
    list.selection.SelectLast();
    EXPECT_EQ(list.Marked(), QStringLiteral("29"));
    EXPECT_EQ(list.selection.TopRow(), 22);
    list.selection.MoveItemIndex(-5);
    EXPECT_EQ(list.Marked(), QStringLiteral("24"));
    list.selection.MoveItemIndex(-100);
    EXPECT_EQ(list.selection.ItemIndex(), 0);
    list.selection.SelectFirst();
    EXPECT_EQ(list.Marked(), QStringLiteral("0"));
    list.selection.FlipCurrent();
    EXPECT_EQ(list.Marked(), QString());
}
