/*
 * Draws and drives the owner-data list: the row count, column names, cells, colours and marks are
 * asked from the owner through the On callbacks when they are needed, most of them while painting.
 * TnxListSelection keeps the current row, the top row and the drag state in display positions;
 * DataRow turns these into the owner's data rows, and the selection's callbacks come back through
 * selected and SetSelected. Changes of marks go through Bulk, which repaints the rows and raises
 * FSelcountChange once per batch. LayoutChildren places the header and the scroll bars, and
 * SyncScrollBars copies the top row and the header width into the bars without firing their
 * handlers. Most entry points call ItemCount first, so the count, the columns and a subclass's
 * view are current.
 */
#include "controls/nxlistcustom.h"

#include "base/stringhelpers.h"
#include "controls/nxlistpainting.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <exception>

namespace {

// Where a marked text, given in its search form, lies in a cell's text: normal and marked
// pieces in turn. It is found as a search finds it, in any letter case and umlaut spelling.
QList<std::pair<QString, bool>> MarkedPieces(const QString &aText, const QString &aMark)
{
    // An empty text gives an empty list; an empty mark gives the whole text as one unmarked piece.
    QList<std::pair<QString, bool>> pieces;
    qsizetype from = 0;
    const QString &mark = aMark;
    if (!mark.isEmpty()) {
        QList<qsizetype> origins;
        // origins maps each character of the search form to the index of the text character it
        // came from, so a hit found in the search form is cut from the original text.
        const QString text = SearchForm(aText, &origins);
        // Hits do not overlap: the next search starts after the end of the previous hit.
        for (qsizetype at = text.indexOf(mark); at >= 0; at = text.indexOf(mark, at + mark.size())) {
            // A hit that begins or ends inside an umlaut written as two letters marks all of it.
            const qsizetype begin = origins[at];
            qsizetype end = origins[at + mark.size() - 1] + 1;
            // A character written with combining marks is marked with them.
            while (end < aText.size() && QChar::combiningClass(aText[end].unicode()) != 0)
                ++end;
            // A hit whose start maps into text already marked, as after the end was stretched over
            // combining marks, is dropped, so no character is cut twice.
            if (begin < from)
                continue;
            if (begin > from)
                pieces.append({aText.mid(from, begin - from), false});
            pieces.append({aText.mid(begin, end - begin), true});
            from = end;
        }
    }
    // The rest after the last mark, or all of a text without one, is one unmarked piece.
    if (from < aText.size())
        pieces.append({aText.mid(from), false});
    return pieces;
}

} // namespace

TnxListCustom::TnxListCustom(QWidget *aParent)
    : QWidget(aParent)
    , DatumFormat(QStringLiteral("dd.mm.yyyy"))
    , DatumZeitFormat(QStringLiteral("dd.mm.yyyy hh:nn:ss"))
    , fHeader(new TnxListHeader(this))
    , fVScroll(new QScrollBar(Qt::Vertical, this))
    , fHScroll(new QScrollBar(Qt::Horizontal, this))
{
    // Every data index starts visible and shown; only indices up to kMaxFlagIndex have a flag.
    fColVisible.fill(true);
    fColShowData.fill(true);
    setFocusPolicy(Qt::StrongFocus);
    // Not an opaque paint, although every pixel is painted: Qt paints an opaque widget on its
    // own before the rest of the window, and once more with the rest when it is shown or its
    // parent changes, which is every time the search tab appears.
    fVScroll->setObjectName(QStringLiteral("VertScrollBar"));
    fHScroll->setObjectName(QStringLiteral("HorzScrollBar"));
    // Both bars stay hidden until LayoutChildren finds rows or columns that overflow.
    fVScroll->hide();
    fHScroll->hide();

    // The selection works in display positions; these callbacks turn them into data rows for the
    // owner's marks, so a sorted subclass marks the rows the user sees.
    fSelection.IsSelected = [this](int aPosition) { return selected(DataRow(aPosition)); };
    fSelection.SetSelected = [this](int aPosition, bool aSelected) { SetSelected(DataRow(aPosition), aSelected); };
    // Unselecting visits every position inside Bulk, so the owner is asked once per row but
    // FSelcountChange is raised only once.
    fSelection.UnselectAll = [this] {
        Bulk([this] {
            for (int position = 0; position < fItemCount; ++position)
                SetSelected(DataRow(position), false);
        });
    };
    fHeader->OnSortColChanged = [this](QObject *) { SortColChanged(); };
    // A moved or resized column changes the total width, so the bars are laid out again before the
    // owner is told.
    fHeader->OnColSizePosChanged = [this](QObject *) {
        LayoutChildren();
        update();
        Raise(OnColSizePosChanged);
    };
    fHeader->OnHeightChanged = [this] {
        LayoutChildren();
        update();
    };
    // Dragging the vertical bar moves only the top row; the current row stays where it is.
    connect(fVScroll, &QScrollBar::valueChanged, this, [this](int aValue) {
        fSelection.SetTopRow(aValue);
        UpdateRows();
    });
    // The horizontal offset shifts both the header and the cells, so the whole widget repaints.
    connect(fHScroll, &QScrollBar::valueChanged, this, [this](int aValue) {
        fHeader->SethScrolloffset(aValue);
        update();
    });
}

