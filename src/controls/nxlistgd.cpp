/*
 * Keeps the owner's rows in a sorted view and maps display positions to data rows through it.
 * Resort fills the view from the owner's OnSortRows answer when that is usable, otherwise from the
 * cells and colours of the sort column; it runs whenever the reported count differs from the
 * view's count, when the sort column changes, and on ReloadRows. Itemindex and SetItemindex work
 * in data rows and convert through the view.
 */
#include "controls/nxlistgd.h"

#include "controls/nxlistpainting.h"
#include "listcore/nxlistdatecell.h"

TnxListGd::TnxListGd(QWidget *aParent) : TnxListCustom(aParent) {}

int TnxListGd::Itemindex() const
{
    // -1 while the view is being rebuilt and positions do not yet match data rows.
    return fResortInProgress ? -1 : DataRow(CurrentPosition());
}

void TnxListGd::SetItemindex(int aRow)
{
    // The count comes first, so a changed count has already resorted the view before the row is
    // looked up.
    ItemCount();
    SetCurrentPosition(fSortListGd.Position(aRow), true);
}

void TnxListGd::Resort()
{
    fResortInProgress = true;
    const int column = SortIndex() - 1;
    try {
        // Cells in colours sort by their colour too, which the owner's order knows nothing of.
        const bool byOwner = OnSortRows && !OnGetItemBgColor && OnSortRows(this, SortIndex(), fSortListGd)
                             && fSortListGd.Count() == ReportedItemCount();
        if (!byOwner)
            fSortListGd.Rebuild(ReportedItemCount(), SortIndex(),
                                [this, column](int aRow, QString &aText, TnxListDataType &aType, quint32 &aColour) {
                                    if (OnGetItemData)
                                        OnGetItemData(this, aText, aType, column, aRow);
                                    if (OnGetItemBgColor) {
                                        QColor colour = ColourFromNumber(aColour);
                                        OnGetItemBgColor(this, colour, column, aRow);
                                        aColour = ColourNumber(colour);
                                    }
                                });
    } catch (...) {
        // An owner failing half way leaves the natural order rather than a broken view.
        fSortListGd.Rebuild(ReportedItemCount(), 0, {});
        fResortInProgress = false;
        throw;
    }
    fResortInProgress = false;
    UpdateRows();
}

void TnxListGd::ReloadRows()
{
    const int sorted = fSortListGd.Count();
    if (ItemCount() == sorted)
        Resort();
}

void TnxListGd::ItemCountReported(int aCount)
{
    if (aCount != fSortListGd.Count())
        Resort();
}

void TnxListGd::SortColChanged()
{
    // The current data row is kept and, after the re-sort, made current again and scrolled into
    // view.
    const int current = Itemindex();
    Resort();
    if (current >= 0)
        SetItemindex(current);
    TnxListCustom::SortColChanged();
}

QString TnxListGd::CellText(const QString &aData, TnxListDataType aType) const
{
    return aType == cdtDate ? NxListDateText(aData, DatumFormat, DatumZeitFormat) : aData;
}
