#pragma once
// The columns of a line of Windows-1252 bytes with numbers read in place at their fixed places.

#include "catalogue/sf6columns.h"

// The number in aAnzahl columns from aText on, when each holds a digit. Forced inline
// with a constant count, so that the loop unrolls without a branch per digit.
[[gnu::always_inline]] inline bool FesteZiffern(const char *aText, int aAnzahl, qint64 &aWert)
{
    quint64 wert = 0;
    bool ziffern = true;
#pragma GCC unroll 16
    for (int i = 0; i < aAnzahl; ++i) {
        const unsigned ziffer = unsigned(uchar(aText[i])) - unsigned('0');
        ziffern &= ziffer <= 9;
        wert = wert * 10 + ziffer;
    }
    aWert = qint64(wert);
    return ziffern;
}

// Reads as TSf6ByteColumns, which it views: a numeric column that the line has whole and
// that holds digits (a decimal also a minus and digits) is read in place, without a loop
// or a branch per digit where the columns are constants of an inlined column table, and
// anything else goes through TSf6ByteColumns.
class TSf6FesteSpalten
{
public:
    explicit TSf6FesteSpalten(const TSf6ByteColumns &aColumns)
        : fColumns(aColumns), fZeile(aColumns.Slice(1, aColumns.Length()).data())
    {
    }

    int Length() const { return fColumns.Length(); }
    // The first byte of column aNr, which the line must have.
    const char *Spalte(int aNr) const { return fZeile + aNr - 1; }
    // Whether the line has columns aFrom ... aTo, at most aHoechstens of them.
    bool Ganz(int aFrom, int aTo, int aHoechstens) const
    {
        return aFrom >= 1 && aTo >= aFrom && aTo - aFrom < aHoechstens && aTo <= Length();
    }

    [[gnu::always_inline]] qint64 Integer(int aFrom, int aTo) const
    {
        qint64 wert = 0;
        return Ziffern(aFrom, aTo, wert) ? wert : fColumns.Integer(aFrom, aTo);
    }
    [[gnu::always_inline]] bool Flag(int aFrom, int aTo) const { return Integer(aFrom, aTo) > 0; }
    template<class E>
    [[gnu::always_inline]] E Enum(int aFrom, int aTo) const
    {
        return FromSf6Code<E>(int(Integer(aFrom, aTo)));
    }
    [[gnu::always_inline]] double Decimal(int aFrom, int aTo, double aDivisor) const
    {
        qint64 wert = 0;
        if (Ziffern(aFrom, aTo, wert))
            return double(wert) / aDivisor;
        if (aTo > aFrom && Ganz(aFrom, aTo, kHoechstensZiffern) && *Spalte(aFrom) == '-'
            && FesteZiffern(Spalte(aFrom + 1), aTo - aFrom, wert))
            return double(-wert) / aDivisor;
        return fColumns.Decimal(aFrom, aTo, aDivisor);
    }
    QString Code(int aFrom, int aTo) const { return fColumns.Code(aFrom, aTo); }
    QString Trimmed(int aFrom, int aTo) const { return fColumns.Trimmed(aFrom, aTo); }
    QString Raw(int aFrom, int aTo) const { return fColumns.Raw(aFrom, aTo); }
    TDateTime Date(int aFrom, int aTo) const { return fColumns.Date(aFrom, aTo); }
    Tgpl6Durchmesser Diameter(int aFrom, int aTo) const { return fColumns.Diameter(aFrom, aTo); }
    Tgpl6MaterialSet Materials(int aFrom) const { return fColumns.Materials(aFrom); }
    qint32 Colour(int aFrom) const { return fColumns.Colour(aFrom); }

private:
    // The general readers take longer runs of digits apart.
    static constexpr int kHoechstensZiffern = 15;

    [[gnu::always_inline]] bool Ziffern(int aFrom, int aTo, qint64 &aWert) const
    {
        return Ganz(aFrom, aTo, kHoechstensZiffern) && FesteZiffern(Spalte(aFrom), aTo - aFrom + 1, aWert);
    }

    const TSf6ByteColumns &fColumns;
    const char *fZeile;
};
