#include "workflow/bestellstatussetzen.h"

#include <QScopeGuard>

bool BestellstatusSetzen(TLYROrderKundenAuftrag &aAuftrag, TLYROrderKundenAuftragBestellstatus aStatus,
                         const QString &aText, TDateTime aJetzt)
{
    const auto unlock = qScopeGuard([&aAuftrag] { aAuftrag.LYRXmlUnlockfile(); });
    // Another workstation may have changed the order since the lists were read.
    aAuftrag.LYRXmlRefresh();
    if (aAuftrag.Beschaedigt())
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
