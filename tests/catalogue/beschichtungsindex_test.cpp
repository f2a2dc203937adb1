// The coating lists kept by the index are the lists the coating list makes.

#include "catalogue/beschichtungsindex.h"

#include "catalogue/gpl6text.h"
#include "kleinerkatalog.h"

#include <gtest/gtest.h>

namespace {

// For every mix of kinds and materials tried, the index must give the same codes as
// AlleBeschichtungsEdvCodesToStrings with no blank line, no search text and date 0. The data
// brings in a code twice with different case and a trailing blank, an empty code, emegal, and an
// end date.
TEST(BeschichtungsIndex, AnswersAsTheCoatingList)
{
    TKleinerKatalog k;
    // A code twice in other letter cases and with a blank, a blank code, kinds and materials.
    k.Option("A01", "Erste", {emKunststoff});
    Tgpl6DataBeschichtung *et = k.Option("ET1", "Entspiegelung", {emSilikat, emegal});
    et->fEntspiegelung = etMehrfachEt;
    k.Toenung("T1", "Braun", {"F10=Braun 10"});
    k.Option("a01 ", "Erste neu", {emSilikat});
    k.Option("", "Ohne Code");
    k.Option("OPT", "Alt")->fLieferbarBis = 45000;
    const Tgpl6DataBeschichtungsliste &b = k.Beschichtungen();
    // The index is built from the const list, and every later answer is compared with a fresh
    // query on that same list.
    const TBeschichtungsIndex index(b);

    for (const Tgpl6FormelBeschichtungsTypSet typen :
         {AlleBeschichtungsTypen, Tgpl6FormelBeschichtungsTypSet{btEt}, Tgpl6FormelBeschichtungsTypSet{BtSonstiges},
          Tgpl6FormelBeschichtungsTypSet{btEt, btFarbe, BtSonstiges}})
        for (const Tgpl6MaterialSet material : {AlleGlasMaterialien, Tgpl6MaterialSet{emKunststoff},
                                                Tgpl6MaterialSet{emSilikat, emegal}, Tgpl6MaterialSet{emegal}}) {
            QStringList erwartet;
            b.AlleBeschichtungsEdvCodesToStrings(erwartet, false, QString(), 0, typen, material);
            EXPECT_EQ(index.Codes(typen, material), erwartet);
            // Asked again, the kept list answers.
            EXPECT_EQ(index.Codes(typen, material), erwartet);
        }
    // The tint set is matched without regard to case and holds only entries that are tints.
    EXPECT_TRUE(index.Tints().Contains("t1"));
    EXPECT_FALSE(index.Tints().Contains("A01"));

    // Namen must match BeschichtungsnamenFromEdvCodes(false) also for repeated codes, a code
    // written two ways, an empty code and an empty list.
    for (const QStringList &codes : {QStringList{"a01", "T1", "NIX"}, QStringList{"A01", "a01 ", "OPT", "A01"},
                                     QStringList{""}, QStringList{"et1", "T1", "a01"}, QStringList{}}) {
        QStringList erwartet;
        b.BeschichtungsnamenFromEdvCodes(codes, erwartet, false);
        EXPECT_EQ(index.Namen(codes), erwartet) << qPrintable(codes.join(u','));
    }
}

// NamenSortiert must equal Namen followed by SortTextsCollated. The data mixes names that differ
// only in case, which must keep their list order, an umlaut against its plain letter, a leading
// digit, and one name shared by two codes.
TEST(BeschichtungsIndex, SortedNamesAreTheNamesSortedAsTheBoxesSortThem)
{
    TKleinerKatalog k;
    // Names equal in any letter case keep their list order; one name for two codes.
    const char *namen[][2] = {{"Z1", "zirkon"}, {"B1", "Blau"},  {"Z2", "Zirkon"}, {"AE", "Ärmel"},
                              {"Z3", "ZIRKON"}, {"A1", "armel"}, {"B2", "Blau"},   {"X1", "10 Extra"}};
    for (const auto &[code, name] : namen)
        k.Option(QLatin1String(code), QString::fromUtf8(name));
    const TBeschichtungsIndex index(k.Beschichtungen());
    for (const QStringList &codes : {QStringList{"Z3", "Z1", "B2", "AE", "A1", "X1", "B1", "Z2"},
                                     QStringList{"z2", "Z3", "B2"}, QStringList{"A1", "AE", "NIX"}, QStringList{}}) {
        QStringList erwartet = index.Namen(codes);
        SortTextsCollated(erwartet);
        EXPECT_EQ(index.NamenSortiert(codes), erwartet) << qPrintable(codes.join(u','));
    }
}

} // namespace
