#pragma once
// The display order of a list sorted by one column: data rows by their sort keys
// (ascending, letter case ignored, as the locale compares), a later row before an earlier
// one with an equal key; without a sort column the natural order.

#include "listcore/nxlisttypes.h"

#include <QLocale>
#include <QString>
#include <array>
#include <functional>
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
    // Builds the order of rows that are some rows of a larger list already in order: row i
    // is row aWholeRows[i] of aWhole, ascending, with its sort cell. The order is the one
    // Rebuild gives for their cells (a later row goes first among equal ones there as
    // here), made by picking the rows from the whole's order without sorting anew. False,
    // leaving the view empty, when the rows are not rows of the whole in ascending order.
    bool Filter(const TnxListSortedView &aWhole, const std::vector<int> &aWholeRows);
    void Clear();
    int Count() const { return int(fRows.size()); }
    // The data row shown at a position, -1 outside.
    int DataRow(int aPosition) const;
    // The position showing a data row, -1 for none.
    int Position(int aDataRow) const;

private:
    // A key while it is sorted: a stretch of it as two numbers and where the key ends
    // within it. Small, as the sort moves it often.
    struct TEntry
    {
        quint64 Prefix[2];
        quint32 End;
        int Key;
    };

    // Writes the keys of the rows' sort cells, one for all rows with equal keys, and
    // returns how many there are.
    int WriteKeys(int aCount, const TSortCell &aCell);
    // The key equal to the one just written at aOffset, or that one, added (aAdded).
    int FindOrAddKey(quint32 aOffset, quint32 aLength, bool &aAdded);
    // The key of a cell whose text, kind and colour were met before in this rebuild, or -1
    // and the free slot where aHash puts it.
    int FindText(QStringView aText, bool aNumber, quint32 aColour, quint32 aHash, size_t &aSlot) const;
    void AddText(size_t aSlot, quint32 aHash, QStringView aText, bool aNumber, quint32 aColour, int aKey);
    // Puts the rows in the order of their keys, once the entries are sorted.
    void PlaceRows(int aCount);

    bool RankFewBytes(const TEntry *aFirst, const TEntry *aLast, quint32 aDepth, std::array<quint8, 256> &aRanks) const;
    bool RadixSort(TEntry *aFirst, TEntry *aLast);
    void SortByKey(TEntry *aFirst, TEntry *aLast, quint32 aDepth);

    const TnxCollation &fCollation;
    std::vector<int> fRows;
    std::vector<int> fPositions;
    // Kept between rebuilds, so that a re-sort reuses their memory.
    std::vector<unsigned char> fKeys;
    // Where each key lies in fKeys.
    std::vector<quint32> fKeyOffsets;
    std::vector<quint32> fKeyLengths;
    // Per data row its key, then that key's rank.
    std::vector<int> fKeyOf;
    // Per key its rank among the sorted keys; per rank where its rows go.
    std::vector<int> fRanks;
    std::vector<int> fRankStarts;
    // The keys written so far by their hashes, as hash << 32 | key + 1; 0 is free.
    std::vector<quint64> fSlots;
    // The cells' texts met so far side by side, each with its kind, colour and key, and
    // by their hashes as fSlots, while writing the keys: a text met again takes its key
    // without writing it anew.
    struct TTextKey
    {
        quint32 Offset;
        quint32 Length;
        quint32 Colour;
        bool Number;
        int Key;
    };
    std::vector<char16_t> fTexts;
    std::vector<TTextKey> fTextKeys;
    std::vector<quint64> fTextSlots;
    std::vector<TEntry> fEntries;
    std::vector<TEntry> fSortBuffer;
    // Per position of the whole, the row shown from it or -1, while filtering.
    std::vector<int> fFilterRows;
};
