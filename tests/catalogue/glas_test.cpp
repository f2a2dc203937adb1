// Lenses and the lens list: lookups by code and name, the filtered name list,
// sort orders, material properties and lens type names.

#include "catalogue/glas.h"
#include "catalogue/glaswirkung.h"
#include "catalogue/gpl6dataobject.h"
#include "catalogue/materialeigenschaft.h"
#include "catalogue/produktgruppe.h"
#include "catalogue/lieferbare.h"

#include "base/datetime.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {
class GlasTest : public ::testing::Test
{
protected:
    Tgpl6DataGlasliste &Liste() { return fRoot.Glasliste(); }

    // Sets code and name under designation number 1, the number most lookups below ask for. Index
    // 1.5 and density 1.32 are fixed so that only material and Abbe number vary.
    // MaterialPropertiesAreShared depends on these values producing the label "Kunststoff I:1.5
    // A:58 G:1.32".
    Tgpl6DataGlas *AddGlas(const QString &aEdv, const QString &aName, Tgpl6Material aMaterial = emKunststoff,
                           Tgpl6Einmehrstaerken aEinMehr = emEinstaerken, double aAbbe = 58)
    {
        Tgpl6DataGlas *glas = Liste().AddGlas();
        glas->SetEdvCode(1, aEdv);
        glas->SetBezeichnung(1, aName);
        glas->fSf6Material = aMaterial;
        glas->fSf6Brechungsindex = 1.5;
        glas->fSf6abbe = aAbbe;
        glas->fSf6Dichte = 1.32;
        glas->fEinMehrstaerken = aEinMehr;
        return glas;
    }

    // The defaults admit every lens type, and emegal admits every material. A date of 0 turns off
    // the delivery period check (see DeliveryPeriod), so by default every lens in the list is
    // counted.
    QStringList Namen(Tgpl6MaterialSet aMaterial = {emegal},
                      Tgpl6EinmehrstaerkenSet aEinMehr = {emEinstaerken, emBifo, emTrifo, emGleitsicht, emOffice},
                      const QString &aSuche = {}, TGpl6LagerglasFilter aLager = lgfAlleGlaeser, TDateTime aDatum = 0,
                      const QString &aOhne = {})
    {
        QStringList namen;
        // The list is sorted (fifth argument true), holds names without codes (ninth argument
        // false) and has no parallel object list (nullptr).
        Liste().AlleGlasnamenToStrings(namen, false, aMaterial, aEinMehr, true, aOhne, aDatum, aLager, false, nullptr,
                                       aSuche);
        return namen;
    }

    // Root owning the lens list, the material property list and the product groups. Each test gets
    // a fresh fixture, so lenses never carry over between tests.
    Tgpl6Dataobject fRoot;
};
} // namespace

TEST_F(GlasTest, LookupByCodeIgnoresCaseAndTrailingBlanks)
{
    Tgpl6DataGlas *a = AddGlas(QStringLiteral("abc123"), QStringLiteral("Alpha"));
    Tgpl6DataGlas *b = AddGlas(QStringLiteral("XY"), QStringLiteral("Beta"));
    const struct
    {
        QString code;
        Tgpl6DataGlas *expected;
    } cases[] = {
        {QStringLiteral("ABC123  "), a},  {QStringLiteral("abc123"), a},
        {QStringLiteral("xy"), b},        {QString(), nullptr},
        {QStringLiteral("   "), nullptr}, {QStringLiteral("ABC12"), nullptr},
    };
    // Only trailing blanks and letter case are ignored. An empty or blank code finds nothing, and
    // the prefix "ABC12" does not match "abc123".
    for (const auto &c : cases)
        EXPECT_EQ(Liste().GlasObjectByEdvCode(c.code, 1), c.expected) << c.code.toStdString();
    // GlasnameByEdvCode takes no designation number and still finds "XY" despite the trailing
    // blank. An unknown code yields an empty string.
    EXPECT_EQ(Liste().GlasnameByEdvCode(QStringLiteral("XY ")), QStringLiteral("Beta"));
    EXPECT_EQ(Liste().GlasnameByEdvCode(QStringLiteral("nix")), QString());
}

