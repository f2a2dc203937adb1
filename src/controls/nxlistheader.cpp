/*
 * Draws the header rows of a list from its layout object and turns left-button mouse gestures into
 * column resizing, moving, stacking into a new row, and sort changes. paintEvent paints into a
 * pixmap sized to the widget in device pixels through Paint. Paint walks the layout's shown rows,
 * shifted by the negated scroll offset, and marks the drop place. A press picks either a column at
 * a splitter, to resize it, or a column body, to move it. Moves then change the width or the drop
 * target. A release either sorts, when it stays within the click distance, or hands the column and
 * target to the layout's MoveColumn. Listeners learn of changes through OnSortColChanged,
 * OnColSizePosChanged and OnHeightChanged.
 */
#include "controls/nxlistheader.h"

#include "controls/nxlistpainting.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <cstdlib>
#include <exception>

namespace {

// The pointer may move up to this many pixels on each axis between press and release and still
// count as a click, which sorts instead of moving.
constexpr int kClickDistance = 5;
// Floor for a resize drag: a 30-pixel column dragged 40 pixels left ends at 4, not at -10.
constexpr int kMinDragWidth = 4;

} // namespace

TnxListHeader::TnxListHeader(QWidget *aParent) : QWidget(aParent)
{
    setObjectName(QStringLiteral("Header"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The layout's sort columns report their changes here; the repaint makes the new sort column's
    // title bold before the owner is told, with this header as sender.
    fLayout.FSortCols.OnSortColChanged = [this] {
        update();
        if (OnSortColChanged)
            OnSortColChanged(this);
    };
}

void TnxListHeader::LayoutChanged()
{
    update();
    if (OnHeightChanged)
        OnHeightChanged();
}

void TnxListHeader::SetINIstring(const QString &aText)
{
    // A restored layout string can change the number of rows as well as the widths and order, so
    // both the height and the column notifications follow.
    fLayout.SetINIstring(aText);
    LayoutChanged();
    ColSizePosChanged();
}

void TnxListHeader::SetHeaderColumnHeight(int aHeight)
{
    // Rows overlap by one pixel in Paint (step = height - 1), so a height of 1 would stack all
    // rows on the same line.
    fLayout.Fheadercolumnheight = std::max(aHeight, 2);
    LayoutChanged();
}

void TnxListHeader::SetFVisible(bool aVisible)
{
    fVisible = aVisible;
    LayoutChanged();
}

void TnxListHeader::SetLastRowVisible(bool aVisible)
{
    fLayout.FLastRowVisible = aVisible;
    LayoutChanged();
}

void TnxListHeader::SethScrolloffset(int aOffset)
{
    // Told with every change of the rows; only a new offset moves the columns.
    if (FhPaintoffset == -aOffset)
        return;
    // The offset is stored negated so it can be added straight to x positions: a scroll of 40
    // starts the first column at x = -40.
    FhPaintoffset = -aOffset;
    update();
}

int TnxListHeader::HeaderHeight() const
{
    // DropBelow makes the layout count one extra row while a column is dragged under the rows.
    return fVisible ? fLayout.HeaderHeight(DropBelow()) : 0;
}

void TnxListHeader::ColSizePosChanged()
{
    if (OnColSizePosChanged)
        OnColSizePosChanged(this);
}

void TnxListHeader::paintEvent(QPaintEvent *)
{
    try {
        // The buffer is sized in device pixels and tagged with the ratio, so painting stays in
        // logical pixels: a 200×20 widget at ratio 2 gets a 400×40 pixmap. It is reallocated only
        // when that size changes.
        const qreal ratio = devicePixelRatioF();
        const QSize pixels = size() * ratio;
        if (fBuffer.size() != pixels) {
            fBuffer = QPixmap(pixels);
            fBuffer.setDevicePixelRatio(ratio);
        }
        QPainter buffer(&fBuffer);
        Paint(buffer);
        // Painting on the pixmap must end before the pixmap is used as the source of the widget's
        // painter.
        buffer.end();
        QPainter(this).drawPixmap(0, 0, fBuffer);
    } catch (const std::exception &) {
        // An exception thrown while painting does not leave the event handler; the user only hears
        // a beep and the widget keeps its last contents.
        QApplication::beep();
    }
}

void TnxListHeader::Paint(QPainter &aPainter)
{
    // The whole area is filled first, so space right of the last column and below the rows shows
    // the button colour.
    aPainter.fillRect(rect(), palette().color(QPalette::Button));
    const int rowHeight = fLayout.Fheadercolumnheight;
    for (int r = 0; r < fLayout.ShownRowCount(); ++r) {
        const TnxListHeaderRow &row = fLayout.Row(r);
        // Neighbouring rows share a border line: with a height of 20 the rows start at y 0, 19 and
        // 38.
        const int y = r * (rowHeight - 1);
        int x = FhPaintoffset;
        for (int c = 0; c < row.Count(); ++c) {
            const TnxListHeaderColumn &column = *row.GetColumn(c);
            const QRect box(x, y, column.width, rowHeight);
            // Only columns that reach into the widget are painted, but x advances past every
            // column so later columns keep their place.
            if (box.right() >= 0 && box.left() < width())
                PaintColumn(aPainter, column, box);
            x += column.width;
        }
    }
    // Dragged below the rows: the column shows where its new row would be.
    if (DropBelow())
        PaintColumn(aPainter, *FMoveItem,
                    QRect(FhPaintoffset, fLayout.ShownRowCount() * (rowHeight - 1), FMoveItem->width, rowHeight));
    // The insert place: a double navy line at the edge the column would go to.
    const TnxListHeaderColumn *target = FInsertBeforeItem ? FInsertBeforeItem : FInsertBehindItem;
    // Before wins over behind; SetDropTarget sets at most one of the two.
    const int targetRow = fLayout.RowOf(target);
    if (target && targetRow >= 0 && targetRow < fLayout.ShownRowCount()) {
        const TnxListHeaderRow &row = fLayout.Row(targetRow);
        const int left = FhPaintoffset + row.ColumnLeft(row.IndexOf(target));
        // Before marks the column's left pixel, behind its right pixel; inward puts the second
        // line inside the column. For example, left 100 and width 50 behind give lines at 149 and
        // 147.
        const int edge = FInsertBeforeItem ? left : left + target->width - 1;
        const int inward = FInsertBeforeItem ? 2 : -2;
        const int top = targetRow * (rowHeight - 1);
        aPainter.setPen(QColor(kListNavy));
        aPainter.drawLine(edge, top, edge, top + rowHeight - 1);
        aPainter.drawLine(edge + inward, top, edge + inward, top + rowHeight - 1);
    }
    // Painted last, so the two-pixel navy stripe at the left edge lies over any column.
    aPainter.fillRect(0, 0, 2, height(), QColor(kListNavy));
}

void TnxListHeader::PaintColumn(QPainter &aPainter, const TnxListHeaderColumn &aColumn, const QRect &aBox)
{
    aPainter.fillRect(aBox, palette().color(QPalette::Button));
    // A raised bevel one pixel inside the black outline: white at the top and left, grey at the
    // bottom and right.
    const QRect inner = aBox.adjusted(1, 1, -2, -2);
    aPainter.setPen(Qt::white);
    aPainter.drawLine(inner.topLeft(), inner.topRight());
    aPainter.drawLine(inner.topLeft(), inner.bottomLeft());
    aPainter.setPen(QColor(kListGrey));
    aPainter.drawLine(inner.bottomLeft(), inner.bottomRight());
    aPainter.drawLine(inner.topRight(), inner.bottomRight());
    aPainter.setPen(Qt::black);
    // A pen-drawn rectangle covers one pixel more than its size, hence the -1 to stay inside the
    // box.
    aPainter.drawRect(aBox.adjusted(0, 0, -1, -1));

    QFont font = this->font();
    font.setBold(aColumn.DataIndex == SortIndex());
    aPainter.setFont(font);
    const QFontMetrics metrics(font);
    // Six pixels are held back for the three-pixel text inset on each side, matching the drawText
    // rectangles below.
    const QString title = ShortenedListText(metrics, aColumn.ColumnText, aColumn.width - 6);
    aPainter.save();
    // The clip keeps long or wide text off the black outline.
    aPainter.setClipRect(aBox.adjusted(1, 1, -1, -1));
    aPainter.setPen(palette().color(QPalette::ButtonText));
    if (aColumn.align == taRightJustify)
        aPainter.drawText(QRect(aBox.left(), aBox.top(), aBox.width() - 6, aBox.height()),
                          Qt::AlignRight | Qt::AlignVCenter, title);
    else
        aPainter.drawText(QRect(aBox.left() + 3, aBox.top(), aBox.width(), aBox.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, title);
    aPainter.restore();
}

void TnxListHeader::mousePressEvent(QMouseEvent *aEvent)
{
    // Any button press hands the keyboard focus to the parent, even when nothing else happens.
    if (parentWidget())
        parentWidget()->setFocus(Qt::MouseFocusReason);
    if (aEvent->button() != Qt::LeftButton)
        return;
    const QPoint pos = aEvent->position().toPoint();
    const int r = fLayout.RowAtY(pos.y());
    // A press below the rows starts neither a resize nor a move.
    if (r < 0)
        return;
    const int x = pos.x() - FhPaintoffset;
    // A splitter has priority, so a press on it never starts a move.
    FResizeItem = fLayout.Row(r).GetColFromMouseposOverSplitter(x);
    FMoveItem = FResizeItem ? nullptr : fLayout.Row(r).GetColFromMousepos(x);
    FMoveStarted = false;
    // FMouseDownPoint stays put for the click test, while FResizePoint follows the pointer during
    // a resize.
    FMouseDownPoint = FResizePoint = pos;
}

void TnxListHeader::mouseMoveEvent(QMouseEvent *aEvent)
{
    const QPoint pos = aEvent->position().toPoint();
    if (FResizeItem && (aEvent->buttons() & Qt::LeftButton)) {
        // The width changes by the distance moved since the last event, not since the press: width
        // 80 with the pointer going from 300 to 310 gives 90. Movement lost at the floor is not
        // remembered.
        FResizeItem->width = std::max(FResizeItem->width + pos.x() - FResizePoint.x(), kMinDragWidth);
        FResizePoint = pos;
        update();
        ColSizePosChanged();
        return;
    }
    if (FMoveItem && (aEvent->buttons() & Qt::LeftButton)) {
        // The move counts as started once the pointer has left the click distance, and stays
        // started after that.
        SetDropTarget(fLayout.DropTarget(pos.x() - FhPaintoffset, pos.y()), FMoveStarted || !WithinClick(pos));
        return;
    }
    // Without a drag, only the cursor shape changes, over splitters.
    const int r = fLayout.RowAtY(pos.y());
    if (r >= 0 && fLayout.Row(r).GetColFromMouseposOverSplitter(pos.x() - FhPaintoffset))
        setCursor(Qt::SplitHCursor);
    else
        unsetCursor();
}

void TnxListHeader::mouseReleaseEvent(QMouseEvent *aEvent)
{
    if (aEvent->button() != Qt::LeftButton)
        return;
    // The drag state is copied and then cleared before any callback runs, so callbacks see an idle
    // header.
    TnxListHeaderColumn *moved = FMoveItem;
    const TnxListHeaderLayout::TDropTarget target = fDropTarget;
    const bool click = WithinClick(aEvent->position().toPoint());
    const bool heightWasChanged = DropBelow();
    FResizeItem = nullptr;
    FMoveItem = nullptr;
    FMoveStarted = false;
    FInsertBeforeItem = FInsertBehindItem = nullptr;
    fDropTarget = {};
    update();
    if (!moved) {
        if (heightWasChanged)
            LayoutChanged();
        return;
    }
    // Release within the click distance of the press is a click, even after a drag that came back.
    // On the sort column it flips the sort type between 0 and 1; otherwise it makes this column
    // the sort column.
    if (click) {
        if (moved->DataIndex == SortIndex())
            fLayout.FSortCols.SetSortType(moved->DataIndex, SortType() == 0 ? 1 : 0);
        else
            SetSortIndex(moved->DataIndex);
        return;
    }
    // A move that empties a row or opens one changes the header's height even without a drop below
    // the rows.
    const int rowsBefore = fLayout.RowCount();
    if (fLayout.MoveColumn(moved, target)) {
        if (heightWasChanged || fLayout.RowCount() != rowsBefore)
            LayoutChanged();
        ColSizePosChanged();
    } else if (heightWasChanged) {
        LayoutChanged();
    }
}

void TnxListHeader::SetDropTarget(const TnxListHeaderLayout::TDropTarget &aTarget, bool aStarted)
{
    const bool wasBelow = DropBelow();
    fDropTarget = aTarget;
    FMoveStarted = aStarted;
    // Hovering the dragged column over itself draws no insert line.
    const bool onItself = aTarget.Column == FMoveItem;
    FInsertBeforeItem = aTarget.Column && !aTarget.Behind && !onItself ? aTarget.Column : nullptr;
    FInsertBehindItem = aTarget.Column && aTarget.Behind && !onItself ? aTarget.Column : nullptr;
    update();
    // The height is only asked for again when the drag enters or leaves the area below the rows.
    if (DropBelow() != wasBelow && OnHeightChanged)
        OnHeightChanged();
}

bool TnxListHeader::WithinClick(const QPoint &aPoint) const
{
    // The click area is a square, not a circle: (5, 5) away still counts, (6, 0) does not.
    return std::abs(aPoint.x() - FMouseDownPoint.x()) <= kClickDistance
           && std::abs(aPoint.y() - FMouseDownPoint.y()) <= kClickDistance;
}
