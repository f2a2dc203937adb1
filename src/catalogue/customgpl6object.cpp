/*
 * Implements entity registration and the owning list. An entity that has a root registers with it
 * on construction and unregisters on destruction. SetObjectID keeps the root's last id at least as
 * high as any id set. The list owns raw pointers in a vector and frees them on ClearData, Delete
 * and destruction.
 */
#include "catalogue/customgpl6object.h"

#include "base/exceptions.h"
#include "catalogue/gpl6dataobject.h"

TCustomgpl6Object::TCustomgpl6Object(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent,
                                     bool CreateObjectId)
    : fRootgpl6Dataobject(aRootgpl6Dataobject), fParent(aParent)
{
    if (fRootgpl6Dataobject) {
        fRootgpl6Dataobject->RegisterObject(this);
        // Registration always happens when there is a root, but an id is taken only with
        // CreateObjectId. Without a root the id stays 0.
        if (CreateObjectId)
            FObjectID = fRootgpl6Dataobject->NextObjectID();
    }
}

TCustomgpl6Object::~TCustomgpl6Object()
{
    if (fRootgpl6Dataobject)
        fRootgpl6Dataobject->UnregisterObject(this);
}

void TCustomgpl6Object::SetObjectID(qint32 aValue)
{
    FObjectID = aValue;
    // Keeps the root's last id at the highest id seen. Setting 500 when the last id is 120 raises
    // it to 500; setting 50 leaves it at 120.
    if (fRootgpl6Dataobject && fRootgpl6Dataobject->LastObjectId() < aValue)
        fRootgpl6Dataobject->SetLastObjectId(aValue);
}

TCustomgpl6ObjectList::TCustomgpl6ObjectList(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : fRootgpl6Dataobject(aRootgpl6Dataobject), fParent(aParent)
{
}

TCustomgpl6ObjectList::~TCustomgpl6ObjectList()
{
    qDeleteAll(fItems);
}

void TCustomgpl6ObjectList::ClearData(bool InitData)
{
    Q_UNUSED(InitData);
    qDeleteAll(fItems);
    fItems.clear();
    fFastIndexOfDictionary.clear();
}

TCustomgpl6Object *TCustomgpl6ObjectList::gpl6Object(qsizetype aIndex) const
{
    CheckIndexRange(aIndex, 0, Count() - 1, QStringLiteral("TCustomgpl6ObjectList.gpl6Object"));
    return fItems[std::size_t(aIndex)];
}

qsizetype TCustomgpl6ObjectList::FastIndexOf(const TCustomgpl6Object *aObject) const
{
    const auto cached = fFastIndexOfDictionary.constFind(aObject);
    if (cached != fFastIndexOfDictionary.constEnd()) {
        const qsizetype pos = *cached;
        // A stale entry, left by an erase or a sort that shifted items, fails this check and falls
        // through to the linear search below.
        if (pos >= 0 && pos < Count() && fItems[std::size_t(pos)] == aObject)
            return pos;
    }
    fFastIndexOfDictionary.remove(aObject);
    const auto it = std::find(fItems.cbegin(), fItems.cend(), aObject);
    const qsizetype pos = it == fItems.cend() ? -1 : qsizetype(it - fItems.cbegin());
    if (pos >= 0)
        fFastIndexOfDictionary.insert(aObject, pos);
    return pos;
}

void TCustomgpl6ObjectList::Delete(qsizetype aIndex)
{
    TCustomgpl6Object *item = gpl6Object(aIndex);
    // Erasing shifts every later item down by one, so their cached positions go stale. FastIndexOf
    // detects this on its next lookup and searches again.
    fItems.erase(fItems.begin() + aIndex);
    fFastIndexOfDictionary.remove(item);
    delete item;
}

bool TCustomgpl6ObjectList::Remove(TCustomgpl6Object *aObject)
{
    const qsizetype pos = FastIndexOf(aObject);
    if (pos < 0)
        return false;
    Delete(pos);
    return true;
}