TEST_F(GlasTest, DuplicateCodesFindTheFirstLens)
{
    Tgpl6DataGlas *first = AddGlas(QStringLiteral("DUP"), QStringLiteral("Erstes"));
    AddGlas(QStringLiteral("dup"), QStringLiteral("Zweites"));
    // "DUP" and "dup" compare equal when case is ignored, so the lookup has to choose one; the
    // lens added first wins.
    EXPECT_EQ(Liste().GlasObjectByEdvCode(QStringLiteral("DUP"), 1), first);
}

TEST_F(GlasTest, CacheFollowsReorderRenameAndNewLenses)
{
    Tgpl6DataGlas *a = AddGlas(QStringLiteral("A1"), QStringLiteral("Alpha"));
    Tgpl6DataGlas *b = AddGlas(QStringLiteral("B1"), QStringLiteral("Beta"));
    // ASSERT stops the test here, because every later check presumes that lookup works before the
    // list changes.
    ASSERT_EQ(Liste().GlasObjectByEdvCode(QStringLiteral("A1"), 1), a);
    EXPECT_EQ(Liste().GlasObjectByEdvCode(QStringLiteral("C1"), 1), nullptr);

    // Reversed list: the cached positions are stale.
    Liste().Sort([](const TCustomgpl6Object *x, const TCustomgpl6Object *y) { return x->ObjectID() > y->ObjectID(); });
    EXPECT_EQ(Liste().GlasObjectByEdvCode(QStringLiteral("A1"), 1), a);
    // Sorting by descending ObjectID reversed the insertion order, yet both lenses are still
    // found.
    EXPECT_EQ(Liste().GlasObjectByEdvCode(QStringLiteral("B1"), 1), b);

    // A code that was missing before is found once a lens has it.
    Tgpl6DataGlas *c = AddGlas(QStringLiteral("C1"), QStringLiteral("Gamma"));
    EXPECT_EQ(Liste().GlasObjectByEdvCode(QStringLiteral("c1"), 1), c);

    // The code is changed on the lens itself, not through the list. Lookups must still drop B1 and
    // find B2.
    b->SetEdvCode(1, QStringLiteral("B2"));
    EXPECT_EQ(Liste().GlasObjectByEdvCode(QStringLiteral("B1"), 1), nullptr);
    EXPECT_EQ(Liste().GlasObjectByEdvCode(QStringLiteral("B2"), 1), b);

    // Removing a takes its code out of lookups, while the remaining lens c is still found.
    Liste().Remove(a);
    EXPECT_EQ(Liste().GlasObjectByEdvCode(QStringLiteral("A1"), 1), nullptr);
    EXPECT_EQ(Liste().GlasObjectByEdvCode(QStringLiteral("C1"), 1), c);
}

TEST_F(GlasTest, LookupByDesignationNumbers)
{
    Tgpl6DataGlas *glas = AddGlas(QStringLiteral("E1"), QStringLiteral("Alpha"));
    glas->SetEdvCode(2, QStringLiteral("ALT"));
    glas->SetEdvCode(11, QStringLiteral("NIE"));
    // Setting code 11 leaves nothing readable, and number 0 reads empty as well. So neither number
    // is kept by the lens.
    EXPECT_EQ(glas->GetEDVCode(11), QString());
    EXPECT_EQ(glas->GetEDVCode(0), QString());
    // A lookup is tied to its designation number: "ALT" is stored under 2, so it is not found
    // under 1.
    EXPECT_EQ(Liste().GlasObjectByEdvCode(QStringLiteral("ALT"), 1), nullptr);
    EXPECT_EQ(Liste().GlasObjectByEdvCode(QStringLiteral("alt"), 2), glas);
    // The set overload matches if any listed number holds the code. The set {1, 3} contains
    // neither number 2 nor any other number with "ALT".
    EXPECT_EQ(Liste().GlasObjectByEdvCode(QStringLiteral("ALT"), QSet<int>{1, 2}), glas);
    EXPECT_EQ(Liste().GlasObjectByEdvCode(QStringLiteral("ALT"), QSet<int>{1, 3}), nullptr);
}

