#pragma once
// How the catalogue compares EDV codes: ASCII letters without regard to case,
// other characters exactly; lookups ignore trailing blanks.

#include <QString>
#include <QStringList>

#include <set>
#include <unordered_set>

// The character upper-cased when it is an ASCII letter.
inline QChar AsciiUpper(QChar c)
{
    return (c >= u'a' && c <= u'z') ? QChar(c.unicode() - 32) : c;
}
// The code with ASCII letters upper-cased.
QString EdvUpper(QString aCode);
// Empty or blank.
bool EdvCodeIsEmpty(const QString &aCode);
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

// A rule slot that names one code: not empty and without wildcard.
bool IsPlainEdvCode(const QString &aSlot);

// Pattern comparison of the combination rules on the first six characters, "*" matching
// any one character: 0 when all agree, otherwise the first position (1-6) that does not.
int EdvPatternMismatch(const QString &aPattern, const QString &aCode);
inline bool EdvPatternMatches(const QString &aPattern, const QString &aCode)
{
    return EdvPatternMismatch(aPattern, aCode) == 0;
}

// Codes sorted without regard to case; a code differing only in case is a duplicate.
struct TCodeLessNoCase
{
    bool operator()(const QString &a, const QString &b) const { return CompareEdvCode(a, b) < 0; }
};
using TCodeSetNoCase = std::set<QString, TCodeLessNoCase>;

// Hash and equality of codes as lookups compare them: ASCII letters without regard to
// case, trailing blanks ignored; no copies are made.
struct TEdvCodeHash
{
    size_t operator()(const QString &aCode) const noexcept;
};
struct TEdvCodeEqual
{
    bool operator()(const QString &a, const QString &b) const noexcept;
};

// Codes for membership tests, compared as TEdvCodeEqual does.
class TEdvCodeSet
{
public:
    TEdvCodeSet() = default;
    explicit TEdvCodeSet(const QStringList &aCodes);
    void Insert(const QString &aCode) { fCodes.insert(aCode); }
    void Remove(const QString &aCode) { fCodes.erase(aCode); }
    bool Contains(const QString &aCode) const { return fCodes.contains(aCode); }
    qsizetype Count() const { return qsizetype(fCodes.size()); }

private:
    std::unordered_set<QString, TEdvCodeHash, TEdvCodeEqual> fCodes;
};
