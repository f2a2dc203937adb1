/*
 * A popup dialog that draws a grid of dioptre values held by a TSphCylGrid and lets the user move
 * the grid's mark by keys, wheel, mouse and two arrow buttons. The constructor copies range,
 * value, eighth-step mode and cancel caption from the TSphCylEdit that opens it, and UpdateSize
 * derives cell and window size from the font. Painting, hit testing and the button rectangles all
 * compute from Margin, fFieldWidth and fFieldHeight, so they stay aligned. Enter, or releasing the
 * mouse after pressing on a cell, goes through Take, which writes the marked value into the
 * control and accepts; Escape and the cancel box reject and leave the control unchanged.
 */
#include "controls/formsphcylpopup.h"

#include "base/valuetext.h"
#include "controls/sphcyledit.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace {

// Pixels between the window's left and top edges and the grid; CellRect, CellAt and the button
// rectangles all add it.
constexpr int Margin = 4;
// Wheel delta per row of mark movement: a usual notch of 120 moves three rows.
constexpr int WheelDeltaPerRow = 40;
// Rows moved by PageUp and PageDown and by a click on either arrow button.
constexpr int PageRows = 5;

// Silver is the face colour; Grey is the shadow edge in DrawEdges.
const QColor Silver(192, 192, 192);
const QColor Grey(128, 128, 128);

// Light on the top and left edge, dark on the bottom and right: raised; swapped: sunken.
void DrawEdges(QPainter &aPainter, const QRect &aRect, const QColor &aTopLeft, const QColor &aBottomRight)
{
    aPainter.setPen(aTopLeft);
    aPainter.drawLine(aRect.topLeft(), aRect.topRight());
    aPainter.drawLine(aRect.topLeft(), aRect.bottomLeft());
    aPainter.setPen(aBottomRight);
    aPainter.drawLine(aRect.bottomLeft(), aRect.bottomRight());
    aPainter.drawLine(aRect.topRight(), aRect.bottomRight());
}

// Shrinks the box by 30% of its width and 35% of its height on each side, so a 20×20 box gets a
// triangle 8 wide and 6 high. The brush is reset so later shapes are not filled.
void DrawTriangle(QPainter &aPainter, const QRect &aBox, bool aDownwards)
{
    const QRectF r = QRectF(aBox).adjusted(aBox.width() * 0.3, aBox.height() * 0.35, -aBox.width() * 0.3,
                                           -aBox.height() * 0.35);
    const QPointF tip = aDownwards ? QPointF(r.center().x(), r.bottom()) : QPointF(r.center().x(), r.top());
    const qreal baseY = aDownwards ? r.top() : r.bottom();
    const QPointF points[] = {{r.left(), baseY}, {r.right(), baseY}, tip};
    aPainter.setPen(Qt::NoPen);
    aPainter.setBrush(Qt::black);
    aPainter.drawPolygon(points, 3);
    aPainter.setBrush(Qt::NoBrush);
}

} // namespace

// The grid gets its range here, so it can only offer values between the control's Minvalue and
// Maxvalue.
TFormSphCylPopup::TFormSphCylPopup(TSphCylEdit *actlParent)
    : QDialog(nullptr, Qt::Popup)
    , ctlParent(actlParent)
    , fGrid(actlParent->Minvalue(), actlParent->Maxvalue())
    , FCancelStr(actlParent->CancelStr())
{
    setObjectName(QStringLiteral("TFormSphCylPopup"));
    // A fixed small font keeps the cell sizes independent of the parent's font; the hint picks a
    // sans-serif face where Arial is missing.
    QFont font(QStringLiteral("Arial"), 8);
    font.setStyleHint(QFont::SansSerif);
    setFont(font);
    // Strong focus lets the popup's keyPressEvent receive the navigation keys.
    setFocusPolicy(Qt::StrongFocus);
    fGrid.SetValue(actlParent->Value());
    fGrid.SetAchtelDpt(actlParent->AchtelSchritte());
    // Must follow SetAchtelDpt, because the sample text that sets the cell width depends on it.
    UpdateSize();
}

