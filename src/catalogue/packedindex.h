#pragma once
// A hash index from 64-bit keys to entities, for lists that are looked up once per
// package line: open addressing in two flat arrays, nothing allocated per entry.

#include <QtGlobal>

#include <vector>

template<class T>
class TPackedIndex
{
public:
    // The entity stored under the key, or null.
    T *Value(quint64 aKey) const
    {
        if (fValues.empty())
            return nullptr;
        for (std::size_t i = Home(aKey);; i = (i + 1) & Mask())
            if (!fValues[i] || fKeys[i] == aKey)
                return fValues[i];
    }
    // Stores the entity under the key, replacing what was there; null is not stored.
    void Insert(quint64 aKey, T *aValue)
    {
        if (!aValue)
            return;
        // At most half full, so probe runs stay short.
        if (2 * (fCount + 1) > fValues.size())
            Rehash(fValues.empty() ? 16 : 2 * fValues.size());
        std::size_t i = Home(aKey);
        while (fValues[i] && fKeys[i] != aKey)
            i = (i + 1) & Mask();
        if (!fValues[i])
            ++fCount;
        fKeys[i] = aKey;
        fValues[i] = aValue;
    }
    // Room for that many entries without growing.
    void Reserve(std::size_t aCount)
    {
        std::size_t size = fValues.empty() ? 16 : fValues.size();
        while (2 * aCount > size)
            size *= 2;
        if (size > fValues.size())
            Rehash(size);
    }
    void Clear()
    {
        fKeys.clear();
        fValues.clear();
        fCount = 0;
    }
    std::size_t Count() const { return fCount; }

private:
    std::size_t Mask() const { return fValues.size() - 1; }
    // Fibonacci hashing spreads keys that differ only in their low bits.
    std::size_t Home(quint64 aKey) const { return std::size_t((aKey * 0x9E3779B97F4A7C15ull) >> fShift); }
    void Rehash(std::size_t aSize)
    {
        std::vector<quint64> keys(aSize, 0);
        std::vector<T *> values(aSize, nullptr);
        keys.swap(fKeys);
        values.swap(fValues);
        fShift = 64;
        for (std::size_t s = aSize; s > 1; s >>= 1)
            --fShift;
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (!values[i])
                continue;
            std::size_t j = Home(keys[i]);
            while (fValues[j])
                j = (j + 1) & Mask();
            fKeys[j] = keys[i];
            fValues[j] = values[i];
        }
    }

    std::vector<quint64> fKeys;
    std::vector<T *> fValues;
    std::size_t fCount = 0;
    int fShift = 64;
};
