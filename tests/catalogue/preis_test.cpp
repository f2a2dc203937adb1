// Price designations, price groups, lens and coating price cells, prism limits.

#include "catalogue/beschichtung.h"
#include "catalogue/beschichtungspreis.h"
#include "catalogue/formel.h"
#include "catalogue/glaspreis.h"
#include "catalogue/gpl6dataobject.h"
#include "catalogue/lieferbereichsbezeichnung.h"
#include "catalogue/preisbezeichnung.h"
#include "catalogue/preisgruppen.h"
#include "catalogue/prismencylinder.h"

#include <bit>
#include <gtest/gtest.h>

namespace {

TEST(Preisbezeichnung, ClearedCatalogueHasTheTwoStandardColumns)
{
    Tgpl6Dataobject root;
    // ClearData(true) seeds two columns: id 1 as list purchase price in EUR/ct with a non-empty
    // label, and id 2 as recommended retail price.
    root.ClearData(true);
    const Tgpl6DataPreisbezeichnungsliste &liste = root.Preisbezeichnungsliste();
    ASSERT_EQ(liste.Count(), 2);
    EXPECT_EQ(liste.Item(0)->fId, 1);
    EXPECT_EQ(liste.Item(0)->fPreisfeldtyp, pftListenEk);
    EXPECT_EQ(liste.Item(0)->fWaehrungVK, "EUR");
    EXPECT_EQ(liste.Item(0)->fWaehrungNK, "ct");
    EXPECT_FALSE(liste.Item(0)->fBezeichnung.isEmpty());
    EXPECT_EQ(liste.Item(1)->fId, 2);
    EXPECT_EQ(liste.Item(1)->fPreisfeldtyp, pftEmpfVk);
}

TEST(Preisbezeichnung, IdsFillGapsAndLookupsTakeTheLast)
{
    Tgpl6Dataobject root;
    Tgpl6DataPreisbezeichnungsliste &liste = root.Preisbezeichnungsliste();
    // The three designations get ids 1, 2 and 3, all typed pftEmpfVk.
    for (int i = 0; i < 3; ++i)
        liste.AddPreisbezeichnung()->fPreisfeldtyp = pftEmpfVk;
    // Delete(1) removes index 1, which holds id 2, so the next added designation fills that gap.
    liste.Delete(1);
    Tgpl6DataPreisbezeichnung *neu = liste.AddPreisbezeichnung();
    EXPECT_EQ(neu->fId, 2);
    neu->fPreisfeldtyp = pftListenEk;
    // Ids 1 and 3 are both pftEmpfVk, and the lookup returns the last match, 3.
    EXPECT_EQ(liste.PreisbezeichnungIdByPreisFeldtyp(pftEmpfVk), 3);
    // A type no designation has gives id 0, and an unknown id gives pftNichtGefuellt.
    EXPECT_EQ(liste.PreisbezeichnungIdByPreisFeldtyp(pftBonusEk), 0);
    EXPECT_EQ(liste.PreisbezeichnungPreisFeldtypById(2), pftListenEk);
    EXPECT_EQ(liste.PreisbezeichnungPreisFeldtypById(9), pftNichtGefuellt);
    // Setting the first designation to pftNichtGefuellt marks it unused, so the cleanup below
    // deletes it and leaves two.
    liste.Item(0)->fPreisfeldtyp = pftNichtGefuellt;
    liste.DeleteNichtVerwendetePreisbezeichnungen();
    EXPECT_EQ(liste.Count(), 2);
    EXPECT_EQ(liste.PreisbezeichnungObjectById(1), nullptr);
}

TEST(PrismenCylinder, SurchargeCodeByPrism)
{
    Tgpl6Dataobject root;
    // The cleared catalogue supplies the prism limits used below.
    root.ClearData(true);
    const Tgpl6DataPrismenCylinder &pc = root.PrismenCylinder();
    // Traced bounds: 0.5 and 3.0 give P1, 3.25 gives P2, 10 gives P3, 15 gives P4, and 15.25 gives
    // P6. No case here produces P5.
    const std::pair<double, const char *> cases[] = {
        {0.5, "P1"}, {3.0, "P1"}, {3.25, "P2"}, {10.0, "P3"}, {15.0, "P4"}, {15.25, "P6"},
    };
    for (const auto &[prisma, code] : cases)
        EXPECT_EQ(pc.GruppenEdvFromPrismenwert(prisma), code) << prisma;
    EXPECT_EQ(pc.fZB, 4);
}

TEST(Preisgruppen, GroupsCountAndStepInAscendingOrder)
{
    Tgpl6Dataobject root;
    Tgpl6DataPreisgruppen g(&root, nullptr);
    // 51 and -1 are rejected, so only 4, 6 and 8 are set and SphMenge is 3.
    for (int n : {8, 4, 6, 51, -1})
        g.SetSph(n, true);
    for (int n : {2, 4, 12})
        g.SetCyl(n, true);
    EXPECT_FALSE(g.GetSph(51));
    EXPECT_EQ(g.SphMenge(), 3);
    // SphByIndex counts from 1 in ascending order (4, 6, 8). Index 4 lies beyond the count and
    // gives -1.
    EXPECT_EQ(g.SphByIndex(1), 4);
    EXPECT_EQ(g.SphByIndex(3), 8);
    EXPECT_EQ(g.SphByIndex(4), -1);
    EXPECT_EQ(g.NaechstKleinereSph(8), 6);
    // No set group lies below 4, so the answer is -1.
    EXPECT_EQ(g.NaechstKleinereSph(4), -1);
    // Cylinder groups above 10 exist as flags but are never counted.
    EXPECT_TRUE(g.GetCyl(12));
    EXPECT_EQ(g.CylMenge(), 2);
    EXPECT_EQ(g.CylByIndex(3), -1);
    // The next lower cylinder group below 20 is 12, even though 12 is not counted in CylMenge.
    EXPECT_EQ(g.NaechstKleinererCyl(20), 12);
}

class GlasPreisTest : public ::testing::Test
{
protected:
    // Each test starts from a cleared catalogue with its two standard columns, one sphere group 4
    // and one cylinder group 2. The list checks new cells against these groups.
    void SetUp() override
    {
        root.ClearData(true);
        gruppen.SetSph(4, true);
        gruppen.SetCyl(2, true);
        liste.SetPreisgruppen(&gruppen);
    }

