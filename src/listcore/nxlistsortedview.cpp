#include "listcore/nxlistsortedview.h"

#include "listcore/nxcollation.h"
#include "listcore/nxlistsortkey.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <numeric>
#include <string>
#include <utility>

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

// Sixteen key bytes from aFrom as four bits each, by their ranks; zeros past the key's end.
quint64 PackedWord(const unsigned char *aKey, quint32 aFrom, quint32 aLength, const quint8 *aRanks)
{
    quint64 word = 0;
    if (aFrom + 16 <= aLength) {
        for (quint32 i = aFrom; i < aFrom + 16; ++i)
            word = (word << 4) | aRanks[aKey[i]];
        return word;
    }
    for (quint32 i = aFrom; i < aFrom + 16; ++i)
        word = (word << 4) | (i < aLength ? aRanks[aKey[i]] : 0u);
    return word;
}

// A hash of a key's bytes.
quint32 KeyHash(const unsigned char *aKey, quint32 aLength)
{
    constexpr quint64 kFactor = 0x9E3779B97F4A7C15ull;
    quint64 hash = aLength;
    quint32 i = 0;
    for (; i + 8 <= aLength; i += 8)
        hash = (hash ^ qFromUnaligned<quint64>(aKey + i)) * kFactor;
    quint64 tail = 0;
    // An empty text may have no bytes at all to point to.
    if (i < aLength)
        std::memcpy(&tail, aKey + i, aLength - i);
    hash = (hash ^ tail) * kFactor;
    return quint32(hash >> 32);
}

// A hash of a cell's text, its kind of key and its colour.
quint32 TextHash(QStringView aText, bool aNumber, quint32 aColour)
{
    const quint32 bytes = quint32(aText.size() * qsizetype(sizeof(char16_t)));
    return KeyHash(reinterpret_cast<const unsigned char *>(aText.utf16()), bytes) ^ (aColour * 0x9E3779B1u)
           ^ quint32(aNumber);
}

// Doubles an open-addressed table of hash << 32 | index + 1 slots (0 free).
void GrowSlots(std::vector<quint64> &aSlots)
{
    std::vector<quint64> grown(aSlots.size() * 2, 0);
    const size_t mask = grown.size() - 1;
    for (const quint64 slot : aSlots) {
        if (!slot)
            continue;
        size_t to = size_t(slot >> 32) & mask;
        while (grown[to])
            to = (to + 1) & mask;
        grown[to] = slot;
    }
    aSlots.swap(grown);
}

// How many bytes two keys share from the start.
quint32 CommonLength(const unsigned char *a, quint32 aLength, const unsigned char *b, quint32 bLength)
{
    const quint32 most = std::min(aLength, bLength);
    quint32 i = 0;
    while (i + 8 <= most && qFromUnaligned<quint64>(a + i) == qFromUnaligned<quint64>(b + i))
        i += 8;
    while (i < most && a[i] == b[i])
        ++i;
    return i;
}

} // namespace

// Gives the bytes found in the entries' keys from aDepth to aDepth + 32 ranks 1 to 15 in
// their order (0 keeps 0); false when there are more of them, or when no key goes on
// past the 16 bytes compared anyway.
bool TnxListSortedView::RankFewBytes(const TEntry *aFirst, const TEntry *aLast, quint32 aDepth,
                                     std::array<quint8, 256> &aRanks) const
{
    // Keys that end within 16 bytes are compared whole by the plain bytes.
    if (std::all_of(aFirst, aLast, [&](const TEntry &e) { return fKeyLengths[size_t(e.Key)] <= aDepth + 16; }))
        return false;
    quint64 seen[4] = {1, 0, 0, 0};
    int distinct = 0;
    for (const TEntry *e = aFirst; e != aLast; ++e) {
        const unsigned char *key = fKeys.data() + fKeyOffsets[size_t(e->Key)];
        const quint32 end = std::min(fKeyLengths[size_t(e->Key)], aDepth + 32);
        for (quint32 i = aDepth; i < end; ++i) {
            quint64 &word = seen[key[i] >> 6];
            const quint64 bit = quint64(1) << (key[i] & 63);
            if (!(word & bit)) {
                if (++distinct > 15)
                    return false;
                word |= bit;
            }
        }
    }
    quint8 rank = 0;
    for (int b = 0; b < 256; ++b)
        aRanks[size_t(b)] = seen[b >> 6] >> (b & 63) & 1 ? rank++ : 0;
    return true;
}

