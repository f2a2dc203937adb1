// The check of the order entry: marks wrong or missing entries, shows the coatings the
// maker still requires, and enables OK only when nothing is marked.

#include "entry/auftrageingabe.h"

#include "base/noticesandquestions.h"
#include "base/stringhelpers.h"
#include "base/textcodec.h"
#include "base/valuetext.h"
#include "catalogue/beschichtung.h"
#include "catalogue/glas.h"
#include "catalogue/glaswirkung.h"
#include "catalogue/gpl6dataobject.h"
#include "catalogue/kombination.h"

namespace {

const QStringList kRefraktion{QStringLiteral("EdSph"),    QStringLiteral("EdCyl"),    QStringLiteral("EdAchse"),
                              QStringLiteral("EdAdd"),    QStringLiteral("EdPrisma"), QStringLiteral("EdBasis")};

// Codes compare in any letter case.
bool Gleich(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The texts the maker receives, with the names the form shows them by.
const std::pair<const char *, const char *> kHerstellertexte[] = {
    {"EdKommission", "Kommission"}, {"EdKommentar", "Bestell-Bemerkung"}, {"edGravur", "Gravur"}};

// The first character of aText that the interchange (Windows-1252) cannot carry; empty
// when it carries all of them.
QString NichtUebermittelbar(const QString &aText)
{
    for (qsizetype i = 0; i < aText.size(); ++i) {
        if (IsAnsiRepresentable(aText[i]))
            continue;
        return aText.mid(i, CodePointAt(aText, i).second);
    }
    return {};
}

} // namespace

void TAuftragEingabe::EingabenPruefen(int aModus)
{
    if (aModus == PruefungVoll) {
        PruefeHerstellertexte();
        PruefeKatalog();
    }
    // Cheap and without catalogue lists: a mark never outlives the value it is about.
    PruefeFernranden();
    PruefeWerte();
    OkAuswerten();
}

void TAuftragEingabe::PruefeHerstellertexte()
{
    for (const auto &[feld, beschriftung] : kHerstellertexte) {
        const QString name = QLatin1String(feld);
        const QString zeichen = NichtUebermittelbar(Text(name));
        const bool fehlt = name == QLatin1String("EdKommission") && !fAutoKommission && Text(name).isEmpty();
        // The interchange would carry a "?" in its place: the maker would get another name.
        SetMarkiert(name, fehlt || !zeichen.isEmpty());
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

void TAuftragEingabe::PruefeKatalog()
{
    const Tgpl6DataGlas *gewaehlt = GewaehltesGlas();
    for (const QString &seite : {QStringLiteral("R"), QStringLiteral("L")}) {
        const bool bestellt = Checked(QStringLiteral("Chk%1GlasVorhanden").arg(seite));
        for (const QString &feld : kRefraktion)
            SetVisible(feld + seite, bestellt);
        SetVisible(QStringLiteral("CbDM") + seite, bestellt && gewaehlt);
    }

    const Tgpl6DataGlas *glas = GlasDesCodes();
    if (!glas)
        return;
    for (const QString &seite : {QStringLiteral("R"), QStringLiteral("L")}) {
        const QString box = QStringLiteral("CbDM") + seite;
        const QString text = Text(box);
        SetMarkiert(box, Sichtbar(box)
                             && (text.isEmpty()
                                 || !glas->WirkungsListe().GlasdurchmesserLieferbar(
                                     Tgpl6Durchmesser::FromDisplayText(text), Value(QStringLiteral("EdSph") + seite),
                                     Value(QStringLiteral("EdCyl") + seite), Value(QStringLiteral("EdAdd") + seite),
                                     Value(QStringLiteral("EdPrisma") + seite))));
    }
    SetMarkiert(QStringLiteral("CbGlas"), Text(QStringLiteral("CbGlas")).isEmpty());

    const QString glasEdv = gewaehlt ? gewaehlt->GetEDVCode(1) : QString();
    const QString adresse = fAbfragen.Adresse();
    SetEnabled(QStringLiteral("ChkLo2"),
               fKatalog.KombinationsListe().TestKombi(glasEdv, QStringLiteral("B04"), QString(), QString(), QString(),
                                                      QString(), QString(), adresse, QString())
                   == 0);

    const Tgpl6DataBeschichtungsliste &beschichtungen = fKatalog.Beschichtungsliste();
    const QString farbEdv = Text(QStringLiteral("EdFarbeEDV"));
    const QString toenung = beschichtungen.BeschichtungsEdvFromFarbEdv_2(farbEdv);
    const QString verg = Text(QStringLiteral("EdVergEDV"));
    const QStringList optionen{Text(QStringLiteral("EdOption1Edv")), Text(QStringLiteral("EdOption2Edv")),
                               Text(QStringLiteral("EdOption3Edv"))};
    QStringList codes;
    for (const QString &code : QStringList{toenung, verg} + optionen)
        if (!code.isEmpty())
            codes.append(code);
    const TKombiErgebnis ergebnis = fAbfragen.Pruefe(glasEdv, codes, QString());
    const auto fehler = [&](const QString &aCode) {
        return !aCode.isEmpty() && ergebnis.fehlerCodes.contains(aCode, Qt::CaseInsensitive);
    };

    // A code whose name the box does not show is wrong too.
    bool vergFalsch = fehler(verg) || (!verg.isEmpty() && Text(QStringLiteral("CbVerg")).isEmpty());
    bool farbeFalsch = fehler(toenung) || (!farbEdv.isEmpty() && Text(QStringLiteral("CbFarbe")).isEmpty());
    bool optionFalsch[3];
    for (int i = 0; i < 3; ++i) {
        optionFalsch[i] = fehler(optionen[i])
                          || (!optionen[i].isEmpty() && Text(QStringLiteral("CbOption%1Name").arg(i + 1)).isEmpty());
        SetVisible(QStringLiteral("EdOption%1Wert").arg(i + 1), Gleich(optionen[i], QStringLiteral("A03")));
    }
    const auto doppelt = [&](int a, int b) { return !optionen[a].isEmpty() && Gleich(optionen[a], optionen[b]); };
    if (doppelt(0, 1) || doppelt(1, 2) || doppelt(0, 2))
        optionFalsch[0] = optionFalsch[1] = optionFalsch[2] = true;

    const QStringList &pflicht = ergebnis.pflichtBeschichtungen;
    SetVisible(QStringLiteral("PanelBitteWaehlenSie"), !pflicht.isEmpty());
    if (!pflicht.isEmpty()) {
        QStringList namenListe;
        beschichtungen.BeschichtungsnamenFromEdvCodes(pflicht, namenListe, false);
        TnxSortedStringList namen;
        for (const QString &name : namenListe)
            namen.Add(name);
        QString text = QStringLiteral("Bitte wählen Sie:\r\n");
        for (const QString &name : namen.Strings())
            text += name + QStringLiteral("\r\n");
        SetText(QStringLiteral("LabBitteWaehlenSie"), text);
        // Offered but not chosen: the box that should hold one of them is wrong.
        const auto fehltIn = [&](const QString &aBox) {
            if (namen.Contains(Text(aBox)))
                return false;
            for (const QString &name : namen.Strings())
                if (Feld(aBox).ItemIndex(name) >= 0)
                    return true;
            return false;
        };
        vergFalsch = vergFalsch || fehltIn(QStringLiteral("CbVerg"));
        for (int i = 0; i < 3; ++i)
            optionFalsch[i] = optionFalsch[i] || fehltIn(QStringLiteral("CbOption%1Name").arg(i + 1));
        if (!pflicht.contains(toenung, Qt::CaseInsensitive))
            for (const QString &code : pflicht)
                farbeFalsch = farbeFalsch || beschichtungen.BeschichtungIsFarbe(code);
    }

    SetMarkiert(QStringLiteral("EdVergEDV"), vergFalsch);
    SetMarkiert(QStringLiteral("CbVerg"), vergFalsch);
    SetMarkiert(QStringLiteral("EdFarbeEDV"), farbeFalsch);
    SetMarkiert(QStringLiteral("CbFarbe"), farbeFalsch);
    for (int i = 0; i < 3; ++i) {
        SetMarkiert(QStringLiteral("EdOption%1Edv").arg(i + 1), optionFalsch[i]);
        SetMarkiert(QStringLiteral("CbOption%1Name").arg(i + 1), optionFalsch[i]);
    }
    const QString progression = QStringLiteral("edCBProgr");
    SetMarkiert(progression, Sichtbar(progression) && ParseInteger(Text(progression)) < 1);
}

void TAuftragEingabe::OkAuswerten()
{
    // The refraction of a side not ordered is hidden and not saved, so it does not count.
    bool ok = Sichtbar(QStringLiteral("CbDMR")) || Sichtbar(QStringLiteral("CbDML"));
    for (const QString &seite : {QStringLiteral("R"), QStringLiteral("L")})
        for (const QString &feld : kRefraktion)
            ok = ok && !(Sichtbar(feld + seite) && Markiert(feld + seite));
    for (const char *feld : {"EdKommission", "EdKommentar", "edGravur", "CbDMR", "CbDML", "EdVergEDV", "EdFarbeEDV",
                             "EdOption1Edv", "EdOption2Edv", "EdOption3Edv", "EdFassungsscheibenwinkel", "EdHSA",
                             "EdFassungsvorneigung", "EdPdR", "EdPdL", "EdHoeheR", "EdHoeheL", "CbFassungstyp",
                             "edCBProgr",
                             "edPDR3", "edPDL3", "edHoeheR3", "edHoeheL3", "edBoxBreite", "edBoxHoehe",
                             "btnStartTracing"})
        ok = ok && !Markiert(QLatin1String(feld));
    ok = ok && !Feld(QStringLiteral("PanelBitteWaehlenSie")).Visible;
    SetEnabled(QStringLiteral("BtnOK"), ok);
}
