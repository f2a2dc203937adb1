// The check of the order entry: marks wrong or missing entries, shows the coatings the
// maker still requires, and enables OK only when nothing is marked.

#include "entry/auftrageingabe.h"

#include "base/datetime.h"
#include "base/noticesandquestions.h"
#include "base/stringhelpers.h"
#include "base/textcodec.h"
#include "base/valuetext.h"
#include "catalogue/beschichtung.h"
#include "catalogue/farbe.h"
#include "catalogue/glas.h"
#include "catalogue/glaswirkung.h"
#include "catalogue/gpl6dataobject.h"
#include "catalogue/kombination.h"
#include "entry/eingabeeinstellungen.h"
#include "entry/eingabefelder.h"
#include "entry/eintragsindex.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Codes compare in any letter case.
bool Gleich(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The texts the maker receives, with the names the form shows them by.
const std::pair<const QString &, const char *> kHerstellertexte[] = {{Felder::EdKommission, "Kommission"},
                                                                     {Felder::EdKommentar, "Bestell-Bemerkung"},
                                                                     {Felder::edGravur, "Gravur"}};

// The first character of aText that the interchange (Windows-1252) cannot carry; empty
// when it carries all of them.
QString NichtUebermittelbar(const QString &aText)
{
    for (qsizetype i = 0; i < aText.size(); ++i) {
        if (IsAnsiRepresentable(aText[i]))
            continue;
        // Returns the whole code point, taking CodePointAt's second value as its length from i.
        return aText.mid(i, CodePointAt(aText, i).second);
    }
    return {};
}

} // namespace

// PruefungVoll adds the text and catalogue checks. Any other mode, such as PruefungAuswertung,
// runs only the value checks and the OK evaluation. The OK evaluation comes last because it reads
// every mark the others set.
void TAuftragEingabe::EingabenPruefen(int aModus)
{
    if (aModus == PruefungVoll) {
        PruefeHerstellertexte();
        // PruefeKatalog comes before OkAuswerten, which counts refraction fields only where
        // PruefeKatalog has made them visible.
        PruefeKatalog();
    }
    // Cheap and without catalogue lists: a mark never outlives the value it is about.
    PruefeFernranden();
    PruefeWerte();
    OkAuswerten();
}

// Marks each text the maker receives when it holds a character Windows-1252 lacks. The commission
// is also marked when it is missing and fAutoKommission is off.
void TAuftragEingabe::PruefeHerstellertexte()
{
    for (const auto &[name, beschriftung] : kHerstellertexte) {
        const QString zeichen = NichtUebermittelbar(Text(name));
        const bool fehlt = name == Felder::EdKommission && !fAutoKommission && Text(name).isEmpty();
        // The interchange would carry a "?" in its place: the maker would get another name.
        SetMarkiert(
            name, fehlt || !zeichen.isEmpty(),
            fehlt ? QStringLiteral("Bitte geben Sie eine Kommission ein")
                  : QStringLiteral("Das Zeichen „%1“ kann nicht an den Hersteller übermittelt werden").arg(zeichen));
        // fGemeldet keeps, per field, the character last reported. E.g. once one is reported,
        // further typing leaves the same first character and nothing more is said. Removing the
        // character clears the entry, so it is reported again if typed again.
        if (zeichen.isEmpty()) {
            fGemeldet.remove(name);
        } else if (Focused(name) && fGemeldet.value(name) != zeichen) {
            // Said when the user enters it, not again at every key typed after it.
            fGemeldet.insert(name, zeichen);
            fMeldungen.Inform(QStringLiteral("Das Zeichen \"%1\" im Feld \"%2\" kann nicht an den Hersteller "
                                             "übermittelt werden. Bitte schreiben Sie es ohne Akzent oder ersetzen "
                                             "Sie es.")
                                  .arg(zeichen, QString::fromUtf8(beschriftung)));
        }
    }
}