    Tgpl6Dataobject root;
    Tgpl6DataPreisgruppen gruppen{&root, nullptr};
    Tgpl6DataGlasPreisListe liste{&root, nullptr};
    // All three parts of the diameter take part in the cell key, as the lookups in the next test
    // show.
    const Tgpl6Durchmesser dm65{65, 0, false};
};

TEST_F(GlasPreisTest, CellsAreCreatedOnceAndFoundByAllKeys)
{
    // With true the cell is created. A new cell takes its price from the global formula until a
    // price is stored.
    Tgpl6DataGlasPreis *p = liste.GetGlaspreis(4, 2, true, 0, 1, dm65);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Preisquelle(), pqtGlobaleFormel);
    // With false the call only looks up the cell and finds the one just made.
    EXPECT_EQ(liste.GetGlaspreis(4, 2, false, 0, 1, dm65), p);
    // Changing the column, the diameter flag or the second diameter each misses the cell, so every
    // key part counts.
    EXPECT_EQ(liste.GetGlaspreis(4, 2, false, 0, 2, dm65), nullptr);
    EXPECT_EQ(liste.GetGlaspreis(4, 2, false, 0, 1, Tgpl6Durchmesser{65, 0, true}), nullptr);
    EXPECT_EQ(liste.GetGlaspreis(4, 2, false, 0, 1, Tgpl6Durchmesser{60, 65, false}), nullptr);
    EXPECT_EQ(liste.Count(), 1);
}

