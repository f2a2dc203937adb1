// The rules of a lens found through the index are the rules the list finds, in list order,
// and the combination check answers alike with and without it.

#include "catalogue/kombiregelindex.h"

#include "catalogue/kombipruefung.h"
#include "catalogue/sf6import.h"
#include "kleinerkatalog.h"

#include <gtest/gtest.h>

namespace {

// Six '*' fill a whole code field and match any code.
const QString W6 = QStringLiteral("******");

// The list's own search is the expected result; the output list starts empty, so it holds only
// what the search adds.
QList<Tgpl6DataKombination *> AusDerListe(const TKleinerKatalog &k, const QString &aGlas, const QString &aAdresse)
{
    QList<Tgpl6DataKombination *> regeln;
    k.Regeln().FillKombiListFilterGlas(aGlas, aAdresse, regeln);
    return regeln;
}

// Asks the same question through the index; pointer lists compare equal only when they hold the
// same rule objects in the same order.
QList<Tgpl6DataKombination *> AusDemIndex(const TKombiRegelIndex &aIndex, const QString &aGlas, const QString &aAdresse)
{
    QList<Tgpl6DataKombination *> regeln;
    aIndex.FillKombiListFilterGlas(aGlas, aAdresse, regeln);
    return regeln;
}

TEST(KombiRegelIndex, FindsTheRulesTheListFinds)
{
    TKleinerKatalog k;
    // Plain codes in any letter case and with blanks, patterns with wildcards anywhere,
    // codes longer than the six characters that count, and a rule for another address.
    for (const char *glas : {"GL1", "gl1", "GL1   ", "GL2", "GL*", "G*1", "*L1", "******", "G*****", "GL1XYZW",
                             "GL1XY*", "", "AB1234", "AB123*"})
        k.Regel(QLatin1String(glas), "A01", W6, W6, koLieferbar);
    // Marked as not valid for the maker's address, so asking for that address and for another
    // address must give different rule sets.
    k.Regel("GL1", "B01", W6, W6, koNichtLieferbar)->fUngueltigeAdressenEdvCodes.append(k.Adresse());
    // The index is built only after every rule is in the list.
    const TKombiRegelIndex index(k.Regeln());

    // The questions include plain codes in any case, trailing blanks, codes longer than six
    // characters, patterns used as questions, an empty code, a one-letter code and a letter
    // outside ASCII.
    for (const char *glas : {"GL1", "gl1", "GL1 ", "GL2", "GL3", "XL1", "GL1XYZ", "GL1XYQ", "AB1234", "AB1239", "", "G",
                             "GL*", "******", "ÄL1"}) {
        // Each code is asked for the maker's address and for an address that no rule names.
        for (const QString &adresse : {k.Adresse(), QStringLiteral("XYZ")}) {
            const QList<Tgpl6DataKombination *> erwartet = AusDerListe(k, QLatin1String(glas), adresse);
            EXPECT_EQ(AusDemIndex(index, QLatin1String(glas), adresse), erwartet)
                << glas << ", " << qPrintable(adresse);
        }
    }
    // The plain lens finds its own rules and the matching patterns, not those of GL2.
    EXPECT_EQ(AusDemIndex(index, "GL1", QString()).size(), 9);
}

TEST(KombiRegelIndex, AnswersAlikeWhenTheSameLensIsAskedAgain)
{
    TKleinerKatalog k;
    k.Regel("GL1", "A01", W6, W6, koLieferbar);
    k.Regel("GL*", "A02", W6, W6, koLieferbar);
    // Marked as not valid for the maker's address, so the two addresses below get different
    // answers for GL1.
    k.Regel("GL1", "B01", W6, W6, koNichtLieferbar)->fUngueltigeAdressenEdvCodes.append(k.Adresse());
    const TKombiRegelIndex index(k.Regeln());
    const QString andere = QStringLiteral("XYZ");
    // Repeats the same lens and address and switches between addresses and lenses, so each answer
    // must not depend on the question asked before it.
    const std::pair<const char *, QString> fragen[] = {{"GL1", k.Adresse()}, {"GL1", k.Adresse()},
                                                       {"GL1", andere},      {"GL2", andere},
                                                       {"GL1", andere},      {"GL1", k.Adresse()}};
    for (const auto &[glas, adresse] : fragen)
        EXPECT_EQ(AusDemIndex(index, QLatin1String(glas), adresse), AusDerListe(k, QLatin1String(glas), adresse))
            << glas << ", " << qPrintable(adresse);
}

#ifdef LYR_DEMO_CATALOGUE
// Every lens of the generated demo catalogue with each of its options and colours.
TEST(KombiRegelIndex, TheCheckAnswersAlikeOnTheDemoCatalogue)
{
    // Compiled only when LYR_DEMO_CATALOGUE is defined; its value is the path of the package to
    // load.
    Tgpl6Dataobject root;
    // Without a loaded catalogue the comparisons below would prove nothing, so the test stops
    // here.
    ASSERT_TRUE(LoadSf6Package(root, QStringLiteral(LYR_DEMO_CATALOGUE)));
    const Tgpl6DataKombinationsListe &regeln = root.KombinationsListe();
    const TKombiRegelIndex index(regeln);
    const QString adresse = root.Adressliste().FirstAdresseCodeSubcodeLand();
    QStringList optionen;
    root.Beschichtungsliste().AlleBeschichtungsEdvCodesToStrings(optionen);
    // Two results count as alike when every list and the colour flag match.
    const auto gleich = [](const TKombiErgebnis &a, const TKombiErgebnis &b) {
        return a.lieferbar == b.lieferbar && a.inkompatibel == b.inkompatibel
               && a.nichtInProduktgruppe == b.nichtInProduktgruppe
               && a.durchRegelnAusgeschlossen == b.durchRegelnAusgeschlossen && a.fehlerCodes == b.fehlerCodes
               && a.pflichtBeschichtungen == b.pflichtBeschichtungen && a.pflichtFarben == b.pflichtFarben
               && a.farbFehler == b.farbFehler;
    };
    int regelnGefunden = 0;
    // For each lens, the rule lists, the deliverable options, the colour lists and the check of
    // each single option are compared without and with the index, which is passed as the last
    // argument.
    for (const Tgpl6DataGlas *glas : root.Glasliste()) {
        const QString code = glas->GetEDVCode(1);
        QList<Tgpl6DataKombination *> erwartet, gefunden;
        regeln.FillKombiListFilterGlas(code, adresse, erwartet);
        index.FillKombiListFilterGlas(code, adresse, gefunden);
        EXPECT_EQ(gefunden, erwartet) << qPrintable(code);
        // Summed over all lenses for the check at the end.
        regelnGefunden += int(gefunden.size());

        EXPECT_TRUE(gleich(TKombiPruefung::Lieferbar(regeln, code, adresse, false, false),
                           TKombiPruefung::Lieferbar(regeln, code, adresse, false, false, &index)));
        // An empty filter text asks for all colour names.
        const TLieferbareFarben farben = TKombiPruefung::FarbNamen(regeln, code, adresse, QString());
        const TLieferbareFarben mitIndex = TKombiPruefung::FarbNamen(regeln, code, adresse, QString(), &index);
        EXPECT_EQ(mitIndex.lieferbar, farben.lieferbar) << qPrintable(code);
        EXPECT_EQ(mitIndex.durchRegelnAusgeschlossen, farben.durchRegelnAusgeschlossen) << qPrintable(code);
        EXPECT_EQ(mitIndex.nichtInProduktgruppe, farben.nichtInProduktgruppe) << qPrintable(code);
        EXPECT_EQ(mitIndex.inkompatibel, farben.inkompatibel) << qPrintable(code);
        // Built afresh for each lens from the colours of all options; value(0) yields an empty
        // QString when the catalogue has no colours.
        QStringList farbCodes;
        for (const Tgpl6DataBeschichtung *option : root.Beschichtungsliste())
            option->FarbListe().AlleFarbEdvCodesToStrings(farbCodes, false);
        // Each option is checked alone, once without a colour and once with the first colour code.
        for (const QString &option : optionen)
            for (const QString &farbe : {QString(), farbCodes.value(0)})
                EXPECT_TRUE(gleich(TKombiPruefung::Pruefe(regeln, code, adresse, {option}, farbe, true),
                                   TKombiPruefung::Pruefe(regeln, code, adresse, {option}, farbe, true, &index)))
                    << qPrintable(code) << " " << qPrintable(option) << " " << qPrintable(farbe);
    }
    // The catalogue has rules for its lenses, so the comparison means something.
    EXPECT_GT(regelnGefunden, 0);
}
#endif

} // namespace
