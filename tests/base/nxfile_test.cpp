/*
 * Exercises TnxFile's file helpers in a fresh temporary directory built by the fixture. It covers
 * wildcard size queries, file and directory listings with optional recursion and dot entries,
 * moving, creating and deleting files, text and stream saving, and temp file names. The listing
 * helpers get a list that already holds "stale", to show they replace its contents rather than
 * append. Error cases check the exception type and, where one is given, the exact message.
 */
#include "base/exceptions.h"
#include "base/nxfile.h"
#include "support/testfiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class FileTest : public ::testing::Test
{
protected:
    // Every file holds five bytes, so a Size of 5 means a real match. The nested names need
    // WriteFileBytes to create their directories.
    void SetUp() override
    {
        // Orders dir: two order files in different letter case, other files,
        // and nested order files one and two levels down.
        for (const char *name : {"a.nio", "B.NIO", "c.txt", "noext", "sub/d.nio", "sub/deep/e.nio", "sub/f.txt"})
            WriteFileBytes(Path(name), "12345");
        // A zero-byte file, to tell an empty result of 0 from a missing file's -1.
        WriteFileBytes(Path("empty.dat"), "");
    }

    QString Path(const QString &name) const { return tmp.filePath(name); }

    // Seeds the output with "stale", so a result without it shows the call clears its list first.
    QStringList Files(const QString &pattern, bool withDirs, bool recursive) const
    {
        QStringList names{"stale"};
        TnxFile::LoadFileNamesToStrings(Path(pattern), names, withDirs, recursive);
        return names;
    }

    QStringList Dirs(const QString &pattern, bool recursive, bool withDotNames) const
    {
        QStringList names{"stale"};
        TnxFile::LoadDirNamesToStrings(Path(pattern), names, recursive, withDotNames);
        return names;
    }

    // QTemporaryDir removes itself and its contents when the fixture is destroyed, so each test
    // starts from the SetUp state.
    QTemporaryDir tmp;
};

} // namespace

TEST_F(FileTest, Size)
{
    EXPECT_EQ(TnxFile::Size(Path("missing.dat")), -1);
    EXPECT_EQ(TnxFile::Size(Path("empty.dat")), 0);
    EXPECT_EQ(TnxFile::Size(Path("c.txt")), 5);
    // With a wildcard, Size reports the only match, c.txt. No match, or a missing directory, gives
    // -1 like a missing file.
    EXPECT_EQ(TnxFile::Size(Path("*.txt")), 5);
    EXPECT_EQ(TnxFile::Size(Path("*.none")), -1);
    EXPECT_EQ(TnxFile::Size(Path("missingdir/*.*")), -1);
}

TEST_F(FileTest, ListingFiles)
{
    // Matching ignores letter case, so B.NIO matches *.nio.
    EXPECT_EQ(Files("*.nio", false, false), (QStringList{"a.nio", "B.NIO"}));
    // Recursive results carry their path relative to the pattern's directory.
    EXPECT_EQ(Files("*.nio", false, true), (QStringList{"a.nio", "B.NIO", "sub/d.nio", "sub/deep/e.nio"}));
    // A backslash separator is accepted, and names come back relative to sub.
    EXPECT_EQ(Files("sub\\*.*", false, false), (QStringList{"d.nio", "f.txt"}));
    // withDirs adds ".", ".." and subdirectories, and "noext" matches *.* although it has no dot.
    EXPECT_EQ(Files("*.*", true, false),
              (QStringList{".", "..", "a.nio", "B.NIO", "c.txt", "empty.dat", "noext", "sub"}));
    // Recursing into deep repeats its dot entries as "deep/." and "deep/..".
    EXPECT_EQ(Files("sub/*", true, true),
              (QStringList{".", "..", "d.nio", "deep", "deep/.", "deep/..", "deep/e.nio", "f.txt"}));
    EXPECT_EQ(Files("a.nio", false, false), QStringList{"a.nio"});
    EXPECT_TRUE(Files("A.nio", false, false).isEmpty()); // without wildcards a name is exact
    EXPECT_TRUE(Files("missing/*.nio", false, true).isEmpty());
}

