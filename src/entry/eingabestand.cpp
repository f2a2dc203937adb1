// Whether the user changed the order entry since loading, and the question before
// changes are discarded.

#include "entry/auftrageingabe.h"

#include "base/noticesandquestions.h"
#include "entry/eingabefelder.h"

QStringList TAuftragEingabe::Stand() const
{
    QStringList stand;
    for (const QString &name : FeldNamen()) {
        const TEingabeFeld &feld = Feld(name);
        // The tracer's messages are no entry.
        if (name == Felder::MemoTracerDialog)
            continue;
        if (feld.Art == TFeldArt::Haken)
            stand.append(feld.Checked ? QStringLiteral("1") : QStringLiteral("0"));
        // Lists, labels and prices follow from what the user entered.
        else if (feld.IstTextfeld() || feld.Art == TFeldArt::Auswahl)
            stand.append(feld.Text);
    }
    stand.append(fnxLensForm.TracerdataHexString());
    stand.append(fnxLensForm.TracerdataDetailHexString());
    return stand;
}

void TAuftragEingabe::StandMerken()
{
    fGemerkterStand = Stand();
}

bool TAuftragEingabe::Geaendert() const
{
    return Stand() != fGemerkterStand;
}

bool TAuftragEingabe::VerwerfenBestaetigt()
{
    return !Geaendert() || fMeldungen.ConfirmYesNo(QStringLiteral("Änderungen verwerfen?"));
}
