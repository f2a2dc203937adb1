#pragma once
// The owner-data list the program uses: its rows sorted by the header's sort column,
// date cells shown in the list's date formats. Rows in all owner events are data rows.

#include "controls/nxlistcustom.h"
#include "listcore/nxlistsortedview.h"

// Puts the rows in the order Resort gives them by the sort index and returns true, for
// an owner with a quicker way to it (the hits of a search picked from all orders in
// order); false leaves the sort to the list.
using TnxListSortRows = std::function<bool(QObject *Sender, int aSortIndex, TnxListSortedView &aView)>;

class TnxListGd : public TnxListCustom
{
    Q_OBJECT

public:
    explicit TnxListGd(QWidget *aParent = nullptr);

    TnxListSortRows OnSortRows;

    // The data row of the current row; -1 while a re-sort runs. Writing a data row makes
    // the position showing it current.
    int Itemindex() const override;
    void SetItemindex(int aRow) override;
    // Rebuilds the sorted view from the owner's cells of the sort column.
    void Resort();
    // Asks the owner for the row count and rebuilds the sorted view, once also when the
    // count changed (which rebuilds it by itself).
    void ReloadRows();
    // The data row shown at a display position, -1 outside.
    int ShownRow(int aPosition) const { return DataRow(aPosition); }

protected:
    int DataRow(int aPosition) const override { return fSortListGd.DataRow(aPosition); }
    QString CellText(const QString &aData, TnxListDataType aType) const override;
    void ItemCountReported(int aCount) override;
    void SortColChanged() override;

private:
    TnxListSortedView fSortListGd;
    bool fResortInProgress = false;
};
