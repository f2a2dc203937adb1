// The process-wide catalogue root exists only while the process objects do.

#include "catalogue/gpl6data.h"

#include "app/processobjects.h"
#include "base/exceptions.h"
#include "catalogue/glas.h"
#include "catalogue/gpl6dataobject.h"

#include <gtest/gtest.h>

TEST(Gpl6DataTest, LivesWithTheProcessObjects)
{
    EXPECT_THROW(Gpl6Data(), EnxException);
    {
        TProcessObjects objects(Gpl6DataHook());
        EXPECT_EQ(Gpl6Data().Glasliste().Count(), 0);
        Gpl6Data().Glasliste().AddGlas();
        EXPECT_EQ(Gpl6Data().Glasliste().Count(), 1);
    }
    EXPECT_THROW(Gpl6Data(), EnxException);
}
