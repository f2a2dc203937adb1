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

QString SearchForm(QStringView aText, QList<qsizetype> *aOrigins)
{
    QString form;
    form.reserve(aText.size() + aText.size() / 16 + 1);
    if (aOrigins) {
        aOrigins->clear();
        aOrigins->reserve(form.capacity());
    }
    for (qsizetype i = 0; i < aText.size(); ++i) {
        const auto add = [&](char16_t aUnit) {
            form.append(QChar(aUnit));
            if (aOrigins)
                aOrigins->append(i);
        };
        const char16_t unit = aText[i].unicode();
        // Most text is ASCII: no table look-up for it.
        if (unit < 0x80) {
            add(unit >= u'A' && unit <= u'Z' ? char16_t(unit + 32) : unit);
            continue;
        }
        // The capital sharp s folds to the small one.
        switch (const auto folded = char16_t(QChar::toCaseFolded(char32_t(unit)))) {
        case u'ä': add(u'a'); add(u'e'); break;
        case u'ö': add(u'o'); add(u'e'); break;
        case u'ü': add(u'u'); add(u'e'); break;
        case u'ß': add(u's'); add(u's'); break;
        default: add(folded); break;
        }
    }
    return form;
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
