// Coating entries, the surcharge entries, code lookups and colours.

#include "base/exceptions.h"
#include "catalogue/beschichtung.h"
#include "catalogue/farbe.h"
#include "catalogue/gpl6dataobject.h"
#include "catalogue/kombination.h"
#include "catalogue/prismencylinder.h"

#include <gtest/gtest.h>

namespace {

// Fixture for the coating list. Each test starts from a root cleared by SetUp, so the list already
// holds the nine surcharge entries, and entries made with Add come after them.
class BeschichtungTest : public ::testing::Test
{
protected:
    // ClearData(true) leaves the nine surcharge entries that
    // ClearedCatalogueHoldsTheNineSurchargeEntriesWithGeneratedNames checks, so every test can
    // count on them being there.
    void SetUp() override { root.ClearData(true); }

    // Appends an entry and sets its code and name at designation number 1, the number every lookup
    // in these tests reads. The setters take only 1 to 10, as
    // SettersRejectDesignationNumbersOutsideOneToTen shows.
    Tgpl6DataBeschichtung *Add(const QString &code, const QString &name = {})
    {
        Tgpl6DataBeschichtung *b = liste().AddBeschichtung();
        b->SetEdvCode(1, code);
        b->SetBezeichnung(1, name);
        return b;
    }
    // Returns the root's own list by reference, so entries added through it are the ones the
    // root's lookups and combination rules see.
    Tgpl6DataBeschichtungsliste &liste() { return root.Beschichtungsliste(); }

