#include "models/auftragsspeichermeldungen.h"

#include "orders/auftragsspeicher.h"

#include <QTimer>

TAuftragsspeicherMeldungen::TAuftragsspeicherMeldungen(TLYROrderAuftragsspeicher &aSpeicher, QObject *aParent)
    : QObject(aParent), fSpeicher(aSpeicher)
{
    fSpeicher.SetOnBeforeReload([this] { emit ResetBeginnt(); });
    fSpeicher.SetOnAfterReload([this] {
        emit ResetBeendet();
        // Once the reloaded lists are shown, the search texts are made, so that the first
        // letter typed into the search does not wait for them.
        QTimer::singleShot(0, this, [this] { fSpeicher.SuchtexteBilden(); });
    });
}

TAuftragsspeicherMeldungen::~TAuftragsspeicherMeldungen()
{
    fSpeicher.SetOnBeforeReload({});
    fSpeicher.SetOnAfterReload({});
}
