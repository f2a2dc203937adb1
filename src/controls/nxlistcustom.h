#pragma once
// The owner-data list: it holds no rows but asks its owner for the row count, the
// columns, every visible cell and the marks, and draws all of it itself below a header
// whose columns the user arranges. TnxListGd adds the sorted view.

#include "controls/nxlistcelltexts.h"
#include "controls/nxlistheader.h"
#include "listcore/nxlistselection.h"
#include "listcore/nxlisttypes.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <functional>

class QScrollBar;

// The owner's answers, filled in by reference. Rows are data rows, columns 0-based
// (the column's data index minus 1).
using TnxListGetItemCount = std::function<void(QObject *Sender, int &ItemCount)>;
using TnxListGetColNames =
    std::function<void(QObject *Sender, int DataIndex, QString &ColumnText, int &width, TAlignment &align)>;
using TnxListGetItemData =
    std::function<void(QObject *Sender, QString &aDataString, TnxListDataType &aDataType, int aCol, int aRow)>;
using TnxListGetItemBgColor = std::function<void(QObject *Sender, QColor &aColor, int aCol, int aRow)>;
// With aSetSelected the owner stores selected for the row, otherwise it sets it from its store.
using TnxListGetselected = std::function<void(QObject *Sender, bool &selected, int aRow, bool aSetSelected)>;
using TColSizePosChanged = std::function<void(QObject *Sender)>;
using TnxListNotify = std::function<void(QObject *Sender)>;

class TnxListCustom : public QWidget
{
    Q_OBJECT

public:
    // Data indices whose ColVisible and ColShowData are kept.
    static constexpr int kMaxFlagIndex = 200;
    static constexpr int kMaxDataIndex = 1000;

    explicit TnxListCustom(QWidget *aParent = nullptr);
    ~TnxListCustom() override;

    TnxListGetItemCount OnGetItemCount;
    TnxListGetColNames OnGetColNames;
    TnxListGetItemData OnGetItemData;
    TnxListGetItemBgColor OnGetItemBgColor;
    TnxListGetselected OnSelected;
    TColSizePosChanged OnColSizePosChanged;
    TnxListNotify OnClick;
    TnxListNotify OnDblClick;
    TnxListNotify OnEnter;
    TnxListNotify OnExit;
    TnxListNotify OnResize;
    // Raised whenever marks change; once at the end of a bulk select or unselect.
    TnxListNotify FSelcountChange;

    bool Multiselect() const { return fSelection.Multiselect; }
    void SetMultiselect(bool aOn);
    bool ExtendedSelect() const { return fSelection.ExtendedSelect; }
    void SetExtendedSelect(bool aOn) { fSelection.ExtendedSelect = aOn; }
    bool VisibleHeader() const { return fHeader->FVisible(); }
    void SetVisibleHeader(bool aVisible) { fHeader->SetFVisible(aVisible); }
    bool LastHeaderRowVisible() const { return fHeader->LastRowVisible(); }
    void SetLastHeaderRowVisible(bool aVisible) { fHeader->SetLastRowVisible(aVisible); }
    // Largest number of columns asked from the owner; 0 for up to 1000.
    int MaxRows() const { return fMaxRows; }
    void SetMaxRows(int aCount) { fMaxRows = aCount; }
    // Text marked bold and green wherever it occurs in a cell (letter case and umlaut
    // spelling ignored, as a search finds it).
    QString highlightText() const { return FhighlightText; }
    void SethighlightText(const QString &aText);
    QString DatumFormat;
    QString DatumZeitFormat;
    // Per data index 0 to 200; others read as true and are not written.
    bool ColVisible(int aIndex) const;
    void SetColVisible(int aIndex, bool aVisible);
    bool ColShowData(int aIndex) const;
    void SetColShowData(int aIndex, bool aShow);

    // The header layout text; writing it first asks the owner for the columns if that
    // has not happened yet.
    QString IniHeaderData() const { return fHeader->INIstring(); }
    void SetIniHeaderData(const QString &aText);
    void CreateColnames();
    void RefreshColnames();
    TnxListHeader *Header() const { return fHeader; }