// Gives the reason the lens is wrong, or empty, in this order: nothing chosen from the list; a
// blank code (no reason); a code the catalogue lacks; a known code with no chosen lens (blocked or
// not chosen); and a chosen lens not deliverable today.
QString TAuftragEingabe::GlasGrund(const Tgpl6DataGlas *aGewaehlt) const
{
    if (!GlasWahl().eintrag)
        return QStringLiteral("Bitte wählen Sie ein Glas aus der Liste");
    const QString code = Text(Felder::EdGlasEDV);
    if (code.trimmed().isEmpty())
        return {};
    const Tgpl6DataGlas *glas = GlasDesCodes();
    if (!glas)
        return QStringLiteral("Das Glas mit dem Code %1 ist im Katalog nicht enthalten").arg(code.trimmed());
    if (!aGewaehlt)
        return fEinstellungen.GlasEdvGesperrt(glas->GetEDVCode(1))
                   ? QStringLiteral("Das Glas %1 ist für Bestellungen gesperrt").arg(glas->GetEDVCode(1))
                   : QStringLiteral("Bitte wählen Sie ein Glas");
    if (aGewaehlt->Lieferbar(Heute()))
        return {};
    const auto datum = [](TDateTime aTag) { return DateTimeFromDays(aTag).date().toString(u"dd.MM.yyyy"); };
    const QString name = aGewaehlt->GetBezeichnung(1);
    // An end date that is set and already passed gives "only until". Every other undeliverable
    // case is shown as not yet begun, with the start date.
    return !IsZeroValue(aGewaehlt->fLieferbarBis) && Heute() > aGewaehlt->fLieferbarBis
               ? QStringLiteral("Das Glas „%1“ ist nur bis %2 lieferbar").arg(name, datum(aGewaehlt->fLieferbarBis))
               : QStringLiteral("Das Glas „%1“ ist erst ab %2 lieferbar").arg(name, datum(aGewaehlt->fLieferbarAb));
}

// Checks a coating or colour choice against its code. A code that is present but unknown is
// refused. Otherwise the box's name must equal the catalogue's name for the code, in any letter
// case. E.g. a box showing one colour's name with another colour's code gives the mismatch reason.
QString TAuftragEingabe::AuswahlGrund(const QString &aBox, const QString &aCodeFeld, bool aBekannt,
                                      const QString &aKatalogname, const QString &aWort) const
{
    const QString code = Text(aCodeFeld);
    // A typed name the list does not offer gives no code.
    const QString ausDerListe = QStringLiteral("Bitte wählen Sie eine %1 aus der Liste").arg(aWort);
    if (!code.isEmpty() && !aBekannt)
        return code.trimmed().isEmpty() ? ausDerListe
                                        : QStringLiteral("Der Code %1 ist im Katalog nicht enthalten").arg(code);
    // The maker receives the code alone: a name without it, or another one, would be lost.
    const QString name = Text(aBox).trimmed();
    if (name.compare(aKatalogname, Qt::CaseInsensitive) == 0)
        return {};
    return code.isEmpty() ? ausDerListe : QStringLiteral("Name und Code der %1 passen nicht zusammen").arg(aWort);
}

