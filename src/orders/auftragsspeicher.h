#pragma once
// The order store: the owning list of every order file, the three status lists
// of the main window's tabs, and the clean-up of old orders.

#include "orders/kundenauftragliste.h"

#include <functional>

class TLYROrderAuftragsspeicher
{
public:
    // Texts for the splash window while the clean-up runs.
    using TSplashText = std::function<void(const QString &aText)>;

    TLYROrderAuftragsspeicher();

    // Reads the orders directory again and derives the status lists; every
    // order object taken before is gone afterwards.
    void LoadAlleAuftraege();
    void ListenAbleiten();

    QString OffenCaption() const;
    QString BestelltCaption() const;
    QString VorhandenCaption() const;

    // Deletes ordered and arrived orders whose order and creation dates are both
    // older than the configured number of days, on the configured weekday only
    // (every day when it is 0); reloads when something was deleted. Returns the
    // numbers of the deleted orders. Damaged orders are never deleted. Stale
    // temporary files of the log directory's archives are removed on any day.
    QList<qint32> AlteAuftraegeLoeschen(const TSplashText &aSplashText = {}, TDateTime aNow = NowDays());

    TLYROrderKundenauftragListe AuftragListeAlleAuftraege;
    TLYROrderKundenauftragListe AuftragListeZuBestellen;
    TLYROrderKundenauftragListe AuftragListeBestellt;
    TLYROrderKundenauftragListe AuftragListeVorhanden;
    // Kept for a search result.
    TLYROrderKundenauftragListe AuftragListeSuchen;
};
