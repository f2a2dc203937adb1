/*
 * Keeps references to orders and resolves each one through the store on every access, so a lookup
 * always sees the store's current order. Zaehle walks the positions through Auftrag and skips
 * references the store no longer resolves; the two counters only pass it a test on the order.
 * FillAuftragsListe filters this list by status into another list, pointing that list at this
 * store first, and AddAuftraegeFromList expects both lists to share one store.
 */
#include "orders/kundenauftragliste.h"

#include "orders/auftragsspeicher.h"

#include <QtGlobal>

namespace {

// The orders of the list the store still holds that meet the condition.
template<typename TBedingung>
int Zaehle(const TLYROrderKundenauftragListe &aListe, TBedingung aBedingung)
{
    int n = 0;
    for (int i = 0; i < aListe.Count(); ++i)
        if (const TLYROrderKundenAuftrag *auftrag = aListe.Auftrag(i))
            n += int(aBedingung(*auftrag));
    return n;
}

} // namespace

TLYROrderKundenAuftrag *TLYROrderKundenauftragListe::Auftrag(int aIndex) const
{
    // An index outside 0..Count()-1, such as Count() itself, gives null without asking the store.
    return (aIndex >= 0 && aIndex < fItems.size()) ? fSpeicher->Auftrag(fItems.at(aIndex)) : nullptr;
}

void TLYROrderKundenauftragListe::Add(const TLYROrderAuftragsRef &aRef)
{
    fItems.append(aRef);
}

void TLYROrderKundenauftragListe::Clear()
{
    fItems.clear();
}

void TLYROrderKundenauftragListe::AddAuftraegeFromList(const TLYROrderKundenauftragListe &asource)
{
    // A reference only means something in the store that issued it; Q_ASSERT checks this in debug
    // builds only.
    Q_ASSERT(asource.fSpeicher == fSpeicher);
    fItems.append(asource.fItems);
}

void TLYROrderKundenauftragListe::FillAuftragsListe(
    TLYROrderKundenauftragListe &Target, const TLYROrderKundenAuftragBestellstatusSet &BestellstatusSet) const
{
    // Set before any Add, so Target resolves the copied references against this store; references
    // whose order is gone are dropped.
    Target.fSpeicher = fSpeicher;
    Target.Clear();
    for (const TLYROrderAuftragsRef &ref : fItems) {
        const TLYROrderKundenAuftrag *auftrag = fSpeicher->Auftrag(ref);
        if (auftrag && BestellstatusSet.Contains(auftrag->BestellStatus()))
            Target.Add(ref);
    }
}

int TLYROrderKundenauftragListe::NichtBestellenMenge() const
{
    return Zaehle(*this,
                  [](const TLYROrderKundenAuftrag &a) { return a.BestellStatus() == LYROrderKaBsNichtBestellen; });
}

int TLYROrderKundenauftragListe::BestellbareAuftraege() const
{
    return Zaehle(*this, [](const TLYROrderKundenAuftrag &a) { return a.Bestellbar(); });
}
