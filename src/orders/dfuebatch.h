#pragma once
// Which orders of the store go into an electronic transmission.

#include "orders/auftragsspeicher.h"

// Clears aBatch and adds, in the open list's order, every open order whose status
// is "wird bestellt" and that can be ordered; held-back and damaged orders stay
// out. aBatch refers to the store's orders and must not own them.
void DfueBatchSammeln(const TLYROrderAuftragsspeicher &aSpeicher, TLYROrderKundenauftragListe &aBatch);
