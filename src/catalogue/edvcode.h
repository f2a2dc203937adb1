#pragma once
// How the catalogue compares EDV codes: ASCII letters without regard to case,
// other characters exactly; lookups ignore trailing blanks.

#include <QSet>
#include <QString>
#include <QStringList>

// The code with ASCII letters upper-cased.
QString EdvUpper(const QString &aCode);
// The code without trailing blanks, ASCII letters upper-cased: the key of code caches.
QString EdvCodeKey(const QString &aCode);
// Equal after upper-casing ASCII letters (the toolkit's CompareText).
bool SameEdvCode(const QString &a, const QString &b);
// Ordering with ASCII letters upper-cased; <0, 0 or >0.
int CompareEdvCode(const QString &a, const QString &b);
// Position of aCode in aList compared as above, or -1.
qsizetype IndexOfEdvCode(const QStringList &aList, const QString &aCode);
inline bool ContainsEdvCode(const QStringList &aList, const QString &aCode)
{
    return IndexOfEdvCode(aList, aCode) >= 0;
}

// Pattern comparison of the combination rules on the first six characters, "*" matching
// any one character: 0 when all agree, otherwise the first position (1-6) that does not.
int EdvPatternMismatch(const QString &aPattern, const QString &aCode);
inline bool EdvPatternMatches(const QString &aPattern, const QString &aCode)
{
    return EdvPatternMismatch(aPattern, aCode) == 0;
}

// Codes for membership tests, compared as above (trailing blanks count).
class TEdvCodeSet
{
public:
    TEdvCodeSet() = default;
    explicit TEdvCodeSet(const QStringList &aCodes);
    void Insert(const QString &aCode) { fKeys.insert(EdvUpper(aCode)); }
    void Remove(const QString &aCode) { fKeys.remove(EdvUpper(aCode)); }
    bool Contains(const QString &aCode) const { return fKeys.contains(EdvUpper(aCode)); }
    qsizetype Count() const { return fKeys.size(); }

private:
    QSet<QString> fKeys;
};
