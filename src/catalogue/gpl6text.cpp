/*
 * Orders display texts by the system collation with letter case ignored. Each text is case-folded
 * once and then compared with localeAwareCompare. CollatedOrder works out the order as positions,
 * and SortTextsCollated rebuilds the list from those positions.
 */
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
    QStringList sortiert;
    sortiert.reserve(aTexte.size());
    // Copies texts in the order given by CollatedOrder, so the list itself is never compared
    // again.
    for (const qsizetype i : CollatedOrder(aTexte))
        sortiert.append(aTexte[i]);
    aTexte = std::move(sortiert);
}

QList<qsizetype> CollatedOrder(const QStringList &aTexte)
{
    std::vector<std::pair<QString, qsizetype>> gefaltet;
    gefaltet.reserve(std::size_t(aTexte.size()));
    for (qsizetype i = 0; i < aTexte.size(); ++i)
        gefaltet.emplace_back(aTexte[i].toCaseFolded(), i);
    // stable_sort keeps texts that fold equal, such as "A" and "a", in their input order.
    std::stable_sort(gefaltet.begin(), gefaltet.end(),
                     [](const auto &a, const auto &b) { return QString::localeAwareCompare(a.first, b.first) < 0; });
    QList<qsizetype> reihenfolge;
    reihenfolge.reserve(aTexte.size());
    for (const auto &[text, i] : gefaltet)
        reihenfolge.append(i);
    return reihenfolge;
}
