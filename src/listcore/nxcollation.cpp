#include "listcore/nxcollation.h"

#include <QCollator>
#include <QHash>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

QString Text(char16_t aUnit)
{
    return QString(QChar(aUnit));
}

} // namespace

char16_t TnxCollation::TableUnit(int aIndex)
{
    return aIndex < kFirstRangeSize ? char16_t(aIndex) : char16_t(kSecondRangeStart + aIndex - kFirstRangeSize);
}

TnxCollation::TnxCollation(const QLocale &aLocale)
{
    QCollator collator(aLocale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // a and b differ only below the first level when "a" + "b" sorts after "b" + "a"
    // (the second letter decides, the first ones do not).
    const auto firstLevelEqual = [&](const QString &a, const QString &b) {
        return collator.compare(a + u'b', b + u'a') > 0 && collator.compare(a + u'a', b + u'b') < 0;
    };

    std::vector<char16_t> ordered;
    for (int i = 0; i < kTableSize; ++i) {
        const char16_t unit = TableUnit(i);
        if (collator.compare(Text(unit), QString()) != 0)
            ordered.push_back(unit);
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](char16_t a, char16_t b) { return collator.compare(Text(a), Text(b)) < 0; });
    quint16 primary = 0;
    quint8 secondary = 1;
    for (size_t i = 0; i < ordered.size(); ++i) {
        if (i == 0 || !firstLevelEqual(Text(ordered[i - 1]), Text(ordered[i]))) {
            ++primary;
            secondary = 1;
        } else if (collator.compare(Text(ordered[i - 1]), Text(ordered[i])) != 0 && secondary < 0xFF) {
            ++secondary;
        }
        TWeights &w = fTable[TableIndex(ordered[i])];
        w.Primary[0] = primary;
        w.Secondary[0] = secondary;
        w.Count = 1;
    }

    // Letters that some languages compare as two.
    static const struct
    {
        char16_t Unit;
        char16_t Pair[2];
    } kExpansions[] = {{u'ß', {u's', u's'}}, {u'æ', {u'a', u'e'}}, {u'Æ', {u'a', u'e'}}, {u'œ', {u'o', u'e'}},
                       {u'Œ', {u'o', u'e'}}, {u'ĳ', {u'i', u'j'}}, {u'Ĳ', {u'i', u'j'}}};
    for (const auto &e : kExpansions) {
        const QString pair = QString(QChar(e.Pair[0])) + QChar(e.Pair[1]);
        const int order = collator.compare(Text(e.Unit), pair);
        if (order != 0 && !firstLevelEqual(Text(e.Unit), pair))
            continue;
        TWeights &w = fTable[TableIndex(e.Unit)];
        for (int k = 0; k < 2; ++k) {
            const TWeights &letter = fTable[TableIndex(e.Pair[k])];
            w.Primary[k] = letter.Primary[0];
            w.Secondary[k] = letter.Secondary[0];
        }
        if (order > 0)
            w.Secondary[0] = 0xFF;
        w.Count = 2;
    }
}

const TnxCollation &TnxCollation::ForLocale(const QLocale &aLocale)
{
    static QHash<QString, std::shared_ptr<const TnxCollation>> made;
    std::shared_ptr<const TnxCollation> &collation = made[aLocale.name()];
    if (!collation)
        collation = std::make_shared<const TnxCollation>(aLocale);
    return *collation;
}

size_t TnxCollation::WriteKey(QStringView aText, std::vector<unsigned char> &aKeys, size_t aAt) const
{
    // At most two primaries (3 bytes each, for a character outside the table) and two
    // secondaries per unit, and the separator.
    const size_t most = aAt + 8 * size_t(aText.size()) + 1;
    if (aKeys.size() < most)
        aKeys.resize(std::max(most, 2 * aKeys.size()));
    unsigned char *out = aKeys.data() + aAt;
    // Order-preserving lengths: 1 to 0xEF in one byte, larger values as 0xF0 + high
    // nibbles and a low byte, characters outside the table as 0xFF and their code.
    const auto putPrimary = [&out](quint16 aWeight) {
        if (aWeight < 0xF0) {
            *out++ = uchar(aWeight);
        } else {
            const unsigned shifted = aWeight - 0xF0u;
            *out++ = uchar(0xF0 + (shifted >> 8));
            *out++ = uchar(shifted);
        }
    };
    bool secondaries = false;
    for (QChar c : aText) {
        const int index = TableIndex(c.unicode());
        if (index < 0) {
            const char16_t folded = c.toCaseFolded().unicode();
            *out++ = 0xFF;
            *out++ = uchar(folded >> 8);
            *out++ = uchar(folded);
            continue;
        }
        const TWeights &w = fTable[size_t(index)];
        for (int k = 0; k < w.Count; ++k) {
            putPrimary(w.Primary[k]);
            secondaries = secondaries || w.Secondary[k] != 1;
        }
    }
    *out++ = 0;
    // Secondaries of 1 at the end are left out: every secondary is at least 1, so the
    // shorter key still sorts as if they were there. Plain text has none other.
    unsigned char *lastAbove1 = out;
    for (qsizetype i = 0; secondaries && i < aText.size(); ++i) {
        const int index = TableIndex(aText[i].unicode());
        if (index < 0) {
            *out++ = 1;
            continue;
        }
        const TWeights &w = fTable[size_t(index)];
        for (int k = 0; k < w.Count; ++k) {
            *out++ = w.Secondary[k];
            if (w.Secondary[k] != 1)
                lastAbove1 = out;
        }
    }
    return size_t(lastAbove1 - aKeys.data());
}
