#pragma once
// One column of an SF6 record: where it stands, how it is read, the record field it
// fills and, where the catalogue keeps it as it is, the catalogue field as well.

#include "catalogue/sf6columns.h"

#include <QString>

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

// How a column is read; each is called with a TSf6ColumnsOf (or a view over one).
enum class TSf6Lesart { Code, Trimmed, Raw, Integer, Flag, Date, Diameter };

template<TSf6Lesart L>
struct TSf6Spalten
{
    int von, bis;
    auto operator()(const auto &c) const
    {
        if constexpr (L == TSf6Lesart::Code)
            return c.Code(von, bis);
        else if constexpr (L == TSf6Lesart::Trimmed)
            return c.Trimmed(von, bis);
        else if constexpr (L == TSf6Lesart::Raw)
            return c.Raw(von, bis);
        else if constexpr (L == TSf6Lesart::Integer)
            return c.Integer(von, bis);
        else if constexpr (L == TSf6Lesart::Flag)
            return c.Flag(von, bis);
        else if constexpr (L == TSf6Lesart::Date)
            return c.Date(von, bis);
        else
            return c.Diameter(von, bis);
    }
};

using TSf6Code = TSf6Spalten<TSf6Lesart::Code>;
using TSf6Trimmed = TSf6Spalten<TSf6Lesart::Trimmed>;
using TSf6Raw = TSf6Spalten<TSf6Lesart::Raw>;
using TSf6Integer = TSf6Spalten<TSf6Lesart::Integer>;
using TSf6Flag = TSf6Spalten<TSf6Lesart::Flag>;
using TSf6Date = TSf6Spalten<TSf6Lesart::Date>;
using TSf6Diameter = TSf6Spalten<TSf6Lesart::Diameter>;

struct TSf6Decimal
{
    int von, bis;
    double teiler;
    double operator()(const auto &c) const { return c.Decimal(von, bis, teiler); }
};

template<class E>
struct TSf6Enum
{
    int von, bis;
    E operator()(const auto &c) const { return c.template Enum<E>(von, bis); }
};

struct TSf6Materials
{
    int von;
    Tgpl6MaterialSet operator()(const auto &c) const { return c.Materials(von); }
};

struct TSf6Colour
{
    int von;
    qint32 operator()(const auto &c) const { return c.Colour(von); }
};

// A lower and an upper bound from two columns, set together.
struct TSf6VonBisWert
{
    double von = 0;
    double bis = 0;
};

struct TSf6VonBis
{
    TSf6Decimal von, bis;
    TSf6VonBisWert operator()(const auto &c) const { return {von(c), bis(c)}; }
};

// Two record fields that take a TSf6VonBis.
template<class Record>
struct TSf6VonBisFelder
{
    double Record::*von;
    double Record::*bis;
    void operator()(Record &r, TSf6VonBisWert v) const
    {
        r.*von = v.von;
        r.*bis = v.bis;
    }
};

// A column that only the record keeps.
struct TSf6NurRecord
{
};

namespace sf6field {

template<class M>
struct TMemberTyp;
template<class T, class C>
struct TMemberTyp<T C::*>
{
    using Typ = T;
};

// A field is a member pointer (the value is converted to its type) or a callable
// (object, value): a setter or a pair of fields.
template<class Objekt, class Feld, class Wert>
void Setze(Objekt &aObjekt, const Feld &aFeld, Wert &&aWert)
{
    if constexpr (std::is_member_object_pointer_v<Feld>)
        aObjekt.*aFeld = static_cast<typename TMemberTyp<Feld>::Typ>(aWert);
    else if constexpr (std::is_invocable_v<const Feld &, Objekt &, double, double>)
        std::invoke(aFeld, aObjekt, aWert.von, aWert.bis);
    else
        aFeld(aObjekt, std::forward<Wert>(aWert));
}

} // namespace sf6field

template<class Lesart, class Feld, class Ziel>
struct TSf6Field
{
    Lesart lesart;
    Feld feld;
    Ziel ziel;

    // The value as the record holds it.
    auto Wert(const auto &c) const { return AlsWert(lesart(c)); }
    // What the columns read as the record holds it.
    template<class Gelesen>
    auto AlsWert(Gelesen &&aGelesen) const
    {
        if constexpr (std::is_member_object_pointer_v<Feld>)
            return static_cast<typename sf6field::TMemberTyp<Feld>::Typ>(std::forward<Gelesen>(aGelesen));
        else
            return std::forward<Gelesen>(aGelesen);
    }
    template<class Record>
    void InRecord(Record &r, const auto &c) const
    {
        sf6field::Setze(r, feld, Wert(c));
    }
    template<class Objekt>
    void InObjekt(Objekt &o, const auto &c) const
    {
        if constexpr (!std::is_same_v<Ziel, TSf6NurRecord>)
            sf6field::Setze(o, ziel, Wert(c));
    }
};

template<class Lesart, class Feld, class Ziel = TSf6NurRecord>
constexpr TSf6Field<Lesart, Feld, Ziel> Sf6Field(Lesart aLesart, Feld aFeld, Ziel aZiel = {})
{
    return {aLesart, aFeld, aZiel};
}

// Reads every column of the table into the record.
template<class Record, class... F>
void Sf6ReadRecord(Record &r, const auto &c, const std::tuple<F...> &aFelder)
{
    std::apply([&](const F &...f) { (f.InRecord(r, c), ...); }, aFelder);
}

// Reads the columns the catalogue keeps as they are into its object.
template<class Objekt, class... F>
void Sf6ReadObjekt(Objekt &o, const auto &c, const std::tuple<F...> &aFelder)
{
    std::apply([&](const F &...f) { (f.InObjekt(o, c), ...); }, aFelder);
}
