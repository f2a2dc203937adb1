// Element paths found without regard to case, as the order reader looks them up.

#include "base/nxxmlpathtable.h"

#include <gtest/gtest.h>
#include <vector>

TEST(NxXmlPathTable, FindsPathsWithoutRegardToCase)
{
    TnxXMLPathTable<int> table;
    table.Insert(QStringLiteral("/LYROrder/lens/code"), 1);
    table.Insert(QStringLiteral("/lyrorder/Individual/DesignTyp"), 2);
    table.Insert(QStringLiteral("/Auftrag/Maße/Höhe"), 3);
    table.Insert(QStringLiteral("/a/b_c"), 4);

    const struct
    {
        const char *path;
        int found; // 0 for none
    } cases[] = {
        {"/LYROrder/lens/code", 1},
        {"/lyrorder/LENS/CODE", 1},
        {"/lyrorder/lens/cod", 0},
        {"/lyrorder/lens/codes", 0},
        {"/xyrorder/lens/code", 0},
        {"/LYRORDER/individual/designtyp", 2},
        {"/auftrag/MASSE/höhe", 0},
        {"/auftrag/MAßE/HÖHE", 3},
        // "_" and DEL differ from each other only in the bit that makes letters lower case.
        {"/a/b_c", 4},
        {"/a/b\x7f"
         "c",
         0},
        {"/A/B_C", 4},
    };
    for (const auto &c : cases) {
        const int *value = table.Find(QString::fromUtf8(c.path));
        EXPECT_EQ(value ? *value : 0, c.found) << c.path;
    }
}

// The reader starts each search after the sibling it found last; every sibling must still
// be found, before it as well as after it, and in any case.
TEST(NxXmlPathTable, SearchFromTheLastChildFindsEverySibling)
{
    TnxXMLPathTable<int> table;
    for (const char *path : {"/r/a", "/r/bb", "/r/c", "/r/dd"})
        table.Insert(QString::fromLatin1(path), 1);
    const auto &r = *table.Root().Child(u"r");
    const std::vector<const TnxXMLPathTable<int>::TNode *> lasts{nullptr, r.Child(u"a"), r.Child(u"bb"), r.Child(u"c"),
                                                                 r.Child(u"dd")};
    for (const auto *last : lasts)
        for (const char16_t *name : {u"a", u"bb", u"c", u"dd", u"BB", u"D", u"x"})
            EXPECT_EQ(r.Child(name, last), r.Child(name)) << QString::fromUtf16(name).toStdString();
    EXPECT_NE(r.Child(u"BB"), nullptr);
}

// A path stored without a value is found as an element, holds nothing, and leaves what is
// stored below or at an existing path as it was.
TEST(NxXmlPathTable, PathWithoutValueIsFoundAndHoldsNothing)
{
    TnxXMLPathTable<int> table;
    table.Insert(QStringLiteral("/r/a/b"), 1);
    table.Insert(QStringLiteral("/r/d"), 2);
    table.InsertWithoutValue(QStringLiteral("/r/c"));
    table.InsertWithoutValue(QStringLiteral("/r/a"));
    table.InsertWithoutValue(QStringLiteral("/r/d"));
    const auto *c = table.Root().Child(u"r")->Child(u"C");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Value(), nullptr);
    EXPECT_EQ(c->Child(u"b"), nullptr);
    EXPECT_EQ(table.Find(u"/r/c"), nullptr);
    EXPECT_EQ(table.Find(u"/r/a"), nullptr);
    ASSERT_NE(table.Find(u"/r/a/b"), nullptr);
    EXPECT_EQ(*table.Find(u"/r/a/b"), 1);
    ASSERT_NE(table.Find(u"/r/d"), nullptr);
    EXPECT_EQ(*table.Find(u"/r/d"), 2);
}

// The children in the table's order, each with the start tag a scanner may compare at once:
// only for a name the plain scanner takes, which never holds a blank or starts with a digit.
TEST(NxXmlPathTable, ChildrenInOrderWithTheirStartTags)
{
    TnxXMLPathTable<int> table;
    for (const char *path : {"/r/order-id", "/r/_a.1", "/r/1a", "/r/a b", "/r/Höhe"})
        table.Insert(QString::fromUtf8(path), 1);
    const auto &r = *table.Root().Child(u"r");
    std::vector<QString> tags;
    for (const auto *child = r.NextChild(nullptr); child; child = r.NextChild(child))
        tags.push_back(child->StartTag().toString());
    EXPECT_EQ(tags, (std::vector<QString>{QStringLiteral("order-id>"), QStringLiteral("_a.1>"), QString(), QString(),
                                          QString()}));
}
