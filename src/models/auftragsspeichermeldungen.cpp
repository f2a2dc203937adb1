#include "models/auftragsspeichermeldungen.h"

#include "orders/auftragsspeicher.h"

TAuftragsspeicherMeldungen::TAuftragsspeicherMeldungen(TLYROrderAuftragsspeicher &aSpeicher, QObject *aParent)
    : QObject(aParent), fSpeicher(aSpeicher)
{
    fSpeicher.SetOnBeforeReload([this] { emit ResetBeginnt(); });
    fSpeicher.SetOnAfterReload([this] { emit ResetBeendet(); });
}

TAuftragsspeicherMeldungen::~TAuftragsspeicherMeldungen()
{
    fSpeicher.SetOnBeforeReload({});
    fSpeicher.SetOnAfterReload({});
}
