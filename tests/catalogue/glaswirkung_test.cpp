// Power ranges: the refraction test, smaller diameters, the diameter list and
// the bonus tests.

#include "catalogue/glaswirkung.h"

#include "catalogue/adresse.h"
#include "catalogue/glas.h"
#include "catalogue/gpl6dataobject.h"
#include "support/cataloguefixtures.h"

#include <gtest/gtest.h>

namespace {
class GlasWirkungTest : public ::testing::Test
{
protected:
    // fRoot is declared before fGlas, so it exists when fGlas is initialised from it. All ranges
    // in a test belong to this one lens.
    GlasWirkungTest() : fGlas(fRoot.Glasliste().AddGlas()) {}

    Tgpl6DataGlasWirkungsListe &Liste() { return fGlas->WirkungsListe(); }

    // A range over sphere -6..+4, cylinder 0..2, addition 0, no prism.
    Tgpl6DataGlasWirkung *AddWirkung(const char *aDm, const char *aKleinsterDm = "", int aAbstufung = 0)
    {
        Tgpl6DataGlasWirkung *w = Liste().AddWirkung();
        w->fDM = Dm(aDm);
        w->SetSphVonBis(-6, 4);
        // The cylinder bounds may be given in either order: RefractionInRange reads back fCylVon 0
        // and fCylBis 2.
        w->SetCylVonBis(2, 0);
        // An empty text gives an empty smallest diameter. With aAbstufung 0, no smaller diameters
        // are generated (see SmallerDiameters).
        w->fKleinsterDM = Dm(aKleinsterDm);
        w->fAbstufungZumKleinstenDM = aAbstufung;
        return w;
    }

    QStringList Durchmesser(double aSph, double aCyl, double aAdd = 0, double aPrisma = 0)
    {
        // The list starts non-empty, so each test also checks that the call replaces the list.
        QStringList list{QStringLiteral("alt")};
        // Flags: no address filter, smaller diameters included, no empty first entry, refraction
        // checked.
        Liste().GlasDruchmesserToStrings(list, nullptr, true, false, true, aSph, aCyl, aAdd, aPrisma);
        return list;
    }

    Tgpl6Dataobject fRoot;
    Tgpl6DataGlas *fGlas;
};
} // namespace

TEST_F(GlasWirkungTest, RefractionInRange)
{
    Tgpl6DataGlasWirkung *w = AddWirkung("65");
    EXPECT_EQ(w->ParentGlas(), fGlas);
    EXPECT_EQ(w->fCylVon, 0);
    EXPECT_EQ(w->fCylBis, 2);
    const struct
    {
        int cylWirkBis;
        double sph, cyl;
        bool in;
    } cases[] = {
        {0, 4.00, -2.00, true},                           // transposed to +2.00 / 2.00
        {0, -5.00, -2.00, false},                         // transposed to -7.00 / 2.00
        {0, -6.00, 0, true},                              // bounds are inclusive
        {0, 4.01, 0, false},                              // no tolerance on the sphere
        {100, 3.00, 2.00, false},                         // upper bound moves to +2.00
        {100, 2.00, 2.00, true},  {0, 0, 2.0005, true},   // cylinder tolerance 0.001
        {0, 0, 2.01, false},      {50, 3.00, 2.00, true}, // half the cylinder: bound +3.00
        {50, 3.25, 2.00, false},
    };
    // fCylWirkBis is a percentage of the cylinder taken off the upper sphere bound: 4 - 2 × 100 %
    // = +2, and 4 - 2 × 50 % = +3.
    for (const auto &c : cases) {
        w->fCylWirkBis = c.cylWirkBis;
        EXPECT_EQ(w->SphCylImWirkbereich(c.sph, c.cyl, 0), c.in)
            << "CylWirkBis " << c.cylWirkBis << " sph " << c.sph << " cyl " << c.cyl;
    }
}

TEST_F(GlasWirkungTest, LowerBoundMovesWithCylinder)
{
    Tgpl6DataGlasWirkung *w = AddWirkung("65");
    w->fCylWirkVon = 100;
    // fCylWirkVon 100 lowers the bottom bound by the full cylinder: -6 - 2 = -8. So -8 is inside
    // and -8.25 outside.
    EXPECT_DOUBLE_EQ(w->SphVonInklCylWirk(2), -8);
    EXPECT_TRUE(w->SphCylImWirkbereich(-8, 2, 0));
    EXPECT_FALSE(w->SphCylImWirkbereich(-8.25, 2, 0));
}

