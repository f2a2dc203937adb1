/*
 * Checks the small string and math helpers by example: copying and removing list entries, a
 * case-blind sorted list without duplicates, blank-text tests, digit and path trimming, degree
 * trigonometry and ordering a pair.
 */
#include "base/exceptions.h"
#include "base/mathhelpers.h"
#include "base/stringhelpers.h"

#include <gtest/gtest.h>

TEST(StringHelpers, AssignAndRemove)
{
    QStringList dest{"x"};
    const QStringList source{"a", "b"};
    AssignStrings(&dest, &source);
    EXPECT_EQ(dest, source);
    try {
        // A null destination or source raises EnxException, and the message names the nil
        // argument.
        AssignStrings(nullptr, &source);
        ADD_FAILURE();
    } catch (const EnxException &e) {
        EXPECT_EQ(e.message(), "AssignStrings -> aDest = nil");
    }
    try {
        AssignStrings(&dest, nullptr);
        ADD_FAILURE();
    } catch (const EnxException &e) {
        EXPECT_EQ(e.message(), "AssignStrings -> aSource = nil");
    }

    QStringList target{"a", "B", "a", "c"};
    // Each removal text deletes one occurrence and ignores case by default: "b" takes "B", "A"
    // takes only the first "a", and "zz" finds nothing.
    RemoveStrings(target, {"b", "A", "zz"});
    EXPECT_EQ(target, (QStringList{"a", "c"}));
    QStringList exact{"a", "A"};
    RemoveStrings(exact, {"A"}, Qt::CaseSensitive);
    EXPECT_EQ(exact, QStringList{"a"});
}

TEST(StringHelpers, SortedUniqueList)
{
    TnxSortedStringList list = NewSortedUniqueList();
    EXPECT_EQ(list.Count(), 0);
    // Adding sorts without regard to case and drops the second "b", so five adds leave four lines.
    for (const char *s : {"m", "B", "a", "b", "Z"})
        list.Add(s);
    EXPECT_EQ(list.Strings(), (QStringList{"a", "B", "m", "Z"}));
    EXPECT_EQ(list.Add("M"), 2); // a duplicate in any case gives the line already there
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list.IndexOf("z"), 3);
    EXPECT_FALSE(list.Contains("c"));
}

TEST(StringHelpers, SmallValues)
{
    EXPECT_TRUE(IsEmptyText(" \t\r\n", true));
    EXPECT_FALSE(IsEmptyText(" ", false));
    EXPECT_TRUE(IsEmptyText("", false));
    EXPECT_TRUE(IsNotEmptyText(" x ", true));
    // With the second argument true, the control character \x01 counts as blank, like spaces.
    EXPECT_FALSE(IsNotEmptyText("\x01", true));

    EXPECT_EQ(BoolDigit(true), QChar('1'));
    EXPECT_EQ(BoolDigit(false), QChar('0'));

    EXPECT_EQ(StripTrailingBackslash("/data/orders/"), "/data/orders");
    // Only one trailing separator goes, so of the two backslashes one stays.
    EXPECT_EQ(StripTrailingBackslash("C:\\LYR\\\\"), "C:\\LYR\\");
    EXPECT_EQ(StripTrailingBackslash("orders"), "orders");
    EXPECT_EQ(StripTrailingBackslash(""), "");
}

TEST(MathHelpers, DegreesAndPairs)
{
    EXPECT_NEAR(SinDegree(30), 0.5, 1e-12);
    EXPECT_NEAR(CosDegree(60), 0.5, 1e-12);
    EXPECT_NEAR(SinDegree(270), -1.0, 1e-12);

    double a = 2.5, b = -1.0;
    SortPair(a, b);
    EXPECT_EQ(a, -1.0);
    EXPECT_EQ(b, 2.5);
    int i = 1, j = 3;
    SortPair(i, j);
    EXPECT_EQ(i, 1);
    EXPECT_EQ(j, 3);
}
