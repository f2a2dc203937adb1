// The order entry asks the catalogue for its first maker address and at list purchase prices.

#include "entry/katalogabfragen.h"

#include "catalogue/beschichtungspreis.h"
#include "catalogue/glaspreis.h"
#include "catalogue/glaswirkung.h"
#include "catalogue/preisbezeichnung.h"
#include "catalogue/preisgruppen.h"
#include "catalogue/kleinerkatalog.h"
#include "catalogue/sf6import.h"

#include <gtest/gtest.h>

namespace {

// Six asterisks, passed to k.Regel for every position except the option code.
const QString W6 = QStringLiteral("******");

// The lens GL1, deliverable at aDm for spheres up to 8 and cylinders up to 4, priced in
// those sphere groups and cylinder group 4.
Tgpl6DataGlas *GlasMitGruppen(TKleinerKatalog &k, const Tgpl6Durchmesser &aDm, std::initializer_list<int> aSphGruppen)
{
    // Each sphere group in aSphGruppen is switched on separately, while cylinder group 4 is always
    // switched on, matching the cylinder range 0 to 4 set below.
    Tgpl6DataGlas *glas = k.Glas("GL1");
    // A new power range is added to the lens, and it carries the diameter and the sphere and
    // cylinder limits set in the next lines.
    Tgpl6DataGlasWirkung *wirkung = glas->WirkungsListe().AddWirkung();
    wirkung->fDM = aDm;
    wirkung->SetSphVonBis(-8, 8);
    wirkung->SetCylVonBis(0, 4);
    for (int sph : aSphGruppen)
        glas->Preisgruppen().SetSph(sph, true);
    glas->Preisgruppen().SetCyl(4, true);
    return glas;
}

// GlasNachName must answer every query exactly as the catalogue's own GlasObjectByName with index
// 1 does, so the test checks agreement with that lookup, not one particular case folding.
TEST(KatalogAbfragen, LensByNameAsTheCatalogueFindsIt)
{
    TKleinerKatalog k;
    // Letter cases, umlauts, a sharp s, a name twice, a character beyond the basic plane.
    const QStringList namen{"Gleitsicht Ärmel", "gleitsicht ärmel", "Straße 1.6", "EINSTÄRKEN",
                            "Ω-Glas",           "Glas 𐐀",           "",           "Öko"};
    // Each lens gets the code G0, G1 and so on and, under index 1, the name at the same position
    // in namen, the empty name included.
    for (int i = 0; i < namen.size(); ++i)
        k.Glas(QStringLiteral("G%1").arg(i))->SetBezeichnung(1, namen[i]);
    const TKatalogAbfragen abfragen(k.root);
    // The queries are the stored names plus other cases, ss for ß, the lower-case form of the
    // character beyond the basic plane, a blank and an unknown name; a failing query is printed.
    for (const QString &name : namen
                                   + QStringList{"GLEITSICHT ÄRMEL", "strasse 1.6", "STRASSE 1.6", "straße 1.6",
                                                 "einstärken", "ω-glas", "glas 𐐨", "GLAS 𐐀", "Oeko", "unbekannt", " "})
        EXPECT_EQ(abfragen.GlasNachName(name), k.root.Glasliste().GlasObjectByName(name, 1)) << qPrintable(name);
    // Two stored names differ only in case, and the upper-case query must resolve to Item(0), the
    // lens that got the first of them.
    EXPECT_EQ(abfragen.GlasNachName("GLEITSICHT ÄRMEL"), k.root.Glasliste().Item(0));
}

TEST(KatalogAbfragen, RulesOfTheFirstMakerAddress)
{
    TKleinerKatalog k;
    // A second address with maker code XYZ and country AT is added; the queries must not take it
    // as the maker's address.
    Tgpl6DataAdresse *zweite = k.root.Adressliste().AddAdresse();
    zweite->fHerstellerCode = QStringLiteral("XYZ");
    zweite->fLand = QStringLiteral("AT");
    k.Glas("GL1");
    k.Option("A01");
    k.Option("B01");
    // A01's rule lists only the second address as one it does not hold for, so it still holds for
    // the address the queries use and excludes A01.
    k.Regel(W6, "A01", W6, W6, koNichtLieferbar)->fUngueltigeAdressenEdvCodes
        << zweite->HerstellerCodeSubCodeLand(QString());
    // B01's rule lists k.Adresse() instead, so it does not hold for the queries' address and B01
    // stays deliverable.
    k.Regel(W6, "B01", W6, W6, koNichtLieferbar)->fUngueltigeAdressenEdvCodes << k.Adresse();

    const TKatalogAbfragen abfragen(k.root);
    const TKombiErgebnis optionen = abfragen.LieferbareBeschichtungen("GL1");
    EXPECT_EQ(optionen.lieferbar, QStringList({"B01"}));
    EXPECT_EQ(optionen.durchRegelnAusgeschlossen, QStringList({"A01"}));
    // Pruefe reports the same exclusion as an error code when GL1 is checked with A01 and B01
    // together.
    EXPECT_EQ(abfragen.Pruefe("GL1", {"A01", "B01"}, QString()).fehlerCodes, QStringList({"A01"}));
}

TEST(KatalogAbfragen, PricesFromTheListPurchasePriceColumn)
{
    TKleinerKatalog k;
    // The list purchase prices in a column of their own after the standard ones.
    Tgpl6DataPreisbezeichnungsliste &spalten = k.root.Preisbezeichnungsliste();
    // The column that had the list purchase type is given another type, so EkSpalte must find the
    // new column by its type rather than keep the old id.
    const qint32 andere = spalten.PreisbezeichnungIdByPreisFeldtyp(pftListenEk);
    spalten.PreisbezeichnungObjectById(andere)->fPreisfeldtyp = pftSonstigVk;
    Tgpl6DataPreisbezeichnung *ek = spalten.AddPreisbezeichnung();
    ek->fPreisfeldtyp = pftListenEk;

    const Tgpl6Durchmesser dm = Tgpl6Durchmesser::FromDisplayText(QStringLiteral("65"));
    Tgpl6DataGlas *glas = GlasMitGruppen(k, dm, {8});
    Tgpl6DataBeschichtung *option = k.Option("ET1");
    option->SetSpHTorEgal(true);
    Tgpl6DataBeschichtungspreisListe &optionsPreise = option->BeschichtungsPreisListe();
    // The retyped column gets 99 for the lens and 49.5 for the coating, while the purchase column
    // gets 40 and 20, so the expected 40 and 20 show which column was read.
    for (const auto &[spalte, preis] : {std::pair{andere, 99.0}, std::pair{ek->fId, 40.0}}) {
        // Sphere group 8 and cylinder group 4 are the only groups that GlasMitGruppen switched on
        // here.
        glas->GlasPreisListe().GetGlaspreis(8, 4, true, 0, spalte, dm)->SetPreis(preis);
        optionsPreise.GetBeschichtungspreis(bstEgal, bemEgal, true, "", spalte, emKunststoff)->SetPreis(preis / 2);
    }

    const TKatalogAbfragen abfragen(k.root);
    EXPECT_EQ(abfragen.EkSpalte(), ek->fId);
    // Sphere -2 and cylinder 1 at diameter 65 must find the price 40, and the unknown code NIX
    // must yield 0.
    EXPECT_DOUBLE_EQ(abfragen.Glaspreis("GL1", dm, -2, 1, 0, 0), 40);
    EXPECT_DOUBLE_EQ(abfragen.Glaspreis("NIX", dm, -2, 1, 0, 0), 0);
    // The coating price was stored for bstEgal, and the option was set with SetSpHTorEgal(true),
    // so a spherical query reaches that 20.
    EXPECT_DOUBLE_EQ(abfragen.Beschichtungspreis("ET1", "GL1", bstSphaerisch), 20);
}

// The entry shows "kein Preis" where the catalogue holds none; 0 is a price.
TEST(KatalogAbfragen, APriceOfZeroIsToldFromNone)
{
    TKleinerKatalog k;
    // The catalogue's existing list purchase column is used as it is.
    const qint32 ek = k.root.Preisbezeichnungsliste().PreisbezeichnungIdByPreisFeldtyp(pftListenEk);
    const Tgpl6Durchmesser dm = Tgpl6Durchmesser::FromDisplayText(QStringLiteral("65"));
    Tgpl6DataGlas *glas = GlasMitGruppen(k, dm, {4, 8});
    // Only sphere group 4 gets a price, and that price is 0; group 8 is switched on but holds no
    // price.
    glas->GlasPreisListe().GetGlaspreis(4, 4, true, 0, ek, dm)->SetPreis(0);
    Tgpl6DataBeschichtung *mitPreis = k.Option("ET1");
    // Both options are set up the same way, but only ET1 is given a price below, so ET2 has none.
    for (Tgpl6DataBeschichtung *option : {mitPreis, k.Option("ET2")}) {
        option->SetSpHTorEgal(true);
        option->SetEinMehrEgal(true);
    }
    mitPreis->BeschichtungsPreisListe().GetBeschichtungspreis(bstEgal, bemEgal, true, "", ek, emKunststoff)->SetPreis(0);

    const TKatalogAbfragen abfragen(k.root);
    const struct
    {
        const char *fall;
        const char *glas;
        double sph;
        bool vorhanden;
    } glaeser[] = {{"Preis 0", "GL1", -2, true},
                   {"Gruppe ohne Preis", "GL1", -6, false},
                   {"unbekannt", "NIX", -2, false}};
    for (const auto &f : glaeser) {
        // The flag starts as the opposite of the expected value, so the check passes only if
        // Glaspreis writes it; the price is 0 in all three cases and only the flag tells them
        // apart.
        bool vorhanden = !f.vorhanden;
        EXPECT_DOUBLE_EQ(abfragen.Glaspreis(f.glas, dm, f.sph, 0, 0, 0, &vorhanden), 0) << f.fall;
        EXPECT_EQ(vorhanden, f.vorhanden) << f.fall;
    }
    const struct
    {
        const char *code;
        bool vorhanden;
    } optionen[] = {{"ET1", true}, {"ET2", false}, {"NIX", false}};
    for (const auto &f : optionen) {
        // As for lenses, the flag is preset wrongly, so the check passes only if
        // Beschichtungspreis sets it: ET1 has a price of 0, ET2 has no price, and NIX is unknown.
        bool vorhanden = !f.vorhanden;
        EXPECT_DOUBLE_EQ(abfragen.Beschichtungspreis(f.code, "GL1", bstSphaerisch, &vorhanden), 0) << f.code;
        EXPECT_EQ(vorhanden, f.vorhanden) << f.code;
    }
}

// An update imports into the catalogue the program runs on: the questions asked after it
// see the new coatings, not lists kept from before.
TEST(KatalogAbfragen, QuestionsAfterAnImportSeeTheNewCatalogue)
{
    TKleinerKatalog k;
    k.Glas("GL1");
    k.Option("QQ9", "Alte Option");
    {
        // This object lives only in the block, so the queries after the import come from a new
        // object on the same root.
        const TKatalogAbfragen abfragen(k.root);
        EXPECT_EQ(abfragen.Beschichtungen().Namen({"QQ9"}), QStringList({"Alte Option"}));
        EXPECT_TRUE(abfragen.LieferbareBeschichtungen("GL1").lieferbar.contains("QQ9"));
    }
    // The import fails the test at once if LoadSf6Package returns false.
    ASSERT_TRUE(LoadSf6Package(k.root, QStringLiteral(LYR_DEMO_CATALOGUE)));
    const TKatalogAbfragen abfragen(k.root);
    QStringList codes;
    k.Beschichtungen().AlleBeschichtungsEdvCodesToStrings(codes);
    // QQ9 must be gone after the import, or the checks below could not tell stale lists from new
    // ones.
    ASSERT_FALSE(codes.contains("QQ9"));
    EXPECT_EQ(abfragen.Beschichtungen().Codes(), codes);
    QStringList namen;
    k.Beschichtungen().BeschichtungsnamenFromEdvCodes(codes, namen, false);
    // Names for the new codes plus the stale QQ9 must equal what BeschichtungsnamenFromEdvCodes
    // gives with false for the codes alone.
    EXPECT_EQ(abfragen.Beschichtungen().Namen(codes + QStringList{"QQ9"}), namen);
    const QString glas = k.root.Glasliste().Item(0)->GetEDVCode(1);
    // The coatings deliverable for the first lens must match TKombiPruefung::Lieferbar on the
    // current rules and the queries' address, with both flags false.
    EXPECT_EQ(abfragen.LieferbareBeschichtungen(glas).lieferbar,
              TKombiPruefung::Lieferbar(k.Regeln(), glas, abfragen.Adresse(), false, false).lieferbar);
}

} // namespace
