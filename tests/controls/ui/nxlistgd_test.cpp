// The sorted owner-data list on the real widget: keys, mouse, wheel, painting and what
// it asks its owner.

#include "listowner.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// Row r shows "r<29-r>" in its first column, so the sorted view turns the rows round.
QString Reversed(int aRow, int aCol)
{
    // Column 0 holds r and 999 - row in three digits, so row 0 reads r999 and row 29 r970; other
    // columns are empty. Sorted by this text, the last data row shows first.
    return aCol == 0 ? QStringLiteral("r%1").arg(999 - aRow, 3, 10, QLatin1Char('0')) : QString();
}

// A height showing aRows full rows below a one-row header.
QSize RowsHigh(int aRows, int aWidth = 300)
{
    // For 10 rows: 300 by 18 + 4 + 180 = 202 pixels.
    return QSize(aWidth, 18 + 4 + 18 * aRows);
}

// Data rows for display positions of a reversed list of aCount rows.
std::vector<int> DataRows(std::initializer_list<int> aPositions, int aCount)
{
    // Display position p is data row aCount - 1 - p, so position 2 of 30 is row 27; the result is
    // sorted to compare with Marked, which lists ascending rows.
    std::vector<int> rows;
    for (int position : aPositions)
        rows.push_back(aCount - 1 - position);
    std::sort(rows.begin(), rows.end());
    return rows;
}

// A subclass that shows the text the list makes of a cell.
class TCellList : public TnxListGd
{
public:
    using TnxListGd::CellText;
};

} // namespace

TEST(NxListGdUi, KeysMoveMarkAndPageThroughTheSortedRows)
{
    struct Step
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::initializer_list<int> marked; // display positions
        int current;                       // display position
        int top;
    };
    // Positions count in the reversed view, so Itemindex, a data row, is 29 minus the current
    // position. Shift+Down from 1 leaves only 2 marked; Shift+PageDown from 2 marks 2 through 8;
    // End goes to 29 with top 21; Space clears the mark on 16 without moving.
    const Step steps[] = {
        {Qt::Key_Down, Qt::NoModifier, {0}, 0, 0},
        {Qt::Key_Down, Qt::NoModifier, {1}, 1, 0},
        {Qt::Key_Down, Qt::ShiftModifier, {2}, 2, 0},                       // anchor 1 flipped off
        {Qt::Key_PageDown, Qt::ShiftModifier, {2, 3, 4, 5, 6, 7, 8}, 8, 0}, // last full row of the page
        {Qt::Key_PageDown, Qt::NoModifier, {16}, 16, 8},
        {Qt::Key_Space, Qt::NoModifier, {}, 16, 8},
        {Qt::Key_End, Qt::NoModifier, {29}, 29, 21},
        {Qt::Key_PageUp, Qt::NoModifier, {21}, 21, 21},
        {Qt::Key_Home, Qt::NoModifier, {0}, 0, 0},
    };
    TListOwner owner({QStringLiteral("Name")}, 30, Reversed);
    auto list = owner.MakeList(RowsHigh(10));
    ASSERT_EQ(list->RowsPerPage(), 10);
    int keys = 0;
    for (const Step &s : steps) {
        QTest::keyClick(list.get(), s.key, s.modifiers);
        // Every key but Space raises OnClick once; the total is checked at the end.
        keys += s.key == Qt::Key_Space ? 0 : 1;
        EXPECT_EQ(owner.Marked(), DataRows(s.marked, 30)) << "key " << s.key;
        EXPECT_EQ(list->Itemindex(), 29 - s.current) << "key " << s.key;
        EXPECT_EQ(list->TopRow(), s.top) << "key " << s.key;
        EXPECT_EQ(owner.ShownRows(*list).front(), 29 - s.top);
    }
    EXPECT_EQ(owner.clicks, keys);
}

