#pragma once
// The header of the owner-data list: draws the rows of column titles on an off-screen
// bitmap and lets the user resize, move, stack and sort the columns with the mouse.

#include "listcore/nxlistheaderlayout.h"

#include <QPixmap>
#include <QWidget>
#include <functional>

class TnxListHeader : public QWidget
{
    Q_OBJECT

public:
    using TNotify = std::function<void(QObject *Sender)>;

    explicit TnxListHeader(QWidget *aParent = nullptr);

    TnxListHeaderLayout &Layout() { return fLayout; }
    const TnxListHeaderLayout &Layout() const { return fLayout; }
    // To be called after the columns were changed through Layout().
    void LayoutChanged();

    QString INIstring() const { return fLayout.INIstring(); }
    void SetINIstring(const QString &aText);
    int HeaderColumnHeight() const { return fLayout.Fheadercolumnheight; }
    void SetHeaderColumnHeight(int aHeight);
    bool FVisible() const { return fVisible; }
    void SetFVisible(bool aVisible);
    bool LastRowVisible() const { return fLayout.FLastRowVisible; }
    void SetLastRowVisible(bool aVisible);
    int SortIndex() const { return fLayout.SortIndex(); }
    void SetSortIndex(int aIndex) { fLayout.SetSortIndex(aIndex); }
    int SortType() const { return fLayout.SortType(); }
    int hScrolloffset() const { return -FhPaintoffset; }
    void SethScrolloffset(int aOffset);

    // Height the header takes now: 0 when hidden, one row more while a column is
    // dragged below the rows.
    int HeaderHeight() const;
    // Height of one list row: the shown header rows, also when the header is hidden.
    int RowHeight() const { return fLayout.HeaderHeight(); }
    // Whether a column is being dragged below the rows, into a new row.
    bool DropBelow() const { return FMoveItem && FMoveStarted && !fDropTarget.Column; }

    TNotify OnSortColChanged;
    TNotify OnColSizePosChanged;
    // The header wants another height (rows changed, a drag below the rows).
    std::function<void()> OnHeightChanged;

protected:
    void paintEvent(QPaintEvent *aEvent) override;
    void mousePressEvent(QMouseEvent *aEvent) override;
    void mouseMoveEvent(QMouseEvent *aEvent) override;
    void mouseReleaseEvent(QMouseEvent *aEvent) override;

private:
    void Paint(QPainter &aPainter);
    void PaintColumn(QPainter &aPainter, const TnxListHeaderColumn &aColumn, const QRect &aBox);
    void ColSizePosChanged();
    void SetDropTarget(const TnxListHeaderLayout::TDropTarget &aTarget, bool aStarted);
    bool WithinClick(const QPoint &aPoint) const;

    TnxListHeaderLayout fLayout;
    bool fVisible = true;
    int FhPaintoffset = 0;
    TnxListHeaderColumn *FMoveItem = nullptr;
    TnxListHeaderColumn *FResizeItem = nullptr;
    QPoint FMouseDownPoint;
    QPoint FResizePoint;
    TnxListHeaderColumn *FInsertBeforeItem = nullptr;
    TnxListHeaderColumn *FInsertBehindItem = nullptr;
    TnxListHeaderLayout::TDropTarget fDropTarget;
    // A move counts once the pointer left the click distance.
    bool FMoveStarted = false;
    QPixmap fBuffer;
};