TEST_F(GlasTest, LookupByNameAndDefaultsForUnknownCodes)
{
    Tgpl6DataGlas *glas = AddGlas(QStringLiteral("G1"), QStringLiteral("Progressiv Plus"), emPolycarbonat,
                                  emGleitsicht);
    // Called after adding lenses and before any material-based query; every material test in this
    // file follows that order.
    Liste().ReorgMaterialEigenschaften();
    // Name lookup ignores case over the whole name. An empty name finds nothing.
    EXPECT_EQ(Liste().GlasObjectByName(QStringLiteral("PROGRESSIV plus"), 1), glas);
    EXPECT_EQ(Liste().GlasObjectByName(QString(), 1), nullptr);
    EXPECT_EQ(Liste().MaterialFromGlasEdv(QStringLiteral("G1")), emPolycarbonat);
    EXPECT_EQ(Liste().EinMehrstaerkenFromGlasEdv(QStringLiteral("G1")), emGleitsicht);
    // An unknown code does not fail; it falls back to emSilikat and emEinstaerken.
    EXPECT_EQ(Liste().MaterialFromGlasEdv(QStringLiteral("??")), emSilikat);
    EXPECT_EQ(Liste().EinMehrstaerkenFromGlasEdv(QStringLiteral("??")), emEinstaerken);
}

TEST_F(GlasTest, NameListFilters)
{
    AddGlas(QStringLiteral("K1"), QStringLiteral("gamma Kunststoff"), emKunststoff, emEinstaerken);
    AddGlas(QStringLiteral("S1"), QStringLiteral("Alpha Silikat"), emSilikat, emGleitsicht);
    AddGlas(QStringLiteral("XYZ"), QStringLiteral("Beta Silikat"), emSilikat, emEinstaerken);
    Tgpl6DataGlas *lager = AddGlas(QStringLiteral("L1"), QStringLiteral("Delta Lager"), emKunststoff);
    // A lens counts as a stock lens here through one power range with fLagerglas set. Delta is the
    // only one, which the two stock filters below check from both sides.
    lager->WirkungsListe().AddWirkung()->fLagerglas = true;
    Liste().ReorgMaterialEigenschaften();

    // Sorted without regard to case; emegal ignores the material.
    EXPECT_EQ(Namen(), QStringList({"Alpha Silikat", "Beta Silikat", "Delta Lager", "gamma Kunststoff"}));
    // Material emSilikat drops both plastic lenses. Adding the emEinstaerken type filter also
    // removes the progressive Alpha.
    EXPECT_EQ(Namen({emSilikat}), QStringList({"Alpha Silikat", "Beta Silikat"}));
    EXPECT_EQ(Namen({emSilikat}, {emEinstaerken}), QStringList({"Beta Silikat"}));
    // The search text matches names in any case and codes.
    EXPECT_EQ(Namen({emegal}, {emEinstaerken, emGleitsicht}, QStringLiteral("silikat")),
              QStringList({"Alpha Silikat", "Beta Silikat"}));
    // "xy" finds Beta through its code XYZ, although no name contains it.
    EXPECT_EQ(Namen({emegal}, {emEinstaerken, emGleitsicht}, QStringLiteral("xy")), QStringList({"Beta Silikat"}));
    EXPECT_EQ(Namen({emegal}, {emEinstaerken, emGleitsicht}, {}, lgfNurLagerGlaeser), QStringList({"Delta Lager"}));
    // Three of the four lenses are not stock lenses.
    EXPECT_EQ(Namen({emegal}, {emEinstaerken, emGleitsicht}, {}, lgfKeineLagerGlaeser).size(), 3);
    // Exclusion list: one code per line, any case.
    EXPECT_EQ(Namen({emegal}, {emEinstaerken, emGleitsicht}, {}, lgfAlleGlaeser, 0, QStringLiteral("k1\r\nxyz\r\n")),
              QStringList({"Alpha Silikat", "Delta Lager"}));
}