    // Asks the owner for the row count (and on the first time for the columns).
    int ItemCount();
    // The current row, -1 for none.
    virtual int Itemindex() const;
    virtual void SetItemindex(int aRow);
    bool selected(int aRow) const;
    void SetSelected(int aRow, bool aSelected);
    int Selcount();
    void SelectAll(bool aDoClick);
    void UnselectAll(bool aDoClick);
    void SelectXItems(int aItemCount, bool aDoClick);
    void SelectFirstItemindex();
    void SelectLastItemindex();
    void MoveItemindex(int aDelta);
    int SortIndex() const { return fHeader->SortIndex(); }
    void SetSortIndex(int aIndex) { fHeader->SetSortIndex(aIndex); }

    int TopRow() const { return fSelection.TopRow(); }
    void SetTopRow(int aRow);
    // Full rows the control shows below the header.
    int RowsPerPage() const;
    int RowHeight() const { return fHeader->RowHeight(); }
    // Top of the first row in the control.
    int RowsTop() const;
    // Rows changed, or their marks: the header and the scroll bars stay as they are and
    // repaint themselves when they change.
    void UpdateRows();

protected:
    // The data row shown at a display position.
    virtual int DataRow(int aPosition) const { return aPosition; }
    // The text a cell shows for the owner's value.
    virtual QString CellText(const QString &aData, TnxListDataType aType) const;
    // The owner reported a row count (the columns exist).
    virtual void ItemCountReported(int aCount) { Q_UNUSED(aCount); }
    virtual void SortColChanged() { update(); }

    // The current row as a display position.
    int CurrentPosition() const { return fSelection.ItemIndex(); }
    void SetCurrentPosition(int aPosition, bool aScroll);
    int ReportedItemCount() const { return fItemCount; }
    void paintEvent(QPaintEvent *aEvent) override;
    void resizeEvent(QResizeEvent *aEvent) override;
    void keyPressEvent(QKeyEvent *aEvent) override;
    void mousePressEvent(QMouseEvent *aEvent) override;
    void mouseMoveEvent(QMouseEvent *aEvent) override;
    void mouseReleaseEvent(QMouseEvent *aEvent) override;
    void mouseDoubleClickEvent(QMouseEvent *aEvent) override;
    void wheelEvent(QWheelEvent *aEvent) override;
    void focusInEvent(QFocusEvent *aEvent) override;
    void focusOutEvent(QFocusEvent *aEvent) override;

private:
    // Paints what lies in aDirty into the buffer.
    void Paint(QPainter &aPainter, const QRect &aDirty);
    // One row at aTop; cells outside aArea are neither asked for nor drawn.
    void PaintRow(QPainter &aPainter, int aPosition, int aTop, const QRect &aArea);
    void PaintCellText(QPainter &aPainter, const QString &aText, const QRect &aCell, TAlignment aAlign,
                       const QColor &aColour);
    void LayoutChildren();
    void SyncScrollBars();
    void Raise(const TnxListNotify &aEvent);
    void SelectionChanged();
    void Bulk(const std::function<void()> &aWork);
    // The display position under y, past the last row as it is.
    int PositionAt(int y) const;
    bool StartsSelection(const QMouseEvent *aEvent) const;

    TnxListHeader *fHeader;
    QScrollBar *fVScroll;
    QScrollBar *fHScroll;
    TnxListSelection fSelection;
    int fItemCount = 0;
    bool FMouseIsDown = false;
    bool ColnamesCreated = false;
    int fMaxRows = 0;
    QString FhighlightText;
    QString fHighlightForm;
    TnxListCellTexts fCellTexts;
    std::array<bool, kMaxFlagIndex + 1> fColVisible;
    std::array<bool, kMaxFlagIndex + 1> fColShowData;
    int fBulkDepth = 0;
    QPixmap fBuffer;
};
