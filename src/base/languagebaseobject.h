#pragma once
// Base of the language objects: text lookup with fallback, alternative texts and their lines.

#include "base/languagetypes.h"

#include <array>

class TnxLanguageBaseObject : public TnxLanguageBaseClassObject
{
public:
    virtual ~TnxLanguageBaseObject() = default;
    TnxLanguageBaseObject(const TnxLanguageBaseObject &) = delete;
    TnxLanguageBaseObject &operator=(const TnxLanguageBaseObject &) = delete;

    // The languages for which the class has a text table.
    virtual TnxLanguageTypeArray GetAvailableLanguagesArray() const;
    // The built-in text; for a language the class does not handle the empty text or,
    // when asked, an exception.
    virtual QString GetLanguageItemOriginalValueFromIndex(TnxLanguageType aLngType, int aIndex,
                                                          bool aRaiseException) const;
    virtual QString TypeSubName() const = 0;
    virtual int LanguageItemCount() const;
    virtual QString LanguageItemNameFromIndex(int aIndex) const;

    QString LanguageItemValueFromIndex(TnxLanguageType aLngType, int aIndex, bool aUseAlternativtext, bool aCrReplace,
                                       bool aUseAlternativLanguageIfResultEmpty) const;
    int LanguageItemIndexFromItemName(const QString &aName) const;
    int LanguageItemIndexFromItemValue(TnxLanguageType aLngType, const QString &aValue, bool aUseAlternativtext,
                                       bool aCrReplace, bool aUseAlternativLanguageIfResultEmpty) const;
    QString LanguageItemNameFromItemValue(TnxLanguageType aLngType, const QString &aValue, bool aUseAlternativtext,
                                          bool aCrReplace, bool aUseAlternativLanguageIfResultEmpty) const;
    QString LanguageItemValueFromItemName(TnxLanguageType aLngType, const QString &aName, bool aUseAlternativtext,
                                          bool aCrReplace, bool aUseAlternativLanguageIfResultEmpty) const;
    void CheckItemIndexInRange(int aIndex, const QString &aErrorPrefix) const;

    QString GetLanguageItemAlternativValueFromIndex(TnxLanguageType aLngType, int aIndex) const;
    void SetLanguageItemAlternativValueFromIndex(TnxLanguageType aLngType, int aIndex, const QString &aValue);
    bool LanguageItemAlternativValueAvailable(TnxLanguageType aLngType, int aIndex) const;
    // aMissingLanguageValues may be null; otherwise it receives the names of items without text.
    bool CheckLanguageValues(TnxLanguageType aLngType, QStringList *aMissingLanguageValues = nullptr) const;

    int AvailableLanguageCount() const;
    TnxLanguageTypeSet GetAvailableLanguagesSet() const { return fAvailableLanguageSet; }

    // One line per alternative text: language code, item name, "=" and the text.
    void LoadAlternativValuesFromStrings(const QStringList &aStrings);
    void SaveAlternativValuesToStrings(QStringList &aStrings) const;

    // Lines "<item name>=<text>" for the language AdditionalLanguageLngType.
    QStringList &AdditionalLanguageSource() { return fAdditionalLanguageSource; }
    TnxLanguageType AdditionalLanguageLngType() const { return FAdditionalLanguageLngType; }
    void SetAdditionalLanguageLngType(TnxLanguageType aLngType) { FAdditionalLanguageLngType = aLngType; }
    int AdditionalLanguageSourceCount() const { return fAdditionalLanguageSource.size(); }
    bool AdditionalLanguageSourceData(int aIndex, QString &aItemName, QString &aItemValue) const;

protected:
    TnxLanguageBaseObject() = default;
    // The work of the original constructor; needs the overridden virtuals, so the class
    // that overrides them calls it from its own constructor.
    void InitLanguageData();

private:
    std::array<QStringList, nxLanguageTypeCount> fAlternativLanguageValueArray;
    TnxLanguageTypeSet fAvailableLanguageSet;
    QStringList fAdditionalLanguageSource;
    TnxLanguageType FAdditionalLanguageLngType = nxLtDe;
};