TEST_F(GlasPreisTest, CellsAreCreatedOnlyForKnownGroupsRangesAndColumns)
{
    EXPECT_EQ(liste.GetGlaspreis(6, 2, true, 0, 1, dm65), nullptr); // sphere group not set
    EXPECT_EQ(liste.GetGlaspreis(4, 4, true, 0, 1, dm65), nullptr); // cylinder group not set
    EXPECT_EQ(liste.GetGlaspreis(4, 2, true, 1, 1, dm65), nullptr); // no delivery range 1
    EXPECT_EQ(liste.GetGlaspreis(4, 2, true, 0, 3, dm65), nullptr); // no price column 3
    EXPECT_EQ(liste.Count(), 0);
    // Adding a delivery-range designation makes range 1 valid, so the cell that was refused above
    // can now be created.
    root.LieferbereichsListe().AddLieferbereichsbezeichnung();
    EXPECT_NE(liste.GetGlaspreis(4, 2, true, 1, 1, dm65), nullptr);

    // A list built without a lens parent never creates cells.
    Tgpl6DataGlasPreisListe ohneGlas(&root, nullptr);
    EXPECT_EQ(ohneGlas.GetGlaspreis(4, 2, true, 0, 1, dm65), nullptr);
}

TEST_F(GlasPreisTest, TheImportsCreationCheckDecidesAsTheListsDo)
{
    // The check built from the root refuses the same unknown groups, ranges and columns as the
    // list's own check. Column 2 exists, so that cell is made once and then found.
    const TGlaspreisAnlagepruefung pruefung(root);
    EXPECT_EQ(liste.GetGlaspreis(6, 2, true, 0, 1, dm65, &pruefung), nullptr); // sphere group not set
    EXPECT_EQ(liste.GetGlaspreis(4, 2, true, 1, 1, dm65, &pruefung), nullptr); // no delivery range 1
    EXPECT_EQ(liste.GetGlaspreis(4, 2, true, 0, 3, dm65, &pruefung), nullptr); // no price column 3
    EXPECT_EQ(liste.Count(), 0);
    Tgpl6DataGlasPreis *p = liste.GetGlaspreis(4, 2, true, 0, 2, dm65, &pruefung);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(liste.GetGlaspreis(4, 2, true, 0, 2, dm65, &pruefung), p);
    EXPECT_EQ(liste.Count(), 1);
}

TEST_F(GlasPreisTest, OnlyAStoredPriceHasAValue)
{
    Tgpl6DataGlasPreis *p = liste.GetGlaspreis(4, 2, true, 0, 1, dm65);
    double preis = -1;
    // With no stored price, GetPreis returns 1 and sets the price to 0.
    EXPECT_EQ(p->GetPreis(preis, true), 1);
    EXPECT_EQ(preis, 0);
    EXPECT_EQ(p->GetPreis_2(), 0);
    // Storing a price switches the source to local, and GetPreis then returns 0 with the stored
    // value.
    p->SetPreis(123.45);
    EXPECT_EQ(p->Preisquelle(), pqtLokalerPreis);
    EXPECT_EQ(p->GetPreis(preis, true), 0);
    EXPECT_DOUBLE_EQ(preis, 123.45);
    EXPECT_DOUBLE_EQ(p->GetPreis_2(), 123.45);
    // ClearFixPreise(1) drops the stored price of column 1, so the cell reads 0 again.
    liste.ClearFixPreise(1);
    EXPECT_EQ(p->GetPreis_2(), 0);
}

TEST_F(GlasPreisTest, ACellUnderEvaluationReportsTheCycle)
{
    Tgpl6DataGlasPreis *p = liste.GetGlaspreis(4, 2, true, 0, 1, dm65);
    p->SetPreis(10);
    // The cell is put on the recursion list as if it were already being evaluated.
    root.RekursionsListe().append(p);
    double preis = -1;
    // Called with false, GetPreis reports the cycle with 2 and gives price 0. Called with true it
    // returns 0, and afterwards the recursion list is empty.
    EXPECT_EQ(p->GetPreis(preis, false), 2);
    EXPECT_EQ(preis, 0);
    EXPECT_EQ(p->GetPreis(preis, true), 0);
    EXPECT_TRUE(root.RekursionsListe().isEmpty());
}

