/*
 * Turns a group's constant tables into per-language text lists at construction, then answers item
 * names and original texts from these lists and from the group data. A text is found by language
 * ordinal first, then by item index.
 */
#include "base/languagetableobject.h"

#include "base/exceptions.h"

// fGroup is a reference, so aGroup must outlive the object. Each handled language's list is sized
// to the item count first, so items its table leaves out stay empty strings.
TnxLanguageTableObject::TnxLanguageTableObject(const TnxLanguageGroupData &aGroup) : fGroup(aGroup)
{
    const int count = int(aGroup.ItemNames.size());
    for (const TnxLanguageTextTable &table : aGroup.TextTables) {
        Q_ASSERT(table.LngType < nxLanguageTypeCount);
        // Only languages with a table count as handled, whatever AvailableLanguages lists.
        fHandledLanguages.insert(table.LngType);
        QStringList &texts = fOriginalTexts[table.LngType];
        texts.resize(count);
        for (const TnxLanguageText &text : table.Texts) {
            Q_ASSERT(text.Index >= 0 && text.Index < count);
            texts[text.Index] = QString::fromUtf16(text.Text);
        }
    }
    InitLanguageData();
}

QString TnxLanguageTableObject::ClassName() const
{
    return QLatin1String(fGroup.ClassName);
}

TnxLanguageTypeArray TnxLanguageTableObject::GetAvailableLanguagesArray() const
{
    return TnxLanguageTypeArray(fGroup.AvailableLanguages.begin(), fGroup.AvailableLanguages.end());
}

QString TnxLanguageTableObject::GetLanguageItemOriginalValueFromIndex(TnxLanguageType aLngType, int aIndex,
                                                                      bool aRaiseException) const
{
    // For a language without a table, aRaiseException chooses between throwing and returning an
    // empty string.
    if (!fHandledLanguages.contains(aLngType)) {
        if (aRaiseException)
            throw EGeneralException(ClassName()
                                    + QStringLiteral(".GetLanguageItemOriginalValueFromIndex -> aLagtype unbekannt"));
        return {};
    }
    // An index without item has no text, like an item missing from the table.
    return fOriginalTexts[aLngType].value(aIndex);
}

QString TnxLanguageTableObject::TypeSubName() const
{
    return QLatin1String(fGroup.TypeSubName);
}

int TnxLanguageTableObject::LanguageItemCount() const
{
    return int(fGroup.ItemNames.size());
}

QString TnxLanguageTableObject::LanguageItemNameFromIndex(int aIndex) const
{
    CheckItemIndexForItem(aIndex);
    return ItemName(aIndex);
}

void TnxLanguageTableObject::CheckItemIndexForItem(int aIndex) const
{
    CheckItemIndexInRange(aIndex, ClassName() + QStringLiteral(".LanguageItemFromIndex"));
}

QString TnxLanguageTableObject::ItemName(int aIndex) const
{
    // An index out of range gives an empty name instead of reading past ItemNames.
    if (aIndex < 0 || aIndex >= LanguageItemCount())
        return {};
    return QLatin1String(fGroup.ItemNames[aIndex]);
}
