// The block pool behind the lens price cells.

#include "catalogue/objectpool.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ObjectPool, ReusesFreedMemoryAndStartsOverInOrderWhenAllIsBack)
{
    TObjectPool<24, 8> pool;
    std::vector<void *> first;
    // More than one block.
    for (int i = 0; i < 5000; ++i)
        first.push_back(pool.Allocate());
    pool.Free(first[10]);
    EXPECT_EQ(pool.Allocate(), first[10]);

    for (void *p : first)
        pool.Free(p);
    // Everything back: the same memory again, in the order it was first handed out.
    for (std::size_t i = 0; i < first.size(); ++i)
        ASSERT_EQ(pool.Allocate(), first[i]) << i;
}