TEST_F(GlasWirkungTest, MainMeridianIncludesAddition)
{
    Tgpl6DataGlasWirkung *w = AddWirkung("65");
    EXPECT_TRUE(w->SphCylImWirkbereich(3, 0, 2));
    // With the addition in the main meridian, sphere 3 plus addition 2 is tested as 5, beyond +4.
    // Sphere 2 plus 2 gives 4, which stays in range.
    fGlas->fHauptschnittInklAdd = true;
    EXPECT_FALSE(w->SphCylImWirkbereich(3, 0, 2));
    EXPECT_TRUE(w->SphCylImWirkbereich(2, 0, 2));
}

TEST_F(GlasWirkungTest, SmallerDiameters)
{
    const struct
    {
        const char *dm, *kleinster;
        int abstufung;
        QStringList expected;
    } cases[] = {
        {"70", "60", 5, {"65", "60", "70"}},
        {"60/65", "50", 5, {"55/60", "50/55", "60/65"}},
        {"70E", "62", 5, {"65E", "70E"}},
        {"70", "60", 0, {"70"}},
    };
    // Steps down from dm by abstufung to the smallest diameter, then the main diameter last. For
    // example, 70/60/5 gives 65, 60, then 70. Both parts of 60/65 step together. 70E stops at 65E
    // because 60 lies below 62, and step 0 gives only the main diameter.
    for (const auto &c : cases) {
        Tgpl6DataGlasWirkung *w = AddWirkung(c.dm, c.kleinster, c.abstufung);
        QStringList texte;
        for (const Tgpl6Durchmesser &d : w->FillDurchmesserArray(true))
            texte.append(d.DisplayText());
        EXPECT_EQ(texte, c.expected) << c.dm;
    }
}

TEST_F(GlasWirkungTest, DiameterListIsSortedWithoutDuplicates)
{
    AddWirkung("70", "60", 5);
    AddWirkung("65");
    Tgpl6DataGlasWirkung *plus = AddWirkung("65");
    plus->SetSphVonBis(4, 8);
    Tgpl6DataGlasWirkung *dez = AddWirkung("60/65", "50", 5);
    dez->SetAddVonBis(1, 3);

    // With no addition, the range with addition 1..3 drops out. Duplicate 65s collapse, 60 comes
    // from the 70 range, and the list is sorted ascending.
    EXPECT_EQ(Durchmesser(0, 0), QStringList({"60", "65", "70"}));
    // With addition 2, only the range with addition 1..3 matches, giving its smaller diameters and
    // 60/65.
    EXPECT_EQ(Durchmesser(0, 0, 2), QStringList({"50/55", "55/60", "60/65"}));
    // Sphere +6 lies only in the +4..+8 range.
    EXPECT_EQ(Durchmesser(6, 0), QStringList({"65"}));
    EXPECT_EQ(Durchmesser(20, 0), QStringList());

    QStringList ohneKleinere;
    Liste().GlasDruchmesserToStrings(ohneKleinere, nullptr, false, true, true, 0, 0, 0, 0);
    EXPECT_EQ(ohneKleinere, QStringList({"", "65", "70"}));
    QStringList ohneRefraktion;
    // With refraction unchecked, even sphere 99 and addition 9 admit every main diameter; smaller
    // ones are off.
    Liste().GlasDruchmesserToStrings(ohneRefraktion, nullptr, false, false, false, 99, 0, 9, 9);
    EXPECT_EQ(ohneRefraktion, QStringList({"60/65", "65", "70"}));
}

TEST_F(GlasWirkungTest, PrismAndAdditionLimits)
{
    Tgpl6DataGlasWirkung *w = AddWirkung("65");
    // fPrismaBis is an inclusive upper limit: 1.0 rejects prism 1.5, while 1.5 accepts it.
    w->fPrismaBis = 1.0;
    EXPECT_EQ(Durchmesser(0, 0, 0, 1.5), QStringList());
    w->fPrismaBis = 1.5;
    EXPECT_EQ(Durchmesser(0, 0, 0, 1.5), QStringList({"65"}));
    EXPECT_TRUE(Liste().GlasdurchmesserLieferbar(Dm("65"), 0, 0, 0, 1.5));
    // The range covers addition 0 only, so 0.25 fails even though the prism fits.
    EXPECT_FALSE(Liste().GlasdurchmesserLieferbar(Dm("65"), 0, 0, 0.25, 1.5));
}

TEST_F(GlasWirkungTest, AddressFilterSkipsInvalidRanges)
{
    Tgpl6DataAdresse *adresse = fRoot.Adressliste().AddAdresse();
    adresse->fHerstellerCode = QStringLiteral("LYR");
    adresse->fLand = QStringLiteral("DE");
    AddWirkung("65");
    // "lyr   de" matches manufacturer code LYR and country DE despite case and blanks, so the 70
    // range is skipped for this address.
    AddWirkung("70")->fUngueltigeAdressenEdvCodes.append(QStringLiteral("lyr   de"));
    QStringList list;
    Liste().GlasDruchmesserToStrings(list, adresse, true, false, true, 0, 0, 0, 0);
    EXPECT_EQ(list, QStringList({"65"}));
}