// Sorts entries by their prefixes and ends with one counting pass per byte in which
// they differ; false, leaving them as they are, when they differ in more bytes than that
// is worth. Keys of numbers and dates mostly differ in a few places only.
bool TnxListSortedView::RadixSort(TEntry *aFirst, TEntry *aLast)
{
    constexpr size_t kFewestEntries = 256;
    constexpr int kMostPasses = 5;
    const size_t count = size_t(aLast - aFirst);
    if (count < kFewestEntries)
        return false;
    const auto value = [](const TEntry &e, int aWord) -> quint64 { return aWord < 2 ? e.Prefix[aWord] : e.End; };
    quint64 differs[3] = {0, 0, 0};
    for (const TEntry *e = aFirst; e != aLast; ++e) {
        for (int w = 0; w < 3; ++w)
            differs[w] |= value(*e, w) ^ value(*aFirst, w);
    }
    // The bytes to sort by, the least significant first.
    struct TDigit
    {
        int Word;
        int Shift;
    } digits[kMostPasses];
    int passes = 0;
    for (int w = 2; w >= 0; --w) {
        for (int shift = 0; shift < 64; shift += 8) {
            if ((differs[w] >> shift) & 0xFF) {
                if (passes == kMostPasses)
                    return false;
                digits[passes++] = {w, shift};
            }
        }
    }
    fSortBuffer.resize(count);
    TEntry *from = aFirst;
    TEntry *to = fSortBuffer.data();
    for (int p = 0; p < passes; ++p) {
        const TDigit d = digits[p];
        size_t starts[256] = {};
        for (const TEntry *e = from; e != from + count; ++e)
            ++starts[(value(*e, d.Word) >> d.Shift) & 0xFF];
        size_t at = 0;
        for (size_t &s : starts)
            at += std::exchange(s, at);
        for (const TEntry *e = from; e != from + count; ++e)
            to[starts[(value(*e, d.Word) >> d.Shift) & 0xFF]++] = *e;
        std::swap(from, to);
    }
    if (from != aFirst)
        std::copy(from, from + count, aFirst);
    return true;
}

// Sorts the entries by 16 key bytes from aDepth on (a key ending there before one going
// on), then each run that is still equal by the next bytes; keys equal to the end stay
// in any order. Keys made of few distinct bytes (numbers, dates) are compared 32
// bytes at a time by their ranks, which order as the bytes do.
void TnxListSortedView::SortByKey(TEntry *aFirst, TEntry *aLast, quint32 aDepth)
{
    const unsigned char *base = fKeys.data();
    std::array<quint8, 256> ranks;
    const bool packed = RankFewBytes(aFirst, aLast, aDepth, ranks);
    const quint32 window = aDepth + (packed ? 32 : 16);
    for (TEntry *e = aFirst; e != aLast; ++e) {
        const unsigned char *key = base + fKeyOffsets[size_t(e->Key)];
        const quint32 length = fKeyLengths[size_t(e->Key)];
        if (packed) {
            e->Prefix[0] = PackedWord(key, aDepth, length, ranks.data());
            e->Prefix[1] = PackedWord(key, aDepth + 16, length, ranks.data());
        } else {
            e->Prefix[0] = Word(key, aDepth, length);
            e->Prefix[1] = Word(key, aDepth + 8, length);
        }
        e->End = std::min(length, window);
    }
    if (!RadixSort(aFirst, aLast))
        std::sort(aFirst, aLast, [](const TEntry &a, const TEntry &b) {
            if (a.Prefix[0] != b.Prefix[0])
                return a.Prefix[0] < b.Prefix[0];
            if (a.Prefix[1] != b.Prefix[1])
                return a.Prefix[1] < b.Prefix[1];
            return a.End < b.End;
        });
    for (TEntry *run = aFirst; run != aLast;) {
        TEntry *next = run + 1;
        while (next != aLast && next->Prefix[0] == run->Prefix[0] && next->Prefix[1] == run->Prefix[1]
               && next->End == run->End)
            ++next;
        // Longer keys with equal beginnings need the next bytes, from where they start to
        // differ; keys that are equal to their ends are done.
        if (next - run > 1 && run->End == window) {
            const unsigned char *first = base + fKeyOffsets[size_t(run->Key)] + window;
            const quint32 firstLength = fKeyLengths[size_t(run->Key)] - window;
            quint32 common = firstLength;
            bool allEqual = true;
            for (const TEntry *e = run + 1; e != next; ++e) {
                const quint32 length = fKeyLengths[size_t(e->Key)] - window;
                common = CommonLength(first, common, base + fKeyOffsets[size_t(e->Key)] + window, length);
                allEqual = allEqual && common == firstLength && length == firstLength;
            }
            if (!allEqual)
                SortByKey(run, next, window + common);
        }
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
        const int keys = WriteKeys(count, aCell);
        fEntries.resize(size_t(keys));
        for (int key = 0; key < keys; ++key)
            fEntries[size_t(key)] = {{0, 0}, 0, key};
        SortByKey(fEntries.data(), fEntries.data() + keys, 0);
        PlaceRows(count);
    }
    fPositions.resize(size_t(count));
    for (int i = 0; i < count; ++i)
        fPositions[size_t(fRows[size_t(i)])] = i;
}

