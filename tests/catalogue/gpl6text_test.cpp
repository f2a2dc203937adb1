// Sorting a display list at once places every text where adding it alone would.

#include "catalogue/gpl6text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(Gpl6Text, SortingAtOncePlacesTextsAsAddingThemOneByOne)
{
    // Equals in other letter cases keep their order; umlauts, digits and blanks mixed in.
    const QStringList texte{"Superentspiegelung Zirkon",
                            "braun",
                            "",
                            "Braun",
                            "Ägäis",
                            "aqua",
                            "BRAUN",
                            "Option 10",
                            "Option 2",
                            " Lotus",
                            "Öko",
                            "zirkon",
                            "Ägäis",
                            "agave",
                            "",
                            "Hartschicht"};
    QStringList einzeln;
    for (const QString &text : texte)
        einzeln.insert(std::upper_bound(einzeln.begin(), einzeln.end(), text,
                                        [](const QString &a, const QString &b) {
                                            return CompareTextCollated(a, b) < 0;
                                        })
                           - einzeln.begin(),
                       text);
    QStringList aufEinmal = texte;
    SortTextsCollated(aufEinmal);
    EXPECT_EQ(aufEinmal, einzeln);
    EXPECT_NE(aufEinmal, texte);
}

} // namespace
