#include "catalogue/gpl6text.h"

#include <algorithm>
#include <utility>
#include <vector>

int CompareTextCollated(const QString &a, const QString &b)
{
    return QString::localeAwareCompare(a.toCaseFolded(), b.toCaseFolded());
}

void SortTextsCollated(QStringList &aTexte)
{
    std::vector<std::pair<QString, QString>> gefaltet;
    gefaltet.reserve(std::size_t(aTexte.size()));
    for (const QString &text : std::as_const(aTexte))
        gefaltet.emplace_back(text.toCaseFolded(), text);
    std::stable_sort(gefaltet.begin(), gefaltet.end(),
                     [](const auto &a, const auto &b) { return QString::localeAwareCompare(a.first, b.first) < 0; });
    for (qsizetype i = 0; i < aTexte.size(); ++i)
        aTexte[i] = std::move(gefaltet[std::size_t(i)].second);
}
