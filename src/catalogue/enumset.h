#pragma once
// A set of enumeration values as a bit set (bit n = ordinal n).

#include <bitset>
#include <initializer_list>

template<class E, int N>
class TEnumSet
{
public:
    constexpr TEnumSet() = default;
    TEnumSet(std::initializer_list<E> values)
    {
        for (E v : values)
            Include(v);
    }

    bool Contains(E v) const { return fBits.test(std::size_t(v)); }
    void Include(E v) { fBits.set(std::size_t(v)); }
    void Exclude(E v) { fBits.reset(std::size_t(v)); }
    bool IsEmpty() const { return fBits.none(); }
    void Clear() { fBits.reset(); }
    TEnumSet operator|(const TEnumSet &o) const
    {
        TEnumSet r;
        r.fBits = fBits | o.fBits;
        return r;
    }
    TEnumSet operator&(const TEnumSet &o) const
    {
        TEnumSet r;
        r.fBits = fBits & o.fBits;
        return r;
    }
    bool operator==(const TEnumSet &o) const { return fBits == o.fBits; }
    // The members as bits, one per value, for keys of lookups.
    unsigned long Bits() const { return fBits.to_ulong(); }

private:
    std::bitset<N> fBits;
};
