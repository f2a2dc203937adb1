/*
 * Implements the text lookup shared by the language objects. A derived class supplies the item
 * names, the languages and the built-in texts through virtuals, and the base versions of these
 * virtuals raise. InitLanguageData sizes one alternative-text list per available language to the
 * item count. The lookup prefers an alternative text, then the built-in text, then the built-in
 * text of any language. The alternative texts are read from and written to lines
 * "<code><name>=<text>".
 */
#include "base/languagebaseobject.h"

#include "base/exceptions.h"

namespace {

[[noreturn]] void RaiseNotOverridden(const char *aOperation)
{
    // Raised by the base virtuals, so a derived class that does not override one fails on its
    // first call with the operation's name in the message.
    throw EGeneralException(QStringLiteral("TnxLanguageBaseObject.") + QLatin1String(aOperation)
                            + QStringLiteral(" -> Function nicht überschrieben"));
}

} // namespace

TnxLanguageTypeArray TnxLanguageBaseObject::GetAvailableLanguagesArray() const
{
    RaiseNotOverridden("GetAvailableLanguagesArray");
}

QString TnxLanguageBaseObject::GetLanguageItemOriginalValueFromIndex(TnxLanguageType, int, bool) const
{
    RaiseNotOverridden("GetLanguageItemOriginalValueFromIndex");
}

int TnxLanguageBaseObject::LanguageItemCount() const
{
    RaiseNotOverridden("LanguageItemCount");
}

QString TnxLanguageBaseObject::LanguageItemNameFromIndex(int) const
{
    RaiseNotOverridden("LanguageItemNameFromIndex");
}

void TnxLanguageBaseObject::InitLanguageData()
{
    fAvailableLanguageSet = GetTypeSetFromArray(GetAvailableLanguagesArray());
    const int count = LanguageItemCount();
    for (int i = 0; i < nxLanguageTypeCount; ++i) {
        // Languages outside the available set keep an empty list, so reading their alternatives
        // yields empty text and setting one raises.
        fAlternativLanguageValueArray[i].clear();
        if (fAvailableLanguageSet.contains(TnxLanguageType(i)))
            fAlternativLanguageValueArray[i].resize(count);
    }
}

QString TnxLanguageBaseObject::LanguageItemValueFromIndex(TnxLanguageType aLngType, int aIndex, bool aUseAlternativtext,
                                                          bool aCrReplace,
                                                          bool aUseAlternativLanguageIfResultEmpty) const
{
    CheckItemIndexInRange(aIndex, QStringLiteral("TnxLanguageBaseObject.LanguageItemValueFromIndex"));
    QString result;
    if (aUseAlternativtext)
        result = GetLanguageItemAlternativValueFromIndex(aLngType, aIndex);
    if (result.isEmpty())
        result = GetLanguageItemOriginalValueFromIndex(aLngType, aIndex, false);
    // E.g. an empty German text with an English text "Today" gives "*Today*". The search starts at
    // nxLtUnknown and takes the first non-empty text, which may be the requested language itself.
    if (result.isEmpty() && aUseAlternativLanguageIfResultEmpty) {
        // Marked with asterisks so that a missing translation shows as such.
        for (int i = nxLtUnknown; i < nxLanguageTypeCount; ++i) {
            const QString other = GetLanguageItemOriginalValueFromIndex(TnxLanguageType(i), aIndex, false);
            if (!other.isEmpty()) {
                result = QLatin1Char('*') + other + QLatin1Char('*');
                break;
            }
        }
    }
    // "#13" becomes CR LF. Only a result that is exactly "$LEER$" (any case) is cleared, so a
    // fallback wrapped in asterisks is never cleared.
    if (aCrReplace && !result.isEmpty()) {
        result.replace(QStringLiteral("#13"), QStringLiteral("\r\n"));
        if (result.compare(QStringLiteral("$LEER$"), Qt::CaseInsensitive) == 0)
            result.clear();
    }
    return result;
}

