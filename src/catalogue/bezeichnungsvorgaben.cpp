/*
 * Stores ten designation names and ten language numbers in fixed arrays addressed by a number from
 * 1 to 10. Each accessor checks the range and then uses index aNr - 1, so out-of-range reads give
 * an empty string or 0 and out-of-range writes are dropped.
 */
#include "catalogue/bezeichnungsvorgaben.h"

namespace {
bool validNr(int aNr)
{
    return aNr >= 1 && aNr <= 10;
}
} // namespace

Tgpl6DataBezeichnungsvorgaben::Tgpl6DataBezeichnungsvorgaben(Tgpl6Dataobject *aRootgpl6Dataobject,
                                                             TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    // A fresh object starts with ten empty names and language 0 in every slot, the same state
    // ClearData produces later.
    ClearData(false);
}

void Tgpl6DataBezeichnungsvorgaben::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
    fBezeichnung.fill(QString());
    fSprache.fill(0);
}

QString Tgpl6DataBezeichnungsvorgaben::GetBezeichnung(int aNr) const
{
    return validNr(aNr) ? fBezeichnung[aNr - 1] : QString();
}

void Tgpl6DataBezeichnungsvorgaben::SetBezeichnung(int aNr, const QString &aValue)
{
    if (validNr(aNr))
        fBezeichnung[aNr - 1] = aValue;
}

int Tgpl6DataBezeichnungsvorgaben::GetSprache(int aNr) const
{
    return validNr(aNr) ? fSprache[aNr - 1] : 0;
}

void Tgpl6DataBezeichnungsvorgaben::SetSprache(int aNr, int aValue)
{
    if (validNr(aNr))
        fSprache[aNr - 1] = aValue;
}
