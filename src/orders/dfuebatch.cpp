#include "orders/dfuebatch.h"

void DfueBatchSammeln(const TLYROrderAuftragsspeicher &aSpeicher, TLYROrderKundenauftragListe &aBatch)
{
    TLYROrderKundenauftragListe offen(aSpeicher);
    aSpeicher.AuftragListeZuBestellen.FillAuftragsListe(offen, {LYROrderKaBsWirdBestellt});
    aBatch = TLYROrderKundenauftragListe(aSpeicher);
    for (const TLYROrderAuftragsRef &ref : offen)
        if (aSpeicher.Auftrag(ref)->Bestellbar())
            aBatch.Add(ref);
}
