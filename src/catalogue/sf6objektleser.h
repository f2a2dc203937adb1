#pragma once
// Reads the lines of one member in a row into the catalogue's objects through a column table.

#include "catalogue/sf6festespalten.h"
#include "catalogue/sf6field.h"
#include "catalogue/sf6gemerktespalte.h"

#include <tuple>
#include <type_traits>
#include <utility>

namespace sf6objektleser {

// Nothing remembered for a column that is read in place or that the object does not keep.
struct TNichts
{
};

// A text, date or diameter the object keeps is remembered.
template<class Feld>
struct TMerkbar : std::false_type
{
};

template<TSf6Lesart L, class Feld, class Ziel>
requires(L != TSf6Lesart::Integer && L != TSf6Lesart::Flag
         && !std::is_same_v<Ziel, TSf6NurRecord>) struct TMerkbar<TSf6Field<TSf6Spalten<L>, Feld, Ziel>>
    : std::true_type
{
};

// So is the value of a column reader that says it follows from its columns von ... bis
// alone when the line has them whole.
template<class Lesart, class Feld, class Ziel>
requires(Lesart::kAusSpalten && !std::is_same_v<Ziel, TSf6NurRecord>) struct TMerkbar<TSf6Field<Lesart, Feld, Ziel>>
    : std::true_type
{
};

template<class Lesart>
struct TEnumLesart : std::false_type
{
};

template<class E>
struct TEnumLesart<TSf6Enum<E>> : std::true_type
{
};

// The value a column reader gives, the numbers forced inline, so that their columns
// become constants.
template<class Lesart>
[[gnu::always_inline]] inline auto Lies(const Lesart &aLesart, const TSf6FesteSpalten &c)
{
    if constexpr (std::is_same_v<Lesart, TSf6Integer>)
        return c.Integer(aLesart.von, aLesart.bis);
    else if constexpr (std::is_same_v<Lesart, TSf6Flag>)
        return c.Flag(aLesart.von, aLesart.bis);
    else if constexpr (TEnumLesart<Lesart>::value)
        return c.template Enum<decltype(aLesart(c))>(aLesart.von, aLesart.bis);
    else if constexpr (std::is_same_v<Lesart, TSf6Decimal>)
        return c.Decimal(aLesart.von, aLesart.bis, aLesart.teiler);
    else if constexpr (std::is_same_v<Lesart, TSf6VonBis>)
        return TSf6VonBisWert{Lies(aLesart.von, c), Lies(aLesart.bis, c)};
    else
        return aLesart(c);
}

} // namespace sf6objektleser

// For the import of a member's lines in a row into objects of the catalogue, as
// Sf6ReadObjekt(object, columns, Felder) reads one line. A line of one byte a character
// has its numeric columns read in place (TSf6FesteSpalten), and a text, date or diameter
// the object keeps is taken over from the previous line where its columns hold the same
// bytes, as the lines of a lens mostly do.
template<const auto &Felder>
class TSf6ObjektLeser
{
public:
    template<class Objekt, class Columns>
    void InObjekt(Objekt &aObjekt, const Columns &aColumns)
    {
        if constexpr (std::is_same_v<Columns, TSf6ByteColumns>) {
            const TSf6FesteSpalten c(aColumns);
            [&]<std::size_t... I>(std::index_sequence<I...>)
            {
                (Feld<I>(aObjekt, c), ...);
            }
            (std::make_index_sequence<kAnzahl>{});
        } else {
            Sf6ReadObjekt(aObjekt, aColumns, Felder);
        }
    }

private:
    using TFelder = std::remove_cvref_t<decltype(Felder)>;
    static constexpr std::size_t kAnzahl = std::tuple_size_v<TFelder>;

    // What field I remembers: its value with its columns, for a text, date or diameter the
    // object keeps in at most eight columns.
    template<std::size_t I>
    static constexpr auto Gedaechtnis()
    {
        constexpr const auto &feld = std::get<I>(Felder);
        if constexpr (sf6objektleser::TMerkbar<std::tuple_element_t<I, TFelder>>::value) {
            constexpr int von = feld.lesart.von;
            constexpr int bis = feld.lesart.bis;
            if constexpr (von >= 1 && bis >= von && bis - von < 8) {
                using TWert = std::decay_t<decltype(feld.Wert(std::declval<const TSf6ByteColumns &>()))>;
                return TSf6GemerkteSpalte<TWert, std::size_t(bis - von + 1)>{};
            } else {
                return sf6objektleser::TNichts{};
            }
        } else {
            return sf6objektleser::TNichts{};
        }
    }

    template<std::size_t... I>
    static auto Gedaechtnisse(std::index_sequence<I...>) -> std::tuple<decltype(Gedaechtnis<I>())...>;

    template<std::size_t I, class Objekt>
    [[gnu::always_inline]] void Feld(Objekt &aObjekt, const TSf6FesteSpalten &c)
    {
        constexpr const auto &feld = std::get<I>(Felder);
        auto &gedaechtnis = std::get<I>(fGedaechtnisse);
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(feld.ziel)>, TSf6NurRecord>) {
            return;
        } else if constexpr (std::is_same_v<std::remove_cvref_t<decltype(gedaechtnis)>, sf6objektleser::TNichts>) {
            sf6field::Setze(aObjekt, feld.ziel, feld.AlsWert(sf6objektleser::Lies(feld.lesart, c)));
        } else {
            if (c.Length() >= feld.lesart.bis)
                sf6field::Setze(aObjekt, feld.ziel,
                                gedaechtnis.Wert(c.Spalte(feld.lesart.von), [&] { return feld.Wert(c); }));
            else
                feld.InObjekt(aObjekt, c);
        }
    }

    decltype(Gedaechtnisse(std::make_index_sequence<kAnzahl>{})) fGedaechtnisse;
};