TEST_F(GlasTest, NameListWithEmptyEntryCodesAndObjects)
{
    // Beta is added before Alpha so that the unsorted call below shows insertion order.
    Tgpl6DataGlas *b = AddGlas(QStringLiteral("B"), QStringLiteral("Beta"));
    Tgpl6DataGlas *a = AddGlas(QStringLiteral("A"), QStringLiteral("Alpha"));
    QStringList namen;
    QList<Tgpl6DataGlas *> objekte;
    // This call adds a leading empty entry, sorts, shows "code\tname" and fills a parallel object
    // list whose first slot is nullptr for the empty entry.
    Liste().AlleGlasnamenToStrings(namen, true, {emegal}, {emEinstaerken}, true, {}, 0, lgfAlleGlaeser, true, &objekte,
                                   {});
    EXPECT_EQ(namen, QStringList({"", "A\tAlpha", "B\tBeta"}));
    EXPECT_EQ(objekte, QList<Tgpl6DataGlas *>({nullptr, a, b}));

    // The same list is reused, and its old content is gone afterwards. With sorting and codes off,
    // the names come in lens-list order.
    Liste().AlleGlasnamenToStrings(namen, false, {emegal}, {emEinstaerken}, false, {}, 0, lgfAlleGlaeser, false,
                                   nullptr, {});
    EXPECT_EQ(namen, QStringList({"Beta", "Alpha"}));
}

TEST_F(GlasTest, DeliveryPeriod)
{
    Tgpl6DataGlas *glas = AddGlas(QStringLiteral("D1"), QStringLiteral("Datum"));
    // fLieferbarBis and the values passed to Lieferbar are day counts from DaysFromDate. The end
    // day itself still counts as deliverable.
    glas->fLieferbarBis = DaysFromDate(QDate(2020, 12, 31));
    // Day 0 passes even with an end set, which is why Namen defaults to 0.
    EXPECT_TRUE(glas->Lieferbar(0));
    EXPECT_TRUE(glas->Lieferbar(DaysFromDate(QDate(2020, 12, 31))));
    EXPECT_FALSE(glas->Lieferbar(DaysFromDate(QDate(2021, 1, 1))));
    // Once a start day is set too, the day before it fails.
    glas->fLieferbarAb = DaysFromDate(QDate(2020, 1, 1));
    EXPECT_FALSE(glas->Lieferbar(DaysFromDate(QDate(2019, 12, 31))));
    // The name list applies the same period check: on the day after fLieferbarBis the only lens is
    // out of its period, so the list is empty.
    EXPECT_EQ(Namen({emegal}, {emEinstaerken}, {}, lgfAlleGlaeser, DaysFromDate(QDate(2021, 1, 1))), QStringList());
}

TEST_F(GlasTest, SortOrdersRenumberOnlyWhenAllowed)
{
    // With resorting off, SetCustomSortOrderId keeps the values exactly as given (30, 10, 20).
    Liste().SetCustomSortOrderIdCanResort(false);
    Tgpl6DataGlas *a = AddGlas(QStringLiteral("A"), QStringLiteral("A"));
    Tgpl6DataGlas *b = AddGlas(QStringLiteral("B"), QStringLiteral("B"));
    Tgpl6DataGlas *c = AddGlas(QStringLiteral("C"), QStringLiteral("C"));
    a->SetCustomSortOrderId(30);
    b->SetCustomSortOrderId(10);
    c->SetCustomSortOrderId(20);
    EXPECT_EQ(a->CustomSortOrderId(), 30);
    // Ranks the lenses by sort order into positions from 0: b (10) gets 0, c (20) gets 1 and a
    // (30) gets 2.
    Liste().DoSortCustomSortOrderIdOptimized(nullptr);
    EXPECT_EQ(a->fCustomSortOrderIdOptimized, 2);
    EXPECT_EQ(b->fCustomSortOrderIdOptimized, 0);
    EXPECT_EQ(c->fCustomSortOrderIdOptimized, 1);

    // The changed lens goes before others of equal sort order.
    Liste().SetCustomSortOrderIdCanResort(true);
    // With resorting on, c set to 10 ties with b and goes first. All three stored ids are then
    // renumbered 0, 1, 2 in the new order, while the optimized values are not recomputed.
    c->SetCustomSortOrderId(10);
    EXPECT_EQ(c->CustomSortOrderId(), 0);
    EXPECT_EQ(b->CustomSortOrderId(), 1);
    EXPECT_EQ(a->CustomSortOrderId(), 2);
    EXPECT_EQ(a->fCustomSortOrderIdOptimized, 2);
    // Setting a sort id does not turn resorting off.
    EXPECT_TRUE(Liste().CustomSortOrderIdCanResort());
    // The list itself keeps its order.
    EXPECT_EQ(Liste().GlasObjectByIndex(0), a);
}

