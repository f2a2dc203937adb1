#pragma once
// The outcome of a transmission in the words the window and the command line both
// show: a headline, a line per order that needs attention, and a hint by cause.

#include "workflow/dfuebestellung.h"

#include <QString>
#include <QStringList>

struct TDfueAusgang
{
    TDfueErgebnis Ergebnis;
    QString Ueberschrift;
    // Orders left out, damaged, changed meanwhile, or sent but not marked; also a
    // protocol that could not be kept.
    QStringList Zeilen;
    // What to do about a failure; empty when there is nothing to do.
    QString Hinweis;

    // The outcome of aErgebnis, which came from DfueBestellungSenden or stopped the
    // flow before it (dfueKundennummerFalsch, dfueNichtBestaetigt).
    static TDfueAusgang Aus(const TDfueErgebnis &aErgebnis);

    // A mail was on its way and did not arrive: the orders stay open.
    bool Fehlgeschlagen() const;
    // 0 when the orders went out or there was nothing to send, 1 otherwise.
    int ExitCode() const;
    // The end of the transmission's protocol: the headline, the lines it does not
    // hold already, and the hint, one paragraph each.
    QStringList Protokollschluss() const;
};

// "Die Bestellung wurde nicht versendet. Die Aufträge bleiben offen."
QString DfueNichtVersendetText();
