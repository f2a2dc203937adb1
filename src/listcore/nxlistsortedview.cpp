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
    const auto *base = reinterpret_cast<const unsigned char *>(fKeys.data());
    const quint32 window = aDepth + 16;
    for (TEntry *e = aFirst; e != aLast; ++e) {
        e->Prefix[0] = Word(base + e->Offset, aDepth, e->Length);
        e->Prefix[1] = Word(base + e->Offset, aDepth + 8, e->Length);
    }
    const auto ends = [window](const TEntry &e) { return std::min(e.Length, window); };
    std::sort(aFirst, aLast, [&ends](const TEntry &a, const TEntry &b) {
        if (a.Prefix[0] != b.Prefix[0])
            return a.Prefix[0] < b.Prefix[0];
        if (a.Prefix[1] != b.Prefix[1])
            return a.Prefix[1] < b.Prefix[1];
        if (ends(a) != ends(b))
            return ends(a) < ends(b);
        return a.Row > b.Row;
    });
    for (TEntry *run = aFirst; run != aLast;) {
        TEntry *next = run + 1;
        while (next != aLast && next->Prefix[0] == run->Prefix[0] && next->Prefix[1] == run->Prefix[1]
               && ends(*next) == ends(*run))
            ++next;
        // Longer keys with equal beginnings need the next bytes; the row order above
        // already holds for keys that are equal to their ends.
        if (next - run > 1 && ends(*run) == window)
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
        std::string &keys = fKeys;
        keys.clear();
        QString cell;
        QString text;
        for (int row = 0; row < count; ++row) {
            cell.resize(0);
            TnxListDataType type = cdtString;
            quint32 colour = kWhite;
            aCell(row, cell, type, colour);
            NxListSortKey(text, cell, type, colour);
            const size_t offset = keys.size();
            fCollation.AppendKey(text, keys);
            entries[size_t(row)] = {{0, 0}, quint32(offset), quint32(keys.size() - offset), row};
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
