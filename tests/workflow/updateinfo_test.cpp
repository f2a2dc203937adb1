/*
 * Tests the update-info helpers: parsing a short date with an optional time, reading the program
 * and data entries from the lines of an update listing, deciding whether the program or the data
 * file is out of date, and counting the days since the last update. Each test fixes "today"
 * itself, so two-digit years and day counts never depend on the clock.
 */
#include "workflow/updateinfo.h"

#include "base/exceptions.h"
#include "support/testfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(UpdateInfo, ParsesShortDateWithOptionalTime)
{
    // With today in 2024 the accepted two-digit years run from 1974 to 2073, so "74" and "73" sit
    // on either edge of that window.
    const QDate today(2024, 3, 11);
    // Rejected inputs cover an impossible day (31 February), hour 24, an hour without minutes, the
    // ISO "T" separator and a time with no date.
    const struct
    {
        const char *text;
        QDateTime expected; // invalid: not a date-time
    } cases[] = {
        {"01.02.2024", QDateTime(QDate(2024, 2, 1), QTime(0, 0))},
        {"1.2.2024 8:05", QDateTime(QDate(2024, 2, 1), QTime(8, 5))},
        {"29.02.2024 23:59:58", QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58))},
        {"2024-02-01 13:45", QDateTime(QDate(2024, 2, 1), QTime(13, 45))},
        // Two-digit years lie within 50 years of today.
        {"01.02.24", QDateTime(QDate(2024, 2, 1), QTime(0, 0))},
        {"01.02.74", QDateTime(QDate(1974, 2, 1), QTime(0, 0))},
        {"01.02.73", QDateTime(QDate(2073, 2, 1), QTime(0, 0))},
        {"", {}},
        {"heute", {}},
        {"31.02.2024", {}},
        {"01.02.2024 24:00", {}},
        {"01.02.2024 12", {}},
        {"01.02.2024T12:00", {}},
        {"12:00", {}},
    };
    for (const auto &c : cases) {
        // The trace names the text of the failing case.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseUpdateDateTime(c.text, today), c.expected);
    }
}

TEST(UpdateInfo, ReadsFieldTwoOfTheFirstTwoLinesOnly)
{
    // Only field two of line one (the program time) and fields one and two of line two (data file
    // name and time) are read; the third field "02.02.2031" and the whole third line are ignored.
    const TUpdateInfo info = ReadUpdateInfo(
        {"egal\t01.02.2030 12:30\t02.02.2031", "katalog.sf6\t15.01.2020\tmehr", "x\t01.01.2099"});
    EXPECT_EQ(info.ProgramDateTime, QDateTime(QDate(2030, 2, 1), QTime(12, 30)));
    EXPECT_EQ(info.DataFileName, "katalog.sf6");
    EXPECT_EQ(info.DataDateTime, QDateTime(QDate(2020, 1, 15), QTime(0, 0)));

    // A single line with no tab leaves every field empty or invalid instead of failing.
    const TUpdateInfo shortInfo = ReadUpdateInfo({"nur ein Feld"});
    EXPECT_FALSE(shortInfo.ProgramDateTime.isValid());
    EXPECT_TRUE(shortInfo.DataFileName.isEmpty());
    EXPECT_FALSE(shortInfo.DataDateTime.isValid());
}

TEST(UpdateInfo, ProgramUpdateOnlyWhenStrictlyLater)
{
    const QDateTime fileTime(QDate(2024, 5, 6), QTime(10, 0));
    TUpdateInfo info;
    info.ProgramDateTime = fileTime;
    // Equal times are not an update; the listing must be at least one second newer.
    EXPECT_FALSE(ProgramUpdateAvailable(info, fileTime));
    info.ProgramDateTime = fileTime.addSecs(1);
    EXPECT_TRUE(ProgramUpdateAvailable(info, fileTime));
    // An invalid local time, or a default info with no program time, never reports an update.
    EXPECT_FALSE(ProgramUpdateAvailable(info, QDateTime()));
    EXPECT_FALSE(ProgramUpdateAvailable(TUpdateInfo{}, fileTime));
}

TEST(UpdateInfo, DataUpdateComparesWithTheFileInTheDataDirectory)
{
    QTemporaryDir dataDir;
    const QDateTime fileTime(QDate(2024, 5, 6), QTime(10, 0));
    WriteFileBytes(dataDir.filePath("katalog.sf6"), "x");
    QFile file(dataDir.filePath("katalog.sf6"));
    // The file is opened because setFileTime works only on an open file; pinning the time makes
    // the comparisons below exact.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(fileTime, QFileDevice::FileModificationTime));
    file.close();

    // A missing file or an empty name gives false even when the listed time is a day later.
    const struct
    {
        const char *name;
        QDateTime time;
        bool expected;
    } cases[] = {
        {"katalog.sf6", fileTime, false},    {"katalog.sf6", fileTime.addSecs(1), true},
        {"katalog.sf6", QDateTime(), false}, {"fehlt.sf6", fileTime.addDays(1), false},
        {"", fileTime.addDays(1), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TUpdateInfo info;
        info.DataFileName = c.name;
        info.DataDateTime = c.time;
        EXPECT_EQ(DataUpdateAvailable(info, dataDir.path()), c.expected);
    }
}

TEST(UpdateInfo, LastUpdateDays)
{
    const QDate today(2024, 3, 11);
    // Formatting today and reading it back gives zero, so the two functions agree on one format.
    EXPECT_EQ(LastUpdateDays(FormatLastUpdate(today), today), 0);
    EXPECT_EQ(LastUpdateDays("01.03.2024", today), 10);
    EXPECT_EQ(LastUpdateDays("01.03.24", today), 10);
    // 366 rather than 365 because February 2024 has a leap day.
    EXPECT_EQ(LastUpdateDays("2023-03-11", today), 366);
    // The settings' default is written in the short date of whatever locale the system has.
    const struct
    {
        QLocale locale;
        const char *text;
        int days;
    } locales[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "3/1/24", 10},
        {QLocale(QLocale::English, QLocale::UnitedStates), "3/11/73", -17897}, // 2073
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "01/03/2024", 10},
    };
    for (const auto &c : locales) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LastUpdateDays(c.text, today, c.locale), c.days);
    }
    // Unreadable or empty text throws EConvertError rather than returning a count.
    EXPECT_THROW(LastUpdateDays("kein Datum", today), EConvertError);
    EXPECT_THROW(LastUpdateDays("", today), EConvertError);
}

} // namespace