void TAuftragEingabe::PruefeKatalog()
{
    const Tgpl6DataGlas *gewaehlt = GewaehltesGlas();
    for (const Felder::TSeite &seite : Felder::Seiten) {
        const bool bestellt = Checked(seite.GlasVorhanden);
        // Refraction fields show only for an ordered side. Its diameter box also needs a chosen
        // lens, which OkAuswerten reads as its first condition.
        for (const QString &feld : seite.Refraktion())
            SetVisible(feld, bestellt);
        SetVisible(seite.DM, bestellt && gewaehlt);
    }
    const QString glasGrund = GlasGrund(gewaehlt);
    // Lens box and code field share one reason, so either mark refuses OK.
    SetMarkiert(Felder::CbGlas, !glasGrund.isEmpty(), glasGrund);
    SetMarkiert(Felder::EdGlasEDV, !glasGrund.isEmpty(), glasGrund);
    // The option that takes a value shows its field, with a lens or without.
    for (int nr = 1; nr <= 3; ++nr)
        SetVisible(Felder::OptionWert(nr), Gleich(Text(Felder::OptionEdv(nr)), QStringLiteral("A03")));

    const Tgpl6DataGlas *glas = GlasDesCodes();
    // Without a lens for the typed code, the steps below are skipped and their marks stay as the
    // last run set them.
    if (!glas)
        return;
    for (const Felder::TSeite &seite : Felder::Seiten) {
        const QString &box = seite.DM;
        const QString text = Text(box);
        // An empty diameter counts as not deliverable, and the mark is set only on a visible box.
        const bool lieferbar = !text.isEmpty()
                               && glas->WirkungsListe().GlasdurchmesserLieferbar(
                                   Tgpl6Durchmesser::FromDisplayText(text), Value(seite.Sph), Value(seite.Cyl),
                                   Value(seite.Add), Value(seite.Prisma));
        SetMarkiert(box, Sichtbar(box) && !lieferbar,
                    text.isEmpty() ? QStringLiteral("Bitte wählen Sie einen Durchmesser")
                                   : QStringLiteral("Durchmesser %1 ist für diese Stärken nicht lieferbar").arg(text));
    }

    // With no chosen lens, Kombinierbar gets an empty lens code.
    const QString glasEdv = gewaehlt ? gewaehlt->GetEDVCode(1) : QString();
    SetEnabled(Felder::ChkLo2, fAbfragen.Kombinierbar(glasEdv, QStringLiteral("B04")));

    const Tgpl6DataBeschichtungsliste &beschichtungen = fKatalog.Beschichtungsliste();
    const QString farbEdv = Text(Felder::EdFarbeEDV);
    // A colour is checked by its tint code, as it is priced.
    const QString toenung = beschichtungen.BeschichtungsEdvFromFarbEdv_2(farbEdv);
    const QString verg = Text(Felder::EdVergEDV);
    const QStringList optionen{Text(Felder::EdOption1Edv), Text(Felder::EdOption2Edv), Text(Felder::EdOption3Edv)};
    QStringList codes;
    // Empty codes are left out, so only chosen items go to the rule check.
    for (const QString &code : QStringList{toenung, verg} + optionen)
        if (!code.isEmpty())
            codes.append(code);
    // The colour goes in too: a rule may forbid it with the lens or with the options.
    const TKombiErgebnis ergebnis = fAbfragen.Pruefe(glasEdv, codes, farbEdv);
    const auto fehler = [&](const QString &aCode) {
        // Matches in any letter case, and an empty code is never in error.
        return !aCode.isEmpty() && ergebnis.fehlerCodes.contains(aCode, Qt::CaseInsensitive);
    };
    const QString nichtKombinierbar = QStringLiteral("Diese %1 ist mit dem gewählten Glas nicht kombinierbar");
    // The first reason found for each choice is the one shown.
    const auto beschichtungsGrund = [&](const QString &aBox, const QString &aCodeFeld, const QString &aWort) {
        const QString code = Text(aCodeFeld);
        const bool bekannt = beschichtungen.BeschichtungsObjectByEdvCode(code) != nullptr;
        const QString grund = AuswahlGrund(aBox, aCodeFeld, bekannt, beschichtungen.BeschichtungsNameByEdvCode(code),
                                           aWort);
        // A catalogue reason comes first. The combination error is shown only when there is none.
        return grund.isEmpty() && fehler(code) ? nichtKombinierbar.arg(aWort) : grund;
    };

    QString vergGrund = beschichtungsGrund(Felder::CbVerg, Felder::EdVergEDV, QStringLiteral("Veredelung"));
    QString farbGrund = AuswahlGrund(Felder::CbFarbe, Felder::EdFarbeEDV,
                                     beschichtungen.FarbObjectFromFarbEdv(farbEdv) != nullptr,
                                     beschichtungen.FarbFarbnamenFromFarbEdvCode(farbEdv), QStringLiteral("Farbe"));
    // The colour is refused when its tint is in error or the rules forbid the colour itself.
    if (farbGrund.isEmpty() && !farbEdv.isEmpty() && (fehler(toenung) || ergebnis.farbFehler))
        farbGrund = nichtKombinierbar.arg(QStringLiteral("Farbe"));
    // One reason per option, filled in this order: catalogue, combination, duplicate, required.
    QString optionGrund[3];
    for (int i = 0; i < 3; ++i) {
        optionGrund[i] = beschichtungsGrund(Felder::OptionName(i + 1), Felder::OptionEdv(i + 1),
                                            QStringLiteral("Option"));
    }
    // A duplicate gives its message to every option without another reason. E.g. with codes X, X,
    // Y, all three get it, Y included.
    const auto doppelt = [&](int a, int b) { return !optionen[a].isEmpty() && Gleich(optionen[a], optionen[b]); };
    if (doppelt(0, 1) || doppelt(1, 2) || doppelt(0, 2))
        for (QString &grund : optionGrund)
            if (grund.isEmpty())
                grund = QStringLiteral("Jede Option darf nur einmal gewählt werden");

    const QStringList &pflicht = ergebnis.pflichtBeschichtungen;
    // While any coating is required the panel stays visible, and OkAuswerten keeps OK disabled for
    // as long as it does.
    SetVisible(Felder::PanelBitteWaehlenSie, !pflicht.isEmpty());
    if (!pflicht.isEmpty()) {
        // Sorted so the panel lists the names in order.
        TnxSortedStringList namen;
        for (const QString &name : fAbfragen.Beschichtungen().Namen(pflicht))
            namen.Add(name);
        QString text = QStringLiteral("Bitte wählen Sie:\r\n");
        for (const QString &name : namen.Strings())
            text += name + QStringLiteral("\r\n");
        SetText(Felder::LabBitteWaehlenSie, text);
        // Whether a list offers one of them; the option boxes share their list, so the
        // last answer is kept.
        std::optional<std::pair<QStringList, bool>> zuletzt;
        TEintragsIndex geforderteNamen;
        const auto bietetAn = [&](const QStringList &aItems) {
            // Searched again only when the list differs from the last one. The three option boxes
            // share OptionListen's list, so together they cost one search.
            if (!zuletzt || zuletzt->first != aItems)
                zuletzt = {aItems, std::any_of(aItems.cbegin(), aItems.cend(), [&](const QString &item) {
                               return geforderteNamen.IndexOf(namen.Strings(), item) >= 0;
                           })};
            return zuletzt->second;
        };
        // Offered but not chosen: the box that should hold one of them is wrong.
        const auto fehltIn = [&](const QString &aBox) {
            // E.g. a box whose list offers a required coating, while the box shows another one or
            // none, is marked.
            return !namen.Contains(Text(aBox)) && bietetAn(Feld(aBox).Items);
        };
        const QString geforderte = QStringLiteral("Bitte wählen Sie eine der geforderten Veredelungen");
        if (vergGrund.isEmpty() && fehltIn(Felder::CbVerg))
            vergGrund = geforderte;
        for (int i = 0; i < 3; ++i)
            if (optionGrund[i].isEmpty() && fehltIn(Felder::OptionName(i + 1)))
                optionGrund[i] = geforderte;
        // When a required code is a colour coating, the colour is marked unless its tint is among
        // the required codes. This covers a colour of another tint or no colour at all.
        if (farbGrund.isEmpty() && !pflicht.contains(toenung, Qt::CaseInsensitive))
            for (const QString &code : pflicht)
                if (beschichtungen.BeschichtungIsFarbe(code))
                    farbGrund = QStringLiteral("Bitte wählen Sie eine Farbe der geforderten Tönung");
    }

    // Box and code field get the same reason. OkAuswerten checks the code fields, and the price
    // total counts an item only while its code field is unmarked.
    const auto markieren = [&](const QString &aBox, const QString &aCodeFeld, const QString &aGrund) {
        SetMarkiert(aCodeFeld, !aGrund.isEmpty(), aGrund);
        SetMarkiert(aBox, !aGrund.isEmpty(), aGrund);
    };
    markieren(Felder::CbVerg, Felder::EdVergEDV, vergGrund);
    markieren(Felder::CbFarbe, Felder::EdFarbeEDV, farbGrund);
    for (int i = 0; i < 3; ++i)
        markieren(Felder::OptionName(i + 1), Felder::OptionEdv(i + 1), optionGrund[i]);

    const QString progression = Felder::edCBProgr;
    const QString laenge = Text(progression);
    // A length below 1, empty text included, asks for a choice. Otherwise a text that gives no
    // list entry is not offered. E.g. with 14 to 20 in steps of 2, 17 is refused.
    const QString progressionGrund = ParseInteger(laenge) < 1
                                         ? QStringLiteral("Bitte wählen Sie eine Progressionslänge")
                                     : !Feld(progression).Eintrag().has_value()
                                         ? QStringLiteral("Progressionslänge %1 wird für dieses Glas nicht "
                                                          "angeboten")
                                               .arg(laenge)
                                         : QString();
    // Marked only while the box is shown, that is, for a lens that requires a length.
    SetMarkiert(progression, Sichtbar(progression) && !progressionGrund.isEmpty(), progressionGrund);
}

