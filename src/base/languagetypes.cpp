/*
 * Converts between language types and their codes, names and ids in nxLanguageTypeData, and
 * between ordered arrays and bit sets of types. Every lookup goes through Row, which checks that
 * row n carries ordinal n. A misordered table therefore raises EGeneralException rather than
 * giving another language's data. Sets are turned into arrays in ordinal order, which is how the
 * string and count functions drop duplicates.
 */
#include "base/languagetypes.h"

#include "base/exceptions.h"

// Rows must stay in enumeration order, because CheckLanguageTypeData rejects any row n whose
// LngType is not n.
const TnxLanguageTypeDataRec nxLanguageTypeData[nxLanguageTypeCount] = {
    {nxLtUnknown, u"", u"", 0},     {nxLtXX, u"XX", u"XX", 100},     {nxLtDe, u"De", u"Deutsch", 1},
    {nxLtEn, u"En", u"English", 2}, {nxLtFr, u"Fr", u"Français", 3}, {nxLtIt, u"It", u"Italiano", 4},
    {nxLtHu, u"Hu", u"Magyar", 5},  {nxLtEs, u"Es", u"Español", 6},  {nxLtNl, u"Nl", u"Nederlands", 7},
    {nxLtCz, u"Cz", u"Cesko", 8},   {nxLtGr, u"Gr", u"Greek", 9},
};

TnxLanguageType GlobalActiveLanguage = nxLtDe;

namespace {

// The row of a type after checking it; a value outside the table counts as a broken row.
const TnxLanguageTypeDataRec &Row(TnxLanguageType aLngType)
{
    TnxLanguageBaseClassObject::CheckLanguageTypeData(aLngType);
    return nxLanguageTypeData[aLngType];
}

// Each type's code must have two characters or the whole call throws. Example: [nxLtDe, nxLtFr]
// with prefix "lng" and separator ";" gives "lngDe;lngFr".
QString Joined(const TnxLanguageTypeArray &aArray, const QString &aPrefix, const QString &aSeparator)
{
    QStringList pieces;
    for (TnxLanguageType t : aArray)
        pieces << aPrefix + TnxLanguageBaseClassObject::GetLngCodeFromType(t);
    return pieces.join(aSeparator);
}

} // namespace

void TnxLanguageBaseClassObject::CheckLanguageTypeData(TnxLanguageType aLngType)
{
    // The bound is tested first, so an out-of-range value never indexes the table.
    if (aLngType >= nxLanguageTypeCount || nxLanguageTypeData[aLngType].LngType != aLngType)
        throw EGeneralException(
            QStringLiteral("TnxLanguageBaseClassObject.CheckLanguageTypeData -> nxLanguageTypeData nicht korrekt: ")
            + QString::number(int(aLngType)));
}

QString TnxLanguageBaseClassObject::GetLngCodeFromType(TnxLanguageType aLngType)
{
    const TnxLanguageTypeDataRec &row = Row(aLngType);
    const QString code = QString::fromUtf16(row.LngCode);
    if (code.length() != 2)
        throw EGeneralException(
            QStringLiteral(
                "TnxLanguageBaseClassObject.GetLngCodeFromType -> languageCode besteht nicht aus zwei Zeichen -> ")
            + code + QStringLiteral("  ") + QString::fromUtf16(row.LngName));
    return code;
}

TnxLanguageType TnxLanguageBaseClassObject::GetTypeFromLngCode(const QString &aLngCode)
{
    // The loop starts at nxLtXX, so only rows from nxLtXX on can match. Case is ignored, so "de"
    // finds nxLtDe, and no match gives nxLtUnknown.
    for (int i = nxLtXX; i < nxLanguageTypeCount; ++i) {
        const TnxLanguageType t = TnxLanguageType(i);
        if (aLngCode.compare(QString::fromUtf16(Row(t).LngCode), Qt::CaseInsensitive) == 0)
            return t;
    }
    return nxLtUnknown;
}

qint32 TnxLanguageBaseClassObject::GetLngIdFromType(TnxLanguageType aLngType)
{
    return Row(aLngType).LngId;
}

