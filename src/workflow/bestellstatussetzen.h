#pragma once
// The status change of one order, started from the content of its file.

#include "orders/kundenauftrag.h"

// Reads the order's file again, adds aText to the protocol (or, when empty, the
// line "Bestellstatus umgestellt von ... auf ..."), sets the status and the
// order date (cleared for the open statuses, set to aJetzt for the ordered ones
// unless it is set), saves with backup and releases a lock this object holds.
// False when the order file kept its previous content, also when it is damaged
// (nothing is changed then); a failing backup raises.
bool BestellstatusSetzen(TLYROrderKundenAuftrag &aAuftrag, TLYROrderKundenAuftragBestellstatus aStatus,
                         const QString &aText = QString(), TDateTime aJetzt = NowDays());
