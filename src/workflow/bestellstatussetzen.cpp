#include "workflow/bestellstatussetzen.h"

#include <QScopeGuard>

bool BestellstatusSetzen(TLYROrderKundenAuftrag &aAuftrag, TLYROrderKundenAuftragBestellstatus aStatus,
                         const QString &aText, TDateTime aJetzt)
{
    // Read and changed under one lock; a lock the caller holds stays held.
    if (!aAuftrag.LYRXmlLockFile())
        return false;
    const auto unlock = qScopeGuard([&aAuftrag] { aAuftrag.LYRXmlUnlockfile(); });
    // Another workstation may have changed the order since the lists were read, or
    // deleted it: a deleted order is not written again from memory.
    if (!aAuftrag.LYRXmlRefresh() || aAuftrag.Beschaedigt())
        return false;
    const TLYROrderKundenAuftragBestellstatus alt = aAuftrag.BestellStatus();
    aAuftrag.AddToProtokoll(!aText.isEmpty() ? aText
                                             : QStringLiteral("Bestellstatus umgestellt von \"%1\" auf \"%2\"")
                                                   .arg(BestellstatusText(alt, 0), BestellstatusText(aStatus, 0)),
                            aJetzt);
    aAuftrag.SetBestellStatus(aStatus);
    switch (aStatus) {
    case LYROrderKaBsWirdBestellt:
    case LYROrderKaBsNichtBestellen:
    case LYROrderKaBsDFUEFehler:
        aAuftrag.SetBestelltAm(0);
        break;
    case LYROrderKaBsIstBestelltDFUE:
    case LYROrderKaBsIstBestelltFax:
    case LYROrderKaBsIstBestelltTel:
    case LYROrderKaBsVorhanden:
        if (!(aAuftrag.BestelltAm() > 1))
            aAuftrag.SetBestelltAm(aJetzt);
        break;
    }
    return aAuftrag.LYRXmlSaveToFile();
}