TnxListCustom::~TnxListCustom() = default;

void TnxListCustom::SetMultiselect(bool aOn)
{
    fSelection.Multiselect = aOn;
    update();
}

void TnxListCustom::SethighlightText(const QString &aText)
{
    // The raw texts are compared; a change computes the search form once here rather than at every
    // paint.
    if (aText == FhighlightText)
        return;
    FhighlightText = aText;
    fHighlightForm = SearchForm(aText);
    UpdateRows();
}

bool TnxListCustom::ColVisible(int aIndex) const
{
    // Indices outside 0 to kMaxFlagIndex have no flag and read as true.
    return aIndex < 0 || aIndex > kMaxFlagIndex || fColVisible[size_t(aIndex)];
}

void TnxListCustom::SetColVisible(int aIndex, bool aVisible)
{
    // Writes out of range are dropped. In this file visibility is read only by CreateColnames, so
    // a change shows when the columns are next created, and no repaint is asked for.
    if (aIndex >= 0 && aIndex <= kMaxFlagIndex)
        fColVisible[size_t(aIndex)] = aVisible;
}

bool TnxListCustom::ColShowData(int aIndex) const
{
    return aIndex < 0 || aIndex > kMaxFlagIndex || fColShowData[size_t(aIndex)];
}

void TnxListCustom::SetColShowData(int aIndex, bool aShow)
{
    if (aIndex >= 0 && aIndex <= kMaxFlagIndex)
        fColShowData[size_t(aIndex)] = aShow;
    // Shown data matters at every paint, so the widget repaints, even after an index out of range.
    update();
}

void TnxListCustom::SetIniHeaderData(const QString &aText)
{
    // ItemCount creates the columns the first time; doing that before the layout is loaded keeps a
    // later first ItemCount from clearing the columns this text arranged.
    if (!ColnamesCreated)
        ItemCount();
    fHeader->SetINIstring(aText);
}

void TnxListCustom::CreateColnames()
{
    TnxListHeaderLayout &layout = fHeader->Layout();
    layout.ClearColumns();
    // Asks data indices from 1 upward and stops at kMaxDataIndex, at fMaxRows when that is
    // positive, or at the first empty name: with fMaxRows 3 the owner is asked for 1, 2 and 3 at
    // most. A hidden column still uses up its index, so data indices keep matching the owner's.
    for (int index = 1; index <= kMaxDataIndex && (fMaxRows <= 0 || index <= fMaxRows); ++index) {
        QString text;
        int width = 50;
        TAlignment align = taLeftJustify;
        // The owner may change the default width of 50 and the left alignment.
        if (OnGetColNames)
            OnGetColNames(this, index, text, width, align);
        if (text.isEmpty())
            break;
        // "nv_" marks a column the owner keeps out of sight.
        if (ColVisible(index) && !text.startsWith(QLatin1String("nv_"), Qt::CaseInsensitive))
            layout.AddColumn(text, index, width, align);
    }
    // From here on ItemCount and SetIniHeaderData leave the columns as they are.
    ColnamesCreated = true;
    fHeader->LayoutChanged();
}