TEST_F(GlasTest, MaterialPropertiesAreShared)
{
    // This property already holds the label that a and b produce, but with material emTrivex. The
    // new property therefore gets the suffix " (1)" instead of that label.
    TgplxDataMaterialEigenschaft *fremd = fRoot.MaterialEigenschaftliste().NewItem();
    fremd->fBezeichnung = QStringLiteral("Kunststoff I:1.5 A:58 G:1.32");
    fremd->fMaterial = emTrivex;
    fremd->fId = 4;

    Tgpl6DataGlas *a = AddGlas(QStringLiteral("A"), QStringLiteral("A"), emKunststoff, emEinstaerken, 58);
    Tgpl6DataGlas *b = AddGlas(QStringLiteral("B"), QStringLiteral("B"), emKunststoff, emEinstaerken, 58);
    Tgpl6DataGlas *c = AddGlas(QStringLiteral("C"), QStringLiteral("C"), emKunststoff, emEinstaerken, 42);
    // Groups lenses with equal material, index, Abbe number and density into one property. New ids
    // continue from the existing id 4: a and b share 5, and c (Abbe 42) gets 6.
    Liste().ReorgMaterialEigenschaften();

    EXPECT_EQ(a->fMaterialEigenschaftId, 5);
    EXPECT_EQ(b->fMaterialEigenschaftId, 5);
    EXPECT_EQ(c->fMaterialEigenschaftId, 6);
    // The lens still reports its own material, not that of the property holding its label.
    EXPECT_EQ(a->GetMaterial(), emKunststoff);
    const auto *eigenschaft = fRoot.MaterialEigenschaftliste().MaterialEigenschaftById(5);
    ASSERT_NE(eigenschaft, nullptr);
    EXPECT_EQ(eigenschaft->fBezeichnung, QStringLiteral("Kunststoff I:1.5 A:58 G:1.32 (1)"));
    EXPECT_EQ(fRoot.MaterialEigenschaftliste().MaterialEigenschaftById(6)->fBezeichnung,
              QStringLiteral("Kunststoff I:1.5 A:42 G:1.32"));
}

