// Reading only regular files: what a symbolic link in a file's place gives, followed
// or refused, and what took a listed file's place.

#include "base/regularfile.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <sys/stat.h>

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

// Entries the listing found to be regular files are read without asking again; what took
// their place since the listing is read as what it is now, and a pipe never blocks.
TEST(ReadRegularFile, AListedFileIsReadAsWhatStandsThereNow)
{
    QTemporaryDir ordner;
    const auto pfad = [&ordner](const char *aName) { return ordner.filePath(QString::fromLatin1(aName)); };
    const QByteArray gross(3 << 20, 'g');
    for (const char *name : {"a", "pipe", "ordner", "link", "weg", "leer"})
        WriteFileBytes(pfad(name), "A");
    WriteFileBytes(pfad("leer"), QByteArray());
    WriteFileBytes(pfad("gross"), gross);
    const TRegularFileFolder folder(ordner.path());
    const QList<TRegularFileFolder::TEntry> entries = folder.Entries();
    ASSERT_EQ(entries.size(), 7);
    for (const TRegularFileFolder::TEntry &entry : entries)
        EXPECT_TRUE(entry.ListedRegular) << entry.Name.toStdString();

    for (const char *name : {"pipe", "ordner", "link", "weg"})
        ASSERT_TRUE(QFile::remove(pfad(name))) << name;
    ASSERT_EQ(mkfifo(QFile::encodeName(pfad("pipe")).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkdir(pfad("ordner")));
    ASSERT_TRUE(QFile::link(pfad("a"), pfad("link")));

    const struct
    {
        const char *name;
        TSymLinks links;
        TRegularFileRead ergebnis;
        QByteArray inhalt;
    } faelle[] = {
        {"a", slFollow, rfRead, "A"},    {"pipe", slFollow, rfNotRegular, {}}, {"ordner", slFollow, rfNotRegular, {}},
        {"link", slFollow, rfRead, "A"}, {"link", slRefuse, rfNotRegular, {}}, {"weg", slFollow, rfMissing, {}},
        {"leer", slFollow, rfRead, {}},  {"gross", slFollow, rfRead, gross},
    };
    for (const auto &f : faelle) {
        const auto entry = std::find_if(entries.begin(), entries.end(), [&f](const TRegularFileFolder::TEntry &e) {
            return e.Name == QLatin1StringView(f.name);
        });
        ASSERT_NE(entry, entries.end()) << f.name;
        QByteArray bytes = "vorher";
        EXPECT_EQ(folder.Read(*entry, bytes, f.links), f.ergebnis) << f.name;
        EXPECT_EQ(bytes, f.inhalt) << f.name;
    }
}
