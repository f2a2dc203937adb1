/*
 * Helpers for string lists and text: copying and removing lines, a sorted list without duplicates
 * that ignores letter case, emptiness tests, code points, a folded search form that maps back to
 * source positions, and decoding of hexadecimal pairs. The sorted list keeps its order through one
 * case-insensitive comparison. Add and IndexOf both start from LowerBound, so that comparison and
 * their equality test must stay the same.
 */
#include "base/stringhelpers.h"

#include "base/exceptions.h"
#include "base/textcodec.h"

#include <algorithm>

void AssignStrings(QStringList *aDest, const QStringList *aSource)
{
    // A null pointer raises through RaiseError before anything is assigned.
    if (!aDest)
        RaiseError(QStringLiteral("AssignStrings"), QStringLiteral("aDest = nil"));
    if (!aSource)
        RaiseError(QStringLiteral("AssignStrings"), QStringLiteral("aSource = nil"));
    *aDest = *aSource;
}

void RemoveStrings(QStringList &aTarget, const QStringList &aRemove, Qt::CaseSensitivity aCaseSensitivity)
{
    // Each line of aRemove takes out at most one match, so a line listed twice in aRemove removes
    // two copies.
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
    // This must be the same order Add inserts by, since lower_bound needs a sorted range.
    const auto it = std::lower_bound(fStrings.cbegin(), fStrings.cend(), aText, [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return it - fStrings.cbegin();
}

qsizetype TnxSortedStringList::Add(const QString &aText)
{
    const qsizetype index = LowerBound(aText);
    // Example: with "Anna" stored, Add("anna") finds it at the lower bound and returns its index
    // without inserting.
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
    // With aTrim, an empty text and a text of only blanks and control characters both count as
    // empty.
    if (!aTrim)
        return aText.isEmpty();
    // Trimming removes blanks and control characters, all of them at or below the blank.
    return std::all_of(aText.cbegin(), aText.cend(), [](QChar c) { return c.unicode() <= 0x20; });
}

bool IsNotEmptyText(const QString &aText, bool aTrim)
{
    return !IsEmptyText(aText, aTrim);
}

std::pair<char32_t, qsizetype> CodePointAt(QStringView aText, qsizetype i)
{
    const QChar c = aText[i];
    if (c.isHighSurrogate() && i + 1 < aText.size() && aText[i + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(c, aText[i + 1]), 2};
    // A lone surrogate, or a high one at the end, comes back as its own unit with length 1. i must
    // lie inside aText.
    return {c.unicode(), 1};
}

namespace {

// Appends the search form of one character: letter case folded, the umlauts and
// "ß" spelt out.
void AppendFolded(QString &aForm, char16_t aUnit)
{
    // Most text is ASCII: no table look-up for it.
    if (aUnit < 0x80) {
        // Only A to Z shift by 32 to lower case.
        aForm.append(QChar(aUnit >= u'A' && aUnit <= u'Z' ? char16_t(aUnit + 32) : aUnit));
        return;
    }
    // The capital sharp s folds to the small one.
    switch (const auto folded = char16_t(QChar::toCaseFolded(char32_t(aUnit)))) {
    case u'ä':
        aForm.append(QLatin1String("ae"));
        break;
    case u'ö':
        aForm.append(QLatin1String("oe"));
        break;
    case u'ü':
        aForm.append(QLatin1String("ue"));
        break;
    case u'ß':
        aForm.append(QLatin1String("ss"));
        break;
    default:
        aForm.append(QChar(folded));
        break;
    }
}

} // namespace

QString SearchForm(QStringView aText, QList<qsizetype> *aOrigins)
{
    QString form;
    // The spare sixteenth covers characters that grow to two letters, such as "ß" to "ss".
    form.reserve(aText.size() + aText.size() / 16 + 1);
    if (aOrigins) {
        aOrigins->clear();
        aOrigins->reserve(form.capacity());
    }
    qsizetype i = 0;
    while (i < aText.size()) {
        const qsizetype start = i;
        const auto [first, length] = CodePointAt(aText, i);
        i += length;
        // Control characters are no text to find; a field separator among them
        // would let a hit span two fields.
        if (QChar::category(first) == QChar::Other_Control)
            continue;
        // A character with the combining marks after it, composed as NFC, so that
        // "u" with a combining diaeresis is the "ü" typed at once.
        while (i < aText.size() && aText[i].unicode() >= 0x300) {
            const auto [mark, markLength] = CodePointAt(aText, i);
            // A unit at or above 0x300 whose combining class is 0, such as a letter, ends the
            // cluster and starts the next one.
            if (QChar::combiningClass(mark) == 0)
                break;
            i += markLength;
        }
        // before marks where this character's folded units begin. A character outside the BMP has
        // two units and so takes the normalising branch.
        const qsizetype before = form.size();
        // Everything below the combining marks is composed already.
        if (i - start == 1 && first < 0x300) {
            AppendFolded(form, char16_t(first));
        } else {
            for (const QChar c : aText.sliced(start, i - start).toString().normalized(QString::NormalizationForm_C))
                AppendFolded(form, c.unicode());
        }
        // Every unit the cluster produced records the cluster's start: "Straße" gives "strasse"
        // with origins 0,1,2,3,4,4,5. A skipped control character records none.
        if (aOrigins)
            aOrigins->insert(aOrigins->size(), form.size() - before, start);
    }
    return form;
}

QChar BoolDigit(bool b)
{
    return b ? QLatin1Char('1') : QLatin1Char('0');
}

QString NumbersText(const QList<qint32> &aNumbers)
{
    QStringList texts;
    for (const qint32 number : aNumbers)
        texts.append(QString::number(number));
    return texts.join(QStringLiteral(", "));
}

// Only one separator is removed: "a//" gives "a/", and "/" gives an empty text.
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
    // Example: "4a" gives 4 * 16 + 10 = 74.
    for (qsizetype i = 0; i + 1 < aText.size(); i += 2) {
        const int hi = HexDigit(aText[i]);
        const int lo = HexDigit(aText[i + 1]);
        // The bad pair is shown decoded as ANSI after aContext.
        if (hi < 0 || lo < 0)
            throw EConvertError(aContext + QStringLiteral(" -> '") + DecodeAnsi(aText.mid(i, 2))
                                + QStringLiteral("' ist kein gültiger Hexadezimalwert"));
        bytes.append(char(hi * 16 + lo));
    }
    return bytes;
}
