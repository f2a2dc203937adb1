// Coating list queries: name lookup with the material preference, colour lookups,
// filtered code lists, names from codes, and which options go together.

#include "catalogue/beschichtung.h"
#include "catalogue/farbe.h"
#include "catalogue/glas.h"

#include "kleinerkatalog.h"

#include <gtest/gtest.h>

namespace {

// Three entries share the name "Super", and "super" finds them because the name lookup ignores
// case. For a lens material the last entry offering it wins: GLS gives X3 over X1, and GLK gives
// X2, the only plastic one. No lens, an unknown lens, or a material no entry offers (GLT) falls
// back to the first match, X1.
TEST(BeschichtungsAbfragen, NameLookupPrefersTheLastEntryOfferedForTheLensMaterial)
{
    TKleinerKatalog k;
    k.Glas("GLK", emKunststoff);
    k.Glas("GLS", emSilikat);
    k.Glas("GLT", emTrivex);
    k.Option("X1", "Super", {emSilikat});
    k.Option("X2", "Super", {emKunststoff});
    k.Option("X3", "Super", {emSilikat});
    // Pairs a lens code with the code the name lookup should return for it.
    const struct
    {
        const char *glas, *code;
    } cases[] = {{"", "X1"}, {"GLK", "X2"}, {"GLS", "X3"}, {"GLT", "X1"}, {"UNBEK", "X1"}};
    for (const auto &c : cases)
        EXPECT_EQ(k.Beschichtungen().BeschichtungsEdvCodeByName("super", 1, c.glas), c.code) << c.glas;
    // An empty name finds nothing, and an unknown name gives an empty code rather than a null.
    EXPECT_EQ(k.Beschichtungen().BeschichtungsObjectByName(""), nullptr);
    EXPECT_EQ(k.Beschichtungen().BeschichtungsEdvCodeByName("Mega"), "");
}

// F10 and f10 differ only in case, so colour lookups treat them as one code and resolve it in the
// first tint, T1. Thus "f10" gives "Braun 10", and an unknown or empty code gives "".
TEST(BeschichtungsAbfragen, AColourInTwoTintsBelongsToTheFirstTint)
{
    TKleinerKatalog k;
    k.Option("ET1");
    k.Toenung("T1", "Braun", {"F10=Braun 10", "F11=Braun 20"});
    k.Toenung("T2", "Grau", {"F20=Grau 10", "f10=Grau Sonder"});
    const Tgpl6DataBeschichtungsliste &b = k.Beschichtungen();
    EXPECT_EQ(b.BeschichtungsEdvFromFarbEdv_2("F10"), "T1");
    EXPECT_EQ(b.BeschichtungsEdvFromFarbEdv_2("F20"), "T2");
    EXPECT_EQ(b.BeschichtungsEdvFromFarbEdv_2("F99"), "");
    EXPECT_EQ(b.BeschichtungsEdvFromFarbEdv_2(""), "");
    EXPECT_EQ(b.FarbFarbnamenFromFarbEdvCode("f10"), "Braun 10");
    // The name lookup ignores case and returns the colour's code as stored, "f10".
    EXPECT_EQ(b.FarbEdvCodeFromFarbnamen("grau sonder"), "f10");
    EXPECT_EQ(b.FarbObjectFromFarbNamen("Grau Sonder")->ParentBeschichtung()->GetEDVCode(1), "T1");
    QStringList namen;
    // Gives one name per code in input order, with "" for an unknown code.
    b.FarbFarbnamenFromFarbEdvCodes({"F20", "XX", "F11"}, namen);
    EXPECT_EQ(namen, QStringList({"Grau 10", "", "Braun 20"}));
    QStringList farben{"alt"};
    // The list is cleared first, since "alt" is gone. Each tint then adds its colours in input
    // order, and a code that is not a tint (ET1) or is unknown (NIX) adds nothing.
    b.FarbEDVCodesFromBeschichtungsEDVCodes({"T2", "ET1", "NIX", "T1"}, farben);
    EXPECT_EQ(farben, QStringList({"F20", "f10", "F10", "F11"}));
    // Ignores case, and is false both for an entry that is not a tint and for an unknown code.
    EXPECT_TRUE(b.BeschichtungIsFarbe("t1"));
    EXPECT_FALSE(b.BeschichtungIsFarbe("ET1"));
    EXPECT_FALSE(b.BeschichtungIsFarbe("NIX"));
}

// The names come out in catalogue order, not input order: a02, T1, NIX, A01 give Erste, Braun,
// Zweite, and the unknown code is dropped. With true, a tint adds its colours' names instead of
// its own, and the earlier content is replaced.
TEST(BeschichtungsAbfragen, NamesFromCodesFollowCatalogueOrder)
{
    TKleinerKatalog k;
    k.Option("A01", "Erste");
    k.Toenung("T1", "Braun", {"F10=Braun 10", "F11=Braun 20"});
    k.Option("A02", "Zweite");
    QStringList namen;
    k.Beschichtungen().BeschichtungsnamenFromEdvCodes({"a02", "T1", "NIX", "A01"}, namen, false);
    EXPECT_EQ(namen, QStringList({"Erste", "Braun", "Zweite"}));
    k.Beschichtungen().BeschichtungsnamenFromEdvCodes({"a02", "T1"}, namen, true);
    EXPECT_EQ(namen, QStringList({"Braun 10", "Braun 20", "Zweite"}));
    // A single name lookup also ignores case and the trailing blank.
    EXPECT_EQ(k.Beschichtungen().BeschichtungsNameByEdvCode("a01 "), "Erste");
}

// Each filter of AlleBeschichtungsEdvCodesToStrings is checked on its own. OPT's fLieferbarBis is
// the only end date set, so the date cases hinge on it.
TEST(BeschichtungsAbfragen, FilteredCodeListByKindMaterialDateAndSearchText)
{
    TKleinerKatalog k;
    Tgpl6DataBeschichtung *et = k.Option("ET1", "Super Entspiegelung", {emKunststoff});
    et->fEntspiegelung = etMehrfachEt;
    k.Toenung("T1", "Braun", {"F10=Braun"})->fMaterialSet = {emSilikat};
    Tgpl6DataBeschichtung *alt = k.Option("OPT", "Dicke");
    alt->fLieferbarBis = 45000;
    const Tgpl6DataBeschichtungsliste &b = k.Beschichtungen();
    // Seeds the list with "alt" so that each result also shows the call clears the list before
    // filling it.
    const auto liste = [&b](bool leer, const QString &suche, TDateTime datum, Tgpl6FormelBeschichtungsTypSet typ,
                            Tgpl6MaterialSet material) {
        QStringList codes{"alt"};
        b.AlleBeschichtungsEdvCodesToStrings(codes, leer, suche, datum, typ, material);
        return codes;
    };
    const QStringList surcharges{"Z1", "Z2", "Z3", "P1", "P2", "P3", "P4", "P5", "P6"};
    QStringList alle;
    b.AlleBeschichtungsEdvCodesToStrings(alle);
    // With the default arguments, every code is listed, the surcharge entries first, in list
    // order.
    EXPECT_EQ(alle, surcharges + QStringList({"ET1", "T1", "OPT"}));
    // With true, an empty code is put first. T1 is left out because it is offered only for
    // silicate.
    EXPECT_EQ(liste(true, "", 0, {btEt, btFarbe, BtSonstiges}, {emKunststoff}), QStringList({"", "ET1", "OPT"}));
    // The surcharge entries carry the four real materials but not emegal, so this material filter
    // leaves nothing.
    EXPECT_EQ(liste(false, "", 0, {btPrismaCylinder}, {emegal}), QStringList());
    // With end date 45000, the date 45001 drops OPT and 45000 keeps it, so an entry stays listed
    // through its last day.
    EXPECT_EQ(liste(false, "", 45001, {BtSonstiges}, AlleGlasMaterialien), QStringList());
    EXPECT_EQ(liste(false, "", 45000, {BtSonstiges}, AlleGlasMaterialien), QStringList({"OPT"}));
    // The search text matches inside a name ("Super Entspiegelung"); with "t1" it also matches
    // inside a code, so both ET1 and T1 qualify.
    EXPECT_EQ(liste(false, "spieg", 0, AlleBeschichtungsTypen, AlleGlasMaterialien), QStringList({"ET1"}));
    EXPECT_EQ(liste(false, "t1", 0, AlleBeschichtungsTypen, AlleGlasMaterialien), QStringList({"ET1", "T1"}));
    QStringList ausserhalb;
    // Only OPT has an end date before 45001; entries without an end date are not listed.
    b.AlleBeschichtungsEdvCodesAusserhalbLieferdatumToStrings(ausserhalb, 45001);
    EXPECT_EQ(ausserhalb, QStringList({"OPT"}));
}

// A miss on B01 is not remembered: once an entry takes that code, "b01" finds it, the old code
// misses, and an entry added later is found at once.
TEST(BeschichtungsAbfragen, ACodeGivenLaterIsFoundAfterAMiss)
{
    TKleinerKatalog k;
    Tgpl6DataBeschichtung *eintrag = k.Option("A01");
    EXPECT_EQ(k.Beschichtungen().BeschichtungsObjectByEdvCode("B01"), nullptr);
    eintrag->SetEdvCode(1, "B01");
    EXPECT_EQ(k.Beschichtungen().BeschichtungsObjectByEdvCode("b01"), eintrag);
    EXPECT_EQ(k.Beschichtungen().BeschichtungsObjectByEdvCode("A01"), nullptr);
    Tgpl6DataBeschichtung *neu = k.Option("C01");
    EXPECT_EQ(k.Beschichtungen().BeschichtungsObjectByEdvCode("C01"), neu);
}

// GlasBeschichtungKonflikt checks a lens against an option; ZusammenLieferbar checks two options
// against each other.
TEST(BeschichtungsAbfragen, PropertiesALensOrTwoOptionsCannotCarryTwice)
{
    TKleinerKatalog k;
    Tgpl6DataGlas *glas = k.Glas("GL1");
    Tgpl6DataBeschichtung *a = k.Option("A");
    Tgpl6DataBeschichtung *b = k.Option("B");
    // Either null pointer counts as a conflict.
    EXPECT_FALSE(GlasBeschichtungKonflikt(glas, a));
    EXPECT_TRUE(GlasBeschichtungKonflikt(nullptr, a));
    EXPECT_TRUE(GlasBeschichtungKonflikt(glas, nullptr));
    EXPECT_TRUE(a->ZusammenLieferbar(*b));

    // An anti-reflection coating on both the lens and the option conflicts. Between options, a
    // conflicts with b only once b has one as well.
    glas->fEntspiegelung = etSuperET;
    a->fEntspiegelung = eteinfachEt;
    EXPECT_TRUE(GlasBeschichtungKonflikt(glas, a));
    EXPECT_TRUE(a->ZusammenLieferbar(*b));
    b->fEntspiegelung = etRueckseitigeET;
    EXPECT_FALSE(a->ZusammenLieferbar(*b));

    // A mirror coating on both sides conflicts, and so does a lens with admInklusive diameters
    // against an option with aduKleiner.
    glas->fEntspiegelung = etkeine;
    glas->fVerspiegelt = true;
    a->fVerspiegelung = true;
    EXPECT_TRUE(GlasBeschichtungKonflikt(glas, a));
    glas->fVerspiegelt = false;
    glas->fAbweichendeDM = admInklusive;
    a->fAbweichendeDurchmesser = aduKleiner;
    EXPECT_TRUE(GlasBeschichtungKonflikt(glas, a));

    // Properties that only two options conflict on.
    Tgpl6DataBeschichtung *c = k.Option("C");
    Tgpl6DataBeschichtung *d = k.Option("D");
    // Blue-light filters on both options clash. fAussenTorischeGlaeser on just one of them does
    // not.
    c->fBlaulichtfilter = d->fBlaulichtfilter = true;
    EXPECT_FALSE(c->ZusammenLieferbar(*d));
    d->fBlaulichtfilter = false;
    d->fAussenTorischeGlaeser = true;
    EXPECT_TRUE(c->ZusammenLieferbar(*d));
}

} // namespace