void TnxListCustom::RefreshColnames()
{
    TnxListHeaderLayout &layout = fHeader->Layout();
    // Only the texts are renewed: width and alignment go to the owner as they are, and what it
    // writes back into them is not kept, so the user's arrangement stays.
    for (int r = 0; r < layout.RowCount(); ++r) {
        for (int c = 0; c < layout.Row(r).Count(); ++c) {
            TnxListHeaderColumn *column = layout.Row(r).GetColumn(c);
            QString text;
            int width = column->width;
            TAlignment align = column->align;
            if (OnGetColNames)
                OnGetColNames(this, column->DataIndex, text, width, align);
            column->ColumnText = text;
        }
    }
    fHeader->update();
}

int TnxListCustom::ItemCount()
{
    // Without a handler, or after a negative answer, the count is 0.
    int count = 0;
    if (OnGetItemCount)
        OnGetItemCount(this, count);
    count = std::max(count, 0);
    const bool changed = count != fItemCount;
    fItemCount = count;
    fSelection.SetItemCount(count);
    // The first call creates the columns and sorts by the first one before ItemCountReported, so a
    // subclass that sorts on the report finds both columns and a sort index.
    if (!ColnamesCreated) {
        CreateColnames();
        SetSortIndex(1);
    }
    ItemCountReported(count);
    // Bar visibility depends on the count, so only a changed count lays them out again; paintEvent
    // calls this method at every paint.
    if (changed)
        LayoutChildren();
    return count;
}

int TnxListCustom::Itemindex() const
{
    return fSelection.ItemIndex();
}

void TnxListCustom::SetItemindex(int aRow)
{
    SetCurrentPosition(aRow, true);
}

void TnxListCustom::SetCurrentPosition(int aPosition, bool aScroll)
{
    // The count is refreshed first, so the selection works with the current number of rows.
    ItemCount();
    fSelection.SetItemIndex(aPosition);
    if (aScroll)
        fSelection.ScrollIntoView(false);
    // The bars follow the new top row without firing their handlers; the rows repaint for the new
    // current row.
    SyncScrollBars();
    UpdateRows();
}

bool TnxListCustom::selected(int aRow) const
{
    bool isSelected = false;
    // The owner reads the mark into isSelected; without a handler every row reads unmarked. The
    // const_cast only lets this be passed as the sender.
    if (OnSelected)
        OnSelected(const_cast<TnxListCustom *>(this), isSelected, aRow, false);
    return isSelected;
}

void TnxListCustom::SetSelected(int aRow, bool aSelected)
{
    if (OnSelected)
        OnSelected(this, aSelected, aRow, true);
    // Each single mark repaints the rows; inside Bulk the event waits for the end of the batch.
    SelectionChanged();
}

int TnxListCustom::Selcount()
{
    // The owner is asked once per row, so the cost grows with the count.
    const int count = ItemCount();
    int marked = 0;
    for (int row = 0; row < count; ++row)
        marked += selected(row) ? 1 : 0;
    return marked;
}

void TnxListCustom::SelectAll(bool aDoClick)
{
    ItemCount();
    // Data rows are visited directly: every row gets the same mark, so the order does not matter.
    Bulk([this] {
        for (int row = 0; row < fItemCount; ++row)
            SetSelected(row, true);
    });
    if (aDoClick)
        Raise(OnClick);
}

void TnxListCustom::UnselectAll(bool aDoClick)
{
    ItemCount();
    fSelection.UnselectAll();
    if (aDoClick)
        Raise(OnClick);
}

void TnxListCustom::SelectXItems(int aItemCount, bool aDoClick)
{
    ItemCount();
    // Marks the first aItemCount rows in display order and unmarks the rest: with 10 rows and
    // aItemCount 3, positions 0 to 2 are marked and 3 to 9 unmarked.
    Bulk([this, aItemCount] {
        for (int position = 0; position < fItemCount; ++position)
            SetSelected(DataRow(position), position < aItemCount);
    });
    if (aDoClick)
        Raise(OnClick);
}

void TnxListCustom::SelectFirstItemindex()
{
    ItemCount();
    // Whatever the selection changes raises one FSelcountChange through Bulk; the bars follow
    // afterwards.
    Bulk([this] { fSelection.SelectFirst(); });
    SyncScrollBars();
}

void TnxListCustom::SelectLastItemindex()
{
    ItemCount();
    Bulk([this] { fSelection.SelectLast(); });
    SyncScrollBars();
}

