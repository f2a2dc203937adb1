// Lens prices for a refraction with the cylinder and prism surcharges, coating prices
// for a lens, and removing a price column.

#include "catalogue/beschichtungspreis.h"
#include "catalogue/glaspreis.h"
#include "catalogue/glaswirkung.h"
#include "catalogue/gpl6strings.h"
#include "catalogue/preisbezeichnung.h"
#include "catalogue/preisgruppen.h"

#include "kleinerkatalog.h"
#include "support/cataloguefixtures.h"

#include <gtest/gtest.h>

namespace {

// Lens GL1 (plastic, single vision) deliverable in 65 (cut down to 60) for sphere
// -20..+20 and cylinder 0..12; price groups sphere 4, 6, 8 and cylinder 2, 4.
class PreisAbfragenTest : public ::testing::Test
{
protected:
    // Each cell price is 100 times the sphere group plus the cylinder group, so sphere group 4
    // with cylinder group 2 costs 402.
    PreisAbfragenTest()
    {
        fGlas = k.Glas("GL1");
        Tgpl6DataGlasWirkung *w = fGlas->WirkungsListe().AddWirkung();
        w->fDM = Dm("65");
        w->fKleinsterDM = Dm("60");
        w->fAbstufungZumKleinstenDM = 5;
        w->SetSphVonBis(-20, 20);
        w->SetCylVonBis(0, 12);
        for (int g : {4, 6, 8})
            fGlas->Preisgruppen().SetSph(g, true);
        for (int g : {2, 4})
            fGlas->Preisgruppen().SetCyl(g, true);
        for (int s : {4, 6, 8})
            for (int c : {2, 4})
                SetzePreis(s, c, 100 * s + c);
    }

    // Cells are created in the list purchase column, for diameter 65 unless another is given.
    void SetzePreis(int aSph, int aCyl, double aPreis, const char *aDm = "65")
    {
        Preise().GetGlaspreis(aSph, aCyl, true, 0, fEk, Dm(aDm))->SetPreis(aPreis);
    }
    // Sets the coating's spherical/toric-indifferent flag to match the key used, then stores the
    // surcharge in the plastic general cell of the list purchase column.
    void SetzeZuschlag(const QString &aCode, double aPreis, Tgpl6BeschichtungSphTor aSt = bstEgal)
    {
        Tgpl6DataBeschichtung *eintrag = k.Beschichtungen().BeschichtungsObjectByEdvCode(aCode);
        eintrag->SetSpHTorEgal(aSt == bstEgal);
        Tgpl6DataBeschichtungspreisListe &preise = eintrag->BeschichtungsPreisListe();
        preise.GetBeschichtungspreis(aSt, bemEgal, true, "", fEk, emKunststoff)->SetPreis(aPreis);
    }
    void MinusZylinder() { k.root.Adressliste().FirstAdresseObject()->fPreisdefinitionCylinderPlus = false; }
    Tgpl6DataGlasPreisListe &Preise() { return fGlas->GlasPreisListe(); }
    // Queries with delivery range 0 and addition 0, in the list purchase column.
    double Preis(double aSph, double aCyl, double aPrisma = 0, const char *aDm = "65")
    {
        return Preise().GetGlaspreisByRefra(Dm(aDm), fEk, 0, aSph, aCyl, 0, aPrisma);
    }

