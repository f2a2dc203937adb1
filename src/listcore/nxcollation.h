#pragma once
// Case-insensitive sort keys that order texts as the locale's comparison does. Sorting a
// long list by the locale's comparison directly is many times slower than asking the
// owner for the cells, so the weights of the characters of European text are read from
// the locale once and looked up; other characters sort after them by their code.

#include <QLocale>
#include <QStringView>
#include <array>
#include <vector>

class TnxCollation
{
public:
    explicit TnxCollation(const QLocale &aLocale);
    // The collation of the locale, made on first use and kept.
    static const TnxCollation &ForLocale(const QLocale &aLocale = QLocale());

    // Writes the key of aText into aKeys from aAt on and returns where it ends; aKeys
    // grows when needed and is otherwise left as it is, so it can serve many keys. Keys
    // compare byte by byte, a shorter key before a longer one it begins, in the order of
    // the texts under the locale's case-insensitive comparison. Weights below 0xF0 take
    // one byte, so keys of common text stay short.
    size_t WriteKey(QStringView aText, std::vector<unsigned char> &aKeys, size_t aAt) const
    {
        return WriteKey(aText, QStringView(), aKeys, aAt);
    }
    // The same for the text aText followed by aSuffix, without joining them first.
    size_t WriteKey(QStringView aText, QStringView aSuffix, std::vector<unsigned char> &aKeys, size_t aAt) const;

private:
    // The weights of one character; Count 0 is a character the comparison ignores,
    // 2 one that compares like two letters (German sharp s as "ss").
    struct TWeights
    {
        quint16 Primary[2] = {0, 0};
        quint8 Secondary[2] = {0, 0};
        quint8 Count = 0;
    };

    static constexpr char16_t kSecondRangeStart = 0x2000; // punctuation and currency signs
    static constexpr int kFirstRangeSize = 0x250;         // Latin-1 and the Latin extensions
    static constexpr int kSecondRangeSize = 0xD0;
    static constexpr int kTableSize = kFirstRangeSize + kSecondRangeSize;

    static int TableIndex(char16_t aUnit)
    {
        if (aUnit < kFirstRangeSize)
            return aUnit;
        if (aUnit >= kSecondRangeStart && aUnit < kSecondRangeStart + kSecondRangeSize)
            return kFirstRangeSize + (aUnit - kSecondRangeStart);
        return -1;
    }
    static char16_t TableUnit(int aIndex);

    std::array<TWeights, kTableSize> fTable;
    // For the first range: the one key byte of a character with a single primary below
    // 0xF0 and the plain secondary, 0 for any other. Most text is made only of these.
    std::array<quint8, kFirstRangeSize> fPlain{};
};
