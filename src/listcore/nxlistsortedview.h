#pragma once
// The display order of a list sorted by one column: data rows by their sort keys
// (ascending, letter case ignored, as the locale compares), a later row before an earlier
// one with an equal key; without a sort column the natural order.

#include "listcore/nxlisttypes.h"

#include <QLocale>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class TnxCollation;

class TnxListSortedView
{
public:
    // Asks for the sort cell of a data row: its text and type (preset to text) and the
    // background colour proposed for it (preset to white).
    using TSortCell = std::function<void(int aRow, QString &aText, TnxListDataType &aType, quint32 &aColour)>;

    static constexpr quint32 kWhite = 0xFFFFFF;

    explicit TnxListSortedView(const QLocale &aLocale = QLocale());

    // Builds the order of aItemCount rows; sort index 0 keeps the natural order.
    void Rebuild(int aItemCount, int aSortIndex, const TSortCell &aCell);
    void Clear();
    int Count() const { return int(fRows.size()); }
    // The data row shown at a position, -1 outside.
    int DataRow(int aPosition) const;
    // The position showing a data row, -1 for none.
    int Position(int aDataRow) const;

private:
    // A row's key in fKeys, and 16 of its bytes as two numbers while it is sorted.
    struct TEntry
    {
        quint64 Prefix[2];
        quint32 Offset;
        quint32 Length;
        int Row;
    };

    void SortByKey(TEntry *aFirst, TEntry *aLast, quint32 aDepth);

    const TnxCollation &fCollation;
    std::vector<int> fRows;
    std::vector<int> fPositions;
    // Kept between rebuilds, so that a re-sort reuses their memory.
    std::string fKeys;
    std::vector<TEntry> fEntries;
};
