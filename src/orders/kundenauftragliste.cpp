#include "orders/kundenauftragliste.h"

#include "orders/auftragsspeicher.h"

#include <QtGlobal>

TLYROrderKundenAuftrag *TLYROrderKundenauftragListe::Auftrag(int aIndex) const
{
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
    Q_ASSERT(asource.fSpeicher == fSpeicher);
    fItems.append(asource.fItems);
}

void TLYROrderKundenauftragListe::FillAuftragsListe(TLYROrderKundenauftragListe &Target,
                                                    const TLYROrderKundenAuftragBestellstatusSet &BestellstatusSet) const
{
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
    int n = 0;
    for (const TLYROrderAuftragsRef &ref : fItems) {
        const TLYROrderKundenAuftrag *auftrag = fSpeicher->Auftrag(ref);
        n += int(auftrag && auftrag->BestellStatus() == LYROrderKaBsNichtBestellen);
    }
    return n;
}

int TLYROrderKundenauftragListe::BestellbareAuftraege() const
{
    int n = 0;
    for (const TLYROrderAuftragsRef &ref : fItems) {
        const TLYROrderKundenAuftrag *auftrag = fSpeicher->Auftrag(ref);
        n += int(auftrag && auftrag->Bestellbar());
    }
    return n;
}
