#pragma once
// A list of entries of the order store, held by number (a damaged file by its
// name), so that it stays sound across a reload of the store.

#include "orders/auftragsref.h"
#include "orders/orderenums.h"

#include <QList>

class TLYROrderAuftragsspeicher;
class TLYROrderKundenAuftrag;

class TLYROrderKundenauftragListe
{
public:
    // An empty list of entries of aSpeicher.
    explicit TLYROrderKundenauftragListe(const TLYROrderAuftragsspeicher &aSpeicher) : fSpeicher(&aSpeicher) {}

    const TLYROrderAuftragsspeicher &Speicher() const { return *fSpeicher; }
    int Count() const { return int(fItems.size()); }
    // The store's current order at the position; null outside the list and when
    // the store no longer holds it.
    TLYROrderKundenAuftrag *Auftrag(int aIndex) const;
    void Add(const TLYROrderAuftragsRef &aRef);
    void Clear();

    // Appends the entries of a list of the same store.
    void AddAuftraegeFromList(const TLYROrderKundenauftragListe &asource);
    // Clears Target, makes it a list of this list's store and appends, in this
    // list's order, the orders whose status is in the set.
    void FillAuftragsListe(TLYROrderKundenauftragListe &Target,
                           const TLYROrderKundenAuftragBestellstatusSet &BestellstatusSet) const;
    int NichtBestellenMenge() const;
    int BestellbareAuftraege() const;

    auto begin() const { return fItems.cbegin(); }
    auto end() const { return fItems.cend(); }

private:
    const TLYROrderAuftragsspeicher *fSpeicher;
    QList<TLYROrderAuftragsRef> fItems;
};