// Enables OK only when at least one diameter box is visible, meaning an ordered side and a chosen
// lens, and no field it checks is marked.
void TAuftragEingabe::OkAuswerten()
{
    // The refraction of a side not ordered is hidden and not saved, so it does not count.
    bool ok = Sichtbar(Felder::CbDMR) || Sichtbar(Felder::CbDML);
    for (const Felder::TSeite &seite : Felder::Seiten)
        for (const QString &feld : seite.Refraktion())
            ok = ok && !(Sichtbar(feld) && Markiert(feld));
    for (const QString &feld : {Felder::EdKommission,
                                Felder::EdKommentar,
                                Felder::edGravur,
                                Felder::CbDMR,
                                Felder::CbDML,
                                Felder::EdVergEDV,
                                Felder::EdFarbeEDV,
                                Felder::EdOption1Edv,
                                Felder::EdOption2Edv,
                                Felder::EdOption3Edv,
                                Felder::EdFassungsscheibenwinkel,
                                Felder::EdHSA,
                                Felder::EdFassungsvorneigung,
                                Felder::EdPdR,
                                Felder::EdPdL,
                                Felder::EdHoeheR,
                                Felder::EdHoeheL,
                                Felder::CbFassungstyp,
                                Felder::edCBProgr,
                                Felder::edPDR3,
                                Felder::edPDL3,
                                Felder::edHoeheR3,
                                Felder::edHoeheL3,
                                Felder::edBoxBreite,
                                Felder::edBoxHoehe,
                                Felder::btnStartTracing})
        ok = ok && !Markiert(feld);
    // A lens the catalogue does not deliver today is refused as well.
    ok = ok && !Markiert(Felder::CbGlas) && !Markiert(Felder::EdGlasEDV);
    // A required coating still to be chosen blocks OK even when no field is marked.
    ok = ok && !Feld(Felder::PanelBitteWaehlenSie).Visible;
    SetEnabled(Felder::BtnOK, ok);
    // A mark set or cleared changes what the total may count.
    GesamtpreisZeigen();
    // A new order marks nothing yet, but the user is told what it still lacks.
    const bool seite = Checked(Felder::ChkRGlasVorhanden) || Checked(Felder::ChkLGlasVorhanden);
    // Checked in order: without an ordered side, the lens is not asked for. With both present, no
    // open reason remains.
    SetOffenerGrund(!seite              ? QStringLiteral("Bitte bestellen Sie mindestens ein Glas, rechts oder links")
                    : !GewaehltesGlas() ? QStringLiteral("Bitte wählen Sie ein Glas")
                                        : QString());
}
