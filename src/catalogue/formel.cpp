/*
 * Builds the price formula members, which are one list of assignments, two single formula strings
 * and two types with no data of their own. Each constructor clears its object at once, and each
 * ClearData resets the base class before its own field.
 */
#include "catalogue/formel.h"

Tgpl6DataFormelZuweisung::Tgpl6DataFormelZuweisung(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    // Clearing right after construction makes a new object equal to a cleared one.
    ClearData(false);
}

void Tgpl6DataFormelZuweisung::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
    // An empty assignment list means no formula is assigned to any price column.
    fZuweisungsliste.clear();
}

Tgpl6DataFormelLokalGlas::Tgpl6DataFormelLokalGlas(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataFormelLokalGlas::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
    fFormel.clear();
}

Tgpl6DataFormelLokalBeschichtung::Tgpl6DataFormelLokalBeschichtung(Tgpl6Dataobject *aRootgpl6Dataobject,
                                                                   TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataFormelLokalBeschichtung::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
    fFormel.clear();
}

Tgpl6DataFormelHKKB::Tgpl6DataFormelHKKB(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataFormelHKKB::ClearData(bool InitData)
{
    // Only the base class state is reset, as the type declares no fields of its own.
    TCustomgpl6Object::ClearData(InitData);
}

Tgpl6DataFormelHkkbSimple::Tgpl6DataFormelHkkbSimple(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataFormelHkkbSimple::ClearData(bool InitData)
{
    // Same as the HKKB variant above: nothing beyond the base class is cleared.
    TCustomgpl6Object::ClearData(InitData);
}
