// The check of the remote-edging inputs of the order entry.

#include "entry/auftrageingabe.h"

void TAuftragEingabe::PruefeFernranden()
{
    const bool an = Checked(QStringLiteral("ChkFertigrandung"));
    const auto ausserhalb = [&](const QString &aFeld, double aMin, double aMax) {
        const double wert = Value(aFeld);
        SetMarkiert(aFeld, an && (wert < aMin || wert > aMax));
    };
    for (const char *pd : {"EdPdR", "EdPdL", "edPDR3", "edPDL3"})
        ausserhalb(QLatin1String(pd), 10, 40);
    for (const char *hoehe : {"EdHoeheR", "EdHoeheL", "edHoeheR3", "edHoeheL3"})
        ausserhalb(QLatin1String(hoehe), 5, 35);
    SetMarkiert(QStringLiteral("CbFassungstyp"), an && Text(QStringLiteral("CbFassungstyp")).isEmpty());
}