TnxLanguageType TnxLanguageBaseClassObject::GetTypeFromLngId(qint32 aLngId)
{
    // The first row with the id wins. Rows are checked only as they are reached, so a broken row
    // before the match throws and one after it does not.
    for (int i = nxLtUnknown; i < nxLanguageTypeCount; ++i) {
        const TnxLanguageType t = TnxLanguageType(i);
        if (Row(t).LngId == aLngId)
            return t;
    }
    return nxLtUnknown;
}

QString TnxLanguageBaseClassObject::GetLngNameFromType(TnxLanguageType aLngType)
{
    return QString::fromUtf16(Row(aLngType).LngName);
}

TnxLanguageType TnxLanguageBaseClassObject::GetTypeFromLngName(const QString &aLngName)
{
    for (int i = nxLtUnknown; i < nxLanguageTypeCount; ++i) {
        const TnxLanguageType t = TnxLanguageType(i);
        if (aLngName.compare(QString::fromUtf16(Row(t).LngName), Qt::CaseInsensitive) == 0)
            return t;
    }
    return nxLtUnknown;
}

QString TnxLanguageBaseClassObject::GetLngTypeSetAsString(TnxLanguageTypeSet aSet, const QString &aPrefix,
                                                          const QString &aSeparator)
{
    return Joined(GetTypeArrayFromSet(aSet), aPrefix, aSeparator);
}

QString TnxLanguageBaseClassObject::GetLngTypeArrayAsString(const TnxLanguageTypeArray &aArray, const QString &aPrefix,
                                                            const QString &aSeparator)
{
    return Joined(aArray, aPrefix, aSeparator);
}

void TnxLanguageBaseClassObject::LngNamesToStrings(QStringList &aStrings)
{
    // 2044 is binary 11111111100, bits 2 to 10, which are nxLtDe to nxLtGr; nxLtUnknown and nxLtXX
    // are left out.
    LngNamesToStrings(aStrings, TnxLanguageTypeSet(2044));
}

void TnxLanguageBaseClassObject::LngNamesToStrings(QStringList &aStrings, TnxLanguageTypeSet aSet)
{
    LngNamesToStrings(aStrings, GetTypeArrayFromSet(aSet));
}

void TnxLanguageBaseClassObject::LngNamesToStrings(QStringList &aStrings, const TnxLanguageTypeArray &aArray)
{
    // Names are gathered in a local list, so a throw leaves aStrings as it was. On success its old
    // content is replaced, not added to.
    QStringList names;
    for (TnxLanguageType t : aArray)
        names << GetLngNameFromType(t);
    aStrings = names;
}

int TnxLanguageBaseClassObject::DifferentLanguagesCount(TnxLanguageTypeSet aSet)
{
    return GetTypeArrayFromSet(aSet).size();
}

int TnxLanguageBaseClassObject::DifferentLanguagesCount(const TnxLanguageTypeArray &aArray)
{
    // Duplicates count once: [nxLtEn, nxLtDe, nxLtEn] gives 2.
    return AvailableLanguageTypes(aArray).size();
}

TnxLanguageTypeArray TnxLanguageBaseClassObject::GetTypeArrayFromSet(TnxLanguageTypeSet aSet)
{
    TnxLanguageTypeArray result;
    // Walking bits 0 to 15 yields the types sorted by ordinal, each once.
    for (int i = 0; i < 16; ++i)
        if (aSet.contains(TnxLanguageType(i)))
            result << TnxLanguageType(i);
    return result;
}

TnxLanguageTypeSet TnxLanguageBaseClassObject::GetTypeSetFromArray(const TnxLanguageTypeArray &aArray)
{
    TnxLanguageTypeSet result;
    for (TnxLanguageType t : aArray)
        result.insert(t);
    return result;
}

TnxLanguageTypeArray TnxLanguageBaseClassObject::AvailableLanguageTypes(const TnxLanguageTypeArray &aArray)
{
    // The round trip through the set sorts by ordinal and removes repeats: [nxLtFr, nxLtDe,
    // nxLtFr] becomes [nxLtDe, nxLtFr].
    return GetTypeArrayFromSet(GetTypeSetFromArray(aArray));
}
