/*
 * Checks conversion between dates and day counts from 1899-12-30, where the fraction is the time
 * of day: noon adds 0.5, and a round trip keeps the milliseconds.
 */
#include "base/datetime.h"

#include <gtest/gtest.h>

TEST(DateTime, DayCounts)
{
    EXPECT_DOUBLE_EQ(DaysFromDate(QDate(1899, 12, 30)), 0);
    EXPECT_DOUBLE_EQ(DaysFromDate(QDate(2000, 1, 1)), 36526);
    const QDateTime noon(QDate(2000, 1, 1), QTime(12, 0));
    EXPECT_DOUBLE_EQ(DaysFromDateTime(noon), 36526.5);
    EXPECT_EQ(DateTimeFromDays(36526.5), noon);
    EXPECT_EQ(DateTimeFromDays(0), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    EXPECT_DOUBLE_EQ(DatePart(36526.75), 36526);
}

TEST(DateTime, RoundTripToTheMillisecond)
{
    const QDateTime t(QDate(2026, 12, 13), QTime(23, 59, 59, 999));
    EXPECT_EQ(DateTimeFromDays(DaysFromDateTime(t)), t);
}
