/*
 * Keeps the ten numbered codes and names of a colour, plus its absorption, RGB, filter and UV
 * values, and the lookups of a tint's colour list. Numbers run 1-10: reads outside that range
 * return an empty string, while writes outside it raise. Setting code 1 to a really new value
 * first renames it in the root object's combination rules, so the rules keep pointing at this
 * colour. The list searches by code, with the last match winning, or by name, with the first match
 * winning.
 */
#include "catalogue/farbe.h"

#include "base/exceptions.h"
#include "catalogue/beschichtung.h"
#include "catalogue/edvcode.h"
#include "catalogue/gpl6dataobject.h"
#include "catalogue/kombination.h"

Tgpl6DataFarbe::Tgpl6DataFarbe(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    // A new colour starts in exactly the state that ClearData(false) leaves.
    ClearData(false);
}

void Tgpl6DataFarbe::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
    fAbsorptionUnten = 0;
    fAbsorptionOben = 0;
    fBezeichnung.fill(QString());
    fEDVCode.fill(QString());
    fRGBUnten = 0;
    fRGBOben = 0;
    fRGBMitte = 0;
    fFilterkategorie = 0;
    fUVKante = 0;
    fUVA = 0;
    fUVB = 0;
    fStvEinschraenkung = stvokeineAngabe;
    fEDVCodeHaus.clear();
}

QString Tgpl6DataFarbe::GetEDVCode(int aNr) const
{
    // Numbers are 1-based: aNr 1 reads slot 0, and aNr 0 or 11 yields an empty string instead of
    // an error.
    return aNr >= 1 && aNr <= 10 ? fEDVCode[aNr - 1] : QString();
}

QString Tgpl6DataFarbe::GetBezeichnung(int aNr) const
{
    return aNr >= 1 && aNr <= 10 ? fBezeichnung[aNr - 1] : QString();
}

void Tgpl6DataFarbe::SetEdvCode(int aNr, const QString &aValue)
{
    CheckIndexRange(aNr, 1, 10, QStringLiteral("Tgpl6DataFarbe.SetEdvCode"));
    // alt refers to the stored slot, so it still holds the old code until the assignment below;
    // the rename must come first.
    const QString &alt = fEDVCode[aNr - 1];
    // Only code 1 is carried into the rules, and only when an old code exists and the new one
    // differs beyond ASCII case: "ab12" to "AB12" leaves the rules alone. Without a root object
    // the value is only stored.
    if (aNr == 1 && !alt.isEmpty() && !SameEdvCode(alt, aValue) && Rootgpl6Dataobject())
        Rootgpl6Dataobject()->KombinationsListe().ChangeFarbEDVCode(alt, aValue);
    fEDVCode[aNr - 1] = aValue;
}

void Tgpl6DataFarbe::SetBezeichnung(int aNr, const QString &aValue)
{
    CheckIndexRange(aNr, 1, 10, QStringLiteral("Tgpl6DataFarbe.SetBezeichnung"));
    fBezeichnung[aNr - 1] = aValue;
}

Tgpl6DataBeschichtung *Tgpl6DataFarbe::ParentBeschichtung() const
{
    // Both casts must succeed, the parent being a colour list whose parent is a tint; otherwise
    // null.
    const auto *liste = dynamic_cast<const Tgpl6DataFarbListe *>(Parent());
    return liste ? dynamic_cast<Tgpl6DataBeschichtung *>(liste->Parent()) : nullptr;
}

Tgpl6DataFarbe *Tgpl6DataFarbListe::FarbObjectByEdvCode(const QString &aEdvCode, int aNr) const
{
    Tgpl6DataFarbe *result = nullptr;
    // The loop does not stop at a match, so among colours sharing a code the last one is returned;
    // ASCII case is ignored.
    for (Tgpl6DataFarbe *farbe : *this)
        if (SameEdvCode(farbe->GetEDVCode(aNr), aEdvCode))
            result = farbe;
    return result;
}

Tgpl6DataFarbe *Tgpl6DataFarbListe::FarbObjectByName(const QString &aName, int aNr) const
{
    for (Tgpl6DataFarbe *farbe : *this)
        if (farbe->GetBezeichnung(aNr).compare(aName, Qt::CaseInsensitive) == 0)
            return farbe;
    return nullptr;
}

QString Tgpl6DataFarbListe::FarbnameByEdvCode(const QString &aEdvCode) const
{
    const Tgpl6DataFarbe *farbe = FarbObjectByEdvCode(aEdvCode);
    // Always searches by code number 1 and answers with name number 1.
    return farbe ? farbe->GetBezeichnung(1) : QString();
}

QString Tgpl6DataFarbListe::FarbEdvCodeByName(const QString &aName, int aNr) const
{
    const Tgpl6DataFarbe *farbe = FarbObjectByName(aName, aNr);
    return farbe ? farbe->GetEDVCode(aNr) : QString();
}

void Tgpl6DataFarbListe::AlleFarbnamenToStrings(QStringList &aStrings, bool aClear) const
{
    // Without aClear the results are appended after what aStrings already holds.
    if (aClear)
        aStrings.clear();
    for (const Tgpl6DataFarbe *farbe : *this)
        aStrings.append(farbe->GetBezeichnung(1));
}

void Tgpl6DataFarbListe::AlleFarbEdvCodesToStrings(QStringList &aStrings, bool aClear) const
{
    if (aClear)
        aStrings.clear();
    for (const Tgpl6DataFarbe *farbe : *this)
        aStrings.append(farbe->GetEDVCode(1));
}
