#include "listcore/nxlistsortedview.h"

#include "listcore/nxcollation.h"
#include "listcore/nxlistsortkey.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <string>

namespace {

// A key's place in the shared buffer; its first bytes as a number settle most comparisons.
struct TEntry
{
    quint64 Prefix;
    quint32 Offset;
    quint32 Length;
    int Row;
};

quint64 PrefixOf(const unsigned char *aKey, quint32 aLength)
{
    quint64 prefix = 0;
    for (quint32 i = 0; i < 8; ++i)
        prefix = (prefix << 8) | (i < aLength ? aKey[i] : 0);
    return prefix;
}

} // namespace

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
        std::vector<TEntry> entries(static_cast<size_t>(count));
        std::string keys;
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
            entries[size_t(row)] = {0, quint32(offset), quint32(keys.size() - offset), row};
        }
        const auto *base = reinterpret_cast<const unsigned char *>(keys.data());
        for (TEntry &e : entries)
            e.Prefix = PrefixOf(base + e.Offset, e.Length);
        std::sort(entries.begin(), entries.end(), [base](const TEntry &a, const TEntry &b) {
            if (a.Prefix != b.Prefix)
                return a.Prefix < b.Prefix;
            const int order = std::memcmp(base + a.Offset, base + b.Offset, std::min(a.Length, b.Length));
            if (order != 0)
                return order < 0;
            if (a.Length != b.Length)
                return a.Length < b.Length;
            return a.Row > b.Row;
        });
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
