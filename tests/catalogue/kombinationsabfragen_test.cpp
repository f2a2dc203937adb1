// The options and colours deliverable with a lens, and the combination test.

#include "catalogue/kombination.h"

#include "kleinerkatalog.h"

#include <gtest/gtest.h>

namespace {

const QString W6 = QStringLiteral("******");
const QStringList Surcharges{"Z1", "Z2", "Z3", "P1", "P2", "P3", "P4", "P5", "P6"};

struct TOptionen
{
    QStringList lieferbar, ausserhalb, inkompatibel, ausgeschlossen;
};

TOptionen Optionen(const TKleinerKatalog &k, const QString &aGlas, bool aMitPrismaCylinder = false)
{
    TOptionen o;
    k.Regeln().LieferbareBeschichtungsEDV(aGlas, k.Adresse(), false, aMitPrismaCylinder, &o.inkompatibel, &o.ausserhalb,
                                          &o.ausgeschlossen, &o.lieferbar);
    return o;
}

struct TKombiTest
{
    int anzahl = 0;
    QStringList fehler, pflicht, pflichtFarben;
    bool farbFehler = false;
};

TKombiTest Pruefe(const TKleinerKatalog &k, const QString &aGlas, const QStringList &aCodes,
                  const QString &aFarbe = QString())
{
    TKombiTest t;
    t.anzahl = k.Regeln().TestKombi_2(aGlas, k.Adresse(), &t.pflichtFarben, t.farbFehler, aFarbe, &t.pflicht, t.fehler,
                                      aCodes);
    return t;
}

TEST(LieferbareBeschichtungen, SplitByMaterialPropertiesProductGroupsAndRules)
{
    TKleinerKatalog k;
    Tgpl6DataGlas *glas = k.Glas("GL1", emKunststoff);
    glas->fHart = hasHart;
    k.Glas("GL2", emKunststoff);
    k.Option("ET1")->fEntspiegelung = etMehrfachEt;
    k.Option("HC1")->fHart = hasSuperHart;
    k.Option("SIL", QString(), {emSilikat});
    k.Option("OPT");
    k.Option("GRP");
    Tgpl6DataProduktgruppe *g1 = k.root.ProduktgruppenListe().AddProduktgruppe();
    g1->fBezeichnung = "Standard";
    g1->LieferbareBeschichtungen().SetBeschichtungsEDVCodeLieferbar_2("GRP", false);
    Tgpl6DataProduktgruppe *g2 = k.root.ProduktgruppenListe().AddProduktgruppe();
    g2->fBezeichnung = "Premium";
    g2->LieferbareGlaeser().SetGlasEDVCodeLieferbar("GL1", false);
    k.Regel("GL*", "OPT", W6, W6, koNichtLieferbar);

    const TOptionen o = Optionen(k, "gl1");
    EXPECT_EQ(o.lieferbar, QStringList({"ET1"}));
    EXPECT_EQ(o.ausserhalb, QStringList({"GRP"}));
    EXPECT_EQ(o.inkompatibel, Surcharges + QStringList({"HC1", "SIL"}));
    EXPECT_EQ(o.ausgeschlossen, QStringList({"OPT"}));

    // The surcharge entries count as options only when asked for.
    EXPECT_EQ(Optionen(k, "GL1", true).lieferbar, Surcharges + QStringList({"ET1"}));
    // GL2 is in both groups, so the groups take nothing away.
    EXPECT_EQ(Optionen(k, "GL2").lieferbar, QStringList({"ET1", "HC1", "GRP"}));

    QStringList nicht, lieferbar;
    k.Regeln().LieferbareBeschichtungsEDV_2("GL1", k.Adresse(), false, false, &nicht, &lieferbar);
    EXPECT_EQ(nicht, Surcharges + QStringList({"HC1", "SIL", "GRP", "OPT"}));
    EXPECT_EQ(lieferbar, QStringList({"ET1"}));

    QStringList alt{"x"};
    k.Regeln().LieferbareBeschichtungsEDV("NIX", k.Adresse(), false, false, &alt, nullptr, nullptr, nullptr);
    EXPECT_TRUE(alt.isEmpty());
}

TEST(LieferbareBeschichtungen, TheRuleSortedLastWins)
{
    TKleinerKatalog k;
    k.Glas("GL1");
    k.Glas("GL2");
    for (const char *code : {"A01", "A02", "B01", "C01"})
        k.Option(code);
    // Forbids every option for every lens; rules that sort after it add options back.
    k.Regel(W6, W6, W6, W6, koNichtLieferbar);
    k.Regel("GL1", "A02", "", "", koLieferbar);
    k.Regel("GL*", "B01", "", "", koLieferbar);
    // A plain lens code sorts after a wildcard one, whatever the availability.
    k.Regel("GL*", "C01", "", "", koLieferbar);
    k.Regel("GL1", "C01", W6, W6, koNichtLieferbar);
    EXPECT_EQ(Optionen(k, "GL1").lieferbar, QStringList({"B01", "A02"}));
    EXPECT_EQ(Optionen(k, "GL1").ausgeschlossen, QStringList({"A01", "C01"}));
    EXPECT_EQ(Optionen(k, "GL2").lieferbar, QStringList({"B01", "C01"}));

    // A rule not valid for the maker's address does not apply.
    k.Regeln().Item(0)->fUngueltigeAdressenEdvCodes << k.Adresse();
    EXPECT_EQ(Optionen(k, "GL2").lieferbar, QStringList({"A01", "A02", "B01", "C01"}));
}

TEST(LieferbareBeschichtungen, AWildcardSlotRemovesEveryMatchingCode)
{
    TKleinerKatalog k;
    k.Glas("GL1");
    for (const char *code : {"A01", "a02", "A10", "B01"})
        k.Option(code);
    k.Regel(W6, "A0*", W6, W6, koNichtLieferbar);
    // Two named slots or a named colour leave the candidates alone.
    k.Regel(W6, "A10", "B01", W6, koNichtLieferbar);
    k.Regel(W6, "B01", W6, W6, koNichtLieferbar, "F10");
    const TOptionen o = Optionen(k, "GL1");
    EXPECT_EQ(o.lieferbar, QStringList({"A10", "B01"}));
    EXPECT_EQ(o.ausgeschlossen, QStringList({"A01", "a02"}));
}

TEST(LieferbareBeschichtungen, AllowingRuleCountsOnlyWhenItsCodesAreCompatible)
{
    TKleinerKatalog k;
    k.Glas("GL1", emKunststoff);
    k.Option("A01");
    k.Option("SIL", QString(), {emSilikat});
    k.Regel(W6, W6, W6, W6, koNichtLieferbar);
    k.Regel("GL1", "A01", "SIL", "", koLieferbar);
    k.Regel("GL1", "A01", "NEU", "", koNurLieferbar);
    // The first allowing rule names an incompatible option, so only the second counts;
    // a code the catalogue does not know is taken over as it stands.
    EXPECT_EQ(Optionen(k, "GL1").lieferbar, QStringList({"A01", "NEU"}));
}

TEST(LieferbareFarben, ColoursMoveBetweenTheListsByRuleAndColourGroup)
{
    TKleinerKatalog k;
    k.Glas("GL1");
    k.Toenung("T1", "Braun", {"F10=Braun 10", "F11=Braun 20"});
    k.Toenung("T2", "Grau", {"F20=Grau 10"});
    k.Toenung("T3", "Gruen", {"F30=Gruen 10"})->fMaterialSet = {emSilikat};
    k.Regel("GL1", W6, W6, W6, koNichtLieferbar, "F11");
    k.Regel("GL1", "T2", W6, W6, koNichtLieferbar);
    // Allows the one colour of the excluded tint, not the tint itself.
    k.Regel("GL1", "T2", "", "", koLieferbar, "F20");

    QStringList system, gruppe, regel, lieferbar;
    k.Regeln().LieferbareFarbEDV("GL1", k.Adresse(), "", &system, &gruppe, &regel, &lieferbar);
    EXPECT_EQ(lieferbar, QStringList({"F10", "F20"}));
    EXPECT_EQ(regel, QStringList({"F11"}));
    EXPECT_TRUE(gruppe.isEmpty());
    EXPECT_EQ(system, QStringList({"F30"}));

    k.Regeln().LieferbareFarbNamen("GL1", k.Adresse(), "braun", &system, &gruppe, &regel, &lieferbar);
    EXPECT_EQ(lieferbar, QStringList({"Braun 10"}));
    EXPECT_EQ(regel, QStringList({"Braun 20", "Grau 10"}));
    EXPECT_EQ(system, QStringList({"Gruen 10"}));

    EXPECT_FALSE(Pruefe(k, "GL1", {}, "F20").farbFehler);
    const TKombiTest verboten = Pruefe(k, "GL1", {}, "F11");
    EXPECT_TRUE(verboten.farbFehler);
    EXPECT_EQ(verboten.anzahl, 0);
    // The tint of a chosen colour counts as chosen.
    EXPECT_EQ(Pruefe(k, "GL1", {}, "F30").fehler, QStringList({"T3"}));
}

TEST(KombiTest, APermissionForTheLensCancelsAWildcardProhibition)
{
    TKleinerKatalog k;
    k.Glas("GL1");
    k.Glas("GL2");
    k.Option("A01");
    k.Option("B01");
    k.Regel(W6, "A01", "B01", "", koNichtLieferbar);
    k.Regel("GL1", "B01", "A01", "", koLieferbar);

    const TKombiTest gl2 = Pruefe(k, "GL2", {"b01", "A01", "A01", ""});
    EXPECT_EQ(gl2.fehler, QStringList({"A01", "B01"}));
    EXPECT_EQ(gl2.anzahl, 2);
    EXPECT_EQ(Pruefe(k, "GL1", {"A01", "B01"}).anzahl, 0);
    // The rule names a pair; each option alone is allowed.
    EXPECT_EQ(Pruefe(k, "GL2", {"A01"}).anzahl, 0);
    EXPECT_EQ(k.Regeln().TestKombi("GL2", "A01", "", "", "", "", "B01", k.Adresse(), ""), 2);
}

TEST(KombiTest, ProhibitionsReportTheirPatternsAndColours)
{
    TKleinerKatalog k;
    k.Glas("GL1");
    k.Option("A01");
    k.Option("A02");
    k.Toenung("T1", "Braun", {"F10=Braun 10"});
    k.Regel(W6, "A0*", "", "", koNichtLieferbar);
    k.Regel("GL1", "A02", "T1", "", koNichtLieferbar, "F10");
    // The slot pattern itself is reported, as the maker's rule names it.
    EXPECT_EQ(Pruefe(k, "GL1", {"A01"}).fehler, QStringList({"A0*"}));
    // A chosen colour brings its tint into the codes, so the one-slot rule no longer
    // describes them, while the rule naming the option with the tint does.
    const TKombiTest mitFarbe = Pruefe(k, "GL1", {"A02"}, "F10");
    EXPECT_EQ(mitFarbe.fehler, QStringList({"A02", "T1"}));
    EXPECT_TRUE(mitFarbe.farbFehler);
    EXPECT_EQ(mitFarbe.anzahl, 2);
}

TEST(KombiTest, APhotochromicPairStaysAnErrorEvenWhenARuleAllowsIt)
{
    TKleinerKatalog k;
    k.Glas("GL1");
    k.Option("PH1")->fPhototrop = true;
    k.Option("PH2")->fPhototrop = true;
    k.Option("A01");
    k.Regel("GL1", "PH1", "PH2", "", koLieferbar);
    EXPECT_EQ(Pruefe(k, "GL1", {"PH2", "PH1", "A01"}).fehler, QStringList({"PH1", "PH2"}));
    EXPECT_EQ(Pruefe(k, "GL1", {"PH2", "A01"}).anzahl, 0);
}

TEST(KombiTest, RequiredOptionsAreListedUntilOneOfThemIsChosen)
{
    TKleinerKatalog k;
    k.Glas("GL1");
    k.Glas("GL2");
    k.Option("A01");
    k.Option("A02");
    k.Option("A03")->fLieferbarBis = 1; // no longer deliverable
    k.Option("B01");
    k.Regel("GL1", "A01", "", "", koNurLieferbar);
    k.Regel("GL1", "A02", "", "", koNurLieferbar, "F10");
    k.Regel("GL1", "A03", "", "", koNurLieferbar);

    const TKombiTest ohne = Pruefe(k, "GL1", {"B01"});
    EXPECT_TRUE(ohne.fehler.isEmpty());
    EXPECT_EQ(ohne.pflicht, QStringList({"A01", "A02"}));
    EXPECT_EQ(ohne.anzahl, 2);
    // Required colours are noted only for a matched rule, so none is ever reported.
    EXPECT_TRUE(ohne.pflichtFarben.isEmpty());

    const TKombiTest mit = Pruefe(k, "GL1", {"a01"});
    EXPECT_TRUE(mit.pflicht.isEmpty());
    EXPECT_EQ(mit.anzahl, 0);
    EXPECT_EQ(Pruefe(k, "GL2", {}).anzahl, 0);
    // Without the required outputs only errors count.
    EXPECT_EQ(k.Regeln().TestKombi("GL1", "B01", "", "", "", "", "", k.Adresse(), ""), 0);
}

TEST(KombiTest, OptionsNotDeliverableWithTheLensAreErrors)
{
    TKleinerKatalog k;
    k.Glas("GL1", emKunststoff);
    k.Option("SIL", QString(), {emSilikat});
    k.Option("A01");
    EXPECT_EQ(Pruefe(k, "GL1", {"A01", "SIL", "NIX"}).fehler, QStringList({"SIL"}));
    EXPECT_EQ(Pruefe(k, "GL1", {"P2"}).anzahl, 0);
    // An unknown lens has nothing deliverable, but nothing counts as not deliverable either.
    EXPECT_EQ(Pruefe(k, "NIX", {"A01"}).anzahl, 0);
}

} // namespace
