/*
 * Turns each EDIFACT enumeration value into the text the message carries for it. Each enumeration
 * has one fixed table, indexed by the value, and every function hands its table to TextOf for the
 * bounds check.
 */
#include "edifact/edifacttypes.h"

#include <array>

namespace {

// A value below 0, or at or past N, gives an empty QString instead of reading outside the table.
// For example, 5 with the five-entry direction table gives empty, and so does -1.
template<std::size_t N>
QString TextOf(const std::array<const char *, N> &aTexts, int aValue)
{
    return aValue >= 0 && std::size_t(aValue) < N ? QString::fromLatin1(aTexts[aValue]) : QString();
}

} // namespace

QString EdifactRedAusfuehrungText(TEdifactRedAusfuehrung aValue)
{
    static constexpr std::array<const char *, 4> texts{"", "1", "2", "3"};
    return TextOf(texts, aValue);
}

QString EdifactRedDurchblicksrichtungText(TEdifactRedDurchblicksrichtung aValue)
{
    static constexpr std::array<const char *, 5> texts{"", "INN", "AUS", "OBE", "UNT"};
    return TextOf(texts, aValue);
}

QString EdifactFasFacettencodeText(TEdifactFasFacettencode aValue)
{
    static constexpr std::array<const char *, 6> texts{"",           "F         ", "G         ",
                                                       "F    P    ", "G    P    ", "A         "};
    return TextOf(texts, aValue);
}

QString EdifactFasFassungscodeText(TEdifactFasFassungscode aValue)
{
    static constexpr std::array<const char *, 7> texts{"", "M", "Z", "R", "T", "N", "Y"};
    return TextOf(texts, aValue);
}

QString EdifactFRMTracerKennungText(TEdifactFRMTracerKennung aValue)
{
    static constexpr std::array<const char *, 8> texts{"",      "NDK3D", "WCO3D", "IND3D",
                                                       "ESL3D", "BRI3D", "HOY3D", "TBL2D"};
    return TextOf(texts, aValue);
}
