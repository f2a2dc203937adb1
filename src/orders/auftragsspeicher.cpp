#include "orders/auftragsspeicher.h"

#include "app/processobjects.h"

TLYROrderAuftragsspeicher::TLYROrderAuftragsspeicher()
{
    AuftragListeAlleAuftraege.SetOwnsObjects(true);
}

void TLYROrderAuftragsspeicher::LoadAlleAuftraege()
{
    // The status lists refer into the owning list: they go first.
    AuftragListeZuBestellen.Clear();
    AuftragListeBestellt.Clear();
    AuftragListeVorhanden.Clear();
    AuftragListeSuchen.Clear();
    AuftragListeAlleAuftraege.LoadAlleAuftraege();
    ListenAbleiten();
}

void TLYROrderAuftragsspeicher::ListenAbleiten()
{
    AuftragListeAlleAuftraege.FillAuftragsListe(AuftragListeZuBestellen,
                                                {LYROrderKaBsWirdBestellt, LYROrderKaBsNichtBestellen});
    AuftragListeAlleAuftraege.FillAuftragsListe(
        AuftragListeBestellt, {LYROrderKaBsIstBestelltDFUE, LYROrderKaBsIstBestelltFax, LYROrderKaBsIstBestelltTel});
    AuftragListeAlleAuftraege.FillAuftragsListe(AuftragListeVorhanden, {LYROrderKaBsVorhanden});
}

QString TLYROrderAuftragsspeicher::OffenCaption() const
{
    return QStringLiteral("Offen (%1)").arg(AuftragListeZuBestellen.Count());
}

QString TLYROrderAuftragsspeicher::BestelltCaption() const
{
    return QStringLiteral("Bestellt (%1)").arg(AuftragListeBestellt.Count());
}

QString TLYROrderAuftragsspeicher::VorhandenCaption() const
{
    return QStringLiteral("Vorhanden (%1)").arg(AuftragListeVorhanden.Count());
}

QList<qint32> TLYROrderAuftragsspeicher::AlteAuftraegeLoeschen(const TSplashText &aSplashText, TDateTime aNow)
{
    const auto splash = [&aSplashText](const QString &text) {
        if (aSplashText)
            aSplashText(text);
    };
    // What an interrupted clean-up or backup left behind goes at every start.
    TLYROrderKundenAuftrag::LYRXmlArchivResteEntfernen();
    const qint64 wochentag = IniG().Vorgabe_AutodeleteWochentag();
    const qint64 abAlter = IniG().Vorgabe_AutodeleteAbAlter();
    // 1 = Sunday ... 7 = Saturday.
    const int heute = DateTimeFromDays(aNow).date().dayOfWeek() % 7 + 1;
    if (wochentag != 0 && wochentag != heute)
        return {};
    splash(QStringLiteral("Lösche Aufträge, die älter sind als %1 Tage. Bitte warten...").arg(abAlter));

    QList<qint32> geloescht;
    for (const TLYROrderKundenauftragListe *liste : {&AuftragListeBestellt, &AuftragListeVorhanden}) {
        for (TLYROrderKundenAuftrag *auftrag : *liste) {
            if (!(aNow - auftrag->BestelltAm() > abAlter && aNow - auftrag->ErstelltAm() > abAlter))
                continue;
            // An order that vanished, is being edited elsewhere or cannot be archived
            // stays for the next start.
            try {
                if (auftrag->LYRXmlDoDeleteFile())
                    geloescht.append(auftrag->AuftragsNr());
            } catch (const std::exception &) {
            }
        }
    }
    if (!geloescht.isEmpty()) {
        splash(QStringLiteral("Aufträge erneut einlesen"));
        LoadAlleAuftraege();
    }
    return geloescht;
}
