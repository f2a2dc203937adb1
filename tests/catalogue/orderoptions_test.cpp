// Order field sets, value ranges, maker field names and code substitutions.

#include "catalogue/codesubst.h"
#include "catalogue/gpl6dataobject.h"
#include "catalogue/orderoptions.h"

#include <gtest/gtest.h>

namespace {

// A field type belongs to one set at a time. Putting ooftProgressionslaenge into the DFUE must-set
// removes it from the TelFax/DFUE can-set, which started as {Progressionslaenge, HSAKorrektur} and
// keeps only HSAKorrektur.
TEST(OrderOptions, AFieldTypeBelongsToOneSetOnly)
{
    Tgpl6Dataobject root;
    Tgpl6DataOrderOptions oo(&root, nullptr);
    oo.SetOptionsTelFaxDFUEKann({ooftProgressionslaenge, ooftHSAKorrektur});
    // dfue is a local set. The Include below reaches oo only through SetOptionsDFUEMuss.
    Tgpl6OrderOptionsFeldTypSet dfue = oo.OptionsDFUEMuss();
    dfue.Include(ooftProgressionslaenge);
    oo.SetOptionsDFUEMuss(dfue);
    EXPECT_EQ(oo.OptionsDFUEMuss(), Tgpl6OrderOptionsFeldTypSet({ooftProgressionslaenge}));
    EXPECT_EQ(oo.OptionsTelFaxDFUEKann(), Tgpl6OrderOptionsFeldTypSet({ooftHSAKorrektur}));
    oo.SetOptionsTelFaxMuss({ooftFeld949});
    // OptionsMuss is the union of both must-sets: Progressionslaenge from the DFUE set and Feld949
    // from the TelFax set.
    EXPECT_EQ(oo.OptionsMuss(), Tgpl6OrderOptionsFeldTypSet({ooftProgressionslaenge, ooftFeld949}));
    // OptionsVerwendet adds the can-set to the must-sets, so all three types set so far appear.
    EXPECT_EQ(oo.OptionsVerwendet(),
              Tgpl6OrderOptionsFeldTypSet({ooftProgressionslaenge, ooftFeld949, ooftHSAKorrektur}));
    // ClearData(false) empties every set, so the used set comes back empty.
    oo.ClearData(false);
    EXPECT_TRUE(oo.OptionsVerwendet().IsEmpty());
}

// The range object is owned by the order options: it is reached by reference and points back to
// its owner.
TEST(OrderOptions, RangesAreZeroUntilSetAndClearedWithTheirOwner)
{
    Tgpl6Dataobject root;
    Tgpl6DataOrderOptions oo(&root, nullptr);
    Tgpl6DataOrderOptionsRange &range = oo.OrderOptionsRange();
    EXPECT_EQ(range.ParentOrderOptions(), &oo);
    // Field numbers 0 and 120 are used as values, and 121 and -1 lie outside them. All of them
    // read as zero and not in use while nothing is set.
    for (int feld : {0, 30, 120, 121, -1}) {
        EXPECT_EQ(range.GetMinValue(feld), 0);
        EXPECT_EQ(range.GetMaxValue(feld), 0);
        EXPECT_EQ(range.GetStufeValue(feld), 0);
        EXPECT_FALSE(range.GetUseRange(feld));
    }
    range.SetUseRange(ooftProgressionslaenge, true);
    range.SetMinValue(ooftProgressionslaenge, 14);
    range.SetMaxValue(ooftProgressionslaenge, 20);
    range.SetStufeValue(ooftProgressionslaenge, 0.5);
    // The range set through ooftProgressionslaenge is read back through the plain number 30.
    EXPECT_EQ(range.GetMinValue(30), 14);
    EXPECT_EQ(range.GetMaxValue(30), 20);
    // The step value keeps fractions such as 0.5.
    EXPECT_EQ(range.GetStufeValue(30), 0.5);
    // Clearing the owner also resets the range behind the reference taken above, and that
    // reference stays usable.
    oo.ClearData(false);
    EXPECT_FALSE(range.GetUseRange(30));
    EXPECT_EQ(range.GetMaxValue(30), 0);
}

TEST(OrderOptions, RangesOfFieldTypesAreKeptApart)
{
    Tgpl6Dataobject root;
    Tgpl6DataOrderOptions oo(&root, nullptr);
    Tgpl6DataOrderOptionsRange &range = oo.OrderOptionsRange();
    // Of these writes, 120 and 0 are kept, while 121 and -1 are dropped, as the reads below show.
    range.SetMaxValue(120, 7);
    range.SetMinValue(0, -3);
    range.SetMaxValue(121, 9);
    range.SetMinValue(-1, 9);
    // A second write to the maximum of 120 replaces the earlier 7 with 8.
    range.SetMaxValue(120, 8);
    EXPECT_EQ(range.GetMaxValue(120), 8);
    // Setting the maximum leaves the minimum and the use flag of that field untouched.
    EXPECT_EQ(range.GetMinValue(120), 0);
    EXPECT_FALSE(range.GetUseRange(120));
    EXPECT_EQ(range.GetMinValue(0), -3);
    EXPECT_EQ(range.GetMaxValue(0), 0);
    EXPECT_EQ(range.GetMaxValue(121), 0);
    EXPECT_EQ(range.GetMinValue(-1), 0);
}

TEST(OrderOptionsNames, LookupFallsBackToLowerNumbers)
{
    Tgpl6Dataobject root;
    Tgpl6DataOrderOptionsNames &names = root.OrderOptionsNames();
    names.SetfHerstellerbezeichnungLang(ooftInset, 1, "Inset lang");
    names.SetfHerstellerbezeichnungKurz(ooftInset, 1, "Ins");
    names.SetfHerstellerbezeichnungKurz(ooftInset, 2, "In2");
    // The long name exists only for number 1, so both lookup modes return it when asked for number
    // 3.
    EXPECT_EQ(names.HerstellerbezeichnungLang123(ooftInset, 3, true), "Inset lang");
    EXPECT_EQ(names.HerstellerbezeichnungLang123(ooftInset, 3, false), "Inset lang");
    // Stepwise takes the nearest lower number, otherwise number 1.
    EXPECT_EQ(names.HerstellerbezeichnungKurz123(ooftInset, 3, true), "In2");
    // Without stepwise lookup, number 3 goes straight to number 1 ("Ins") and skips the "In2"
    // stored under 2.
    EXPECT_EQ(names.HerstellerbezeichnungKurz123(ooftInset, 3, false), "Ins");
    // A field type with no names at all gives an empty string in either mode.
    EXPECT_EQ(names.HerstellerbezeichnungKurz123(ooftAZG, 3, true), "");
    EXPECT_EQ(names.GetHerstellerbezeichnungKurz(ooftInset, 11), "");
    // names refers into root, so clearing the root also clears the maker names.
    root.ClearData(true);
    EXPECT_EQ(names.GetHerstellerbezeichnungLang(ooftInset, 1), "");
}

TEST(OrderOptionsNames, OptionsToStringsListsStandardTextsAndMakerTitles)
{
    Tgpl6Dataobject root;
    Tgpl6DataOrderOptionsNames &names = root.OrderOptionsNames();
    names.SetTitelnameAb900(ooftFeld901, "Sonderfeld");
    // Only field types from 900 up take a title. The text set for ooftInset is dropped, as the
    // next check shows.
    names.SetTitelnameAb900(ooftInset, "kein Titel");
    EXPECT_EQ(names.GetTitelnameAb900(ooftInset), "");
    // Input order 902, 901, 110, 010, 111 comes out as 010, 110, 111, then the 900-range entry.
    // Standard fields show as "number: text". A 900-range field shows only its maker title, and
    // 902 has no title, so it is left out.
    EXPECT_EQ(names.OptionsToStrings({ooftFeld902, ooftFeld901, ooftProgressionslaenge, ooftHSAKorrektur,
                                      ooftProgressionslaengeFrameFitWert}),
              QStringList({"010: HSA-Korrektur", "110: Progressionslänge", "111: Progressionslänge (Framefit-Wert)",
                           "Sonderfeld"}));
}

TEST(CodeSubst, EntriesAreAppendedWithTheirCodes)
{
    Tgpl6Dataobject root;
    root.CodeSubstGlasList().AddCodeSubstGlas("ALT", csaProduktvorschlag, "NEU");
    // AddCodeSubstBesch returns the appended entry, so the three new codes can be checked through
    // b.
    const Tgpl6DataCodeSubstBesch *b = root.CodeSubstBeschList().AddCodeSubstBesch("B0", csaCodeErsetzen, "B1", "B2",
                                                                                   "B3");
    root.CodeSubstFarbeList().AddCodeSubstFarbe("F0", csaCodeErsetzen, "F1");
    ASSERT_EQ(root.CodeSubstGlasList().Count(), 1);
    EXPECT_EQ(root.CodeSubstGlasList().Item(0)->fGlasEdvCodeAlt, "ALT");
    EXPECT_EQ(root.CodeSubstGlasList().Item(0)->fGlasEdvCodeNeu, "NEU");
    EXPECT_EQ(root.CodeSubstGlasList().Item(0)->fAktion, csaProduktvorschlag);
    EXPECT_EQ(b->fBeschEdvCodeAlt, "B0");
    EXPECT_EQ(QStringList({b->fBeschEdvCodeNeu1, b->fBeschEdvCodeNeu2, b->fBeschEdvCodeNeu3}),
              QStringList({"B1", "B2", "B3"}));
    EXPECT_EQ(root.CodeSubstFarbeList().Item(0)->fFarbeEdvCodeNeu, "F1");
    // ClearData(true) empties all three substitution lists, so their counts add up to 0.
    root.ClearData(true);
    EXPECT_EQ(root.CodeSubstGlasList().Count() + root.CodeSubstBeschList().Count() + root.CodeSubstFarbeList().Count(),
              0);
}

} // namespace