TEST(NxListGdUi, MouseClicksDragsAndShiftClicksMarkRows)
{
    TListOwner owner({QStringLiteral("Name")}, 30, Reversed);
    auto list = owner.MakeList(RowsHigh(10));
    const auto rowY = [&](int aPosition) { return list->RowsTop() + aPosition * list->RowHeight() + 5; };

    QTest::mouseClick(list.get(), Qt::LeftButton, {}, QPoint(20, rowY(2)));
    EXPECT_EQ(owner.Marked(), DataRows({2}, 30));
    // A drag from position 3 to 5 moves the current row at once but marks 3 to 5 only on release.
    QTest::mousePress(list.get(), Qt::LeftButton, {}, QPoint(20, rowY(3)));
    QMouseEvent move(QEvent::MouseMove, QPointF(20, rowY(5)), list->mapToGlobal(QPointF(20, rowY(5))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.get(), &move);
    EXPECT_EQ(list->Itemindex(), 29 - 5);
    EXPECT_EQ(owner.Marked(), std::vector<int>{}); // flipped only on release
    QTest::mouseRelease(list.get(), Qt::LeftButton, {}, QPoint(20, rowY(5)));
    EXPECT_EQ(owner.Marked(), DataRows({3, 4, 5}, 30));
    QTest::mouseClick(list.get(), Qt::LeftButton, Qt::ShiftModifier, QPoint(20, rowY(8)));
    QTest::mouseClick(list.get(), Qt::LeftButton, Qt::ShiftModifier, QPoint(20, rowY(4)));
    EXPECT_EQ(owner.Marked(), DataRows({3, 5, 8}, 30));
    // The right button marks nothing with multiple selection; below the last row nothing happens.
    QTest::mouseClick(list.get(), Qt::RightButton, {}, QPoint(20, rowY(1)));
    EXPECT_EQ(owner.Marked(), DataRows({3, 5, 8}, 30));
    // Four left clicks count: the click at 2, the drag and the two shift-clicks.
    EXPECT_EQ(owner.clicks, 4);

    owner.selcountChanges = 0;
    list->SelectAll(false);
    EXPECT_EQ(owner.selcountChanges, 1);
    EXPECT_EQ(list->Selcount(), 30);
    // SelectXItems marks the first three display positions and raises OnClick once more.
    list->SelectXItems(3, true);
    EXPECT_EQ(owner.Marked(), DataRows({0, 1, 2}, 30));
    EXPECT_EQ(owner.clicks, 5);
    list->UnselectAll(false);
    EXPECT_EQ(list->Selcount(), 0);
    // SelectLastItemindex marks position 29, data row 0, and scrolls to top 30 - 10 + 2 = 22.
    list->SelectLastItemindex();
    EXPECT_EQ(owner.Marked(), std::vector<int>{0});
    EXPECT_EQ(list->TopRow(), 30 - 10 + 2);
}

TEST(NxListGdUi, WheelMovesFourRowsPerNotch)
{
    TListOwner owner({QStringLiteral("Name")}, 30, Reversed);
    auto list = owner.MakeList(RowsHigh(10));
    const auto turn = [&](int aDelta) {
        QWheelEvent wheel(QPointF(20, 40), list->mapToGlobal(QPointF(20, 40)), QPoint(), QPoint(0, aDelta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list.get(), &wheel);
    };
    // One notch down moves the top by 4; twenty notches stop at top 29, where only data row 0
    // shows; two notches up go back 8 to 21.
    turn(-120);
    EXPECT_EQ(list->TopRow(), 4);
    turn(-120 * 20);
    EXPECT_EQ(list->TopRow(), 29);
    EXPECT_EQ(owner.ShownRows(*list), std::vector<int>{0});
    turn(240);
    EXPECT_EQ(list->TopRow(), 21);
}

// A repaint asks only for the cells it shows, however many rows the owner has.
TEST(NxListGdUi, RepaintAsksOnlyForVisibleCells)
{
    // Six 80-pixel columns in 300 pixels leave columns 0 to 3 at least partly visible.
    const int visibleColumns = 4; // 80-pixel columns in 300 pixels
    std::vector<size_t> asked;
    for (int rows : {100, 100000}) {
        TListOwner owner({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                          QStringLiteral("E"), QStringLiteral("F")},
                         rows, [](int aRow, int aCol) { return QString::number(aRow * 10 + aCol); });
        auto list = owner.MakeList(RowsHigh(10));
        const int page = list->RowsPerPage();
        for (Qt::Key key : {Qt::Key_Home, Qt::Key_PageDown, Qt::Key_End}) {
            QTest::keyClick(list.get(), key);
            owner.asked.clear();
            list->repaint();
            EXPECT_GT(owner.asked.size(), 0u);
            EXPECT_LE(owner.asked.size(), size_t((page + 1) * visibleColumns)) << rows;
            for (const auto &[column, row] : owner.asked)
                EXPECT_LT(column, visibleColumns);
            // Three counts per row count, for Home, PageDown and End; Home and PageDown must ask
            // the same number of cells with 100 rows as with 100000.
            asked.push_back(owner.asked.size());
        }
    }
    EXPECT_EQ(asked[0], asked[3]);
    EXPECT_EQ(asked[1], asked[4]);
}

TEST(NxListGdUi, HighlightIsNavyWithFocusGreyWithoutAndStackedCellsHaveSilverLines)
{
    TListOwner owner({QStringLiteral("Name"), QStringLiteral("Leer")}, 5, Reversed);
    auto list = owner.MakeList(RowsHigh(6));
    // Data row 4 is r995, the lowest text, so it shows at position 0; the list reads marks through
    // OnSelected when it paints.
    owner.marks[4] = true; // shown first
    const auto pixel = [&](int aPosition, int x, int yInRow) {
        return list->grab().toImage().pixelColor(x, list->RowsTop() + aPosition * list->RowHeight() + yInRow);
    };
    ASSERT_TRUE(list->hasFocus());
    // A marked row is navy while the list has the focus and grey once it loses it.
    EXPECT_EQ(pixel(0, 120, 8), QColor(0, 0, 128));
    EXPECT_EQ(pixel(1, 120, 8), QColor(Qt::white));
    list->clearFocus();
    EXPECT_EQ(pixel(0, 120, 8), QColor(128, 128, 128));
    list->SetIniHeaderData(QStringLiteral("1:80;2:80;"));
    EXPECT_EQ(pixel(1, 120, 8), QColor(Qt::white));
    EXPECT_EQ(pixel(1, 2, 8), QColor(192, 192, 192));
    EXPECT_EQ(pixel(1, 40, 17), QColor(192, 192, 192));
    // A colour of the owner's own.
    list->OnGetItemBgColor = [](QObject *, QColor &aColour, int aCol, int aRow) {
        // Only column 1 of data row 3, shown at position 1, is coloured; the pixel at y 26 of that
        // row falls in that cell.
        if (aCol == 1 && aRow == 3)
            aColour = QColor(255, 255, 0);
    };
    EXPECT_EQ(pixel(1, 40, 26), QColor(255, 255, 0));
}

TEST(NxListGdUi, DateCellsShowInTheListsFormats)
{
    // TCellList only makes CellText reachable; formatting a cell needs no owner.
    TCellList list;
    struct Case
    {
        const char *cell;
        TnxListDataType type;
        const char *shown;
    };
    // 20240315 with or without a time shows in the list's date format, 00000000 shows empty,
    // A03152024 also gives 15.03.2024, and a cdtString cell is shown unchanged.
    const Case cases[] = {
        {"20240315", cdtDate, "15.03.2024"}, {"20240315143000", cdtDate, "15.03.2024 14:30:00"},
        {"00000000", cdtDate, ""},           {"A03152024", cdtDate, "15.03.2024"},
        {"20240315", cdtString, "20240315"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(list.CellText(QString::fromUtf8(c.cell), c.type), QString::fromUtf8(c.shown)) << c.cell;
    list.DatumFormat = QStringLiteral("d.m.yy");
    EXPECT_EQ(list.CellText(QStringLiteral("20240305"), cdtDate), QStringLiteral("5.3.24"));
}

TEST(NxListGdUi, FloatAndDateColumnsSortByValueAndEqualKeysShowTheLaterRowFirst)
{
    const QStringList floats = {QStringLiteral("10,5"), QStringLiteral("9,75"), QStringLiteral("-1,5"),
                                QStringLiteral("9,75"), QStringLiteral("100")};
    const QStringList dates = {QStringLiteral("20240315"), QStringLiteral("20231231"), QString(),
                               QStringLiteral("20240101"), QStringLiteral("20240315")};
    TListOwner owner({QStringLiteral("Wert"), QStringLiteral("Datum")}, 5,
                     [&](int aRow, int aCol) { return (aCol == 0 ? floats : dates)[aRow]; });
    owner.types = {cdtFloat, cdtDate};
    auto list = owner.MakeList(RowsHigh(6));
    // The starting order is the same as for sort index 1 below: -1,5, then 9,75 of rows 3 and 1
    // with the later row first, then 10,5 and 100.
    EXPECT_EQ(owner.ShownRows(*list), (std::vector<int>{2, 3, 1, 0, 4}));
    // Sort index 2 sorts by date: the empty date first, then 20231231 and 20240101, then the two
    // 20240315 rows with row 4 before row 0.
    list->SetSortIndex(2);
    EXPECT_EQ(owner.ShownRows(*list), (std::vector<int>{2, 1, 3, 4, 0}));
    list->SetSortIndex(0);
    EXPECT_EQ(owner.ShownRows(*list), (std::vector<int>{0, 1, 2, 3, 4}));
    // A new row count re-sorts at the next look.
    list->SetSortIndex(1);
    EXPECT_EQ(list->SortIndex(), 1);
    EXPECT_EQ(owner.ShownRows(*list), (std::vector<int>{2, 3, 1, 0, 4}));
    // With 3 rows the order is remade from 10,5, 9,75 and -1,5.
    owner.rows = 3;
    EXPECT_EQ(owner.ShownRows(*list), (std::vector<int>{2, 1, 0}));
}

// Broken layout texts never break the list: the frame around it stays whole.
TEST(NxListGdUi, BadHeaderStringsKeepTheListWhole)
{
    TListOwner owner({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, 50, Reversed);
    auto list = owner.MakeList(RowsHigh(8));
    const QStringList texts = {
        QStringLiteral("1:10000,2:10000,3:10000;$2"),
        QStringLiteral("1:-5;2:abc;;$"),
        QStringLiteral("$"),
        QStringLiteral(";;;;"),
        QStringLiteral("9999:50,1:2147483648;$-7"),
        QStringLiteral(",,,:,:;$ 3"),
        QStringLiteral("1:0;2:0;3:0;$1"),
        QStringLiteral("3:1;2:2;1:3;$99999999999"),
    };
    for (const QString &text : texts) {
        list->SetIniHeaderData(text);
        // Row height stays between 4 and 3 * 17 + 1 = 52 pixels whatever the text.
        EXPECT_GE(list->RowHeight(), 4) << text.toStdString();
        EXPECT_LE(list->RowHeight(), 3 * 17 + 1) << text.toStdString();
        QTest::keyClick(list.get(), Qt::Key_End);
        const QImage image = list->grab().toImage();
        const int y = image.height() / 2;
        // At mid height the left edge must stay grey then black and the right edge white then
        // light grey; the bottom row stays white.
        EXPECT_EQ(image.pixelColor(0, y), QColor(128, 128, 128)) << text.toStdString();
        EXPECT_EQ(image.pixelColor(1, y), QColor(Qt::black)) << text.toStdString();
        EXPECT_EQ(image.pixelColor(image.width() - 1, y), QColor(Qt::white)) << text.toStdString();
        EXPECT_EQ(image.pixelColor(image.width() - 2, y), QColor(221, 221, 221)) << text.toStdString();
        EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() - 1), QColor(Qt::white)) << text.toStdString();
    }
}
