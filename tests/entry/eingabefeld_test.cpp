// A drop-down's item is found in any letter case, the first of equal ones, also once the
// same list has been searched often, and never in a list that has changed since.

#include "entry/eingabefeld.h"

#include <gtest/gtest.h>

namespace {

struct TFall
{
    const char16_t *text;
    qsizetype index;
};

// Searched often enough that the later answers come from the list's index.
constexpr int kSuchen = 4;

} // namespace

TEST(EingabeFeldTest, ItemIsFoundInAnyLetterCaseTheFirstOfEqualOnes)
{
    TEingabeFeld feld;
    feld.Items = {QStringLiteral("Beta"),        QStringLiteral("alpha"),
                  QStringLiteral("ALPHA"),       QStringLiteral("Gleitsicht Ärmel"),
                  QStringLiteral("Straße"),      QStringLiteral("\U00010400x"),
                  QStringLiteral("\U00010428y"), QString(),
                  QStringLiteral("Alp")};
    const TFall faelle[] = {
        {u"ALPHA", 1},       {u"aLpHa", 1},        {u"beta", 0}, {u"GLEITSICHT ärmel", 3},
        {u"STRASSE", -1},    // other length
        {u"STRAẞE", 4},      // the capital sharp s folds to the small one
        {u"\U00010428X", 5}, // characters beyond the BMP fold as pairs
        {u"\U00010400Y", 6}, {u"\U00010401x", -1}, {u"", 7},     {u"alph", -1},
        {u"Alpx", -1},
    };
    for (int runde = 0; runde < kSuchen; ++runde)
        for (const TFall &fall : faelle)
            EXPECT_EQ(feld.ItemIndex(QString::fromUtf16(fall.text)), fall.index)
                << "search " << runde << ": " << qPrintable(QString::fromUtf16(fall.text));
}

TEST(EingabeFeldTest, ChangedListIsSearchedAnew)
{
    TEingabeFeld feld;
    feld.Items = {QStringLiteral("Eins"), QStringLiteral("Zwei"), QStringLiteral("Drei")};
    for (int i = 0; i < kSuchen; ++i)
        ASSERT_EQ(feld.ItemIndex(QStringLiteral("zwei")), 1);
    feld.Items[0] = QStringLiteral("ZWEI");
    EXPECT_EQ(feld.ItemIndex(QStringLiteral("zwei")), 0);
    feld.Items.removeFirst();
    feld.Items.append(QStringLiteral("Vier"));
    for (int i = 0; i < kSuchen; ++i) {
        EXPECT_EQ(feld.ItemIndex(QStringLiteral("zwei")), 0);
        EXPECT_EQ(feld.ItemIndex(QStringLiteral("VIER")), 2);
    }
    feld.Items.clear();
    EXPECT_EQ(feld.ItemIndex(QStringLiteral("zwei")), -1);
}
