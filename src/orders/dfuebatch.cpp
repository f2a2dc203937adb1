#include "orders/dfuebatch.h"

void DfueBatchSammeln(const TLYROrderAuftragsspeicher &aSpeicher, TLYROrderKundenauftragListe &aBatch)
{
    aSpeicher.AuftragListeZuBestellen.FillAuftragsListe(aBatch, {LYROrderKaBsWirdBestellt});
}