TEST_F(GlasWirkungTest, DeliverableAndMainDiameters)
{
    AddWirkung("70", "60", 5);
    AddWirkung("65")->SetSphVonBis(5, 8);
    // 60 is deliverable as a smaller diameter of 70. 62 is not reached stepping down from 70 by 5,
    // and no range has 70E.
    EXPECT_TRUE(Liste().GlasdurchmesserLieferbar(Dm("60"), 0, -1, 0, 0));
    EXPECT_FALSE(Liste().GlasdurchmesserLieferbar(Dm("62"), 0, 0, 0, 0));
    EXPECT_FALSE(Liste().GlasdurchmesserLieferbar(Dm("70E"), 0, 0, 0, 0));

    // A smaller diameter maps to its main diameter, a main diameter maps to itself, and an unknown
    // one maps to an empty diameter.
    EXPECT_EQ(Liste().HauptDurchmesserFromKleinerenDurchmesser(Dm("60")), Dm("70"));
    EXPECT_EQ(Liste().HauptDurchmesserFromKleinerenDurchmesser(Dm("70")), Dm("70"));
    EXPECT_EQ(Liste().HauptDurchmesserFromKleinerenDurchmesser(Dm("65")), Dm("65"));
    EXPECT_TRUE(Liste().HauptDurchmesserFromKleinerenDurchmesser(Dm("62")).IsEmpty());

    EXPECT_TRUE(Liste().IsKleinererDurchmesser(Dm("60")));
    EXPECT_FALSE(Liste().IsKleinererDurchmesser(Dm("65"))); // a main diameter of the second range
    EXPECT_FALSE(Liste().IsKleinererDurchmesser(Dm("70")));
}

TEST_F(GlasWirkungTest, EmptyListOffersNothing)
{
    EXPECT_EQ(Durchmesser(0, 0), QStringList());
    EXPECT_FALSE(Liste().GlasdurchmesserLieferbar(Dm("65"), 0, 0, 0, 0));
    EXPECT_FALSE(Liste().IsKleinererDurchmesser(Dm("65")));
    EXPECT_TRUE(Liste().HauptDurchmesserFromKleinerenDurchmesser(Dm("65")).IsEmpty());
    // With no ranges, none is eligible, yet WirkungBonusfaehig answers true. It does the same
    // below when no range of the diameter contains the rectangle.
    EXPECT_TRUE(Liste().KeinWirkungsbereichBonusfaehig());
    EXPECT_TRUE(Liste().WirkungBonusfaehig(Dm("65"), 0, 0, 0, 0));
}

TEST_F(GlasWirkungTest, BonusEligibility)
{
    Tgpl6DataGlasWirkung *minus = AddWirkung("65");
    minus->SetSphVonBis(-6, 0);
    Tgpl6DataGlasWirkung *plus = AddWirkung("65");
    plus->SetSphVonBis(5, 8);
    AddWirkung("70");
    EXPECT_TRUE(Liste().KeinWirkungsbereichBonusfaehig());
    // Sphere -2..-1 lies in the minus range, which is not yet eligible.
    EXPECT_FALSE(Liste().WirkungBonusfaehig(Dm("65"), -2, 0, -1, 0));

    // Making the minus range eligible flips both answers above.
    minus->fRabattfaehig = true;
    EXPECT_FALSE(Liste().KeinWirkungsbereichBonusfaehig());
    EXPECT_TRUE(Liste().WirkungBonusfaehig(Dm("65"), -2, 0, -1, 0));
    // The rectangle lies in the plus range, which is not eligible.
    EXPECT_FALSE(Liste().WirkungBonusfaehig(Dm("65"), 5, 0, 6, 0));
    // Negated sphere bounds: -6..-5 lies in the plus range.
    EXPECT_FALSE(Liste().WirkungBonusfaehig(Dm("65"), -6, 0, -5, 0));
    // No range of that diameter contains the rectangle.
    EXPECT_TRUE(Liste().WirkungBonusfaehig(Dm("60"), 5, 0, 6, 0));

    plus->fRabattfaehig = true;
    // Index 2 is the 70 range, the third one added.
    Liste().WirkungsObjectByIndex(2)->fRabattfaehig = true;
    EXPECT_TRUE(Liste().WirkungBonusfaehig(Dm("65"), 5, 0, 6, 0));
}
