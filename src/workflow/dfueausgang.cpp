/*
 * Turns the result of a transmission into the texts the user sees. There is a headline for each
 * status, and a refused mail also gets a hint chosen by its cause. Extra lines name damaged files,
 * notes on single orders, and orders that were sent but not marked. Aus fills every field in one
 * pass, and the other methods only read them afterwards.
 */
#include "workflow/dfueausgang.h"

#include "base/stringhelpers.h"

namespace {

// mailFehlerKeiner and mailFehlerSonstiger have no advice of their own, so they fall through to
// the general pointer to the protocol after the switch.
QString HinweisZu(TMailFehler aUrsache)
{
    switch (aUrsache) {
    case mailFehlerVerbindung:
        return QStringLiteral("Der Mailserver war nicht erreichbar. Bitte prüfen Sie Server und Port unter "
                              "\"Einstellungen\".");
    case mailFehlerAnmeldung:
        return QStringLiteral("Der Mailserver hat die Anmeldung abgelehnt. Bitte prüfen Sie Benutzer und Passwort "
                              "unter \"Einstellungen\".");
    case mailFehlerZertifikat:
        return QStringLiteral("Das Zertifikat des Mailservers wurde nicht anerkannt. Bitte tragen Sie die "
                              "Zertifikatsdatei des Servers in den Einstellungen als TLSCAFile ein.");
    case mailFehlerAbgelehnt:
        return QStringLiteral("Der Mailserver hat die Bestellung abgelehnt. Die Einzelheiten stehen im "
                              "DFÜ-Protokoll.");
    case mailFehlerAbgebrochen:
        return QStringLiteral("Die Übertragung wurde abgebrochen.");
    // This case is kept apart from a plain abort because the server may already hold the mail, so
    // the user is warned against sending it twice.
    case mailFehlerAbgebrochenBeimSenden:
        return QStringLiteral("Die Übertragung wurde abgebrochen, während der Mailserver die Bestellung annahm. "
                              "Sie kann trotzdem angekommen sein: bitte fragen Sie beim Hersteller nach, bevor Sie "
                              "erneut senden.");
    case mailFehlerKeiner:
    case mailFehlerSonstiger:
        break;
    }
    return QStringLiteral("Die Einzelheiten stehen im DFÜ-Protokoll.");
}

} // namespace

QString DfueNichtVersendetText()
{
    return QStringLiteral("Die Bestellung wurde nicht versendet. Die Aufträge bleiben offen.");
}

TDfueAusgang TDfueAusgang::Aus(const TDfueErgebnis &aErgebnis)
{
    TDfueAusgang a;
    a.Ergebnis = aErgebnis;
    switch (aErgebnis.Status) {
    case dfueVersendet:
        // The singular is picked by count, e.g. three sent numbers give "(3 Aufträge)" and one
        // gives "(1 Auftrag)".
        a.Ueberschrift =
            aErgebnis.Gesendet.size() == 1
                ? QStringLiteral("Die Bestellung wurde versendet (1 Auftrag).")
                : QStringLiteral("Die Bestellung wurde versendet (%1 Aufträge).").arg(aErgebnis.Gesendet.size());
        break;
    case dfueNichtVersendet:
        a.Ueberschrift = DfueNichtVersendetText();
        a.Hinweis = HinweisZu(aErgebnis.Ursache);
        break;
    case dfueNichtsZuSenden:
        a.Ueberschrift = QStringLiteral("Es befinden sich keine Aufträge zur Übermittlung in Ihrer Bestell-Liste!");
        break;
    case dfueLaeuftBereits:
        a.Ueberschrift = QStringLiteral("Die DFÜ-Bestellung läuft bereits.");
        break;
    // The headline is the same as for a refused mail, since nothing was sent; only the hint says
    // another workstation holds the lock.
    case dfueLaeuftAnderswo:
        a.Ueberschrift = DfueNichtVersendetText();
        a.Hinweis = DfueLaeuftAnderswoText();
        break;
    case dfueKundennummerFalsch:
        a.Ueberschrift = KundennummerWarnung();
        break;
    case dfueNichtBestaetigt:
        a.Ueberschrift = QStringLiteral("Abgebrochen");
        break;
    }
    if (!aErgebnis.Beschaedigt.isEmpty())
        a.Zeilen.append(QStringLiteral("Diese Auftragsdateien sind beschädigt und wurden nicht versendet: ")
                        + aErgebnis.Beschaedigt.join(QStringLiteral(", ")));
    // The order of the appends is the order shown: damaged files first, then the notes on single
    // orders, then the orders left unmarked.
    a.Zeilen.append(aErgebnis.Hinweise);
    if (!aErgebnis.NichtUmgestellt.isEmpty())
        a.Zeilen.append(QStringLiteral("Diese Aufträge wurden versendet, stehen aber weiter auf \"wird bestellt\", "
                                       "weil ihr neuer Status nicht gespeichert werden konnte. Bitte nicht erneut "
                                       "senden: %1")
                            .arg(NumbersText(aErgebnis.NichtUmgestellt)));
    return a;
}

bool TDfueAusgang::Fehlgeschlagen() const
{
    return Ergebnis.Status == dfueNichtVersendet;
}

int TDfueAusgang::ExitCode() const
{
    // Nothing to send counts as success. A transmission already running, a wrong customer number
    // or a missing confirmation give 1, just like a refused mail.
    return Ergebnis.Status == dfueVersendet || Ergebnis.Status == dfueNichtsZuSenden ? 0 : 1;
}

QStringList TDfueAusgang::Protokollschluss() const
{
    QStringList absaetze{Ueberschrift};
    // Hinweise already reached the protocol line by line through the text handler, so only the
    // other lines are added here, such as the list of damaged files.
    for (const QString &zeile : Zeilen)
        if (!Ergebnis.Hinweise.contains(zeile))
            absaetze.append(zeile);
    if (!Hinweis.isEmpty())
        absaetze.append(Hinweis);
    return absaetze;
}
