#pragma once
// Language types, their description table and the class-level functions on it.

#include <QList>
#include <QString>
#include <QStringList>

enum TnxLanguageType : quint8 {
    nxLtUnknown,
    nxLtXX,
    nxLtDe,
    nxLtEn,
    nxLtFr,
    nxLtIt,
    nxLtHu,
    nxLtEs,
    nxLtNl,
    nxLtCz,
    nxLtGr,
};

constexpr int nxLanguageTypeCount = nxLtGr + 1;

struct TnxLanguageTypeDataRec
{
    TnxLanguageType LngType;
    const char16_t *LngCode;
    const char16_t *LngName;
    qint32 LngId;
};

// One row per language type, row n for ordinal n.
extern const TnxLanguageTypeDataRec nxLanguageTypeData[nxLanguageTypeCount];

// Order and repetition are significant.
using TnxLanguageTypeArray = QList<TnxLanguageType>;

// Set of language types as a 16-bit mask, bit n for ordinal n; ordinals above 15 are ignored.
class TnxLanguageTypeSet
{
public:
    constexpr TnxLanguageTypeSet() = default;
    constexpr explicit TnxLanguageTypeSet(quint16 mask) : fMask(mask) {}
    TnxLanguageTypeSet(std::initializer_list<TnxLanguageType> types)
    {
        for (TnxLanguageType t : types)
            insert(t);
    }

    constexpr quint16 mask() const { return fMask; }
    constexpr bool contains(TnxLanguageType aLngType) const { return aLngType < 16 && (fMask & (1u << aLngType)) != 0; }
    void insert(TnxLanguageType aLngType)
    {
        if (aLngType < 16)
            fMask |= quint16(1u << aLngType);
    }
    constexpr bool isEmpty() const { return fMask == 0; }
    friend constexpr bool operator==(TnxLanguageTypeSet, TnxLanguageTypeSet) = default;

private:
    quint16 fMask = 0;
};

// The language of every text the program shows; German from the start and never changed.
extern TnxLanguageType GlobalActiveLanguage;

// Class-level functions on the language type table; failures raise EGeneralException.
class TnxLanguageBaseClassObject
{
public:
    static void CheckLanguageTypeData(TnxLanguageType aLngType);
    static QString GetLngCodeFromType(TnxLanguageType aLngType);
    static TnxLanguageType GetTypeFromLngCode(const QString &aLngCode);
    static qint32 GetLngIdFromType(TnxLanguageType aLngType);
    static TnxLanguageType GetTypeFromLngId(qint32 aLngId);
    static QString GetLngNameFromType(TnxLanguageType aLngType);
    static TnxLanguageType GetTypeFromLngName(const QString &aLngName);
    static QString GetLngTypeSetAsString(TnxLanguageTypeSet aSet, const QString &aPrefix, const QString &aSeparator);
    static QString GetLngTypeArrayAsString(const TnxLanguageTypeArray &aArray, const QString &aPrefix,
                                           const QString &aSeparator);
    // Without a set or array the real languages nxLtDe to nxLtGr are listed.
    static void LngNamesToStrings(QStringList &aStrings);
    static void LngNamesToStrings(QStringList &aStrings, TnxLanguageTypeSet aSet);
    static void LngNamesToStrings(QStringList &aStrings, const TnxLanguageTypeArray &aArray);
    static int DifferentLanguagesCount(TnxLanguageTypeSet aSet);
    static int DifferentLanguagesCount(const TnxLanguageTypeArray &aArray);
    static TnxLanguageTypeArray GetTypeArrayFromSet(TnxLanguageTypeSet aSet);
    static TnxLanguageTypeSet GetTypeSetFromArray(const TnxLanguageTypeArray &aArray);
    static TnxLanguageTypeArray AvailableLanguageTypes(const TnxLanguageTypeArray &aArray);

protected:
    TnxLanguageBaseClassObject() = default;
    ~TnxLanguageBaseClassObject() = default;
};