// The popup starts one pixel right of and below the control's bottom-left corner. If it would pass
// the screen's right edge it is pulled left. For example, with x = 1701, a width of 300 and a
// screen width of 1920, x becomes 1619. If it would pass the bottom, it sits one pixel above the
// control's top edge.
void TFormSphCylPopup::PlaceBelow(const QWidget *aControl)
{
    const QPoint below = aControl->mapToGlobal(QPoint(0, aControl->height()));
    const QRect screen = aControl->screen()->availableGeometry();
    QPoint pos = below + QPoint(1, 1);
    if (pos.x() + width() > screen.x() + screen.width())
        pos.setX(screen.x() + screen.width() - width() - 1);
    if (pos.y() + height() > screen.y() + screen.height())
        pos.setY(aControl->mapToGlobal(QPoint(0, 0)).y() - height() - 1);
    move(pos);
}

// Column 2 with fFieldWidth 40 starts at x = 4 + 80 = 84.
QRect TFormSphCylPopup::CellRect(int aCol, int aRow) const
{
    return {Margin + aCol * fFieldWidth, Margin + aRow * fFieldHeight, fFieldWidth, fFieldHeight};
}

// A square one field high, in the extra row below the grid, 2 pixels above the window's bottom
// edge.
QRect TFormSphCylPopup::DownButtonRect() const
{
    return {Margin, height() - 2 - fFieldHeight, fFieldHeight, fFieldHeight};
}

// Its right edge lines up with the grid's right edge.
QRect TFormSphCylPopup::UpButtonRect() const
{
    return {Margin + fGrid.ColCount() * fFieldWidth - fFieldHeight, height() - 2 - fFieldHeight, fFieldHeight,
            fFieldHeight};
}

// Fills the space between the two arrow buttons, leaving an 8-pixel gap on each side.
QRect TFormSphCylPopup::CancelRect() const
{
    const QRect down = DownButtonRect();
    const int left = down.right() + 1 + 8;
    return {left, down.top(), UpButtonRect().left() - 8 - left, fFieldHeight};
}

void TFormSphCylPopup::showEvent(QShowEvent *aEvent)
{
    // Window systems that place popups relative to their parent window need to know it.
    if (QWindow *window = windowHandle(); window && ctlParent->window()->windowHandle())
        window->setTransientParent(ctlParent->window()->windowHandle());
    QDialog::showEvent(aEvent);
}

// Draws a raised frame, then the cells. Cells whose value falls outside the grid's range stay
// blank. The marked cell is drawn sunken and in bold.
void TFormSphCylPopup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect all = rect();
    painter.fillRect(all, Silver);
    painter.setPen(Qt::black);
    painter.drawRect(all.adjusted(0, 0, -1, -1));
    DrawEdges(painter, all.adjusted(1, 1, -2, -2), Qt::white, Grey);

    const QFont normal = font();
    QFont bold = normal;
    bold.setBold(true);
    const int decimals = fGrid.Nachkommastellen();
    for (int row = 0; row < TSphCylGrid::RowCount; ++row)
        for (int col = 0; col < fGrid.ColCount(); ++col) {
            const double value = fGrid.CellValue(col, row);
            if (!fGrid.InRange(value))
                continue;
            const QRect cell = CellRect(col, row);
            const bool marked = fGrid.IsMarked(col, row);
            if (marked)
                DrawEdges(painter, cell.adjusted(0, 0, -1, -1), Grey, Qt::white);
            painter.setFont(marked ? bold : normal);
            painter.setPen(Qt::black);
            // Values are right-aligned with 2 pixels of padding, using the grid's own count of
            // decimals.
            painter.drawText(cell.adjusted(0, 0, -2, 0), Qt::AlignRight | Qt::AlignVCenter,
                             FormatFixed(value, decimals, true));
        }

    // The last cell may have left the bold font set.
    painter.setFont(normal);
    for (const QRect &box : {DownButtonRect(), CancelRect(), UpButtonRect()})
        DrawEdges(painter, box.adjusted(0, 0, -1, -1), Qt::white, Grey);
    DrawTriangle(painter, DownButtonRect(), true);
    DrawTriangle(painter, UpButtonRect(), false);
    painter.setPen(Qt::black);
    painter.drawText(CancelRect(), Qt::AlignCenter, FCancelStr);
}

