#include "catalogue/edvcode.h"

static inline QChar AsciiUpper(QChar c)
{
    return (c >= u'a' && c <= u'z') ? QChar(c.unicode() - 32) : c;
}

QString EdvUpper(const QString &aCode)
{
    QString result = aCode;
    for (QChar &c : result)
        c = AsciiUpper(c);
    return result;
}

QString EdvCodeKey(const QString &aCode)
{
    qsizetype n = aCode.size();
    while (n > 0 && aCode.at(n - 1) == u' ')
        --n;
    return EdvUpper(aCode.left(n));
}

int CompareEdvCode(const QString &a, const QString &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const ushort ca = AsciiUpper(a.at(i)).unicode();
        const ushort cb = AsciiUpper(b.at(i)).unicode();
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool SameEdvCode(const QString &a, const QString &b)
{
    return a.size() == b.size() && CompareEdvCode(a, b) == 0;
}

qsizetype IndexOfEdvCode(const QStringList &aList, const QString &aCode)
{
    for (qsizetype i = 0; i < aList.size(); ++i)
        if (SameEdvCode(aList.at(i), aCode))
            return i;
    return -1;
}

int EdvPatternMismatch(const QString &aPattern, const QString &aCode)
{
    // Both texts are taken as padded with blanks to six characters; no copies, since
    // this runs for every rule and code of a dialog refresh.
    for (qsizetype i = 0; i < 6; ++i) {
        const QChar p = i < aPattern.size() ? AsciiUpper(aPattern.at(i)) : QChar(u' ');
        const QChar c = i < aCode.size() ? AsciiUpper(aCode.at(i)) : QChar(u' ');
        if (p != c && p != u'*' && c != u'*')
            return int(i) + 1;
    }
    return 0;
}

TEdvCodeSet::TEdvCodeSet(const QStringList &aCodes)
{
    fKeys.reserve(aCodes.size());
    for (const QString &code : aCodes)
        Insert(code);
}
