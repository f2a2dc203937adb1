/*
 * Both strings are case-folded and walked greedily, and only the most recent "*" is remembered as
 * the point to return to.
 */
#include "base/nxwildcard.h"

bool MatchesWildcard(const QString &mask, const QString &name)
{
    if (mask == QLatin1String("*.*"))
        return true;
    const QString m = mask.toCaseFolded();
    const QString n = name.toCaseFolded();
    // Greedy matching with one backtrack point: linear for the masks in use.
    qsizetype mi = 0, ni = 0, starMi = -1, starNi = 0;
    while (ni < n.size()) {
        if (mi < m.size() && (m[mi] == QLatin1Char('?') || m[mi] == n[ni])) {
            ++mi;
            ++ni;
        } else if (mi < m.size() && m[mi] == QLatin1Char('*')) {
            starMi = mi++;
            starNi = ni;
        } else if (starMi >= 0) {
            mi = starMi + 1;
            ni = ++starNi;
        } else {
            return false;
        }
    }
    while (mi < m.size() && m[mi] == QLatin1Char('*'))
        ++mi;
    return mi == m.size();
}

bool HasWildcard(const QString &text)
{
    return text.contains(QLatin1Char('*')) || text.contains(QLatin1Char('?'));
}