void TnxListCustom::MoveItemindex(int aDelta)
{
    ItemCount();
    Bulk([this, aDelta] { fSelection.MoveItemIndex(aDelta); });
    SyncScrollBars();
}

void TnxListCustom::SetTopRow(int aRow)
{
    fSelection.SetTopRow(aRow);
    SyncScrollBars();
    UpdateRows();
}

int TnxListCustom::RowsPerPage() const
{
    // The header's row height counts only while the header is shown, and 4 is the frame of 2
    // pixels on each side. With a height of 204, a shown header of 20 and rows of 20, (204 - 20 -
    // 4) / 20 gives 9 rows; a negative result becomes 0.
    const int header = fHeader->FVisible() ? fHeader->RowHeight() : 0;
    return std::max((height() - header - 4) / RowHeight(), 0);
}

int TnxListCustom::RowsTop() const
{
    // The frame of 2 pixels plus the whole header.
    return 2 + fHeader->HeaderHeight();
}

QString TnxListCustom::CellText(const QString &aData, TnxListDataType) const
{
    return aData;
}

void TnxListCustom::Raise(const TnxListNotify &aEvent)
{
    // An unset handler is skipped.
    if (aEvent)
        aEvent(this);
}

void TnxListCustom::SelectionChanged()
{
    // Rows repaint at every change, but the event is held back while any Bulk runs.
    if (fBulkDepth == 0)
        Raise(FSelcountChange);
    UpdateRows();
}

void TnxListCustom::UpdateRows()
{
    // Only the area below the header, left of and above the visible bars, is invalidated;
    // isVisibleTo asks about the bar itself, whether or not the list is shown yet.
    const int right = fVScroll->isVisibleTo(this) ? fVScroll->x() : width();
    const int bottom = fHScroll->isVisibleTo(this) ? fHScroll->y() : height();
    update(QRect(0, RowsTop(), right, bottom - RowsTop()));
}

void TnxListCustom::Bulk(const std::function<void()> &aWork)
{
    // A depth rather than a flag: a Bulk started inside another raises nothing when it ends, and
    // the outermost one raises once.
    ++fBulkDepth;
    try {
        aWork();
    } catch (...) {
        --fBulkDepth;
        throw;
    }
    --fBulkDepth;
    // Raised after every batch, whether or not any mark changed.
    SelectionChanged();
}

void TnxListCustom::LayoutChildren()
{
    // The selection learns the page size first and the bars are synced last, because
    // SyncScrollBars reads the visibility set here.
    fSelection.SetRowsPerPage(RowsPerPage());
    const QRect inner = rect().adjusted(2, 2, -2, -2);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, fVScroll);
    // The vertical bar appears once the rows fill a page, so 9 rows with 9 rows per page already
    // show it. The horizontal bar appears when the widest header row reaches the widget's width.
    const bool vertical = fItemCount > 0 && fItemCount >= RowsPerPage();
    const bool horizontal = fHeader->Layout().MaxRowWidth() >= width();
    // When both bars show, each is shortened by the other's width, leaving the corner empty; the
    // header stops at the vertical bar.
    fVScroll->setGeometry(inner.right() - bar + 1, inner.top(), bar, inner.height() - (horizontal ? bar : 0));
    fHScroll->setGeometry(inner.left(), inner.bottom() - bar + 1, inner.width() - (vertical ? bar : 0), bar);
    fVScroll->setVisible(vertical);
    fHScroll->setVisible(horizontal);
    fHeader->setGeometry(inner.left(), inner.top(), inner.width() - (vertical ? bar : 0), fHeader->HeaderHeight());
    fHeader->setVisible(fHeader->FVisible());
    SyncScrollBars();
}

void TnxListCustom::SyncScrollBars()
{
    {
        // Blocking the signals keeps setValue from calling the handler that would set the top row
        // and repaint again.
        const QSignalBlocker blocker(fVScroll);
        fVScroll->setRange(0, std::max(fItemCount - 1, 0));
        // The page step leaves two rows of the old page in view, 7 for 9 rows per page, and is at
        // least 1.
        fVScroll->setPageStep(std::max(RowsPerPage() - 2, 1));
        fVScroll->setValue(fSelection.TopRow());
    }
    // The width the cells can use inside the frame and beside the vertical bar.
    const int listWidth = width() - 4 - (fVScroll->isVisibleTo(this) ? fVScroll->width() : 0);
    {
        const QSignalBlocker blocker(fHScroll);
        // The range is the overflow: a header 800 wide over a list 600 wide scrolls from 0 to 200.
        // A hidden bar gets range 0, which sets its value to 0.
        fHScroll->setRange(0,
                           fHScroll->isVisibleTo(this) ? std::max(fHeader->Layout().MaxRowWidth() - listWidth, 0) : 0);
        fHScroll->setPageStep(std::max(listWidth, 1));
    }
    // Set by hand, because the blocked signal did not reach the header.
    fHeader->SethScrolloffset(fHScroll->value());
}