int TnxListSortedView::WriteKeys(int aCount, const TSortCell &aCell)
{
    fKeyOf.resize(size_t(aCount));
    fKeyOffsets.clear();
    fKeyLengths.clear();
    fSlots.assign(std::max<size_t>(fSlots.size(), 1024), 0);
    size_t used = 0;
    // The cells of a few rows are asked for before their keys are written: the owner's
    // look-ups of successive rows then wait for memory together, not one after the other,
    // and the keys are written from texts just read.
    constexpr int kBatch = 64;
    struct TCell
    {
        QString Text;
        TnxListDataType Type;
        quint32 Colour;
    };
    std::array<TCell, kBatch> cells;
    constexpr int kTextsTried = 4096;
    bool byText = true;
    fTexts.clear();
    fTextKeys.clear();
    fTextSlots.assign(std::max<size_t>(fTextSlots.size(), 1024), 0);
    QString number;
    char16_t suffixText[11];
    // Most rows share one background colour; its number is written once for them.
    quint32 suffixColour = kWhite;
    QStringView suffix = NxListColourSuffix(suffixColour, suffixText);
    for (int first = 0; first < aCount; first += kBatch) {
        const int batch = std::min(kBatch, aCount - first);
        for (int i = 0; i < batch; ++i) {
            TCell &cell = cells[size_t(i)];
            // Emptied without reusing its memory: a cell most often is a text the owner
            // shares, which emptying in place would copy first.
            cell.Text.clear();
            cell.Type = cdtString;
            cell.Colour = kWhite;
            aCell(first + i, cell.Text, cell.Type, cell.Colour);
        }
        for (int i = 0; i < batch; ++i) {
            const TCell &cell = cells[size_t(i)];
            const bool isNumber = cell.Type == cdtInteger || cell.Type == cdtFloat;
            // Most lists repeat their texts: a text met before has its key already.
            quint32 textHash = 0;
            size_t slot = 0;
            int key = -1;
            if (byText) {
                textHash = TextHash(cell.Text, isNumber, cell.Colour);
                key = FindText(cell.Text, isNumber, cell.Colour, textHash, slot);
            }
            if (key < 0) {
                // The key of the cell's sort text, written without joining that text first.
                QStringView text = cell.Text;
                if (isNumber) {
                    number.resize(0);
                    NxListAppendNumberKey(number, cell.Text);
                    text = number;
                }
                if (cell.Colour != suffixColour) {
                    suffixColour = cell.Colour;
                    suffix = NxListColourSuffix(cell.Colour, suffixText);
                }
                const size_t end = fCollation.WriteKey(text, suffix, fKeys, used);
                bool added = false;
                key = FindOrAddKey(quint32(used), quint32(end - used), added);
                // A key met before is written over by the next row's.
                if (added)
                    used = end;
                if (byText) {
                    AddText(slot, textHash, cell.Text, isNumber, cell.Colour, key);
                    // Texts that hardly repeat are not worth keeping.
                    const int rows = first + i + 1;
                    byText = rows < kTextsTried || int(fTextKeys.size()) * 4 <= rows * 3;
                }
            }
            fKeyOf[size_t(first + i)] = key;
        }
    }
    return int(fKeyOffsets.size());
}