TEST_F(GlasPreisTest, EveryPriceComesBackAsStored)
{
    // Cents, whole units, more decimals than cents, the limits of the compact cells.
    const double preise[] = {0, 12.5, 0.29, 1234.56, -0.01, 99999.99, 0.125, 1.0 / 3.0, -0.0, 21474836.47, 1e12, 1e-9};
    // id alternates between 1 and 2, so the same two cells are overwritten again and again, and
    // Count ends at 2.
    qint32 id = 1;
    for (const double preis : preise) {
        Tgpl6DataGlasPreis *p = liste.GetGlaspreis(4, 2, true, 0, id, dm65);
        ASSERT_NE(p, nullptr);
        p->SetPreis(preis);
        EXPECT_EQ(p->Preisquelle(), pqtLokalerPreis);
        // Bits are compared rather than values, so -0.0 must not come back as 0 and 1/3 must not
        // be rounded to cents.
        EXPECT_EQ(std::bit_cast<quint64>(liste.GetGlaspreis(4, 2, false, 0, id, dm65)->Preis()),
                  std::bit_cast<quint64>(preis))
            << preis;
        EXPECT_EQ(liste.GetGlaspreisValue(4, 2, false, 0, id, dm65), preis) << preis;
        // The next price goes into the same cell, so a value beside the table is replaced too.
        id = id == 1 ? 2 : 1;
    }
    EXPECT_EQ(liste.Count(), 2);
}

TEST_F(GlasPreisTest, DeletingAColumnLeavesNoStaleCell)
{
    liste.GetGlaspreis(4, 2, true, 0, 1, dm65)->SetPreis(1);
    Tgpl6DataGlasPreis *p2 = liste.GetGlaspreis(4, 2, true, 0, 2, dm65);
    liste.DeletePreisBezeichnung(1);
    EXPECT_EQ(liste.Count(), 1);
    EXPECT_EQ(liste.GetGlaspreis(4, 2, false, 0, 1, dm65), nullptr);
    EXPECT_EQ(liste.GetGlaspreis(4, 2, false, 0, 2, dm65), p2);
    liste.Remove(p2);
    EXPECT_EQ(liste.GetGlaspreis(4, 2, false, 0, 2, dm65), nullptr);
}

class BeschichtungspreisTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root.ClearData(true);
        besch = root.Beschichtungsliste().AddBeschichtung();
        besch->SetEdvCode(1, "AR1");
    }
    // Every test here prices the single coating AR1 made in SetUp.
    Tgpl6DataBeschichtungspreisListe &preise() { return besch->BeschichtungsPreisListe(); }

    Tgpl6Dataobject root;
    Tgpl6DataBeschichtung *besch = nullptr;
};

// Material is part of the general cell key, so plastic and silicate get separate cells.
TEST_F(BeschichtungspreisTest, GeneralCellsAreKeyedByAllFourKeys)
{
    Tgpl6DataBeschichtungspreis *k = preise().GetBeschichtungspreis(bstEgal, bemEgal, true, "", 1, emKunststoff);
    Tgpl6DataBeschichtungspreis *s = preise().GetBeschichtungspreis(bstEgal, bemEgal, true, "", 1, emSilikat);
    ASSERT_NE(k, nullptr);
    ASSERT_NE(s, nullptr);
    EXPECT_NE(k, s);
    k->SetPreis(20);
    EXPECT_EQ(preise().GetBeschichtungspreis(bstEgal, bemEgal, false, "", 1, emKunststoff), k);
    // Changing the spherical/toric key, the single/multifocal key or the column each misses the
    // plastic cell.
    EXPECT_EQ(preise().GetBeschichtungspreis(bstTorisch, bemEgal, false, "", 1, emKunststoff), nullptr);
    EXPECT_EQ(preise().GetBeschichtungspreis(bstEgal, bemMehrstaerken, false, "", 1, emKunststoff), nullptr);
    EXPECT_EQ(preise().GetBeschichtungspreis(bstEgal, bemEgal, false, "", 2, emKunststoff), nullptr);
    EXPECT_DOUBLE_EQ(k->GetPreis_2(), 20);
    // A new general cell is marked bonus-capable.
    EXPECT_TRUE(k->fGlasBonusfaehig);
}

