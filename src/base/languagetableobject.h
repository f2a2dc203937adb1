#pragma once
// Language objects whose texts come from built-in tables, and their typed item operations.

#include "base/languagebaseobject.h"

#include <span>

// Enumerations of items are written once as a list macro; these turn it into values and names.
#define NX_LANGUAGE_ITEM_VALUE(name) name,
#define NX_LANGUAGE_ITEM_NAME(name) #name,

// One built-in text; items without an entry have the empty text.
struct TnxLanguageText
{
    int Index;
    const char16_t *Text;
};

// The built-in texts of one language that a class handles.
struct TnxLanguageTextTable
{
    TnxLanguageType LngType;
    std::span<const TnxLanguageText> Texts;
};

// What sets one text group apart from the others.
struct TnxLanguageGroupData
{
    const char *ClassName;
    const char *TypeSubName;
    std::span<const char *const> ItemNames;
    std::span<const TnxLanguageType> AvailableLanguages;
    std::span<const TnxLanguageTextTable> TextTables;
};

class TnxLanguageTableObject : public TnxLanguageBaseObject
{
public:
    QString ClassName() const;

    TnxLanguageTypeArray GetAvailableLanguagesArray() const override;
    QString GetLanguageItemOriginalValueFromIndex(TnxLanguageType aLngType, int aIndex,
                                                  bool aRaiseException) const override;
    QString TypeSubName() const override;
    int LanguageItemCount() const override;
    QString LanguageItemNameFromIndex(int aIndex) const override;

protected:
    explicit TnxLanguageTableObject(const TnxLanguageGroupData &aGroup);
    void CheckItemIndexForItem(int aIndex) const;
    QString ItemName(int aIndex) const;

private:
    const TnxLanguageGroupData &fGroup;
    TnxLanguageTypeSet fHandledLanguages;
    std::array<QStringList, nxLanguageTypeCount> fOriginalTexts;
};

// The operations that name an item by its enumeration value.
template<class TItem>
class TnxLanguageItemObject : public TnxLanguageTableObject
{
public:
    TItem LanguageItemFromIndex(int aIndex) const
    {
        CheckItemIndexForItem(aIndex);
        return TItem(aIndex);
    }
    QString LanguageTypeAsString(TItem aItem) const { return ItemName(int(aItem)); }

    QString LanguageItemValueFromType(TItem aItem, bool aUseAlternativLanguageIfResultEmpty = true) const
    {
        return LanguageItemValueFromType(GlobalActiveLanguage, aItem, aUseAlternativLanguageIfResultEmpty);
    }
    QString LanguageItemValueFromType(TnxLanguageType aLngType, TItem aItem,
                                      bool aUseAlternativLanguageIfResultEmpty) const
    {
        return LanguageItemValueFromIndex(aLngType, int(aItem), true, true, aUseAlternativLanguageIfResultEmpty);
    }

    TItem LanguageItemFromItemName(const QString &aName, TItem aDefault = TItem(0)) const
    {
        const int index = LanguageItemIndexFromItemName(aName);
        return index < 0 ? aDefault : TItem(index);
    }
    TItem LanguageItemFromItemValue(TnxLanguageType aLngType, const QString &aValue, bool aUseAlternativtext,
                                    bool aCrReplace, bool aUseAlternativLanguageIfResultEmpty,
                                    TItem aDefault = TItem(0)) const
    {
        const int index = LanguageItemIndexFromItemValue(aLngType, aValue, aUseAlternativtext, aCrReplace,
                                                         aUseAlternativLanguageIfResultEmpty);
        return index < 0 ? aDefault : TItem(index);
    }

protected:
    explicit TnxLanguageItemObject(const TnxLanguageGroupData &aGroup) : TnxLanguageTableObject(aGroup) {}
};
