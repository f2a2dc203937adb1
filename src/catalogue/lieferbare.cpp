/*
 * Tracks, per group, which lens and coating codes are not deliverable, plus a plain list of
 * export-group ids. Both code classes route every change through two shared helpers:
 * SetCodeLieferbar adds or removes one code, and ChangeCode carries a renamed code over. A code
 * counts as deliverable exactly when it is absent from its set, so a fresh or cleared object
 * allows every code. The listing methods either return the excluded codes or the catalogue's codes
 * minus those.
 */
#include "catalogue/lieferbare.h"

#include "catalogue/beschichtung.h"
#include "catalogue/glas.h"
#include "catalogue/gpl6dataobject.h"

namespace {
// Only an empty code is skipped; a code of blanks is stored as given. Marking a code deliverable
// removes it, otherwise it is added, and repeating either call leaves the set as it was.
void SetCodeLieferbar(TCodeSetNoCase &aList, const QString &aEdv, bool aLieferbar)
{
    if (aEdv.isEmpty())
        return;
    if (aLieferbar)
        aList.erase(aEdv);
    else
        aList.insert(aEdv);
}

// Example: with {"ABC"}, ChangeCode("ABC", "XYZ") gives {"XYZ"}, ChangeCode("DEF", "XYZ") changes
// nothing because DEF was not excluded, and ChangeCode("ABC", " ") leaves the set empty. A
// non-blank new code is inserted untrimmed.
void ChangeCode(TCodeSetNoCase &aList, const QString &aAlt, const QString &aNeu)
{
    if (SameEdvCode(aAlt, aNeu))
        return;
    // The list holds each code once, so at most one occurrence is replaced.
    if (aList.erase(aAlt) > 0 && !aNeu.trimmed().isEmpty())
        aList.insert(aNeu);
}
} // namespace

Tgpl6DataLieferbareBeschichtungen::Tgpl6DataLieferbareBeschichtungen(Tgpl6Dataobject *aRootgpl6Dataobject,
                                                                     TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    // A virtual call in a constructor runs this class's own ClearData, which sets the empty
    // starting state here.
    ClearData(false);
}

void Tgpl6DataLieferbareBeschichtungen::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
    fNichtLieferbarBeschichtungEDVListe.clear();
}

bool Tgpl6DataLieferbareBeschichtungen::IsBeschichtungsEdvCodeLieferbar(const QString &aEdv) const
{
    return !fNichtLieferbarBeschichtungEDVListe.contains(aEdv);
}

void Tgpl6DataLieferbareBeschichtungen::SetBeschichtungsEDVCodeLieferbar_2(const QString &aEdv, bool aLieferbar)
{
    SetCodeLieferbar(fNichtLieferbarBeschichtungEDVListe, aEdv, aLieferbar);
}

void Tgpl6DataLieferbareBeschichtungen::SetBeschichtungsEDVCodeLieferbar(const QStringList &aEdvCodes, bool aLieferbar)
{
    for (const QString &edv : aEdvCodes)
        SetCodeLieferbar(fNichtLieferbarBeschichtungEDVListe, edv, aLieferbar);
}

void Tgpl6DataLieferbareBeschichtungen::ChangeBeschEDVCode(const QString &aAlt, const QString &aNeu)
{
    ChangeCode(fNichtLieferbarBeschichtungEDVListe, aAlt, aNeu);
}

// Both cases start from an empty set, so earlier exclusions are forgotten; not deliverable then
// excludes each given code except empty ones.
void Tgpl6DataLieferbareBeschichtungen::SetAlleBeschichtungenLieferbar(bool aLieferbar,
                                                                       const QStringList &aAlleBeschichtungsEdvCodes)
{
    fNichtLieferbarBeschichtungEDVListe.clear();
    if (!aLieferbar)
        SetBeschichtungsEDVCodeLieferbar(aAlleBeschichtungsEdvCodes, false);
}

