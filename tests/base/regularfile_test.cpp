// Reading only regular files: what a symbolic link in a file's place gives, followed
// or refused.

#include "base/regularfile.h"
#include "support/testfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ReadRegularFile, ALinkIsFollowedOrRefusedAsAsked)
{
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath(QStringLiteral("ziel.txt"));
    const QString link = ordner.filePath(QStringLiteral("link.txt"));
    WriteFileBytes(ziel, "Inhalt");
    ASSERT_TRUE(QFile::link(ziel, link));
    const struct
    {
        TSymLinks links;
        TRegularFileRead ergebnis;
        QByteArray inhalt;
    } faelle[] = {{slFollow, rfRead, "Inhalt"}, {slRefuse, rfNotRegular, QByteArray()}};
    for (const auto &f : faelle) {
        QByteArray bytes = "vorher";
        EXPECT_EQ(ReadRegularFile(link, bytes, f.links), f.ergebnis) << f.links;
        EXPECT_EQ(bytes, f.inhalt) << f.links;
        // The file itself reads either way.
        EXPECT_EQ(ReadRegularFile(ziel, bytes, f.links), rfRead) << f.links;
    }
}

// The store reads every file of its folder into one array: a short file after a long one
// gives only its own bytes, and a copy of the long one taken meanwhile keeps its own.
TEST(ReadRegularFile, OneArrayServesFileAfterFile)
{
    QTemporaryDir ordner;
    WriteFileBytes(ordner.filePath(QStringLiteral("lang.nio")), QByteArray(5000, 'x'));
    WriteFileBytes(ordner.filePath(QStringLiteral("kurz.nio")), "kurz");
    const TRegularFileFolder folder(ordner.path());
    QByteArray bytes;
    ASSERT_EQ(folder.Read(QStringLiteral("lang.nio"), bytes), rfRead);
    const QByteArray kopie = bytes;
    ASSERT_EQ(folder.Read(QStringLiteral("kurz.nio"), bytes), rfRead);
    EXPECT_EQ(bytes, QByteArray("kurz"));
    EXPECT_EQ(kopie, QByteArray(5000, 'x'));
    EXPECT_EQ(folder.Read(QStringLiteral("fehlt.nio"), bytes), rfMissing);
    EXPECT_TRUE(bytes.isEmpty());
}
