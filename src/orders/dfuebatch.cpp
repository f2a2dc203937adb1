#include "orders/dfuebatch.h"

void DfueBatchSammeln(const TLYROrderAuftragsspeicher &aSpeicher, TLYROrderKundenauftragListe &aBatch)
{
    TLYROrderKundenauftragListe offen;
    aSpeicher.AuftragListeZuBestellen.FillAuftragsListe(offen, {LYROrderKaBsWirdBestellt});
    aBatch.Clear();
    for (TLYROrderKundenAuftrag *auftrag : offen)
        if (auftrag->Bestellbar())
            aBatch.Add(auftrag);
}