    // Held by value, so each test gets its own root and nothing carries over between tests.
    Tgpl6Dataobject root;
};

// Builds one "code=name" text per entry at designation 1, in list order, so a single comparison
// checks codes, names and order together.
QStringList Names(const Tgpl6DataBeschichtungsliste &liste)
{
    QStringList names;
    for (const Tgpl6DataBeschichtung *b : liste)
        names << b->GetEDVCode(1) + QLatin1Char('=') + b->GetBezeichnung(1);
    return names;
}

// The names are generated from the limits in PrismenCylinder. P6 reads "über" the same value P5
// reads "bis", and Z3 does the same with Z2's 8, so a pair shares one limit.
TEST_F(BeschichtungTest, ClearedCatalogueHoldsTheNineSurchargeEntriesWithGeneratedNames)
{
    EXPECT_EQ(Names(liste()), QStringList({
                                  "Z1=Zylinder bis 6 dpt",
                                  "Z2=Zylinder bis 8 dpt",
                                  "Z3=Zylinder über 8 dpt",
                                  "P1=Prisma bis 3 cm/m",
                                  "P2=Prisma bis 6 cm/m",
                                  "P3=Prisma bis 10 cm/m",
                                  "P4=Prisma bis 15 cm/m",
                                  "P5=Prisma bis 0 cm/m",
                                  "P6=Prisma über 0 cm/m",
                              }));
    // Every surcharge entry carries all four lens materials, unlike a new entry, whose set starts
    // empty.
    const Tgpl6MaterialSet alle{emSilikat, emKunststoff, emPolycarbonat, emTrivex};
    for (const Tgpl6DataBeschichtung *b : liste())
        EXPECT_EQ(b->fMaterialSet, alle) << b->GetEDVCode(1).toStdString();
}

// Setting fPG5 to 20 turns P6 into "Prisma über 20 cm/m", which shows that P6 is named from the
// fifth prism limit. The lookup with "p6" works because code lookup ignores case. The call to
// SetBezeichnung raises no error, yet the getter still returns the generated name.
TEST_F(BeschichtungTest, SurchargeNamesFollowTheCurrentLimitsAndCannotBeSet)
{
    Tgpl6DataPrismenCylinder &grenzen = root.PrismenCylinder();
    grenzen.fPG5 = 20;
    grenzen.fZG1 = 5;
    Tgpl6DataBeschichtung *p6 = liste().BeschichtungsObjectByEdvCode("p6");
    Tgpl6DataBeschichtung *z1 = liste().BeschichtungsObjectByEdvCode("Z1");
    p6->SetBezeichnung(1, "Eigener Name");
    EXPECT_EQ(p6->GetBezeichnung(1), "Prisma über 20 cm/m");
    EXPECT_EQ(z1->GetBezeichnung(1), "Zylinder bis 5 dpt");
}

// fPrismaIsBonusfaehig turns only the prism entries to bfJa; a cylinder entry such as Z3 stays
// bfNein. An ordinary entry returns its own fBonusfaehig unchanged.
TEST_F(BeschichtungTest, SurchargeBonusComesFromTheLimits)
{
    root.PrismenCylinder().fPrismaIsBonusfaehig = true;
    Tgpl6DataBeschichtung *ar = Add("AR1");
    ar->fBonusfaehig = bfAbhaengigVomGlas;
    EXPECT_EQ(liste().BeschichtungsObjectByEdvCode("P3")->GetBonusfaehig(), bfJa);
    EXPECT_EQ(liste().BeschichtungsObjectByEdvCode("Z3")->GetBonusfaehig(), bfNein);
    EXPECT_EQ(ar->GetBonusfaehig(), bfAbhaengigVomGlas);
}

// The getters return "" for designation numbers 0 and 11 instead of throwing, which differs from
// the setters in the next test.
TEST_F(BeschichtungTest, DefaultsOfANewEntry)
{
    const Tgpl6DataBeschichtung *b = liste().AddBeschichtung();
    EXPECT_TRUE(b->SpHTorEgal());
    EXPECT_TRUE(b->EinMehrEgal());
    EXPECT_DOUBLE_EQ(b->fsphVon, -99.99);
    EXPECT_DOUBLE_EQ(b->fsphbis, 99.99);
    EXPECT_EQ(b->fDMBis, 99);
    EXPECT_EQ(b->fEditorListenFarbe, 0xFFFFFFu);
    EXPECT_TRUE(b->fMaterialSet.IsEmpty());
    EXPECT_EQ(b->GetEDVCode(0), "");
    EXPECT_EQ(b->GetEDVCode(11), "");
}

// The exception text names the method, the index and both bounds, separated by CR LF pairs and
// blanks, exactly as checked here.
TEST_F(BeschichtungTest, SettersRejectDesignationNumbersOutsideOneToTen)
{
    Tgpl6DataBeschichtung *b = Add("AR1");
    try {
        b->SetEdvCode(11, "X");
        FAIL() << "no exception";
    } catch (const EnxArgumentOutOfRangeException &e) {
        EXPECT_EQ(e.message(), "Tgpl6DataBeschichtung.SetEdvCode -> Index out of Range \r\n\r\n Index:11 "
                               "MinValue:1 MaxValue:10");
    }
    EXPECT_THROW(b->SetBezeichnung(0, "X"), EnxArgumentOutOfRangeException);
}

// The kind set comes from fEntspiegelung and fFarbe. EF1 has both, so its set is {btEt, btFarbe},
// while BeschichtungsTyp picks btEt as its single kind. IsEt(true) is false for this combined
// entry. An entry with neither field set is BtSonstiges.
TEST_F(BeschichtungTest, KindsOfEntries)
{
    Tgpl6DataBeschichtung *et = Add("ET1");
    et->fEntspiegelung = etSuperET;
    Tgpl6DataBeschichtung *tint = Add("F01");
    tint->fFarbe = faFarbe;
    Tgpl6DataBeschichtung *etTint = Add("EF1");
    etTint->fEntspiegelung = eteinfachEt;
    etTint->fFarbe = faFilter;
    etTint->FarbListe().AddFarbe();
    const Tgpl6DataBeschichtung *hart = Add("H01");

    EXPECT_EQ(et->BeschichtungsTypSet(), Tgpl6FormelBeschichtungsTypSet({btEt}));
    EXPECT_EQ(tint->BeschichtungsTypSet(), Tgpl6FormelBeschichtungsTypSet({btFarbe}));
    EXPECT_EQ(etTint->BeschichtungsTypSet(), Tgpl6FormelBeschichtungsTypSet({btEt, btFarbe}));
    EXPECT_EQ(etTint->BeschichtungsTyp(), btEt);
    EXPECT_FALSE(etTint->IsEt(true));
    EXPECT_EQ(hart->BeschichtungsTypSet(), Tgpl6FormelBeschichtungsTypSet({BtSonstiges}));
    EXPECT_EQ(liste().BeschichtungsObjectByEdvCode("P1")->BeschichtungsTypSet(),
              Tgpl6FormelBeschichtungsTypSet({btPrismaCylinder}));
}

// "AB1  " finds the entry "ab1", because the lookup ignores case and trailing blanks, and of two
// matching entries the one added first wins. An empty code and the prefix "AB" both give nullptr,
// so there is no partial match.
TEST_F(BeschichtungTest, CodeLookupIgnoresCaseAndTrailingBlanksAndGivesTheFirstEntry)
{
    Tgpl6DataBeschichtung *first = Add("ab1");
    Add("AB1");
    EXPECT_EQ(liste().BeschichtungsObjectByEdvCode("AB1  "), first);
    EXPECT_EQ(liste().BeschichtungsObjectByEdvCode(""), nullptr);
    EXPECT_EQ(liste().BeschichtungsObjectByEdvCode("AB"), nullptr);
}

// The lookup must follow removals and renames: after Remove(a) shifts B01 forward it is still
// found, and after SetEdvCode the old code misses while the new one hits.
TEST_F(BeschichtungTest, CodeLookupStaysRightAfterEntriesMove)
{
    Tgpl6DataBeschichtung *a = Add("A01");
    Tgpl6DataBeschichtung *b = Add("B01");
    ASSERT_EQ(liste().BeschichtungsObjectByEdvCode("B01"), b);
    liste().Remove(a);
    EXPECT_EQ(liste().BeschichtungsObjectByEdvCode("B01"), b);
    EXPECT_EQ(liste().BeschichtungsObjectByEdvCode("A01"), nullptr);
    b->SetEdvCode(1, "C01");
    EXPECT_EQ(liste().BeschichtungsObjectByEdvCode("B01"), nullptr);
    EXPECT_EQ(liste().BeschichtungsObjectByEdvCode("C01"), b);
}

// With false, the existing surcharge entries are kept, so the same P1 pointer comes back. With
// true, they are replaced by fresh ones, so fUV is false again. Both calls leave the count at 9,
// with no duplicates.
TEST_F(BeschichtungTest, CreatePrismaCylinderKeepsOrReplacesExistingEntries)
{
    Tgpl6DataBeschichtung *p1 = liste().BeschichtungsObjectByEdvCode("P1");
    p1->fUV = true;
    liste().CreatePrismaCylinder(false);
    EXPECT_EQ(liste().Count(), 9);
    EXPECT_EQ(liste().BeschichtungsObjectByEdvCode("P1"), p1);
    liste().CreatePrismaCylinder(true);
    EXPECT_EQ(liste().Count(), 9);
    EXPECT_FALSE(liste().BeschichtungsObjectByEdvCode("P1")->fUV);
}

// The rule refers to the entry twice, as "ar1" and as "AR1". The rename reaches both fields, so
// the rules are matched to the old code without regard to case.
TEST_F(BeschichtungTest, ANewCodeIsCarriedIntoTheCombinationRules)
{
    Tgpl6DataBeschichtung *b = Add("AR1");
    Tgpl6DataKombinationsListe &regeln = root.KombinationsListe();
    regeln.SetKombi("GL1", "ar1", koNichtLieferbar, "***", "******", "AR1");
    b->SetEdvCode(1, "AR9");
    EXPECT_EQ(regeln.Item(0)->Besch1EDVCode(), "AR9");
    EXPECT_EQ(regeln.Item(0)->Besch2EDVCode(), "AR9");
    // Only a change of code counts: a different letter case renames nothing.
    b->SetEdvCode(1, "ar9");
    EXPECT_EQ(regeln.Item(0)->Besch1EDVCode(), "AR9");
}

// The rule stores the colour as "b10". Renaming the colour from B10 to B20 still updates it, so
// colour codes in rules are also matched without regard to case.
TEST_F(BeschichtungTest, ANewColourCodeIsCarriedIntoTheCombinationRules)
{
    Tgpl6DataBeschichtung *tint = Add("F01");
    Tgpl6DataFarbe *farbe = tint->FarbListe().AddFarbe();
    farbe->SetEdvCode(1, "B10");
    root.KombinationsListe().SetKombi("GL1", "F01", koLieferbar, "b10", "", "");
    farbe->SetEdvCode(1, "B20");
    EXPECT_EQ(root.KombinationsListe().Item(0)->FarbeEdvCode(), "B20");
    EXPECT_EQ(farbe->ParentBeschichtung(), tint);
}

// By code the lookup returns the last match: "B10" finds grau, added after braun as "b10". By name
// it returns the first match: braun, not the G20 entry. An unknown code gives "". With false,
// AlleFarbEdvCodesToStrings appends after "alt"; with true, AlleFarbnamenToStrings clears the list
// first.
TEST_F(BeschichtungTest, ColourListLookupsTakeTheLastCodeAndTheFirstName)
{
    Tgpl6DataFarbListe &farben = Add("F01")->FarbListe();
    const auto add = [&](const QString &code, const QString &name) {
        Tgpl6DataFarbe *f = farben.AddFarbe();
        f->SetEdvCode(1, code);
        f->SetBezeichnung(1, name);
        return f;
    };
    Tgpl6DataFarbe *braun = add("B10", "Braun");
    Tgpl6DataFarbe *grau = add("b10", "Grau");
    add("G20", "Braun");
    EXPECT_EQ(farben.FarbObjectByEdvCode("B10"), grau);
    EXPECT_EQ(farben.FarbObjectByName("Braun"), braun);
    EXPECT_EQ(farben.FarbEdvCodeByName("Braun"), "B10");
    EXPECT_EQ(farben.FarbnameByEdvCode("X"), "");
    QStringList codes{"alt"};
    farben.AlleFarbEdvCodesToStrings(codes, false);
    EXPECT_EQ(codes, QStringList({"alt", "B10", "b10", "G20"}));
    farben.AlleFarbnamenToStrings(codes, true);
    EXPECT_EQ(codes, QStringList({"Braun", "Grau", "Braun"}));
}

} // namespace
