#pragma once
// The status change of one order, started from the content of its file.

#include "orders/kundenauftrag.h"

// Locks the order (nested when the caller holds its lock, which then stays held),
// reads its file again, adds aText to the protocol (or, when empty, the line
// "Bestellstatus umgestellt von ... auf ..."), sets the status and the order date
// (cleared for the open statuses, set to aJetzt for the ordered ones unless it is
// set) and saves with backup before the lock is released. False when the order
// file kept its previous content, also when another program holds it or it is gone
// or damaged (nothing is changed then); a failing backup raises.
bool BestellstatusSetzen(TLYROrderKundenAuftrag &aAuftrag, TLYROrderKundenAuftragBestellstatus aStatus,
                         const QString &aText = QString(), TDateTime aJetzt = NowDays());
