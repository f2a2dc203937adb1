#pragma once
// Compares the few bytes of a name or a code inline, where a call would cost more.

#include <QtGlobal>
#include <cstdint>
#include <cstring>

// True when aSize bytes at a and b are the same: eight bytes at a time without a call, the
// last eight overlapping the ones before; fewer as two words of four or two bytes that overlap.
Q_ALWAYS_INLINE bool SameShortBytes(const char *a, const char *b, qsizetype aSize)
{
    const auto same = [a, b](qsizetype at, auto word) {
        decltype(word) x, y;
        std::memcpy(&x, a + at, sizeof x);
        std::memcpy(&y, b + at, sizeof y);
        return x == y;
    };
    if (aSize >= 8) {
        for (qsizetype i = 0; i + 8 < aSize; i += 8)
            if (!same(i, std::uint64_t()))
                return false;
        return same(aSize - 8, std::uint64_t());
    }
    if (aSize >= 4)
        return same(0, std::uint32_t()) && same(aSize - 4, std::uint32_t());
    if (aSize >= 2)
        return same(0, std::uint16_t()) && same(aSize - 2, std::uint16_t());
    return aSize == 0 || *a == *b;
}
