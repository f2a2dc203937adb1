/*
 * Checks that ProgramVersion() is a dotted number of three or four digit groups, and that
 * VersionStatusText joins a "Version:" prefix with the modification dates of a program file and a
 * package file. A date piece appears only when its file exists. The fixture supplies a temporary
 * base directory, so the files it touches lie under Path(). The last test checks that, after
 * SplashStatusText has been called, the version entry in IniG() equals ProgramVersion().
 */
#include "app/programversion.h"
#include "app/processobjects.h"
#include "support/qtprinters.h"
#include "support/tempbasedir.h"
#include "support/testfiles.h"

#include <QDateTime>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
// Creates aFile with a single byte and stamps its modification time at noon of aDate, so the
// status text reads exactly that day.
void touch(const QString &aFile, const QDate &aDate)
{
    WriteFileBytes(aFile, "x");
    SetModified(aFile, QDateTime(aDate, QTime(12, 0)));
}
} // namespace

TEST(ProgramVersion, IsTheBuildsVersion)
{
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+(\\.\\d+)?$")).match(ProgramVersion()).hasMatch())
        << ProgramVersion().toStdString();
}

class VersionStatusTextTest : public TempBaseDirTest
{
};

TEST_F(VersionStatusTextTest, EachDateThatCanBeReadHasItsPiece)
{
    // Only these two files get dates; the path named fehlt is never created, so it stands for a
    // file whose date cannot be read.
    touch(Path(QStringLiteral("lyrorder")), QDate(2024, 3, 7));
    touch(Path(QStringLiteral("Data/LYR-DE.ZIP")), QDate(2025, 11, 30));
    // Every expected text starts with this prefix, including its two trailing spaces, even when no
    // date follows.
    const QString version = QStringLiteral("Version:") + ProgramVersion() + QStringLiteral("  ");
    const QString program = Path(QStringLiteral("lyrorder"));
    const QString package = Path(QStringLiteral("Data/LYR-DE.ZIP"));
    const QString missing = Path(QStringLiteral("fehlt"));
    // Dates come out as dd.MM.yyyy. The program piece carries its own two trailing spaces, so a
    // missing package leaves them at the end, while a missing program leaves no gap. Two empty
    // paths give the bare prefix.
    const struct
    {
        QString programFile, packageFile, expected;
    } cases[] = {
        {program, package, version + QStringLiteral("Programmdatei vom 07.03.2024  Datendatei vom 30.11.2025")},
        {program, missing, version + QStringLiteral("Programmdatei vom 07.03.2024  ")},
        {missing, package, version + QStringLiteral("Datendatei vom 30.11.2025")},
        {QString(), QString(), version},
    };
    for (const auto &c : cases)
        EXPECT_EQ(VersionStatusText(c.programFile, c.packageFile), c.expected) << c.programFile.toStdString();
}

TEST_F(VersionStatusTextTest, TheSplashLineRecordsTheVersionInTheGlobalSettings)
{
    // No program file is touched here, so only the package date at the end of the line is checked.
    touch(Path(QStringLiteral("Data/LYR-DE.ZIP")), QDate(2025, 11, 30));
    EXPECT_TRUE(SplashStatusText().endsWith(QStringLiteral("Datendatei vom 30.11.2025")));
    EXPECT_EQ(IniG().Programm_VersionsNr(), ProgramVersion());
}
