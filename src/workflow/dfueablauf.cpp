#include "workflow/dfueablauf.h"

#include "base/exceptions.h"
#include "workflow/dfueeinstellungen.h"
#include "workflow/dfueprotokollablage.h"

#include <QDateTime>

QString DfueStartFrage()
{
    return QStringLiteral("Möchten Sie die DFÜ-Bestellung starten?");
}

TDfueAblauf::TDfueAblauf(TLYROrderAuftragsspeicher &aSpeicher, TNxMailSender &aSender,
                         const TDfueEinstellungen &aEinstellungen)
    : fSpeicher(aSpeicher), fSender(aSender), fEinstellungen(aEinstellungen)
{
}

TDfueAusgang TDfueAblauf::Ausfuehren()
{
    TDfueErgebnis ergebnis;
    // The wait for the server processes events: a second start from a menu must not run.
    if (DfueBestellungLaeuft() || fSender.IsBusy()) {
        ergebnis.Status = dfueLaeuftBereits;
        return TDfueAusgang::Aus(ergebnis);
    }
    if (!KundennummerPruefen(fEinstellungen)) {
        ergebnis.Status = dfueKundennummerFalsch;
        return TDfueAusgang::Aus(ergebnis);
    }
    if (Frage && !Frage(DfueStartFrage())) {
        ergebnis.Status = dfueNichtBestaetigt;
        return TDfueAusgang::Aus(ergebnis);
    }

    QStringList protokoll;
    const QString beginn(56, u'*');
    const auto zeile = [&](const QString &aText) {
        protokoll.append(aText);
        if (OnZeile)
            OnZeile(aText);
    };
    ergebnis = DfueBestellungSenden(
        fSpeicher, fSender, fEinstellungen, DfueMitTls(fEinstellungen),
        [&](const QString &aText) {
            zeile(aText);
            // The kept protocols of several days must tell their transmissions apart.
            if (aText == beginn && protokoll.size() == 1)
                zeile(QStringLiteral("DFÜ-Bestellung vom %1")
                          .arg(QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"))));
        },
        OnSchritt);
    TDfueAusgang ausgang = TDfueAusgang::Aus(ergebnis);
    if (protokoll.isEmpty() || protokoll.first() != beginn)
        return ausgang;
    // A protocol that cannot be kept must not turn a sent order into an unsent one.
    try {
        DfueProtokollAnhaengen(protokoll + ausgang.Protokollschluss(), ProtokollWartenMs);
    } catch (const std::exception &e) {
        ausgang.Zeilen.append(QStringLiteral("Das DFÜ-Protokoll konnte nicht gespeichert werden: ")
                              + ExceptionMessage(e));
    }
    return ausgang;
}
