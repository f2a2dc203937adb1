#pragma once
// A hash index from 64-bit keys to entities, for lists that are looked up once per
// package line: open addressing in one flat array, nothing allocated per entry.

#include <QtGlobal>

#include <cstddef>
#include <memory>
#include <utility>

template<class T>
class TPackedIndex
{
public:
    // The entity stored under the key, or null.
    T *Value(quint64 aKey) const { return fSize ? fSlots[Find(aKey)].value : nullptr; }
    // The entity stored under the key; when there is none, the one aMake() returns is
    // stored and returned (null is not stored). One probe serves both.
    template<class Make>
    T *ValueOrInsert(quint64 aKey, Make aMake)
    {
        Grow();
        TSlot &slot = fSlots[Find(aKey)];
        if (!slot.value) {
            slot.value = aMake();
            if (slot.value) {
                slot.key = aKey;
                ++fCount;
            }
        }
        return slot.value;
    }
    // Stores the entity under the key, replacing what was there; null is not stored.
    void Insert(quint64 aKey, T *aValue)
    {
        if (!aValue)
            return;
        Grow();
        TSlot &slot = fSlots[Find(aKey)];
        if (!slot.value)
            ++fCount;
        slot.key = aKey;
        slot.value = aValue;
    }
    // Room for that many entries without growing.
    void Reserve(std::size_t aCount)
    {
        std::size_t size = fSize ? fSize : 16;
        while (4 * aCount > 3 * size)
            size *= 2;
        if (size > fSize)
            Rehash(size);
    }
    void Clear()
    {
        fSlots.reset();
        fSize = 0;
        fCount = 0;
    }
    std::size_t Count() const { return fCount; }

private:
    // Key and entity side by side: a probe reads one cache line.
    struct TSlot
    {
        quint64 key;
        T *value;
    };

    std::size_t Mask() const { return fSize - 1; }
    // Fibonacci hashing spreads keys that differ only in their low bits.
    std::size_t Home(quint64 aKey) const { return std::size_t((aKey * 0x9E3779B97F4A7C15ull) >> fShift); }
    // The slot holding the key, or the free slot where it belongs.
    std::size_t Find(quint64 aKey) const
    {
        std::size_t i = Home(aKey);
        while (fSlots[i].value && fSlots[i].key != aKey)
            i = (i + 1) & Mask();
        return i;
    }
    // At most three quarters full: probe runs stay short and a lens of 1,500 cells
    // takes 2,048 slots rather than 4,096 (memory for a million and more cells).
    void Grow()
    {
        if (4 * (fCount + 1) > 3 * fSize)
            Rehash(fSize ? 2 * fSize : 16);
    }
    void Rehash(std::size_t aSize)
    {
        std::unique_ptr<TSlot[]> old = std::exchange(fSlots, std::make_unique<TSlot[]>(aSize));
        const std::size_t oldSize = std::exchange(fSize, aSize);
        fShift = 64;
        for (std::size_t s = aSize; s > 1; s >>= 1)
            --fShift;
        for (std::size_t i = 0; i < oldSize; ++i)
            if (old[i].value)
                fSlots[Find(old[i].key)] = old[i];
    }

    std::unique_ptr<TSlot[]> fSlots;
    std::size_t fSize = 0;
    std::size_t fCount = 0;
    int fShift = 64;
};
