#include "base/stringhelpers.h"

#include "base/exceptions.h"
#include "base/textcodec.h"

#include <algorithm>

void AssignStrings(QStringList *aDest, const QStringList *aSource)
{
    if (!aDest)
        RaiseError(QStringLiteral("AssignStrings"), QStringLiteral("aDest = nil"));
    if (!aSource)
        RaiseError(QStringLiteral("AssignStrings"), QStringLiteral("aSource = nil"));
    *aDest = *aSource;
}

void RemoveStrings(QStringList &aTarget, const QStringList &aRemove, Qt::CaseSensitivity aCaseSensitivity)
{
    for (const QString &line : aRemove) {
        const auto it = std::find_if(aTarget.begin(), aTarget.end(), [&](const QString &candidate) {
            return candidate.compare(line, aCaseSensitivity) == 0;
        });
        if (it != aTarget.end())
            aTarget.erase(it);
    }
}

qsizetype TnxSortedStringList::LowerBound(const QString &aText) const
{
    const auto it = std::lower_bound(fStrings.cbegin(), fStrings.cend(), aText, [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return it - fStrings.cbegin();
}

qsizetype TnxSortedStringList::Add(const QString &aText)
{
    const qsizetype index = LowerBound(aText);
    if (index < fStrings.size() && fStrings[index].compare(aText, Qt::CaseInsensitive) == 0)
        return index;
    fStrings.insert(index, aText);
    return index;
}

qsizetype TnxSortedStringList::IndexOf(const QString &aText) const
{
    const qsizetype index = LowerBound(aText);
    return index < fStrings.size() && fStrings[index].compare(aText, Qt::CaseInsensitive) == 0 ? index : -1;
}

TnxSortedStringList NewSortedUniqueList()
{
    return {};
}

bool IsEmptyText(const QString &aText, bool aTrim)
{
    if (!aTrim)
        return aText.isEmpty();
    // Trimming removes blanks and control characters, all of them at or below the blank.
    return std::all_of(aText.cbegin(), aText.cend(), [](QChar c) { return c.unicode() <= 0x20; });
}

bool IsNotEmptyText(const QString &aText, bool aTrim)
{
    return !IsEmptyText(aText, aTrim);
}

QChar BoolDigit(bool b)
{
    return b ? QLatin1Char('1') : QLatin1Char('0');
}

QString StripTrailingBackslash(const QString &aPath)
{
    if (aPath.endsWith(QLatin1Char('/')) || aPath.endsWith(QLatin1Char('\\')))
        return aPath.chopped(1);
    return aPath;
}

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

QByteArray HexPairsToBytes(const QByteArray &aText, const QString &aContext)
{
    QByteArray bytes;
    bytes.reserve(aText.size() / 2);
    for (qsizetype i = 0; i + 1 < aText.size(); i += 2) {
        const int hi = HexDigit(aText[i]);
        const int lo = HexDigit(aText[i + 1]);
        if (hi < 0 || lo < 0)
            throw EConvertError(aContext + QStringLiteral(" -> '") + DecodeAnsi(aText.mid(i, 2))
                                + QStringLiteral("' ist kein gültiger Hexadezimalwert"));
        bytes.append(char(hi * 16 + lo));
    }
    return bytes;
}
