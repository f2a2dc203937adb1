// Combination rules: sort key, resorting and code renames.

#include "base/exceptions.h"
#include "catalogue/edvcode.h"
#include "catalogue/gpl6dataobject.h"
#include "catalogue/kombination.h"

#include <gtest/gtest.h>

namespace {

// Each test starts with an emptied root and reaches the rule list through regeln().
class KombinationTest : public ::testing::Test
{
protected:
    void SetUp() override { root.ClearData(true); }

    // Collects the sort string of each rule in the list's current order.
    QStringList Order() const
    {
        QStringList keys;
        for (const Tgpl6DataKombination *k : regeln())
            keys << k->SortString();
        return keys;
    }
    Tgpl6DataKombinationsListe &regeln() const { return root.KombinationsListe(); }

    Tgpl6Dataobject root;
};

TEST_F(KombinationTest, DefaultsAreWildcardsAndNotDeliverable)
{
    const Tgpl6DataKombination *k = regeln().AddKombination();
    EXPECT_EQ(k->Lieferbarkeit(), koNichtLieferbar);
    // The key is 28 characters: a 6-character lens, one availability digit, three 6-character
    // slots and a 3-character colour. A new rule has '*' everywhere except the digit, which is 0
    // for koNichtLieferbar.
    EXPECT_EQ(k->SortString(), QStringLiteral("******0") + QString(21, u'*'));
}

TEST_F(KombinationTest, SortKeyPadsAndCutsEveryPart)
{
    // SetKombi's order is lens, slot 1, availability, colour, slot 3, slot 2, so here slot 2 is
    // empty and slot 3 is "C0345678".
    const Tgpl6DataKombination *k = regeln().SetKombi("GL1", "A01", koNurLieferbar, "F1234", "C0345678", "");
    // Traced: "GL1" padded to 6, digit 2 for koNurLieferbar, "A01" padded to 6, six blanks for the
    // empty slot 2, "C0345678" cut to "C03456", and "F1234" cut to "F12".
    EXPECT_EQ(k->SortString(), "GL1   2A01         C03456F12");
    EXPECT_EQ(k->Besch2EDVCode(), "");
    // Only the key is cut; the stored code keeps all eight characters.
    EXPECT_EQ(k->Besch3EDVCode(), "C0345678");
}

TEST_F(KombinationTest, SortKeyIsTheSortStringUpperCased)
{
    // Covers lower case, letters outside ASCII, all-empty codes and an availability of 200.
    const struct
    {
        const char16_t *glas, *besch1, *besch3, *farbe;
        int lieferbarkeit;
    } faelle[] = {
        {u"gl1", u"a01", u"", u"f1", 1},
        {u"glas-lang", u"\u00e4b\u00dfz", u"c0345678", u"farbe", 2},
        {u"", u"", u"", u"", 0},
        {u"\u00fcml", u"x", u"yz", u"q", 200},
    };
    for (const auto &fall : faelle) {
        const Tgpl6DataKombination *k = regeln().SetKombi(
            QString::fromUtf16(fall.glas), QString::fromUtf16(fall.besch1), Tgpl6Kombination(fall.lieferbarkeit),
            QString::fromUtf16(fall.farbe), QString::fromUtf16(fall.besch3), "b2");
        // Streaming the sort string names the failing case in the test output.
        EXPECT_EQ(k->SortKey(), EdvUpper(k->SortString())) << k->SortString().toStdString();
    }
}

TEST_F(KombinationTest, RulesSortWildcardLensFirstThenByAvailability)
{
    regeln().SetKombi("GL1", "A03", koNurLieferbar, "***", "", "");
    regeln().SetKombi("GL1", "A02", koLieferbar, "***", "", "");
    regeln().SetKombi("GL1", "A01", koNichtLieferbar, "***", "", "");
    regeln().SetKombi("GL*", "B01", koLieferbar, "***", "", "");
    regeln().SetKombi("******", "C01", koNichtLieferbar, "***", "", "");
    regeln().SetKombi("gl0", "D01", koNichtLieferbar, "***", "", "");
    QStringList lens;
    for (const Tgpl6DataKombination *k : regeln())
        lens << k->GlasEDVCode() + QString::number(k->Lieferbarkeit()) + k->Besch1EDVCode();
    // The order follows the upper-cased key. A full wildcard lens comes first, and '*' sorts
    // before digits, so "GL*" precedes "gl0". "gl0" ranks as "GL0" and so precedes "GL1". Rules
    // for the same lens follow the availability digit 0, 1, 2.
    EXPECT_EQ(lens, QStringList({"******0C01", "GL*1B01", "gl00D01", "GL10A01", "GL11A02", "GL12A03"}));
}

TEST_F(KombinationTest, ResortingOffKeepsInsertionOrderUntilSwitchedOn)
{
    regeln().SetEnableResort(false);
    regeln().SetKombi("GL2", "", koLieferbar, "***", "", "");
    regeln().SetKombi("GL1", "", koLieferbar, "***", "", "");
    EXPECT_EQ(regeln().Item(0)->GlasEDVCode(), "GL2");
    // Resort(true) sorts once but does not switch resorting back on, so the next rule is appended
    // at the end.
    regeln().Resort(true);
    EXPECT_EQ(regeln().Item(0)->GlasEDVCode(), "GL1");
    regeln().SetKombi("GL0", "", koLieferbar, "***", "", "");
    EXPECT_EQ(regeln().Item(2)->GlasEDVCode(), "GL0");
    // Switching resorting on sorts the list at once, which moves GL0 to the front.
    regeln().SetEnableResort(true);
    EXPECT_EQ(regeln().Item(0)->GlasEDVCode(), "GL0");
}

TEST_F(KombinationTest, ASetterResortsTheOwningList)
{
    regeln().SetKombi("GL1", "", koLieferbar, "***", "", "");
    Tgpl6DataKombination *k = regeln().SetKombi("GL2", "", koLieferbar, "***", "", "");
    // Changing the lens through the rule's own setter moves the rule within the list that holds
    // it.
    k->SetGlasEDVCode("GL0");
    EXPECT_EQ(regeln().Item(0), k);
}

TEST_F(KombinationTest, SlotIndexOutsideOneToThreeRaises)
{
    Tgpl6DataKombination *k = regeln().AddKombination();
    k->SetBeschEdvCode(2, "B02");
    EXPECT_EQ(k->GetBeschEdvCode(2), "B02");
    // Slots are numbered 1 to 3; reading slot 4 must raise, and the message names the method and
    // the index.
    try {
        k->GetBeschEdvCode(4);
        FAIL() << "no exception";
    } catch (const EnxArgumentOutOfRangeException &e) {
        EXPECT_EQ(e.message(), "Tgpl6DataKombination.GetBeschEdvCode -> Index out of Range \r\n\r\naIndex:4");
    }
    EXPECT_THROW(k->SetBeschEdvCode(0, "X"), EnxArgumentOutOfRangeException);
}

TEST_F(KombinationTest, CodeRenamesTouchOnlyEqualCodesAndKeepTheListSorted)
{
    regeln().SetKombi("GL1", "A01", koLieferbar, "F01", "a01", "A0*");
    regeln().SetKombi("GL2", "B01", koLieferbar, "***", "", "");
    // The rename matches codes without regard to case, so it also changes "a01" in slot 3; the
    // pattern "A0*" in slot 2 is not equal to "A01" and stays.
    regeln().ChangeBeschEDVCode("A01", "Z01");
    const Tgpl6DataKombination *k = regeln().Item(0);
    EXPECT_EQ(k->Besch1EDVCode(), "Z01");
    EXPECT_EQ(k->Besch2EDVCode(), "A0*");
    EXPECT_EQ(k->Besch3EDVCode(), "Z01");
    // "gl2" finds "GL2" regardless of case, and the list is resorted so that GL0 comes first;
    // resorting is still switched on afterwards.
    regeln().ChangeGlasEDVCode("gl2", "GL0");
    EXPECT_EQ(regeln().Item(0)->GlasEDVCode(), "GL0");
    EXPECT_TRUE(regeln().EnableResort());
    regeln().ChangeFarbEDVCode("F01", "F02");
    // After that resort, the GL1 rule with colour F01 sits at index 1.
    EXPECT_EQ(regeln().Item(1)->FarbeEdvCode(), "F02");
}

TEST_F(KombinationTest, DelKombiBeschDeletesRulesNamingAPlainCode)
{
    regeln().SetKombi("GL1", "A01", koLieferbar, "***", "", "");
    regeln().SetKombi("GL2", "B01", koLieferbar, "***", "", "a01");
    regeln().SetKombi("GL3", "A0*", koLieferbar, "***", "", "");
    // A pattern argument deletes nothing, not even the rule whose slot holds exactly "A0*".
    regeln().DelKombiBesch("A0*");
    EXPECT_EQ(regeln().Count(), 3);
    // Removes the rules naming A01 in any slot and in any case (GL1 in slot 1, GL2's "a01" in slot
    // 2); GL3's "A0*" is not deleted.
    regeln().DelKombiBesch("A01");
    ASSERT_EQ(regeln().Count(), 1);
    EXPECT_EQ(regeln().Item(0)->GlasEDVCode(), "GL3");
}

TEST(EdvPattern, ComparesTheFirstSixCharactersWithWildcards)
{
    // '*' matches any character, and letter case does not count.
    for (const char *pattern : {"A01", "a01", "A0*", "A**", "******"})
        EXPECT_TRUE(EdvPatternMatches(pattern, "A01")) << pattern;
    // The mismatch is the 1-based position of the first difference: "A01X" against "A01" differs
    // at 4, and "B01" against "A01" at 1.
    EXPECT_EQ(EdvPatternMismatch("A01X", "A01"), 4);
    EXPECT_EQ(EdvPatternMismatch("B01", "A01"), 1);
    EXPECT_TRUE(EdvPatternMatches("***", ""));
    // Only the first six characters are compared, so the trailing "XYZ" does not count; "***" also
    // matches an empty code.
    EXPECT_TRUE(EdvPatternMatches("ABCDEF", "abcdefXYZ"));
}

TEST_F(KombinationTest, MatchOKNeedsExactlyTheNamedCodes)
{
    const Tgpl6DataKombination *zwei = regeln().SetKombi("GL1", "A01", koLieferbar, "***", "", "B02");
    // The rule's filled slots must match the chosen codes as a whole, in any order and case: A01
    // alone is missing B02, and an extra C03 is too many.
    EXPECT_FALSE(zwei->MatchOK({"A01"}, ""));
    EXPECT_TRUE(zwei->MatchOK({"B02", "a01"}, ""));
    EXPECT_FALSE(zwei->MatchOK({"A01", "B02", "C03"}, ""));
    const Tgpl6DataKombination *leer = regeln().SetKombi("GL1", "", koLieferbar, "***", "", "");
    // A rule with only empty slots matches just an empty choice, and its "***" colour matches F10.
    EXPECT_TRUE(leer->MatchOK({}, "F10"));
    EXPECT_FALSE(leer->MatchOK({"A01"}, ""));
    const Tgpl6DataKombination *farbe = regeln().SetKombi("GL1", "A0*", koLieferbar, "F1*", "", "");
    // Colour patterns also ignore case, so "F1*" matches "f12" but not "G12".
    EXPECT_TRUE(farbe->MatchOK({"A05"}, "f12"));
    EXPECT_FALSE(farbe->MatchOK({"A05"}, "G12"));
    // An empty slot before a filled one only matches an empty code.
    const Tgpl6DataKombination *luecke = regeln().SetKombi("GL1", "", koLieferbar, "***", "", "B02");
    EXPECT_FALSE(luecke->MatchOK({"B02"}, ""));
}

TEST_F(KombinationTest, RuleTextAndSlotHelpers)
{
    const Tgpl6DataKombination *k = regeln().SetKombi("GL1", "B02", koNichtLieferbar, "F10", "", "A01");
    // Slot 1 holds B02 and slot 2 holds A01, yet the text lists A01 before B02, then the empty
    // slot 3, then the colour, all separated by tabs.
    EXPECT_EQ(k->BeschEdvCodeToTabString(), "A01\tB02\t\tF10");
    const Tgpl6DataKombination *w = regeln().SetKombi("GL1", "******", koNichtLieferbar, "***", "******", "A0*");
    // This rule, whose slots are wildcards, yields an empty text; two of its slots are full
    // six-character wildcards, and "A0*" is the first slot that is not.
    EXPECT_EQ(w->BeschEdvCodeToTabString(), "");
    EXPECT_EQ(w->BeschFullWildCardMenge(), 2);
    EXPECT_EQ(w->FirstBeschEdvOhneFullWildcard(), "A0*");
    EXPECT_TRUE(w->FarbeIsWildCard());
    // Counts the empty slots of k: only slot 3 is empty.
    EXPECT_EQ(k->LeerEdvCount(), 1);
}

} // namespace