    TKleinerKatalog k;
    Tgpl6DataGlas *fGlas = nullptr;
    // Members are built in declaration order, so k already exists when fEk reads its designation
    // list.
    const qint32 fEk = k.root.Preisbezeichnungsliste().PreisbezeichnungIdByPreisFeldtyp(pftListenEk);
};

TEST_F(PreisAbfragenTest, GroupsAreTheSmallestThatHoldTheTransposedPowers)
{
    const struct
    {
        bool plus;
        double sph, cyl;
        int sphGruppe, cylGruppe;
    } cases[] = {
        {false, -5.25, -1.50, 6, 2},
        {false, 4.00, 0, 4, 2},
        {false, 2.00, 1.50, 4, 2},
        // Transposed to +5.00 / -2.00 for a minus-cylinder catalogue: another sphere group.
        {false, 3.00, 2.00, 6, 2},
        {true, -5.25, -1.50, 8, 2},
        {true, -3.00, 4.00, 4, 4},
        {true, -4.0001, 0, 4, 2},
        {true, -4.01, 0, 6, 2},
    };
    for (const auto &c : cases) {
        // The sign convention comes from the first address. For example, -5.25/-1.50 lands in
        // sphere group 6 in a minus-cylinder catalogue but in group 8 in a plus-cylinder one.
        k.root.Adressliste().FirstAdresseObject()->fPreisdefinitionCylinderPlus = c.plus;
        const Tgpl6DataGlasPreis *e = Preise().GetGlaspreisObjectByRefra(Dm("65"), fEk, 0, c.sph, c.cyl, 0);
        ASSERT_NE(e, nullptr) << c.sph << " " << c.cyl;
        EXPECT_EQ(e->SphGruppe(), c.sphGruppe) << c.sph << " " << c.cyl;
        EXPECT_EQ(e->CylGruppe(), c.cylGruppe) << c.sph << " " << c.cyl;
        EXPECT_EQ(e->ParentGlasEdvCode(), "GL1");
    }
    // Beyond the largest sphere group there is no cell.
    EXPECT_EQ(Preise().GetGlaspreisObjectByRefra(Dm("65"), fEk, 0, -9, 0, 0), nullptr);
    MinusZylinder();
    // Sphere group 6 with cylinder group 2 gives 600 + 2.
    EXPECT_EQ(Preis(-5.25, -1.50), 602);
}

TEST_F(PreisAbfragenTest, HighCylinderTakesTheBasePriceAtZbPlusTheCylinderSurcharge)
{
    MinusZylinder();
    SetzeZuschlag("Z1", 11);
    SetzeZuschlag("Z2", 22);
    SetzeZuschlag("Z3", 33);
    // Cylinders above the cleared catalogue's ZB of 4 are priced at cylinder group 4, so sphere
    // group 4 gives 404. The surcharge is Z1 for 5, Z2 for 6 and Z3 for 8. A cylinder of exactly 4
    // gets none.
    EXPECT_EQ(Preis(-2, -6), 404 + 22);
    EXPECT_EQ(Preis(-2, 5), 404 + 11);
    EXPECT_EQ(Preis(-2, -8), 404 + 33);
    EXPECT_EQ(Preis(-2, -4), 404);
    // Not deliverable at all: no price and no surcharge.
    EXPECT_EQ(Preis(-2, -12.5), 0);
}

TEST_F(PreisAbfragenTest, CylinderGroupsAboveTenAreNeverUsed)
{
    // Group 11 is set and priced, yet the lookup returns no cell.
    fGlas->Preisgruppen().SetCyl(11, true);
    SetzePreis(4, 11, 999);
    EXPECT_EQ(Preise().GetGlaspreisObjectByRefra(Dm("65"), fEk, 0, -2, 11, 0), nullptr);
    // The fallback prices it at ZB with the Z3 surcharge (none stored here).
    EXPECT_EQ(Preis(-2, 11), 404);
}

TEST_F(PreisAbfragenTest, PrismSurchargeByPrismGroupAndSphericalOrToric)
{
    MinusZylinder();
    // P2 has separate spherical and toric cells. Cylinder 0 takes the spherical 5, and cylinder -1
    // takes the toric 7.
    SetzeZuschlag("P2", 5, bstSphaerisch);
    SetzeZuschlag("P2", 7, bstTorisch);
    // P6 is stored as indifferent to spherical/toric, so it also applies to the toric lens at
    // prism 15.25.
    SetzeZuschlag("P6", 50);
    EXPECT_EQ(Preis(-2, 0, 3.25), 402 + 5);
    EXPECT_EQ(Preis(-2, -1, 3.25), 402 + 7);
    EXPECT_EQ(Preis(-2, -1, 15.25), 402 + 50);
    EXPECT_EQ(Preis(-2, -1, 2), 402); // P1 has no price
    EXPECT_EQ(Preis(-2, -1, 0), 402);
    // With the prism included in the lens price, no prism surcharge is added.
    fGlas->fPrismaInkl = true;
    EXPECT_EQ(Preis(-2, -1, 3.25), 402);
}

TEST_F(PreisAbfragenTest, DiameterDecidesWhetherThereIsAPrice)
{
    MinusZylinder();
    SetzePreis(4, 2, 555, "70");
    // 70 is not a deliverable diameter for GL1, so even the stored 555 gives no price.
    EXPECT_EQ(Preis(-2, -1, 0, "70"), 0);
    // A smaller diameter is priced as its main diameter.
    EXPECT_EQ(Preis(-2, -1, 0, "60"), 402);
    EXPECT_EQ(Preise().GetGlaspreisValue(4, 2, false, 0, fEk, Dm("60")), 402);
    // An empty diameter finds no cell and gives 0.
    EXPECT_EQ(Preise().GetGlaspreisValue(4, 2, false, 0, fEk, Dm("")), 0);
    // A column no designation has prices nothing.
    const qint32 bonus = k.root.Preisbezeichnungsliste().PreisbezeichnungIdByPreisFeldtyp(pftBonusEk);
    EXPECT_EQ(Preise().GetGlaspreisByRefra(Dm("65"), bonus, 0, -2, -1, 0, 0), 0);
}

TEST_F(PreisAbfragenTest, CoatingPriceForALensUsesItsSpecialPriceOrItsMaterial)
{
    // GL2 is a plastic progressive lens and GL3 a silicate one, so each picks a different general
    // cell.
    k.Glas("GL2", emKunststoff)->fEinMehrstaerken = emGleitsicht;
    k.Glas("GL3", emSilikat);
    Tgpl6DataBeschichtung *et = k.Option("ET1");
    // The special-price list holds "gl1" in lower case, and it still matches GL1.
    et->SonderpreisGlasEDVCodes().Add("gl1");
    Tgpl6DataBeschichtungspreisListe &preise = et->BeschichtungsPreisListe();
    preise.GetBeschichtungspreis(bstEgal, bemEgal, true, "GL1", fEk, emKunststoff)->SetPreis(20);
    preise.GetBeschichtungspreis(bstEgal, bemEgal, true, "", fEk, emKunststoff)->SetPreis(30);
    preise.GetBeschichtungspreis(bstEgal, bemEgal, true, "", fEk, emSilikat)->SetPreis(40);
    const struct
    {
        const char *code, *glas;
        Tgpl6BeschichtungSphTor st;
        double preis;
    } cases[] = {
        {"ET1", "GL1", bstEgal, 20}, {"et1", "GL2", bstTorisch, 30}, {"ET1", "GL3", bstSphaerisch, 40},
        {"ET1", "NIX", bstEgal, 0},  {"NIX", "GL1", bstEgal, 0},
    };
    // GL1 takes its special price of 20. et1 on GL2 matches ignoring case and takes the plastic
    // 30. GL3 takes the silicate 40. An unknown lens or coating gives 0.
    for (const auto &c : cases)
        EXPECT_EQ(k.Beschichtungen().GetBeschichtungspreisMitGlasEdvValue(c.code, c.st, c.glas, fEk), c.preis)
            << c.code << " " << c.glas;

    // The special-price cell takes the special lens's material; the lens has no bonus range.
    const Tgpl6DataBeschichtungspreis *sonder = preise.GetBeschichtungspreisEgalVerwenden(bstTorisch, bemMehrstaerken,
                                                                                          "GL1", fEk, emSilikat);
    // The special cell is found despite the toric/multifocal/silicate keys. It reports GL1's
    // plastic material.
    EXPECT_EQ(sonder->GetPreis_2(), 20);
    EXPECT_EQ(sonder->GetMaterial(), emKunststoff);
    EXPECT_FALSE(sonder->fGlasBonusfaehig);
}

TEST_F(PreisAbfragenTest, CoatingKeysAreKeptWhenTheCoatingDistinguishesThem)
{
    Tgpl6DataBeschichtung *et = k.Option("ET1");
    // With both indifference flags off, the spherical/toric and single/multifocal keys stay in the
    // cell key.
    et->SetSpHTorEgal(false);
    et->SetEinMehrEgal(false);
    Tgpl6DataBeschichtungspreisListe &preise = et->BeschichtungsPreisListe();
    preise.GetBeschichtungspreis(bstTorisch, bemEinstaerken, true, "", fEk, emKunststoff)->SetPreis(12);
    preise.GetBeschichtungspreis(bstTorisch, bemMehrstaerken, true, "", fEk, emKunststoff)->SetPreis(14);
    // GL1 is single vision, so the single-vision toric cell (12) applies. There is no spherical
    // cell, so that query gives 0.
    EXPECT_EQ(preise.GetBeschichtungspreisMitGlasEdvValue(bstTorisch, fEk, "GL1"), 12);
    EXPECT_EQ(preise.GetBeschichtungspreisMitGlasEdvValue(bstSphaerisch, fEk, "GL1"), 0);
    // Switching GL1 to an office lens makes it multifocal, so the 14 cell applies.
    fGlas->fEinMehrstaerken = emOffice;
    EXPECT_EQ(preise.GetBeschichtungspreisMitGlasEdvValue(bstTorisch, fEk, "GL1"), 14);
}

TEST_F(PreisAbfragenTest, RemovingAColumnDeletesItsPricesEverywhere)
{
    MinusZylinder();
    SetzeZuschlag("P2", 5);
    Tgpl6DataPreisbezeichnungsliste &spalten = k.root.Preisbezeichnungsliste();
    const qint32 vk = spalten.PreisbezeichnungIdByPreisFeldtyp(pftEmpfVk);
    Preise().GetGlaspreis(4, 2, true, 0, vk, Dm("65"))->SetPreis(800);
    const qsizetype vorher = Preise().Count();

    // Clearing the retail column's fixed prices leaves the list purchase price and the P2
    // surcharge: 402 + 5.
    Preise().ClearFixPreise(vk);
    EXPECT_EQ(Preise().GetGlaspreisValue(4, 2, false, 0, vk, Dm("65")), 0);
    EXPECT_EQ(Preis(-2, -1, 3.25), 402 + 5);

    // Removing the list purchase designation deletes its six lens cells (3 sphere × 2 cylinder
    // groups) and P2's coating cells. The retail cell counted in vorher remains.
    EXPECT_TRUE(spalten.Remove(spalten.PreisbezeichnungObjectById(fEk)));
    EXPECT_EQ(spalten.PreisbezeichnungObjectById(fEk), nullptr);
    EXPECT_EQ(Preise().Count(), vorher - 6);
    EXPECT_EQ(k.Beschichtungen().BeschichtungsObjectByEdvCode("P2")->BeschichtungsPreisListe().Count(), 0);
    EXPECT_EQ(Preis(-2, -1, 3.25), 0);
}

} // namespace
