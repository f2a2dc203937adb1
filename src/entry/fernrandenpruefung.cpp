// The check of the centration and remote-edging inputs of the order entry: PD and
// fitting height always, and for remote edging the frame's box, shape and type.

#include "entry/auftrageingabe.h"

#include "base/valuetext.h"
#include "entry/eingabefelder.h"

namespace {

// The limits of a measure in mm; remote edging narrows them.
struct TMassgrenzen
{
    const char *beschriftung;
    double min, max;
    double fernrandenMin, fernrandenMax;
};

const TMassgrenzen kPd{"PD", 10, 45, 10, 40};
const TMassgrenzen kHoehe{"Höhe", 0, 45, 5, 35};

} // namespace

void TAuftragEingabe::PruefeFernranden()
{
    const bool an = Checked(Felder::ChkFertigrandung);
    const auto mass = [&](const QString &aFeld, const TMassgrenzen &aGrenzen, bool aZaehlt) {
        const double wert = Value(aFeld);
        const double min = an ? aGrenzen.fernrandenMin : aGrenzen.min;
        const double max = an ? aGrenzen.fernrandenMax : aGrenzen.max;
        // Without remote edging a measure of 0 was not taken, which the maker accepts.
        const bool ohneAngabe = !an && IsZeroValue(wert);
        const bool falsch = aZaehlt && !ohneAngabe && (wert < min || wert > max);
        SetMarkiert(aFeld, falsch,
                    QStringLiteral("%1 %2 liegt außerhalb von %3 bis %4 mm")
                        .arg(QString::fromUtf8(aGrenzen.beschriftung), Feld(aFeld).Grundtext(wert), Grundzahl(min, 0),
                             Grundzahl(max, 0)));
    };
    for (const Felder::TSeite &seite : Felder::Seiten) {
        // A side not ordered keeps no PD or height; remote edging places the shape by both.
        const bool zaehlt = an || Checked(seite.GlasVorhanden);
        mass(seite.Pd, kPd, zaehlt);
        mass(seite.PdFernranden, kPd, zaehlt);
        mass(seite.Hoehe, kHoehe, zaehlt);
        mass(seite.HoeheFernranden, kHoehe, zaehlt);
    }

    // The maker edges to the box and the shape; without them the order names no frame.
    SetMarkiert(Felder::edBoxBreite, an && Value(Felder::edBoxBreite) <= 0,
                QStringLiteral("Die Boxbreite muss für das Fernranden größer als 0 mm sein"));
    SetMarkiert(Felder::edBoxHoehe, an && Value(Felder::edBoxHoehe) <= 0,
                QStringLiteral("Die Boxhöhe muss für das Fernranden größer als 0 mm sein"));
    // The button is where the user gets the shape from.
    SetMarkiert(Felder::btnStartTracing, an && !bTracerdaten,
                QStringLiteral("Für das Fernranden fehlt die Form der Fassung: bitte mit \u201ETracevorgang "
                               "starten...\u201C die Fassung abtasten"));

    const TEingabeFeld &typ = Feld(Felder::CbFassungstyp);
    QStringList typen;
    for (const QString &item : typ.Items)
        if (!item.isEmpty())
            typen.append(item);
    const QString auswahl = typen.mid(0, typen.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" oder ")
                            + typen.value(typen.size() - 1);
    const std::optional<QString> eintrag = typ.Eintrag();
    const bool typFalsch = an && (!eintrag || eintrag->isEmpty());
    SetMarkiert(typ.Name, typFalsch,
                eintrag && eintrag->isEmpty()
                    ? QStringLiteral("Bitte für das Fernranden eine Fassung wählen: %1").arg(auswahl)
                    : QStringLiteral("Die Fassung \u201E%1\u201C ist nicht in der Liste: bitte %2 wählen")
                          .arg(typ.Text.trimmed(), auswahl));
}
