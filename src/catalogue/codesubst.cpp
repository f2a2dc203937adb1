/*
 * Implements three substitution records, for lens, coating and colour codes, and the list methods
 * that create them. Each record's constructor calls its ClearData. That resets the base object
 * first, then empties the codes and the remark and sets the action back to csaCodeErsetzen. Each
 * Add method gets a new item from NewItem, which appends it to the list with the list as its
 * parent. It then fills in the old code, the action and the new codes and leaves the remark empty.
 */
#include "catalogue/codesubst.h"

Tgpl6DataCodeSubstGlas::Tgpl6DataCodeSubstGlas(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataCodeSubstGlas::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
    fGlasEdvCodeNeu.clear();
    fGlasEdvCodeAlt.clear();
    // This reset value matches the field's in-class default, so a cleared record equals a newly
    // built one.
    fAktion = csaCodeErsetzen;
    fBemerkung.clear();
}

Tgpl6DataCodeSubstGlas *Tgpl6DataCodeSubstGlasListe::AddCodeSubstGlas(const QString &aEdvAlt,
                                                                      TGpl6CodeSubstAction aAktion,
                                                                      const QString &aEdvNeu)
{
    // NewItem has already appended the item, so it is in the list before its fields are set. The
    // returned pointer stays owned by the list.
    Tgpl6DataCodeSubstGlas *item = NewItem();
    item->fGlasEdvCodeAlt = aEdvAlt;
    item->fAktion = aAktion;
    item->fGlasEdvCodeNeu = aEdvNeu;
    return item;
}

Tgpl6DataCodeSubstBesch::Tgpl6DataCodeSubstBesch(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataCodeSubstBesch::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
    fBeschEdvCodeNeu1.clear();
    fBeschEdvCodeNeu2.clear();
    fBeschEdvCodeNeu3.clear();
    fBeschEdvCodeAlt.clear();
    fAktion = csaCodeErsetzen;
    fBemerkung.clear();
}

Tgpl6DataCodeSubstBesch *Tgpl6DataCodeSubstBeschListe::AddCodeSubstBesch(const QString &aEdvAlt,
                                                                         TGpl6CodeSubstAction aAktion,
                                                                         const QString &aEdvNeu1,
                                                                         const QString &aEdvNeu2,
                                                                         const QString &aEdvNeu3)
{
    // All three new codes are stored exactly as given, each in its own slot. An empty argument
    // leaves an empty slot between filled ones.
    Tgpl6DataCodeSubstBesch *item = NewItem();
    item->fBeschEdvCodeAlt = aEdvAlt;
    item->fAktion = aAktion;
    item->fBeschEdvCodeNeu1 = aEdvNeu1;
    item->fBeschEdvCodeNeu2 = aEdvNeu2;
    item->fBeschEdvCodeNeu3 = aEdvNeu3;
    return item;
}

Tgpl6DataCodeSubstFarbe::Tgpl6DataCodeSubstFarbe(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataCodeSubstFarbe::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
    fFarbeEdvCodeNeu.clear();
    fFarbeEdvCodeAlt.clear();
    fAktion = csaCodeErsetzen;
    fBemerkung.clear();
}

Tgpl6DataCodeSubstFarbe *Tgpl6DataCodeSubstFarbeListe::AddCodeSubstFarbe(const QString &aEdvAlt,
                                                                         TGpl6CodeSubstAction aAktion,
                                                                         const QString &aEdvNeu)
{
    Tgpl6DataCodeSubstFarbe *item = NewItem();
    item->fFarbeEdvCodeAlt = aEdvAlt;
    item->fAktion = aAktion;
    item->fFarbeEdvCodeNeu = aEdvNeu;
    return item;
}