// Keys handled here fall through to accept. Any other key returns straight after QDialog's
// handling, so the base class decides whether to accept it.
void TFormSphCylPopup::keyPressEvent(QKeyEvent *aEvent)
{
    switch (aEvent->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Take();
        break;
    case Qt::Key_Escape:
        reject();
        break;
    case Qt::Key_Left:
        MoveMark(-1, 0);
        break;
    case Qt::Key_Right:
        MoveMark(1, 0);
        break;
    case Qt::Key_Up:
        MoveMark(0, -1);
        break;
    case Qt::Key_Down:
        MoveMark(0, 1);
        break;
    case Qt::Key_PageUp:
        MoveMark(0, -PageRows);
        break;
    case Qt::Key_PageDown:
        MoveMark(0, PageRows);
        break;
    case Qt::Key_Home:
        fGrid.Home();
        update();
        break;
    default:
        QDialog::keyPressEvent(aEvent);
        return;
    }
    aEvent->accept();
}

// Positive row deltas move down, as with the Down key. So the down button adds PageRows and the up
// button subtracts them. Only a press on a cell sets fMouseIsDown, so releasing over a button
// never takes a value.
void TFormSphCylPopup::mousePressEvent(QMouseEvent *aEvent)
{
    const QPoint pos = aEvent->position().toPoint();
    int col = 0;
    int row = 0;
    if (DownButtonRect().contains(pos))
        MoveMark(0, PageRows);
    else if (UpButtonRect().contains(pos))
        MoveMark(0, -PageRows);
    else if (CancelRect().contains(pos))
        reject();
    else if (CellAt(pos, col, row)) {
        fMouseIsDown = true;
        fGrid.MarkCell(col, row);
        update();
    } else
        QDialog::mousePressEvent(aEvent);
}

// Dragging with the left button held moves the mark to the cell under the pointer. Outside the
// grid, the mark stays where it is.
void TFormSphCylPopup::mouseMoveEvent(QMouseEvent *aEvent)
{
    int col = 0;
    int row = 0;
    if (fMouseIsDown && (aEvent->buttons() & Qt::LeftButton) && CellAt(aEvent->position().toPoint(), col, row)) {
        fGrid.MarkCell(col, row);
        update();
    }
}

// Takes the marked value wherever the button is released, but only if the press began on a cell.
void TFormSphCylPopup::mouseReleaseEvent(QMouseEvent *)
{
    if (fMouseIsDown) {
        fMouseIsDown = false;
        Take();
    }
}

// Integer division truncates toward zero, so the rest keeps its sign. For example, +50 moves one
// row and leaves 10; a following −30 leaves −20 and moves nothing. Turning the wheel up gives a
// positive delta and moves the mark up.
void TFormSphCylPopup::wheelEvent(QWheelEvent *aEvent)
{
    fWheelRest += aEvent->angleDelta().y();
    const int rows = fWheelRest / WheelDeltaPerRow;
    fWheelRest -= rows * WheelDeltaPerRow;
    if (rows != 0)
        MoveMark(0, -rows);
    aEvent->accept();
}

// Sizes a cell from a sample value plus a sixth for width, and a quarter of the line height for
// height. For example, a text width of 36 gives 42. The window has one row more than the grid,
// holding the buttons.
void TFormSphCylPopup::UpdateSize()
{
    const QFontMetrics metrics(font());
    const int textWidth = metrics.horizontalAdvance(fGrid.AchtelDpt() ? QStringLiteral("+00.000")
                                                                      : QStringLiteral("+00.00"));
    fFieldWidth = qRound(textWidth + textWidth / 6.0);
    fFieldHeight = qRound(metrics.height() + metrics.height() / 4.0);
    setFixedSize(fGrid.ColCount() * fFieldWidth + 7, (TSphCylGrid::RowCount + 1) * fFieldHeight + 8);
    update();
}

// The button row lies outside this rectangle and so is never a cell. When false is returned, aCol
// and aRow are left unchanged.
bool TFormSphCylPopup::CellAt(const QPoint &aPos, int &aCol, int &aRow) const
{
    const QRect grid(Margin, Margin, fGrid.ColCount() * fFieldWidth, TSphCylGrid::RowCount * fFieldHeight);
    if (!grid.contains(aPos))
        return false;
    aCol = (aPos.x() - Margin) / fFieldWidth;
    aRow = (aPos.y() - Margin) / fFieldHeight;
    return true;
}

void TFormSphCylPopup::MoveMark(int aColDelta, int aRowDelta)
{
    fGrid.MoveMark(aColDelta, aRowDelta);
    update();
}

// The value is written before accept, so the control already holds it when the dialog's exec
// returns.
void TFormSphCylPopup::Take()
{
    ctlParent->SetValue(fGrid.Value());
    accept();
}
