#include "models/auftragsspeichermeldungen.h"

#include "orders/auftragsspeicher.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

TAuftragsspeicherMeldungen::TAuftragsspeicherMeldungen(TLYROrderAuftragsspeicher &aSpeicher, QObject *aParent)
    : QObject(aParent), fSpeicher(aSpeicher)
{
    fSpeicher.SetOnBeforeReload([this] { emit ResetBeginnt(); });
    fSpeicher.SetOnAfterReload([this] {
        emit ResetBeendet();
        // The search texts are made once the reloaded lists have been painted, so that
        // neither that paint nor the first letter typed into the search waits for them.
        // The watch for the paint begins when the event loop takes over: what is painted
        // before (a start-up picture) is not the lists.
        QTimer::singleShot(0, this, [this] {
            if (!fSuchtexteFaellig) {
                fSuchtexteFaellig = true;
                QCoreApplication::instance()->installEventFilter(this);
            }
        });
    });
}

bool TAuftragsspeicherMeldungen::eventFilter(QObject *aObject, QEvent *aEvent)
{
    if (fSuchtexteFaellig && aEvent->type() == QEvent::Paint) {
        // The rest of the window is painted in the same pass; the texts follow it.
        fSuchtexteFaellig = false;
        QCoreApplication::instance()->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { fSpeicher.SuchtexteBilden(); });
    }
    return QObject::eventFilter(aObject, aEvent);
}

TAuftragsspeicherMeldungen::~TAuftragsspeicherMeldungen()
{
    fSpeicher.SetOnBeforeReload({});
    fSpeicher.SetOnAfterReload({});
}
