#include "entry/eintragsindex.h"

#include <algorithm>

namespace {

// A list made anew for a change is searched once or twice; one searched more often is kept
// and worth its index.
constexpr qsizetype kSuchenOhneIndex = 2;

// Letter case is compared character by character, so texts of other lengths never agree.
bool Gleich(const QString &aItem, const QString &aText)
{
    return aItem.size() == aText.size() && aItem.compare(aText, Qt::CaseInsensitive) == 0;
}

// Equal for texts that are equal in any letter case: each unit's letter case folded, and
// the units of characters beyond the BMP, which fold as pairs, all alike.
size_t Schluessel(const QString &aText)
{
    size_t schluessel = size_t(aText.size());
    for (const QChar zeichen : aText) {
        const char16_t einheit = zeichen.unicode();
        char16_t gefaltet = einheit;
        if (einheit < 0x80)
            gefaltet = einheit >= u'A' && einheit <= u'Z' ? char16_t(einheit + 32) : einheit;
        else if (zeichen.isSurrogate())
            gefaltet = 0xD800;
        else
            gefaltet = char16_t(QChar::toCaseFolded(char32_t(einheit)));
        schluessel = schluessel * 1000003 ^ gefaltet;
    }
    return schluessel;
}

} // namespace

qsizetype TEintragsIndex::IndexOf(const QStringList &aItems, const QString &aText)
{
    if (aItems.constData() != fItems.constData() || aItems.size() != fItems.size()) {
        fItems = aItems;
        fSuchen = 0;
        fSchluessel.clear();
    }
    if (fSuchen < kSuchenOhneIndex) {
        ++fSuchen;
        for (qsizetype i = 0; i < aItems.size(); ++i)
            if (Gleich(aItems[i], aText))
                return i;
        return -1;
    }
    if (fSchluessel.empty() && !aItems.isEmpty()) {
        fSchluessel.reserve(std::size_t(aItems.size()));
        for (qsizetype i = 0; i < aItems.size(); ++i)
            fSchluessel.emplace_back(Schluessel(aItems[i]), i);
        std::sort(fSchluessel.begin(), fSchluessel.end());
    }
    const size_t schluessel = Schluessel(aText);
    auto it = std::lower_bound(fSchluessel.cbegin(), fSchluessel.cend(), std::pair(schluessel, qsizetype(0)));
    for (; it != fSchluessel.cend() && it->first == schluessel; ++it)
        if (Gleich(aItems[it->second], aText))
            return it->second;
    return -1;
}
