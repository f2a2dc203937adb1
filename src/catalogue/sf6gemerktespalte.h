#pragma once
// The value read last from a few columns, kept with the columns' bytes.

#include <array>
#include <cstring>

// Lines in a row repeat a handful of diameters, dates and codes: a value is read again
// only when its N columns hold other bytes than the last time. The value must follow
// from those bytes alone.
template<class T, std::size_t N>
class TSf6GemerkteSpalte
{
public:
    // The value of the N columns from aSpalten on; aLesen reads it where they changed.
    template<class Lesen>
    [[gnu::always_inline]] const T &Wert(const char *aSpalten, Lesen aLesen)
    {
        if (!fGueltig || std::memcmp(aSpalten, fSpalten.data(), N) != 0) {
            fWert = aLesen();
            std::memcpy(fSpalten.data(), aSpalten, N);
            fGueltig = true;
        }
        return fWert;
    }
    void Vergessen() { fGueltig = false; }

private:
    std::array<char, N> fSpalten{};
    bool fGueltig = false;
    T fWert{};
};
