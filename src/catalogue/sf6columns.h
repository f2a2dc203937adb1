#pragma once
// Reads the fixed character columns of one SF6 package line and converts them.

#include "base/datetime.h"
#include "catalogue/durchmesser.h"
#include "catalogue/gpl6enums.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Columns are 1-based and inclusive. A field that lies (partly) beyond the end of the
// line gets the characters that exist, so a short line reads as blanks and zeros.
// The line is only viewed: it must outlive the reader. View is QStringView, or
// QByteArrayView for a line of Windows-1252 bytes (ASCII is both), read in place.
template<class View>
class TSf6ColumnsOf
{
public:
    explicit TSf6ColumnsOf(View aLine) : fLine(aLine) {}

    int Length() const { return int(fLine.size()); }
    // The characters of columns aFrom ... aTo that exist. This and the number readers
    // below are forced inline: a package's price lines alone call them millions of times.
    [[gnu::always_inline]] View Slice(int aFrom, int aTo) const
    {
        const qsizetype from = qMax(aFrom, 1) - 1;
        if (from >= fLine.size() || aTo < aFrom)
            return {};
        return fLine.sliced(from, qMin<qsizetype>(aTo - from, fLine.size() - from));
    }

    // Trailing blanks removed, leading ones kept.
    QString Code(int aFrom, int aTo) const;
    // Leading and trailing characters below code 33 removed.
    QString Trimmed(int aFrom, int aTo) const;
    // Exactly as it stands, trailing blanks included.
    QString Raw(int aFrom, int aTo) const;
    // Signed decimal integer; empty or unreadable gives 0.
    [[gnu::always_inline]] qint64 Integer(int aFrom, int aTo) const
    {
        const View s = Slice(aFrom, aTo);
        qint64 value = 0;
        return DigitsOnly(s, value) ? value : IntegerOf(s);
    }
    // True with the number when the column holds digits and nothing else (as almost
    // every numeric column of a package does).
    [[gnu::always_inline]] bool Digits(int aFrom, int aTo, qint64 &aValue) const
    {
        return DigitsOnly(Slice(aFrom, aTo), aValue);
    }
    // Set when the integer reading is above 0.
    bool Flag(int aFrom, int aTo) const { return Integer(aFrom, aTo) > 0; }
    // The number in units of 1/aDivisor; a text that carries its own decimal point
    // ("-4,00", "12.50") already is in whole units and is not divided.
    [[gnu::always_inline]] double Decimal(int aFrom, int aTo, double aDivisor) const
    {
        const View s = Slice(aFrom, aTo);
        qint64 value = 0;
        if (DigitsOnly(s, value))
            return double(value) / aDivisor;
        // A minus and digits, as the lower bounds of powers are written, read as DecimalOf would.
        if (s.size() > 1 && Unit(s.front()) == u'-' && DigitsOnly(s.sliced(1), value))
            return double(-value) / aDivisor;
        return DecimalOf(s, aDivisor);
    }
    // yyyymmdd[hh[nn[ss]]] as a day count; no date or an impossible one gives 0.
    TDateTime Date(int aFrom, int aTo) const;
    // The SF6 column form of a diameter (four columns: never elliptical).
    Tgpl6Durchmesser Diameter(int aFrom, int aTo) const;
    // The enumeration value of the integer code, the default for unknown codes.
    template<class E>
    E Enum(int aFrom, int aTo) const
    {
        return FromSf6Code<E>(int(Integer(aFrom, aTo)));
    }
    // Four single-column flags Silikat, Kunststoff, Polycarbonat, Trivex from aFrom on;
    // {emegal} when none is set.
    Tgpl6MaterialSet Materials(int aFrom) const;
    // Three 3-column components red, green, blue from aFrom on as red + 256 green + 65536 blue.
    qint32 Colour(int aFrom) const;

private:
    // Most fields of a package (hundreds of thousands) are digits only: read here,
    // inline; false for anything else, which the general readers below take.
    [[gnu::always_inline]] static bool DigitsOnly(View aText, qint64 &aValue)
    {
        if (aText.isEmpty() || aText.size() > 15)
            return false;
        qint64 value = 0;
        for (const auto ch : aText) {
            const unsigned digit = unsigned(Unit(ch)) - u'0';
            if (digit > 9)
                return false;
            value = value * 10 + digit;
        }
        aValue = value;
        return true;
    }
    static qint64 IntegerOf(View aText);
    static double DecimalOf(View aText, double aDivisor);
    static char16_t Unit(QChar aChar) { return aChar.unicode(); }
    static char16_t Unit(char aChar) { return char16_t(uchar(aChar)); }

    View fLine;
};

using TSf6Columns = TSf6ColumnsOf<QStringView>;
using TSf6ByteColumns = TSf6ColumnsOf<QByteArrayView>;

// The day count of a yyyymmdd[hhnnss] text (see TSf6Columns::Date).
TDateTime Sf6Date(QStringView aText);