int TnxListSortedView::FindOrAddKey(quint32 aOffset, quint32 aLength, bool &aAdded)
{
    const unsigned char *bytes = fKeys.data() + aOffset;
    const quint32 hash = KeyHash(bytes, aLength);
    const size_t mask = fSlots.size() - 1;
    size_t at = hash & mask;
    for (; fSlots[at]; at = (at + 1) & mask) {
        const quint64 slot = fSlots[at];
        if (quint32(slot >> 32) != hash)
            continue;
        const int key = int(quint32(slot)) - 1;
        if (fKeyLengths[size_t(key)] == aLength
            && std::memcmp(fKeys.data() + fKeyOffsets[size_t(key)], bytes, aLength) == 0)
            return key;
    }
    const int key = int(fKeyOffsets.size());
    fKeyOffsets.push_back(aOffset);
    fKeyLengths.push_back(aLength);
    fSlots[at] = quint64(hash) << 32 | quint32(key + 1);
    aAdded = true;
    // Kept at most half full, so that a search ends soon.
    if (fKeyOffsets.size() * 2 > fSlots.size())
        GrowSlots(fSlots);
    return key;
}

int TnxListSortedView::FindText(QStringView aText, bool aNumber, quint32 aColour, quint32 aHash, size_t &aSlot) const
{
    const size_t mask = fTextSlots.size() - 1;
    size_t at = aHash & mask;
    for (; fTextSlots[at]; at = (at + 1) & mask) {
        const quint64 slot = fTextSlots[at];
        if (quint32(slot >> 32) != aHash)
            continue;
        const TTextKey &met = fTextKeys[size_t(quint32(slot)) - 1];
        if (met.Length == quint32(aText.size()) && met.Colour == aColour && met.Number == aNumber
            && std::equal(aText.utf16(), aText.utf16() + aText.size(), fTexts.data() + met.Offset))
            return met.Key;
    }
    aSlot = at;
    return -1;
}

void TnxListSortedView::AddText(size_t aSlot, quint32 aHash, QStringView aText, bool aNumber, quint32 aColour, int aKey)
{
    fTextKeys.push_back({quint32(fTexts.size()), quint32(aText.size()), aColour, aNumber, aKey});
    fTexts.insert(fTexts.end(), aText.utf16(), aText.utf16() + aText.size());
    fTextSlots[aSlot] = quint64(aHash) << 32 | quint32(fTextKeys.size());
    if (fTextKeys.size() * 2 > fTextSlots.size())
        GrowSlots(fTextSlots);
}

void TnxListSortedView::PlaceRows(int aCount)
{
    // Each key is another text, so its place among the sorted entries is its rank.
    fRanks.resize(fEntries.size());
    for (size_t i = 0; i < fEntries.size(); ++i)
        fRanks[size_t(fEntries[i].Key)] = int(i);
    // Counting the rows per rank gives where each rank's rows start.
    fRankStarts.assign(fEntries.size() + 1, 0);
    for (int row = 0; row < aCount; ++row) {
        int &key = fKeyOf[size_t(row)];
        key = fRanks[size_t(key)];
        ++fRankStarts[size_t(key) + 1];
    }
    std::partial_sum(fRankStarts.begin(), fRankStarts.end(), fRankStarts.begin());
    // From the last row to the first, the order that equal keys keep.
    for (int row = aCount - 1; row >= 0; --row)
        fRows[size_t(fRankStarts[size_t(fKeyOf[size_t(row)])]++)] = row;
}

bool TnxListSortedView::Filter(const TnxListSortedView &aWhole, const std::vector<int> &aWholeRows)
{
    Clear();
    // One pass over the whole's positions costs less than sorting even a few thousand rows.
    fFilterRows.assign(size_t(aWhole.Count()), -1);
    for (size_t row = 0; row < aWholeRows.size(); ++row) {
        const int position = aWhole.Position(aWholeRows[row]);
        if (position < 0 || (row > 0 && aWholeRows[row] <= aWholeRows[row - 1]))
            return false;
        fFilterRows[size_t(position)] = int(row);
    }
    fRows.reserve(aWholeRows.size());
    for (const int row : fFilterRows)
        if (row >= 0)
            fRows.push_back(row);
    fPositions.resize(fRows.size());
    for (size_t i = 0; i < fRows.size(); ++i)
        fPositions[size_t(fRows[i])] = int(i);
    return true;
}

int TnxListSortedView::DataRow(int aPosition) const
{
    return aPosition >= 0 && aPosition < Count() ? fRows[size_t(aPosition)] : -1;
}

int TnxListSortedView::Position(int aDataRow) const
{
    return aDataRow >= 0 && aDataRow < Count() ? fPositions[size_t(aDataRow)] : -1;
}