void TnxListCustom::paintEvent(QPaintEvent *aEvent)
{
    try {
        // The count and, the first time, the columns are fetched before anything is drawn.
        ItemCount();
        const qreal ratio = devicePixelRatioF();
        const QSize pixels = size() * ratio;
        QRect dirty = aEvent->rect();
        // The buffer is kept in device pixels between paints; after a resize or a change of pixel
        // ratio it is new and empty, so all of it is painted.
        if (fBuffer.size() != pixels) {
            fBuffer = QPixmap(pixels);
            fBuffer.setDevicePixelRatio(ratio);
            dirty = rect();
        }
        // Only the dirty part of the buffer is redrawn and the rest keeps the last paint; the
        // whole buffer is then copied, and Qt clips that to the region being painted.
        QPainter buffer(&fBuffer);
        buffer.setClipRect(dirty);
        Paint(buffer, dirty);
        buffer.end();
        QPainter(this).drawPixmap(0, 0, fBuffer);
    } catch (const std::exception &) {
        // An owner that fails while answering spoils only this paint.
    }
}

void TnxListCustom::Paint(QPainter &aPainter, const QRect &aDirty)
{
    // A different font empties the kept texts; the same font keeps them.
    fCellTexts.SetFont(font());
    aPainter.fillRect(aDirty, Qt::white);
    // Right and bottom are inclusive edges: the side of a visible bar, or the inside of the frame.
    const int right = (fVScroll->isVisibleTo(this) ? fVScroll->x() : width() - 2) - 1;
    const int bottom = (fHScroll->isVisibleTo(this) ? fHScroll->y() : height() - 2) - 1;
    // Only the rows and cells in need of paint are asked for.
    const QRect area = QRect(QPoint(2, RowsTop()), QPoint(right, bottom)) & aDirty;
    if (area.isValid()) {
        aPainter.save();
        aPainter.setClipRect(area, Qt::IntersectClip);
        const int rowHeight = RowHeight();
        // The first row that touches the dirty area: with RowsTop 22, rows of 18 and a dirty top
        // of 60, (60 - 22) / 18 gives row 2, drawn from y 58.
        const int first = std::max((area.top() - RowsTop()) / rowHeight, 0);
        int y = RowsTop() + first * rowHeight;
        // Stops after the last row or below the dirty area; what lies below the last row stays
        // white.
        for (int position = fSelection.TopRow() + first; position < fItemCount && y <= area.bottom(); ++position) {
            PaintRow(aPainter, position, y, area);
            y += rowHeight;
        }
        aPainter.restore();
    }
    // The frame is drawn last, after the row clip is restored.
    DrawSunkenFrame(aPainter, rect());
}

