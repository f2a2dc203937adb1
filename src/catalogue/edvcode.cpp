/*
 * Compares and hashes EDV codes with ASCII letters case-folded. CompareEdvCode and SameEdvCode
 * count trailing blanks as characters. TEdvCodeHash and TEdvCodeEqual ignore trailing blanks, so a
 * padded code and an unpadded one hash and compare alike in TEdvCodeSet. EdvPatternMismatch
 * compares six positions, where an asterisk on either side matches any character.
 */
#include "catalogue/edvcode.h"

static qsizetype LengthWithoutTrailingBlanks(const QString &aCode)
{
    qsizetype n = aCode.size();
    // Only trailing blanks are trimmed: "AB  " gives 2 and "  " gives 0.
    while (n > 0 && aCode.at(n - 1) == u' ')
        --n;
    return n;
}

QString EdvUpper(QString aCode)
{
    for (QChar &c : aCode)
        c = AsciiUpper(c);
    return aCode;
}

bool EdvCodeIsEmpty(const QString &aCode)
{
    return LengthWithoutTrailingBlanks(aCode) == 0;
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
    // When the shared prefix is equal, the shorter code sorts first, so "AB" comes before "AB1".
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

bool IsPlainEdvCode(const QString &aSlot)
{
    return !aSlot.isEmpty() && !aSlot.contains(u'*');
}

int EdvPatternMismatch(const QString &aPattern, const QString &aCode)
{
    // Both texts are taken as padded with blanks to six characters; no copies, since
    // this runs for every rule and code of a dialog refresh.
    const QChar *pattern = aPattern.constData();
    const QChar *code = aCode.constData();
    const qsizetype patternSize = aPattern.size();
    const qsizetype codeSize = aCode.size();
    for (qsizetype i = 0; i < 6; ++i) {
        const QChar p = i < patternSize ? AsciiUpper(pattern[i]) : QChar(u' ');
        const QChar c = i < codeSize ? AsciiUpper(code[i]) : QChar(u' ');
        // Returns the first mismatching position, counting from 1. For pattern "AB*" against
        // "ABCDEF", position 4 compares a padding blank with D, so the result is 4.
        if (p != c && p != u'*' && c != u'*')
            return int(i) + 1;
    }
    return 0;
}

size_t TEdvCodeHash::operator()(const QString &aCode) const noexcept
{
    // FNV-1a over the upper-cased characters: codes are a few characters long.
    size_t hash = 14695981039346656037ull;
    const qsizetype n = LengthWithoutTrailingBlanks(aCode);
    for (qsizetype i = 0; i < n; ++i) {
        hash ^= AsciiUpper(aCode.at(i)).unicode();
        hash *= 1099511628211ull;
    }
    return hash;
}

bool TEdvCodeEqual::operator()(const QString &a, const QString &b) const noexcept
{
    const qsizetype n = LengthWithoutTrailingBlanks(a);
    // This must agree with TEdvCodeHash: both stop at the last non-blank character, so codes that
    // compare equal here also hash alike.
    if (n != LengthWithoutTrailingBlanks(b))
        return false;
    for (qsizetype i = 0; i < n; ++i)
        if (AsciiUpper(a.at(i)) != AsciiUpper(b.at(i)))
            return false;
    return true;
}

TEdvCodeSet::TEdvCodeSet(const QStringList &aCodes)
{
    fCodes.reserve(size_t(aCodes.size()));
    for (const QString &code : aCodes)
        Insert(code);
}