TEST_F(BeschichtungspreisTest, SpecialPriceCellsAreKeyedByLensAndColumnOnly)
{
    // A cell keyed by a lens code stores the single/multifocal key as bemEgal.
    Tgpl6DataBeschichtungspreis *sonder = preise().GetBeschichtungspreis(bstTorisch, bemMehrstaerken, true, "GL1", 1,
                                                                         emegal);
    ASSERT_NE(sonder, nullptr);
    EXPECT_EQ(sonder->GetMehrstaerken(), bemEgal);
    // Lookup by lens code ignores case and material and finds the special cell again. A different
    // code finds nothing.
    EXPECT_EQ(preise().GetBeschichtungspreis(bstEgal, bemEgal, false, "gl1", 1, emSilikat), sonder);
    EXPECT_EQ(preise().GetBeschichtungspreis(bstEgal, bemEgal, false, "GL2", 1, emSilikat), nullptr);
    // An empty lens code looks for a general cell, which does not exist for these keys.
    EXPECT_EQ(preise().GetBeschichtungspreis(bstTorisch, bemMehrstaerken, false, "", 1, emSilikat), nullptr);
}

TEST_F(BeschichtungspreisTest, NoCellWithoutColumnOrMaterial)
{
    // Column 0, material emegal on a general cell, an unknown column 7 and a list without a
    // coating parent each refuse to create a cell, so Count stays 0.
    EXPECT_EQ(preise().GetBeschichtungspreis(bstEgal, bemEgal, true, "", 0, emKunststoff), nullptr);
    EXPECT_EQ(preise().GetBeschichtungspreis(bstEgal, bemEgal, true, "", 1, emegal), nullptr);
    EXPECT_EQ(preise().GetBeschichtungspreis(bstEgal, bemEgal, true, "", 7, emKunststoff), nullptr);
    Tgpl6DataBeschichtungspreisListe ohneBeschichtung(&root, nullptr);
    EXPECT_EQ(ohneBeschichtung.GetBeschichtungspreis(bstEgal, bemEgal, true, "", 1, emKunststoff), nullptr);
    EXPECT_EQ(preise().Count(), 0);
}

TEST_F(BeschichtungspreisTest, DeletingAColumnKeepsTheOtherCellsFindable)
{
    preise().GetBeschichtungspreis(bstEgal, bemEgal, true, "", 1, emKunststoff);
    Tgpl6DataBeschichtungspreis *zwei = preise().GetBeschichtungspreis(bstEgal, bemEgal, true, "GL1", 2, emegal);
    // Deleting column 1 removes its general cell. The special cell in column 2 stays findable.
    preise().DeletePreisBezeichnung(1);
    EXPECT_EQ(preise().GetBeschichtungspreis(bstEgal, bemEgal, false, "", 1, emKunststoff), nullptr);
    EXPECT_EQ(preise().GetBeschichtungspreis(bstEgal, bemEgal, false, "GL1", 2, emegal), zwei);
}

TEST_F(BeschichtungspreisTest, ACellsFormulaIsItsOwnAndClearedWithIt)
{
    Tgpl6DataBeschichtungspreis *k = preise().GetBeschichtungspreis(bstEgal, bemEgal, true, "", 1, emKunststoff);
    Tgpl6DataBeschichtungspreis *s = preise().GetBeschichtungspreis(bstEgal, bemEgal, true, "", 1, emSilikat);
    EXPECT_TRUE(k->LokaleFormel().fFormel.isEmpty());
    k->LokaleFormel().fFormel = "A+1";
    // LokaleFormel returns the same object each time, owned by its cell. The silicate cell keeps
    // its own empty formula.
    EXPECT_EQ(&k->LokaleFormel(), &k->LokaleFormel());
    EXPECT_EQ(k->LokaleFormel().Parent(), k);
    EXPECT_TRUE(s->LokaleFormel().fFormel.isEmpty());
    // ClearData(false) on the cell also empties its formula.
    k->ClearData(false);
    EXPECT_TRUE(k->LokaleFormel().fFormel.isEmpty());
}

} // namespace