void TnxListCustom::PaintRow(QPainter &aPainter, int aPosition, int aTop, const QRect &aArea)
{
    const int dataRow = DataRow(aPosition);
    const bool highlighted = fSelection.Highlighted(aPosition);
    const QColor highlight(hasFocus() ? kListNavy : kListGrey);
    const TnxListHeaderLayout &layout = fHeader->Layout();
    // Each header row is one line of cells within the list row; the lines overlap by one pixel so
    // their borders meet.
    const int cellHeight = layout.Fheadercolumnheight;
    const bool stacked = layout.ShownRowCount() > 1;
    // Every line starts at the frame edge, shifted by the horizontal scroll.
    const int left = 2 - fHeader->hScrolloffset();
    for (int r = 0; r < layout.ShownRowCount(); ++r) {
        const TnxListHeaderRow &row = layout.Row(r);
        int x = left;
        for (int c = 0; c < row.Count(); ++c) {
            const TnxListHeaderColumn &column = *row.GetColumn(c);
            const QRect cell(x, aTop + r * (cellHeight - 1), column.width, cellHeight);
            x += column.width;
            // Cells of zero width or outside the area are stepped over without asking the owner.
            if (column.width <= 0 || cell.right() < aArea.left() || cell.left() > aArea.right())
                continue;
            QString text;
            TnxListDataType type = cdtString;
            if (OnGetItemData)
                OnGetItemData(this, text, type, column.DataIndex - 1, dataRow);
            // A column whose data is hidden shows a fixed mask, which does not pass through
            // CellText.
            text = ColShowData(column.DataIndex) ? CellText(text, type) : QStringLiteral("#####");
            QColor background = highlighted ? highlight : QColor(Qt::white);
            if (OnGetItemBgColor)
                OnGetItemBgColor(this, background, column.DataIndex - 1, dataRow);
            aPainter.fillRect(cell, background);
            // The border is the highlight colour on a highlighted row, a silver grid when header
            // rows are stacked, and white otherwise.
            const QColor border = highlighted ? highlight : stacked ? QColor(kListSilver) : QColor(Qt::white);
            // A border in the cell's own colour shows nothing; stroking it costs as much as the text.
            if (border != background) {
                aPainter.setPen(border);
                aPainter.drawRect(cell.adjusted(0, 0, -1, -1));
            }
            PaintCellText(aPainter, text, cell, column.align, highlighted ? Qt::white : Qt::black);
        }
    }
    // The current row gets a dotted frame across the widest header row, at least 1 pixel wide; its
    // colour follows focus like the highlight.
    if (aPosition == fSelection.ItemIndex()) {
        aPainter.setPen(QPen(highlight, 1, Qt::DotLine));
        aPainter.setBrush(Qt::NoBrush);
        aPainter.drawRect(left, aTop, std::max(layout.MaxRowWidth(), 1) - 1, RowHeight() - 1);
    }
}

void TnxListCustom::PaintCellText(QPainter &aPainter, const QString &aText, const QRect &aCell, TAlignment aAlign,
                                  const QColor &aColour)
{
    // Copies: the next piece asked for may drop what was kept.
    const TnxListCellTexts::TLaid shown = fCellTexts.Shortened(aText, aCell.width() - 6);
    // Marks are sought in the shortened text, so a mark cut by the shortening is not shown.
    const auto pieces = MarkedPieces(shown.Text, fHighlightForm);
    QList<TnxListCellTexts::TLaid> laid;
    int total = 0;
    for (const auto &[piece, marked] : pieces) {
        // A cell without a mark is one piece: its shown text.
        laid.append(pieces.size() == 1 && !marked ? shown : fCellTexts.Piece(piece, marked));
        total += laid.back().Width;
    }
    // Right-aligned text ends 8 pixels inside the cell: in a cell at 100 that is 80 wide, text 40
    // wide starts at 132. Other text starts 1 pixel in.
    int x = aAlign == taRightJustify ? aCell.left() + aCell.width() - 8 - total : aCell.left() + 1;
    const QFontMetrics &metrics = fCellTexts.Metrics();
    // The normal font's metrics centre the line in the cell, and bold pieces share the same
    // baseline.
    const int baseline = aCell.top() + (aCell.height() - metrics.height()) / 2 + metrics.ascent();
    aPainter.save();
    // Clipped to the cell, so text that still overflows does not reach into the next one.
    aPainter.setClipRect(aCell, Qt::IntersectClip);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const bool marked = pieces[i].second;
        // Marked pieces are bold and green; the painter gets the font each piece was laid out in,
        // as Draw requires.
        aPainter.setFont(fCellTexts.Font(marked));
        aPainter.setPen(marked ? QColor(kListGreen) : aColour);
        fCellTexts.Draw(aPainter, x, baseline, laid[i], marked);
        x += laid[i].Width;
    }
    aPainter.restore();
}

void TnxListCustom::resizeEvent(QResizeEvent *)
{
    // The bars and the header are placed before the owner hears of the new size.
    LayoutChildren();
    Raise(OnResize);
}