void Tgpl6DataLieferbareBeschichtungen::LieferbarBeschichtungsEdvCodesToStrings(
    QStringList &aStrings, bool aLieferbar, const QStringList &aAlleBeschichtungsEdvCodes) const
{
    // The excluded set is returned whatever aAlleBeschichtungsEdvCodes holds; aStrings is
    // replaced, not appended to.
    if (!aLieferbar) {
        aStrings = QStringList(fNichtLieferbarBeschichtungEDVListe.begin(), fNichtLieferbarBeschichtungEDVListe.end());
        return;
    }
    // Collecting into a set again drops duplicates among the given codes, so each deliverable code
    // appears once.
    TCodeSetNoCase lieferbar;
    for (const QString &edv : aAlleBeschichtungsEdvCodes)
        if (IsBeschichtungsEdvCodeLieferbar(edv))
            lieferbar.insert(edv);
    aStrings = QStringList(lieferbar.begin(), lieferbar.end());
}

void Tgpl6DataLieferbareBeschichtungen::SetAlleBeschichtungenLieferbar(bool aLieferbar)
{
    SetAlleBeschichtungenLieferbar(aLieferbar, AlleBeschichtungsEdvCodes(Rootgpl6Dataobject()));
}

void Tgpl6DataLieferbareBeschichtungen::LieferbarBeschichtungsEdvCodesToStrings(QStringList &aStrings,
                                                                                bool aLieferbar) const
{
    // All codes are fetched only in the deliverable case, the only one that reads them.
    const QStringList alle = aLieferbar ? AlleBeschichtungsEdvCodes(Rootgpl6Dataobject()) : QStringList();
    LieferbarBeschichtungsEdvCodesToStrings(aStrings, aLieferbar, alle);
}

Tgpl6DataLieferbareGlaeser::Tgpl6DataLieferbareGlaeser(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataLieferbareGlaeser::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
    fNichtLieferbarGlasEDVListe.clear();
}

bool Tgpl6DataLieferbareGlaeser::IsGlasEdvCodeLieferbar(const QString &aEdv) const
{
    return !fNichtLieferbarGlasEDVListe.contains(aEdv);
}

void Tgpl6DataLieferbareGlaeser::SetGlasEDVCodeLieferbar(const QString &aEdv, bool aLieferbar)
{
    SetCodeLieferbar(fNichtLieferbarGlasEDVListe, aEdv, aLieferbar);
}

void Tgpl6DataLieferbareGlaeser::SetGlasEDVCodeLieferbar(const QStringList &aEdvCodes, bool aLieferbar)
{
    for (const QString &edv : aEdvCodes)
        SetCodeLieferbar(fNichtLieferbarGlasEDVListe, edv, aLieferbar);
}

void Tgpl6DataLieferbareGlaeser::ChangeGlasEDVCode(const QString &aAlt, const QString &aNeu)
{
    ChangeCode(fNichtLieferbarGlasEDVListe, aAlt, aNeu);
}

void Tgpl6DataLieferbareGlaeser::LieferbarGlasEdvCodesToStrings(QStringList &aStrings, bool aLieferbar) const
{
    // The not-deliverable branch replaces aStrings, while the deliverable branch appends to it
    // and, without a root object, leaves it as it was.
    if (!aLieferbar) {
        aStrings = QStringList(fNichtLieferbarGlasEDVListe.begin(), fNichtLieferbarGlasEDVListe.end());
        return;
    }
    if (!Rootgpl6Dataobject())
        return;
    for (const Tgpl6DataGlas *glas : Rootgpl6Dataobject()->Glasliste()) {
        // A lens with an empty code is always listed, because empty codes are never stored in the
        // excluded set.
        const QString edv = glas->GetEDVCode(1);
        if (IsGlasEdvCodeLieferbar(edv))
            aStrings.append(edv);
    }
}

Tgpl6DataLieferbareExportgruppen::Tgpl6DataLieferbareExportgruppen(Tgpl6Dataobject *aRootgpl6Dataobject,
                                                                   TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataLieferbareExportgruppen::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
    // Unlike the two code sets, the ids are a plain list, so duplicates and order are kept as
    // added.
    fIds.clear();
}