int TnxLanguageBaseObject::LanguageItemIndexFromItemName(const QString &aName) const
{
    const int count = LanguageItemCount();
    for (int i = 0; i < count; ++i)
        if (aName.compare(LanguageItemNameFromIndex(i), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int TnxLanguageBaseObject::LanguageItemIndexFromItemValue(TnxLanguageType aLngType, const QString &aValue,
                                                          bool aUseAlternativtext, bool aCrReplace,
                                                          bool aUseAlternativLanguageIfResultEmpty) const
{
    const int count = LanguageItemCount();
    for (int i = 0; i < count; ++i) {
        // Compares against the fully processed text, so an item found only through the fallback
        // must be searched for with its asterisks.
        const QString text = LanguageItemValueFromIndex(aLngType, i, aUseAlternativtext, aCrReplace,
                                                        aUseAlternativLanguageIfResultEmpty);
        if (aValue.compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString TnxLanguageBaseObject::LanguageItemNameFromItemValue(TnxLanguageType aLngType, const QString &aValue,
                                                             bool aUseAlternativtext, bool aCrReplace,
                                                             bool aUseAlternativLanguageIfResultEmpty) const
{
    const int index = LanguageItemIndexFromItemValue(aLngType, aValue, aUseAlternativtext, aCrReplace,
                                                     aUseAlternativLanguageIfResultEmpty);
    return index < 0 ? QString() : LanguageItemNameFromIndex(index);
}

QString TnxLanguageBaseObject::LanguageItemValueFromItemName(TnxLanguageType aLngType, const QString &aName,
                                                             bool aUseAlternativtext, bool aCrReplace,
                                                             bool aUseAlternativLanguageIfResultEmpty) const
{
    const int index = LanguageItemIndexFromItemName(aName);
    return index < 0 ? QString()
                     : LanguageItemValueFromIndex(aLngType, index, aUseAlternativtext, aCrReplace,
                                                  aUseAlternativLanguageIfResultEmpty);
}

void TnxLanguageBaseObject::CheckItemIndexInRange(int aIndex, const QString &aErrorPrefix) const
{
    const int count = LanguageItemCount();
    // E.g. with 21 items, index 21 raises with "Value:21 Max:20".
    if (aIndex < 0 || aIndex >= count)
        throw EGeneralException(aErrorPrefix + QStringLiteral(" -> Index out of range -> Value:")
                                + QString::number(aIndex) + QStringLiteral(" Max:") + QString::number(count - 1));
}

QString TnxLanguageBaseObject::GetLanguageItemAlternativValueFromIndex(TnxLanguageType aLngType, int aIndex) const
{
    if (aLngType >= nxLanguageTypeCount)
        return {};
    // QStringList::value returns empty text for an index outside the list, so no range check is
    // needed here.
    return fAlternativLanguageValueArray[aLngType].value(aIndex);
}

void TnxLanguageBaseObject::SetLanguageItemAlternativValueFromIndex(TnxLanguageType aLngType, int aIndex,
                                                                    const QString &aValue)
{
    if (aLngType >= nxLanguageTypeCount || !fAvailableLanguageSet.contains(aLngType))
        throw EGeneralException(QStringLiteral(
            "TnxLanguageBaseObject.SetLanguageItemAlternativValueFromIndex -> Sprache nicht unterstützt"));
    QStringList &values = fAlternativLanguageValueArray[aLngType];
    // The list was sized by InitLanguageData, so an index beyond the item count at that time
    // raises.
    if (aIndex < 0 || aIndex >= values.size())
        throw EGeneralException(
            QStringLiteral("TnxLanguageBaseObject.SetLanguageItemAlternativValueFromIndex -> Index ausserhalb: ")
            + QString::number(aIndex));
    const QString original = GetLanguageItemOriginalValueFromIndex(aLngType, aIndex, false);
    // A value equal to the built-in text, ignoring case, clears the slot, so only real differences
    // are kept and saved.
    if (aValue.compare(original, Qt::CaseInsensitive) == 0)
        values[aIndex].clear();
    else
        values[aIndex] = aValue;
}

bool TnxLanguageBaseObject::LanguageItemAlternativValueAvailable(TnxLanguageType aLngType, int aIndex) const
{
    const QString alternative = GetLanguageItemAlternativValueFromIndex(aLngType, aIndex);
    // Case-sensitive here, unlike the setter, so only a stored text that differs just in case
    // counts as available.
    return !alternative.isEmpty() && alternative != GetLanguageItemOriginalValueFromIndex(aLngType, aIndex, false);
}

bool TnxLanguageBaseObject::CheckLanguageValues(TnxLanguageType aLngType, QStringList *aMissingLanguageValues) const
{
    bool complete = true;
    const int count = LanguageItemCount();
    for (int i = 0; i < count; ++i) {
        // An item counts as present when either its built-in or its alternative text is non-empty.
        // Names of missing items are appended in item order to whatever the list already holds.
        if (!GetLanguageItemOriginalValueFromIndex(aLngType, i, false).isEmpty()
            || !GetLanguageItemAlternativValueFromIndex(aLngType, i).isEmpty())
            continue;
        complete = false;
        if (aMissingLanguageValues)
            aMissingLanguageValues->append(LanguageItemNameFromIndex(i));
    }
    return complete;
}

int TnxLanguageBaseObject::AvailableLanguageCount() const
{
    return GetAvailableLanguagesArray().size();
}

void TnxLanguageBaseObject::LoadAlternativValuesFromStrings(const QStringList &aStrings)
{
    for (const QString &line : aStrings) {
        // The first two characters are the language code; lines for languages without alternative
        // lists are skipped.
        const TnxLanguageType lngType = GetTypeFromLngCode(line.left(2));
        if (!fAvailableLanguageSet.contains(lngType))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Skips lines without "=" and lines whose "=" falls inside the code. Only the first "="
        // splits, so the text may itself contain "=".
        if (eq < 2)
            continue;
        // The name is everything between the code and the first "="; unknown names are skipped
        // silently.
        const int index = LanguageItemIndexFromItemName(line.mid(2, eq - 2));
        if (index < 0)
            continue;
        SetLanguageItemAlternativValueFromIndex(lngType, index, line.mid(eq + 1));
    }
}

void TnxLanguageBaseObject::SaveAlternativValuesToStrings(QStringList &aStrings) const
{
    QStringList lines;
    const int count = LanguageItemCount();
    // Written per language in the order of GetAvailableLanguagesArray, then by item index, so Load
    // reads back the same pairs.
    for (TnxLanguageType lngType : GetAvailableLanguagesArray()) {
        for (int i = 0; i < count; ++i) {
            if (LanguageItemAlternativValueAvailable(lngType, i))
                lines << GetLngCodeFromType(lngType) + LanguageItemNameFromIndex(i) + QLatin1Char('=')
                             + GetLanguageItemAlternativValueFromIndex(lngType, i);
        }
    }
    // Appends, so lines already in aStrings are kept ahead of the new ones.
    aStrings << lines;
}

bool TnxLanguageBaseObject::AdditionalLanguageSourceData(int aIndex, QString &aItemName, QString &aItemValue) const
{
    if (aIndex < 0 || aIndex >= fAdditionalLanguageSource.size())
        throw EGeneralException(
            QStringLiteral("TnxLanguageBaseObject.AdditionalLanguageSourceData -> Index Out of Range:")
            + QString::number(aIndex) + QStringLiteral(" max:") + QString::number(fAdditionalLanguageSource.size()));
    const QString &line = fAdditionalLanguageSource.at(aIndex);
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    const QString name = line.left(eq);
    // E.g. "Title=Hello" yields "Title" and "Hello". "My Title=x", "=x" and a line without "="
    // return false with both outputs cleared.
    if (eq > 0 && !name.contains(QLatin1Char(' '))) {
        aItemName = name;
        aItemValue = line.mid(eq + 1);
        return true;
    }
    aItemName.clear();
    aItemValue.clear();
    return false;
}