TEST_F(FileTest, ListingDirectories)
{
    // With withDotNames false, ".", ".." and "odd." (whose name ends in a dot) are all hidden. The
    // recursive listing lists no dot entries.
    QDir().mkpath(Path("odd."));
    EXPECT_EQ(Dirs("*", false, false), QStringList{"sub"});
    EXPECT_EQ(Dirs("*", false, true), (QStringList{".", "..", "odd.", "sub"}));
    EXPECT_EQ(Dirs("*", true, false), (QStringList{"sub", "sub/deep"}));
}

TEST_F(FileTest, ListingDoesNotFollowLinksIntoLoops)
{
    // The link makes sub/deep/back point at sub again. The expected list has no back/ entries, so
    // recursion does not descend through it.
    ASSERT_TRUE(QFile::link(Path("sub"), Path("sub/deep/back")));
    EXPECT_EQ(Files("*.nio", false, true), (QStringList{"a.nio", "B.NIO", "sub/d.nio", "sub/deep/e.nio"}));
}

TEST_F(FileTest, MoveFileToDir)
{
    try {
        // A missing destination raises EGeneralException naming the argument.
        TnxFile::MoveFileToDir(Path("*.nio"), Path("missing"));
        ADD_FAILURE();
    } catch (const EGeneralException &e) {
        EXPECT_EQ(e.message(), "TnxFile.MoveFileToDir -> aDestinationDir does not exist");
    }

    QDir().mkpath(Path("done"));
    // Returns true after moving the top-level matches. Matching ignores case here too, so B.NIO
    // moves.
    EXPECT_TRUE(TnxFile::MoveFileToDir(Path("*.nio"), Path("done")));
    EXPECT_FALSE(QFileInfo::exists(Path("a.nio")));
    EXPECT_EQ(ReadFileBytes(Path("done/B.NIO")), "12345");
    EXPECT_TRUE(QFileInfo::exists(Path("sub/d.nio"))); // not recursive

    // An existing target stops the move with an error and is not replaced;
    // files moved before it stay moved.
    WriteFileBytes(Path("x1.txt"), "new");
    WriteFileBytes(Path("x2.txt"), "new");
    WriteFileBytes(Path("done/x2.txt"), "old");
    EXPECT_THROW(TnxFile::MoveFileToDir(Path("x?.txt"), Path("done")), EGeneralException);
    EXPECT_TRUE(QFileInfo::exists(Path("done/x1.txt")));
    EXPECT_EQ(ReadFileBytes(Path("done/x2.txt")), "old");
    EXPECT_EQ(ReadFileBytes(Path("x2.txt")), "new");
}

TEST_F(FileTest, CreateEmptyFile)
{
    // Without the flag, a missing parent directory makes the call return false and creates
    // nothing. With it, the directories are made.
    EXPECT_FALSE(TnxFile::CreateEmptyFile(Path("new/dir/x.lck"), false));
    EXPECT_FALSE(QFileInfo::exists(Path("new")));
    EXPECT_TRUE(TnxFile::CreateEmptyFile(Path("new/dir/x.lck"), true));
    EXPECT_EQ(TnxFile::Size(Path("new/dir/x.lck")), 0);
    // An existing file is truncated to zero bytes.
    EXPECT_TRUE(TnxFile::CreateEmptyFile(Path("c.txt"), false));
    EXPECT_EQ(TnxFile::Size(Path("c.txt")), 0);

    // A directory in the way is a write failure: raised, or false in the Try form.
    EXPECT_THROW(TnxFile::CreateEmptyFile(Path("sub"), false), EInOutError);
    EXPECT_FALSE(TnxFile::TryCreateEmptyFile(Path("sub"), false));
}

