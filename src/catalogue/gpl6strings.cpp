/*
 * Holds a list of code texts along with the XML tags they are written under. Clearing empties the
 * list, and whether a code is in it is decided by ContainsEdvCode.
 */
#include "catalogue/gpl6strings.h"

#include "catalogue/edvcode.h"

Tgpl6DataStrings::Tgpl6DataStrings(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent,
                                   const QString &aItemTag, const QString &aListTag)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent), fItemTag(aItemTag), fListTag(aListTag)
{
    // Starts with an empty list; the tags set above are kept.
    ClearData(false);
}

void Tgpl6DataStrings::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
    fStrings.clear();
}

bool Tgpl6DataStrings::Contains(const QString &aCode) const
{
    return ContainsEdvCode(fStrings, aCode);
}
