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