TEST_F(FileTest, TextFilesAreAnsiWithCrLf)
{
    // Every line break, including a bare \n, is written as CR LF, and a final CR LF is appended.
    // The ä is written as a single byte.
    TnxFile::CreateFileWithContent(Path("content.txt"), QStringLiteral("Gläser\nzwei\r\ndrei"));
    EXPECT_EQ(ReadFileBytes(Path("content.txt")), "Gl\xE4ser\r\nzwei\r\ndrei\r\n");
    // Even an empty text produces one CR LF.
    SaveTextToFile(Path("text.txt"), QString());
    EXPECT_EQ(ReadFileBytes(Path("text.txt")), "\r\n");
    // Unlike CreateEmptyFile with its flag set, this does not create the directory; the failed
    // write raises EInOutError.
    EXPECT_THROW(SaveTextToFile(Path("missing/text.txt"), "x"), EInOutError);

    QStringList lines{"stale"};
    // A failed load returns false and leaves the list unchanged.
    EXPECT_FALSE(TnxFile::TryLoadFromFile(Path("missing.txt"), lines));
    EXPECT_EQ(lines, QStringList{"stale"});
    WriteFileBytes(Path("utf8.txt"), "\xEF\xBB\xBF\xC3\xA4\r\nb");
    // A successful load replaces the stale list. The CR LF and the final unterminated line give
    // two lines.
    EXPECT_TRUE(TnxFile::TryLoadFromFile(Path("utf8.txt"), lines));
    EXPECT_EQ(lines, (QStringList{QStringLiteral("ä"), "b"}));
}

TEST_F(FileTest, Deleting)
{
    try {
        // The recursive form raises EnxException with this message.
        TnxFile::DeleteFiles(Path("*.nio"), true);
        ADD_FAILURE();
    } catch (const EnxException &e) {
        EXPECT_EQ(e.message(), "TnxFile.DeleteFiles -> Recursiv noch nicht getestet");
    }
    TnxFile::DeleteFiles(Path("*.nio"), false);
    // Only the top-level .nio files are gone; the nested ones remain.
    EXPECT_EQ(Files("*", false, true),
              (QStringList{"c.txt", "empty.dat", "noext", "sub/d.nio", "sub/deep/e.nio", "sub/f.txt"}));

    TnxFile::DeleteIfExists(Path("c.txt"));
    // A second call on a file that is already gone raises nothing.
    TnxFile::DeleteIfExists(Path("c.txt"));
    EXPECT_FALSE(QFileInfo::exists(Path("c.txt")));
}

TEST_F(FileTest, TempFileAndStream)
{
    // The name starts with the prefix and lies in the system temp directory. The file is created
    // empty, and a second call gives a different name.
    const QString temp = TnxFile::GetTempFileName("LYR");
    EXPECT_TRUE(QFileInfo(temp).fileName().startsWith("LYR"));
    EXPECT_EQ(QFileInfo(temp).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    EXPECT_EQ(TnxFile::Size(temp), 0);
    EXPECT_NE(TnxFile::GetTempFileName("LYR"), temp);
    QFile::remove(temp);

    // Just over 3 MiB with a 7-byte remainder, so the whole of a large stream must reach the file.
    QByteArray data = QByteArray("x").repeated(3 * 1024 * 1024 + 7);
    QBuffer stream(&data);
    stream.open(QIODevice::ReadOnly);
    stream.seek(100); // written from the start regardless
    EXPECT_TRUE(TnxFile::SaveStream(&stream, Path("stream.bin")));
    EXPECT_EQ(ReadFileBytes(Path("stream.bin")), data);

    QBuffer empty;
    empty.open(QIODevice::ReadOnly);
    // An empty stream returns false but still leaves an empty file, truncating the earlier output.
    EXPECT_FALSE(TnxFile::SaveStream(&empty, Path("stream.bin")));
    EXPECT_EQ(TnxFile::Size(Path("stream.bin")), 0);

    try {
        // A null stream raises EnxArgumentNilException whose message names the method and the
        // argument.
        TnxFile::SaveStream(nullptr, Path("stream.bin"));
        ADD_FAILURE();
    } catch (const EnxArgumentNilException &e) {
        EXPECT_EQ(e.message(), "TnxFile.SaveStream\r\n\r\naStream = NIL");
    }
}
