#pragma once
// Which orders of the store go into an electronic transmission.

#include "orders/auftragsspeicher.h"

// Makes aBatch a list of aSpeicher holding, in the open list's order, every open
// order whose status is "wird bestellt" and that can be ordered; held-back and
// damaged orders stay out.
void DfueBatchSammeln(const TLYROrderAuftragsspeicher &aSpeicher, TLYROrderKundenauftragListe &aBatch);