void TnxListCustom::keyPressEvent(QKeyEvent *aEvent)
{
    using TKey = TnxListSelection::TKey;
    TKey key;
    switch (aEvent->key()) {
    case Qt::Key_Up:
        key = TKey::Up;
        break;
    case Qt::Key_Down:
        key = TKey::Down;
        break;
    case Qt::Key_PageUp:
        key = TKey::PageUp;
        break;
    case Qt::Key_PageDown:
        key = TKey::PageDown;
        break;
    case Qt::Key_Home:
        key = TKey::Home;
        break;
    case Qt::Key_End:
        key = TKey::End;
        break;
    case Qt::Key_Space:
        // Space toggles the current row's mark only with multiselect; otherwise it goes to QWidget
        // like any other key.
        if (!Multiselect())
            return QWidget::keyPressEvent(aEvent);
        ItemCount();
        Bulk([this] { fSelection.FlipCurrent(); });
        return;
    default:
        return QWidget::keyPressEvent(aEvent);
    }
    ItemCount();
    // Every navigation key raises OnClick, after the bars have followed the new top row.
    const bool shift = aEvent->modifiers() & Qt::ShiftModifier;
    Bulk([this, key, shift] { fSelection.Navigate(key, shift); });
    SyncScrollBars();
    Raise(OnClick);
}

bool TnxListCustom::StartsSelection(const QMouseEvent *aEvent) const
{
    // The left button always selects and the right one only in single select, so in multiselect a
    // right click leaves the marks as they are.
    return aEvent->button() == Qt::LeftButton || (aEvent->button() == Qt::RightButton && !Multiselect());
}

int TnxListCustom::PositionAt(int y) const
{
    const int offset = y - RowsTop();
    // The division rounds down, also above the rows: with rows of 18, an offset of -1 gives -1
    // rather than 0, so a drag above the first row points at the row above it.
    const int rows = offset >= 0 ? offset / RowHeight() : -((-offset + RowHeight() - 1) / RowHeight());
    return fSelection.TopRow() + rows;
}

void TnxListCustom::mousePressEvent(QMouseEvent *aEvent)
{
    const int y = int(aEvent->position().y());
    // Clicks on the header or the top frame, and buttons that do not select, go to QWidget.
    if (!StartsSelection(aEvent) || y < RowsTop())
        return QWidget::mousePressEvent(aEvent);
    ItemCount();
    const int position = PositionAt(y);
    // A click below the last row does nothing.
    if (position >= fItemCount)
        return;
    const bool shift = aEvent->modifiers() & Qt::ShiftModifier;
    // The selection reports whether a drag began; moves and the release act only then.
    Bulk([this, position, shift] { FMouseIsDown = fSelection.MouseDown(position, shift); });
}

void TnxListCustom::mouseMoveEvent(QMouseEvent *aEvent)
{
    // Moves count only during a drag with either button held.
    if (!FMouseIsDown || !(aEvent->buttons() & (Qt::LeftButton | Qt::RightButton)))
        return;
    fSelection.MouseMove(PositionAt(int(aEvent->position().y())));
    UpdateRows();
}

void TnxListCustom::mouseReleaseEvent(QMouseEvent *)
{
    if (!FMouseIsDown)
        return;
    // The drag ends even if MouseUp throws.
    FMouseIsDown = false;
    Bulk([this] { fSelection.MouseUp(); });
    Raise(OnClick);
}

void TnxListCustom::mouseDoubleClickEvent(QMouseEvent *aEvent)
{
    // Qt delivers the second press of a double click as this event, so it is handled as a press
    // whose drag the next release ends; only a left double click is reported.
    mousePressEvent(aEvent);
    if (aEvent->button() == Qt::LeftButton)
        Raise(OnDblClick);
}

void TnxListCustom::wheelEvent(QWheelEvent *aEvent)
{
    ItemCount();
    // Only the vertical angle counts; the event is accepted so that no parent scrolls it too.
    fSelection.Wheel(aEvent->angleDelta().y());
    SyncScrollBars();
    UpdateRows();
    aEvent->accept();
}

void TnxListCustom::focusInEvent(QFocusEvent *aEvent)
{
    QWidget::focusInEvent(aEvent);
    // The highlight colour depends on focus, so the rows repaint.
    UpdateRows();
    Raise(OnEnter);
}

void TnxListCustom::focusOutEvent(QFocusEvent *aEvent)
{
    QWidget::focusOutEvent(aEvent);
    UpdateRows();
    Raise(OnExit);
}
