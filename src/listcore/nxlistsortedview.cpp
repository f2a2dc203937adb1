#include "listcore/nxlistsortedview.h"

#include "listcore/nxcollation.h"
#include "listcore/nxlistsortkey.h"

#include <QtEndian>
#include <algorithm>
#include <numeric>
#include <string>

namespace {

// Eight key bytes from aFrom as a big-endian number, zeros past the key's end.
quint64 Word(const unsigned char *aKey, quint32 aFrom, quint32 aLength)
{
    if (aFrom + 8 <= aLength)
        return qFromBigEndian<quint64>(aKey + aFrom);
    quint64 word = 0;
    for (quint32 i = aFrom; i < aFrom + 8; ++i)
        word = (word << 8) | (i < aLength ? aKey[i] : 0);
    return word;
}

} // namespace

// Sorts the entries by 16 key bytes from aDepth on (a key ending there before one going
// on), then each run that is still equal by the next 16 bytes; keys equal to the end
// go later row first. Keys of numbers share long runs of zeros, which this passes over
// a whole run at a time instead of in every comparison.
void TnxListSortedView::SortByKey(TEntry *aFirst, TEntry *aLast, quint32 aDepth)
{
    const unsigned char *base = fKeys.data();
    const quint32 window = aDepth + 16;
    for (TEntry *e = aFirst; e != aLast; ++e) {
        const unsigned char *key = base + fKeyOffsets[size_t(e->Row)];
        const quint32 length = fKeyLengths[size_t(e->Row)];
        e->Prefix[0] = Word(key, aDepth, length);
        e->Prefix[1] = Word(key, aDepth + 8, length);
        e->End = std::min(length, window);
    }
    std::sort(aFirst, aLast, [](const TEntry &a, const TEntry &b) {
        if (a.Prefix[0] != b.Prefix[0])
            return a.Prefix[0] < b.Prefix[0];
        if (a.Prefix[1] != b.Prefix[1])
            return a.Prefix[1] < b.Prefix[1];
        if (a.End != b.End)
            return a.End < b.End;
        return a.Row > b.Row;
    });
    for (TEntry *run = aFirst; run != aLast;) {
        TEntry *next = run + 1;
        while (next != aLast && next->Prefix[0] == run->Prefix[0] && next->Prefix[1] == run->Prefix[1]
               && next->End == run->End)
            ++next;
        // Longer keys with equal beginnings need the next bytes; the row order above
        // already holds for keys that are equal to their ends.
        if (next - run > 1 && run->End == window)
            SortByKey(run, next, window);
        run = next;
    }
}


TnxListSortedView::TnxListSortedView(const QLocale &aLocale) : fCollation(TnxCollation::ForLocale(aLocale)) {}

void TnxListSortedView::Clear()
{
    fRows.clear();
    fPositions.clear();
}

void TnxListSortedView::Rebuild(int aItemCount, int aSortIndex, const TSortCell &aCell)
{
    Clear();
    const int count = std::max(aItemCount, 0);
    fRows.resize(size_t(count));
    std::iota(fRows.begin(), fRows.end(), 0);
    if (aSortIndex != 0 && count > 1) {
        std::vector<TEntry> &entries = fEntries;
        entries.resize(size_t(count));
        fKeyOffsets.resize(size_t(count));
        fKeyLengths.resize(size_t(count));
        size_t used = 0;
        QString cell;
        QString text;
        for (int row = 0; row < count; ++row) {
            cell.resize(0);
            TnxListDataType type = cdtString;
            quint32 colour = kWhite;
            aCell(row, cell, type, colour);
            NxListSortKey(text, cell, type, colour);
            const size_t end = fCollation.WriteKey(text, fKeys, used);
            fKeyOffsets[size_t(row)] = quint32(used);
            fKeyLengths[size_t(row)] = quint32(end - used);
            entries[size_t(row)] = {{0, 0}, 0, row};
            used = end;
        }
        SortByKey(entries.data(), entries.data() + count, 0);
        for (int i = 0; i < count; ++i)
            fRows[size_t(i)] = entries[size_t(i)].Row;
    }
    fPositions.resize(size_t(count));
    for (int i = 0; i < count; ++i)
        fPositions[size_t(fRows[size_t(i)])] = i;
}

int TnxListSortedView::DataRow(int aPosition) const
{
    return aPosition >= 0 && aPosition < Count() ? fRows[size_t(aPosition)] : -1;
}

int TnxListSortedView::Position(int aDataRow) const
{
    return aDataRow >= 0 && aDataRow < Count() ? fPositions[size_t(aDataRow)] : -1;
}
