// The flat hash index behind the lens price cells.

#include "catalogue/packedindex.h"

#include <gtest/gtest.h>

#include <vector>

TEST(PackedIndex, FindsEveryKeyThroughGrowthAndReplaces)
{
    std::vector<int> values(5000);
    TPackedIndex<int> index;
    EXPECT_EQ(index.Value(0), nullptr);
    // Keys that differ only in high bits, in low bits, and the key 0.
    const auto keyOf = [](std::size_t i) { return i % 2 ? quint64(i) << 40 : quint64(i); };
    // 5000 keys force the index to grow several times. Every key must still be found afterwards.
    for (std::size_t i = 0; i < values.size(); ++i)
        index.Insert(keyOf(i), &values[i]);
    EXPECT_EQ(index.Count(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        ASSERT_EQ(index.Value(keyOf(i)), &values[i]) << i;
    // A key that was never inserted gives nullptr and does not match any stored key.
    EXPECT_EQ(index.Value(quint64(1) << 63), nullptr);

    int other = 0;
    // Inserting an existing key replaces its value in place and leaves Count unchanged.
    index.Insert(keyOf(7), &other);
    EXPECT_EQ(index.Value(keyOf(7)), &other);
    EXPECT_EQ(index.Count(), values.size());
    index.Clear();
    EXPECT_EQ(index.Value(keyOf(7)), nullptr);
}

TEST(PackedIndex, ValueOrInsertMakesOnlyMissingEntriesAndStoresNoNull)
{
    int a = 0;
    int b = 0;
    TPackedIndex<int> index;
    int made = 0;
    // Each factory returns its fixed pointer and counts its calls in made, so the test can see
    // when ValueOrInsert builds an entry.
    const auto make = [&made](int *aValue) {
        return [&made, aValue] {
            ++made;
            return aValue;
        };
    };
    // A factory that yields nullptr stores nothing, so the key stays missing and Count stays 0.
    EXPECT_EQ(index.ValueOrInsert(5, make(nullptr)), nullptr);
    EXPECT_EQ(index.Count(), 0u);
    EXPECT_EQ(index.ValueOrInsert(5, make(&a)), &a);
    // The key is present now, so the factory is not called. made ends at 2: one call for nullptr
    // and one for &a.
    EXPECT_EQ(index.ValueOrInsert(5, make(&b)), &a);
    EXPECT_EQ(made, 2);
    // Through growth the entries stay.
    std::vector<int> values(100);
    for (std::size_t i = 0; i < values.size(); ++i)
        index.ValueOrInsert(quint64(i) << 20, make(&values[i]));
    EXPECT_EQ(index.Value(5), &a);
    EXPECT_EQ(index.Value(quint64(99) << 20), &values[99]);
    // Count is 101: the 100 shifted keys plus key 5.
    EXPECT_EQ(index.Count(), values.size() + 1);
}
