// The combination check's result for chosen options and colours on one small catalogue.

#include "catalogue/kombipruefung.h"

#include "kleinerkatalog.h"

#include <gtest/gtest.h>

namespace {

// Six '*' fill a whole code field and match any code.
const QString W6 = QStringLiteral("******");

TEST(KombiPruefung, ResultOfTheWholeCheck)
{
    // One catalogue serves every case below, so the rules of one case are present in all the
    // others.
    TKleinerKatalog k;
    k.Glas("GL1", emKunststoff);
    k.Glas("GL2", emKunststoff);
    k.Glas("GL3", emKunststoff);
    for (const char *code : {"A01", "B01", "R01", "R02"})
        k.Option(code);
    // R03 has a required-rule for GL3 but, being no longer deliverable, never appears among the
    // required options.
    k.Option("R03")->fLieferbarBis = 1; // no longer deliverable
    k.Option("SIL", QString(), {emSilikat});
    k.Option("PH1")->fPhototrop = true;
    k.Option("PH2")->fPhototrop = true;
    k.Toenung("T1", "Braun", {"F10=Braun 10", "F11=Braun 20"});
    k.Toenung("T3", "Gruen", {"F30=Gruen 10"})->fMaterialSet = {emSilikat};
    // The pair A01 with B01 is forbidden for every lens; the next rule names the same pair in the
    // other slot order and allows it for GL1 only.
    k.Regel(W6, "A01", "B01", "", koNichtLieferbar);
    k.Regel("GL1", "B01", "A01", "", koLieferbar);
    k.Regel("GL1", "PH1", "PH2", "", koLieferbar);
    // Forbids colour F11 on GL1 alone, so on GL2 the same colour raises no error.
    k.Regel("GL1", W6, W6, W6, koNichtLieferbar, "F11");
    k.Regel("GL3", "R01", "", "", koNurLieferbar);
    // The required rule naming colour F10 still puts R02 among the required options.
    k.Regel("GL3", "R02", "", "", koNurLieferbar, "F10");
    k.Regel("GL3", "R03", "", "", koNurLieferbar);

    const struct
    {
        const char *was;
        QString glas;
        QStringList codes;
        QString farbe;
        QStringList fehler;
        QStringList pflicht;
        bool farbFehler;
    } cases[] = {
        {"pair forbidden for every lens", "GL2", {"b01", "A01", "A01", ""}, "", {"A01", "B01"}, {}, false},
        {"permission for the lens lifts it", "GL1", {"A01", "B01"}, "", {}, {}, false},
        {"one option of the pair alone", "GL2", {"A01"}, "", {}, {}, false},
        {"option not for the lens's material", "GL1", {"A01", "SIL", "NIX"}, "", {"SIL"}, {}, false},
        {"photochromic pair despite a rule", "GL1", {"PH2", "PH1", "A01"}, "", {"PH1", "PH2"}, {}, false},
        {"colour forbidden for the lens", "GL1", {}, "F11", {}, {}, true},
        {"colour of another lens", "GL2", {}, "F11", {}, {}, false},
        {"a colour brings its tint", "GL1", {}, "F30", {"T3"}, {}, true},
        {"required options still to choose", "GL3", {"B01"}, "", {}, {"R01", "R02"}, false},
        {"one required option chosen", "GL3", {"r01"}, "", {}, {}, false},
        {"unknown lens", "NIX", {"A01"}, "", {}, {}, false},
    };
    for (const auto &c : cases) {
        // The last argument true asks for the required options; the check with false at the end
        // shows what happens without it.
        const TKombiErgebnis e = TKombiPruefung::Pruefe(k.Regeln(), c.glas, k.Adresse(), c.codes, c.farbe, true);
        EXPECT_EQ(e.fehlerCodes, c.fehler) << c.was;
        EXPECT_EQ(e.pflichtBeschichtungen, c.pflicht) << c.was;
        // No case ever reports a required colour.
        EXPECT_TRUE(e.pflichtFarben.isEmpty()) << c.was;
        EXPECT_EQ(e.farbFehler, c.farbFehler) << c.was;
        // The count is the error codes plus the required options; a colour error adds nothing,
        // e.g. "colour forbidden for the lens" counts 0.
        EXPECT_EQ(e.Anzahl(), c.fehler.size() + c.pflicht.size()) << c.was;
    }

    // Without the required items the rules that demand them are left alone.
    EXPECT_EQ(TKombiPruefung::Pruefe(k.Regeln(), "GL3", k.Adresse(), {"B01"}, "", false).Anzahl(), 0);
}

TEST(KombiPruefung, TheOptionListsOfTheLens)
{
    // These nine entries are listed as incompatible ahead of SIL, since the last argument to
    // Lieferbar is false.
    const QStringList surcharges{"Z1", "Z2", "Z3", "P1", "P2", "P3", "P4", "P5", "P6"};
    TKleinerKatalog k;
    k.Glas("GL1", emKunststoff);
    for (const char *code : {"A01", "A02", "B01"})
        k.Option(code);
    k.Option("SIL", QString(), {emSilikat});
    k.Toenung("T1", "Braun", {"F10=Braun 10"});
    // The two wildcard rules forbid A01, A02 and T1 for every lens; the GL1 rules allow back A02,
    // and T1 with colour F10.
    k.Regel(W6, "A0*", W6, W6, koNichtLieferbar);
    k.Regel(W6, "T1", W6, W6, koNichtLieferbar);
    k.Regel("GL1", "A02", "", "", koLieferbar);
    k.Regel("GL1", "T1", "", "", koLieferbar, "F10");

    const struct
    {
        bool farbeAusnehmen;
        QStringList lieferbar;
        QStringList ausgeschlossen;
    } cases[] = {
        {false, {"B01", "A02", "T1"}, {"A01"}},
        // The rule naming a colour does not bring back its whole tint.
        {true, {"B01", "A02"}, {"A01", "T1"}},
    };
    for (const auto &c : cases) {
        // With farbeAusnehmen true, the rule that allows T1 only with F10 does not count, so T1
        // stays excluded.
        const TKombiErgebnis e = TKombiPruefung::Lieferbar(k.Regeln(), "GL1", k.Adresse(), c.farbeAusnehmen, false);
        EXPECT_EQ(e.lieferbar, c.lieferbar) << c.farbeAusnehmen;
        EXPECT_EQ(e.inkompatibel, surcharges + QStringList({"SIL"})) << c.farbeAusnehmen;
        EXPECT_TRUE(e.nichtInProduktgruppe.isEmpty()) << c.farbeAusnehmen;
        EXPECT_EQ(e.durchRegelnAusgeschlossen, c.ausgeschlossen) << c.farbeAusnehmen;
        // Here it equals the incompatible entries followed by those the rules exclude;
        // nichtInProduktgruppe is empty, so it adds nothing.
        EXPECT_EQ(e.NichtLieferbar(), e.inkompatibel + c.ausgeschlossen) << c.farbeAusnehmen;
        // Listing the deliverable options yields no check errors and no colour error.
        EXPECT_TRUE(e.fehlerCodes.isEmpty() && !e.farbFehler) << c.farbeAusnehmen;
    }
}

} // namespace