TEST(GlastypNameTest, NamesInBothOrders)
{
    // reihenfolge decides whether the material or the type comes first. For emegal, art decides
    // the material word: 0 drops it, 1 writes Silikat and 3 writes Material Unbekannt. Art 2 gives
    // an empty name for Bifo.
    const struct
    {
        Tgpl6Einmehrstaerken typ;
        Tgpl6Material material;
        TGpl6GlastypNameReihenfolge reihenfolge;
        int art;
        const char *expected;
    } cases[] = {
        {emGleitsicht, emKunststoff, gtnrMaterialEinMehr, 1, "Kunststoff Gleitsicht"},
        {emOffice, emTrivex, gtnrEinMehrMaterial, 0, "Office-Glas Trivex"},
        {emEinstaerken, emegal, gtnrMaterialEinMehr, 1, "Silikat Einstärken"},
        {emEinstaerken, emegal, gtnrMaterialEinMehr, 0, "Einstärken"},
        {emBifo, emegal, gtnrMaterialEinMehr, 2, ""},
        {emTrifo, emegal, gtnrEinMehrMaterial, 3, "Trifo Material Unbekannt"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GlastypName(c.typ, c.material, c.reihenfolge, c.art), QString::fromUtf8(c.expected));
}

TEST(GlastypNameTest, NameListAndReverseLookups)
{
    QStringList namen{QStringLiteral("alt")};
    // The leftover "alt" is replaced. Materials form the outer loop and types the inner loop.
    GlastypNamenToStrings(namen, {emEinstaerken, emBifo}, {emKunststoff, emTrivex}, true, gtnrMaterialEinMehr);
    EXPECT_EQ(namen, QStringList({"Kunststoff Einstärken", "Kunststoff Bifo", "Trivex Einstärken", "Trivex Bifo"}));

    // The reverse lookup ignores case. An unknown name falls back to emEinstaerken.
    EXPECT_EQ(EinMehrstaerkenFromGlastypName(QStringLiteral("trivex bifo"), gtnrMaterialEinMehr), emBifo);
    EXPECT_EQ(EinMehrstaerkenFromGlastypName(QStringLiteral("nichts"), gtnrMaterialEinMehr), emEinstaerken);
    // The order argument tells which word holds the material. The last argument is the fallback,
    // returned for an empty name.
    EXPECT_EQ(MaterialFromGlastypName(QStringLiteral("Bifo Polycarbonat"), gtnrEinMehrMaterial, emegal),
              emPolycarbonat);
    // emegal and emSilikat share the name; the later one in the loop wins.
    EXPECT_EQ(MaterialFromGlastypName(QStringLiteral("Silikat Bifo"), gtnrMaterialEinMehr, emTrivex), emSilikat);
    EXPECT_EQ(MaterialFromGlastypName(QString(), gtnrMaterialEinMehr, emTrivex), emTrivex);
}

TEST_F(GlasTest, ProductGroupsOfALensAndRenaming)
{
    Tgpl6DataGlas *glas = AddGlas(QStringLiteral("G1"), QStringLiteral("Glas"));
    Tgpl6DataProduktgruppe *a = fRoot.ProduktgruppenListe().AddProduktgruppe();
    a->fBezeichnung = QStringLiteral("A");
    Tgpl6DataProduktgruppe *b = fRoot.ProduktgruppenListe().AddProduktgruppe();
    b->fBezeichnung = QStringLiteral("B");
    // Passing false marks G1 as not deliverable in B. A gets no entry for G1, and the lens counts
    // as deliverable there.
    b->LieferbareGlaeser().SetGlasEDVCodeLieferbar(QStringLiteral("G1"), false);
    b->LieferbareBeschichtungen().SetBeschichtungsEDVCodeLieferbar(QStringList{"O1", "O3"}, false);
    a->LieferbareBeschichtungen().SetBeschichtungsEDVCodeLieferbar(QStringList{"O2", "O3"}, false);

    QStringList gruppen;
    // Passing true lists the groups where the lens is deliverable (A); false lists those where it
    // is not (B).
    glas->GetProduktgruppen(gruppen, true);
    EXPECT_EQ(gruppen, QStringList({"A"}));
    glas->GetProduktgruppen(gruppen, false);
    EXPECT_EQ(gruppen, QStringList({"B"}));

    const QStringList alle{"O3", "O2", "O1"};
    QStringList codes;
    // In A, the group where the lens is deliverable, O2 and O3 are excluded, which leaves O1. The
    // second call returns the rest in the order of alle.
    glas->BeschichtungenInGleicherProduktgruppeEdvCodesToStrings(codes, alle);
    EXPECT_EQ(codes, QStringList({"O1"}));
    glas->BeschichtungenNichtInGleicherProduktgruppeEdvCodesToStrings(codes, alle);
    EXPECT_EQ(codes, QStringList({"O3", "O2"}));

    // Renaming the lens moves its code in every group's set.
    glas->SetEdvCode(1, QStringLiteral("G2"));
    // G1 no longer appears in any set and reads as deliverable again, while the false mark moved
    // to G2.
    EXPECT_TRUE(b->LieferbareGlaeser().IsGlasEdvCodeLieferbar(QStringLiteral("G1")));
    EXPECT_FALSE(b->LieferbareGlaeser().IsGlasEdvCodeLieferbar(QStringLiteral("G2")));

    // Deliverable in every group: every option.
    b->LieferbareGlaeser().SetGlasEDVCodeLieferbar(QStringLiteral("g2"), true);
    // The lowercase "g2" still reached G2. Now that the lens is deliverable in both groups, the
    // call returns alle unchanged, O3 included, although neither group allows it.
    glas->BeschichtungenInGleicherProduktgruppeEdvCodesToStrings(codes, alle);
    EXPECT_EQ(codes, alle);
}
