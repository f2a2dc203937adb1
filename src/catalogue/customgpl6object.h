#pragma once
// The base classes of every catalogue entity and entity list.

#include "base/datetime.h"

#include <QHash>
#include <algorithm>
#include <QList>
#include <QString>
#include <utility>
#include <vector>

class Tgpl6Dataobject;

// What an entity or list can have as its parent: another entity, a list or nothing.
class TCustomgpl6Node
{
public:
    virtual ~TCustomgpl6Node() = default;
};

class TCustomgpl6Object : public TCustomgpl6Node
{
public:
    // Registers with the root and, when asked, takes the root's next object id.
    TCustomgpl6Object(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent, bool CreateObjectId = true);
    ~TCustomgpl6Object() override;
    TCustomgpl6Object(const TCustomgpl6Object &) = delete;
    TCustomgpl6Object &operator=(const TCustomgpl6Object &) = delete;

    // Resets every field to its default; subclasses call it from their constructor.
    virtual void ClearData(bool InitData) { Q_UNUSED(InitData); }

    TCustomgpl6Node *Parent() const { return fParent; }
    Tgpl6Dataobject *Rootgpl6Dataobject() const { return fRootgpl6Dataobject; }
    qint32 ObjectID() const { return FObjectID; }
    void SetObjectID(qint32 aValue);
    TDateTime EditDate() const { return FEditDate; }
    void SetEditDate(TDateTime aValue) { FEditDate = aValue; }

private:
    // The root chains its live entities through these, in creation order.
    friend class Tgpl6Dataobject;

    Tgpl6Dataobject *fRootgpl6Dataobject;
    TCustomgpl6Node *fParent;
    TDateTime FEditDate = 0;
    qint32 FObjectID = 0;
    TCustomgpl6Object *fPrevObject = nullptr;
    TCustomgpl6Object *fNextObject = nullptr;
};

// An owning list of entities.
class TCustomgpl6ObjectList : public TCustomgpl6Node
{
public:
    TCustomgpl6ObjectList(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    ~TCustomgpl6ObjectList() override;
    TCustomgpl6ObjectList(const TCustomgpl6ObjectList &) = delete;
    TCustomgpl6ObjectList &operator=(const TCustomgpl6ObjectList &) = delete;

    // Frees all items; subclasses may then create their default items.
    virtual void ClearData(bool InitData);

    qsizetype Count() const { return qsizetype(fItems.size()); }
    // The item at a position; outside 0..Count()-1 raises EnxArgumentOutOfRangeException.
    TCustomgpl6Object *gpl6Object(qsizetype aIndex) const;
    // Position of an entity or -1, through a cache that verifies every hit.
    qsizetype FastIndexOf(const TCustomgpl6Object *aObject) const;
    bool FastContainsObject(const TCustomgpl6Object *aObject) const { return FastIndexOf(aObject) >= 0; }

    // Takes ownership and appends.
    void Append(TCustomgpl6Object *aObject) { fItems.push_back(aObject); }
    // Room for that many items, for a caller about to append many.
    void Reserve(qsizetype aCount) { fItems.reserve(std::size_t(aCount)); }
    // Frees the item at a position; lists that keep more about their items (indexes,
    // prices of a column) extend it, and Remove goes through it.
    virtual void Delete(qsizetype aIndex);
    // Removes and frees an entity held by the list; false when it is not there.
    bool Remove(TCustomgpl6Object *aObject);
    // Reorders the items (the list keeps owning them).
    template<class Less>
    void Sort(Less less)
    {
        std::stable_sort(fItems.begin(), fItems.end(), less);
    }
    // Reorders the items by a key made once for each item, equal keys in their order.
    template<class KeyOf>
    void SortByKey(KeyOf keyOf)
    {
        using Key = decltype(keyOf(static_cast<const TCustomgpl6Object *>(nullptr)));
        std::vector<std::pair<Key, TCustomgpl6Object *>> keyed;
        keyed.reserve(fItems.size());
        for (TCustomgpl6Object *item : fItems)
            keyed.emplace_back(keyOf(item), item);
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        for (std::size_t i = 0; i < keyed.size(); ++i)
            fItems[i] = keyed[i].second;
    }

    TCustomgpl6Node *Parent() const { return fParent; }
    Tgpl6Dataobject *Rootgpl6Dataobject() const { return fRootgpl6Dataobject; }

protected:
    const std::vector<TCustomgpl6Object *> &Items() const { return fItems; }

private:
    Tgpl6Dataobject *fRootgpl6Dataobject;
    TCustomgpl6Node *fParent;
    // A plain vector: appending is the hot path of an import (a million and more price cells).
    std::vector<TCustomgpl6Object *> fItems;
    mutable QHash<const TCustomgpl6Object *, qsizetype> fFastIndexOfDictionary;
};

// A list whose items are all of one entity class T.
template<class T>
class Tgpl6ObjectList : public TCustomgpl6ObjectList
{
public:
    using TCustomgpl6ObjectList::TCustomgpl6ObjectList;

    T *Item(qsizetype aIndex) const { return static_cast<T *>(gpl6Object(aIndex)); }
    // The item or null outside 0..Count()-1.
    T *ItemOrNull(qsizetype aIndex) const
    {
        return aIndex >= 0 && aIndex < Count() ? static_cast<T *>(Items()[std::size_t(aIndex)]) : nullptr;
    }
    // A new entity (root of the list, parent the list, new object id), appended.
    T *NewItem()
    {
        T *item = new T(Rootgpl6Dataobject(), this);
        Append(item);
        return item;
    }

    // Range-for over the typed items.
    class const_iterator
    {
    public:
        explicit const_iterator(std::vector<TCustomgpl6Object *>::const_iterator it) : fIt(it) {}
        T *operator*() const { return static_cast<T *>(*fIt); }
        const_iterator &operator++()
        {
            ++fIt;
            return *this;
        }
        bool operator!=(const const_iterator &o) const { return fIt != o.fIt; }

    private:
        std::vector<TCustomgpl6Object *>::const_iterator fIt;
    };
    const_iterator begin() const { return const_iterator(Items().cbegin()); }
    const_iterator end() const { return const_iterator(Items().cend()); }
};
