#pragma once
// A list of customer orders, optionally owning them, and the loading of every order file.

#include "orders/kundenauftrag.h"

#include <QList>

class TLYROrderKundenauftragListe
{
public:
    // A new list does not own its orders.
    TLYROrderKundenauftragListe() = default;
    ~TLYROrderKundenauftragListe();
    TLYROrderKundenauftragListe(const TLYROrderKundenauftragListe &) = delete;
    TLYROrderKundenauftragListe &operator=(const TLYROrderKundenauftragListe &) = delete;

    bool OwnsObjects() const { return fOwnsObjects; }
    void SetOwnsObjects(bool aValue) { fOwnsObjects = aValue; }

    int Count() const { return int(fItems.size()); }
    // The order at the position; null outside the list.
    TLYROrderKundenAuftrag *Auftrag(int aIndex) const;
    // An owning list takes the order over.
    void Add(TLYROrderKundenAuftrag *aAuftrag);
    // An owning list frees its orders.
    void Clear();

    void AddAuftraegeFromList(const TLYROrderKundenauftragListe &asource);
    // Clears Target and appends, in this list's order, the orders whose status is in the set.
    void FillAuftragsListe(TLYROrderKundenauftragListe &Target,
                           const TLYROrderKundenAuftragBestellstatusSet &BestellstatusSet) const;
    // Reads every "*.nio" entry of the orders directory, in ascending order of the
    // number in the file name; one that is not a whole order file is read as a
    // damaged order. A missing directory gives an empty list.
    void LoadAlleAuftraege();
    int NichtBestellenMenge() const;
    int BestellbareAuftraege() const;

    auto begin() const { return fItems.cbegin(); }
    auto end() const { return fItems.cend(); }

private:
    QList<TLYROrderKundenAuftrag *> fItems;
    bool fOwnsObjects = false;
};
