/*
 * Exercises the ZIP layer: TNXVCLZip's text and name lookups, and TnxZip::ExtractFiles on
 * in-memory streams with its path, overwrite, mask and skip modes. It also covers the refusal of
 * members that would land outside the target or exceed a size limit, and TnxZipAb's nested open
 * counting and error messages. Archives are built on the fly with libzip in a per-test temporary
 * directory, so hostile names can be stored exactly as given. Each test checks both the return
 * value and what ends up on disk, through FilesBelow.
 */
#include "base/exceptions.h"
#include "base/nxvclzip.h"
#include "base/nxzip.h"
#include "support/testfiles.h"
#include "support/zipofzeros.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <zip.h>

#include <vector>

namespace {

struct TMember
{
    QString name; // ending in "/" for a directory entry
    QByteArray data;
    // This is the default time given to each member; extracted file times are compared against it.
    QDateTime modified = QDateTime(QDate(2020, 1, 1), QTime(12, 0));
};

// Built with libzip itself, so that any stored name can be tried, hostile ones included.
QByteArray BuildZip(const QString &path, const std::vector<TMember> &members)
{
    int error = 0;
    // Create-and-truncate makes each call replace the previous archive at the same path.
    zip_t *za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(za, nullptr);
    for (const TMember &m : members) {
        zip_int64_t index;
        if (m.name.endsWith(QLatin1Char('/'))) {
            // Names ending in a slash become directory entries, and names are stored flagged as
            // UTF-8.
            index = zip_dir_add(za, m.name.toUtf8().constData(), ZIP_FL_ENC_UTF_8);
        } else {
            // The buffer is not handed over (last argument 0), so its data must stay valid until
            // zip_close. The members vector, alive for the whole call, guarantees this.
            zip_source_t *source = zip_source_buffer(za, m.data.constData(), zip_uint64_t(m.data.size()), 0);
            index = zip_file_add(za, m.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        }
        EXPECT_GE(index, 0) << m.name.toStdString();
        zip_file_set_mtime(za, zip_uint64_t(index), time_t(m.modified.toSecsSinceEpoch()), 0);
    }
    EXPECT_EQ(zip_close(za), 0);
    // libzip writes the archive at zip_close, and its bytes are then read back so that tests can
    // feed them to a stream.
    return ReadFileBytes(path);
}

QStringList FilesBelow(const QString &dir)
{
    QStringList names;
    const QFileInfoList entries = QDir(dir).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot
                                                          | QDir::Hidden);
    for (const QFileInfo &entry : entries) {
        // Symbolic links are not followed, so a link shows up as a name of its own. An empty
        // directory is listed as itself rather than dropped.
        const QStringList inner = entry.isDir() && !entry.isSymLink() ? FilesBelow(entry.filePath()) : QStringList();
        if (!inner.isEmpty()) {
            for (const QString &name : inner)
                names.append(entry.fileName() + QLatin1Char('/') + name);
        } else {
            names.append(entry.fileName());
        }
    }
    // Sorting makes the result comparable with fixed expected lists.
    names.sort();
    return names;
}

class ZipTest : public ::testing::Test
{
protected:
    QString ZipPath() const { return tmp.filePath(QStringLiteral("test.zip")); }
    QString Dest() const { return tmp.filePath(QStringLiteral("dest")); }

    // Extracts the archive's bytes through a stream, as the update download does.
    int Extract(const QByteArray &zipBytes, const QStringList &masks, TnxZipExtractPathMode pathMode,
                TnxZipExtractOverwriteMode overwriteMode, const QStringList &skip = {})
    {
        // QBuffer needs a modifiable array, so the const input is copied first.
        QByteArray bytes = zipBytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        // Returns the number of files written; directory entries are not counted.
        return TnxZip::ExtractFiles(&buffer, masks, pathMode, overwriteMode, Dest(), skip);
    }

    // The directory is removed with its contents when the fixture is destroyed, so each test
    // starts empty.
    QTemporaryDir tmp;
};

} // namespace

TEST_F(ZipTest, TextMemberSelectedByFullNameInAnyCase)
{
    BuildZip(ZipPath(), {{"sub/Head.dat", "inner\r\n"},
                         {"HEAD.DAT", "\xEF\xBB\xBFz\xC3\xA4hl\r\nzwei\ndrei"},
                         {"ansi.txt", "Gl\xE4ser\r\n"}});
    TNXVCLZip zip;
    zip.SetZipName(ZipPath());

    QStringList lines;
    // The request is compared with the full stored path in any case, so "Head.dat" picks the
    // top-level HEAD.DAT, not sub/Head.dat. Its UTF-8 byte order mark is dropped, and both CR LF
    // and LF split lines.
    zip.ExtractTextfileToStrings(QStringLiteral("Head.dat"), lines);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("zähl"), "zwei", "drei"}));

    // A backslash in the request matches the stored slash, in any case.
    zip.ExtractTextfileToStrings(QStringLiteral("SUB\\head.dat"), lines);
    EXPECT_EQ(lines, QStringList{"inner"});

    // Wildcards work too, and text without a byte order mark is read as Windows-1252.
    zip.ExtractTextfileToStrings(QStringLiteral("a?si.*"), lines);
    EXPECT_EQ(lines, QStringList{QStringLiteral("Gläser")});

    // An absent name leaves the list alone.
    QStringList untouched{"keep"};
    zip.ExtractTextfileToStrings(QStringLiteral("missing.dat"), untouched);
    EXPECT_EQ(untouched, QStringList{"keep"});
}

TEST_F(ZipTest, FileExistsComparesBareNamesInAnyCase)
{
    BuildZip(ZipPath(), {{"data/", {}}, {"data/BASECURVE.DAT", "x"}, {"top.txt", "y"}});
    TNXVCLZip zip;
    zip.SetZipName(ZipPath());
    // The bare file name of each member is compared, so the member below data/ is found without
    // its directory.
    EXPECT_TRUE(zip.FileExists(QStringLiteral("BaseCurve.Dat")));
    EXPECT_TRUE(zip.FileExists(QStringLiteral("TOP.txt")));
    // Neither a directory entry nor a name without its extension counts.
    EXPECT_FALSE(zip.FileExists(QStringLiteral("data")));
    EXPECT_FALSE(zip.FileExists(QStringLiteral("BaseCurve")));

    // A missing archive reads as an empty one.
    zip.SetZipName(tmp.filePath("missing.zip"));
    EXPECT_FALSE(zip.FileExists(QStringLiteral("BaseCurve.Dat")));
}

TEST_F(ZipTest, EmptyStreamIsAnEmptyArchive)
{
    // Zero-length input is treated as an empty archive rather than an error.
    EXPECT_EQ(Extract(QByteArray(), {"*"}, nzPmResorePath, nzomOverwriteAllways), 0);
}

TEST_F(ZipTest, DamagedArchiveRaises)
{
    WriteFileBytes(ZipPath(), "this is no zip archive at all, not even close");
    TNXVCLZip zip;
    // A damaged file already fails when its name is set, and the same bytes fail from a stream.
    EXPECT_THROW(zip.SetZipName(ZipPath()), EnxException);
    QByteArray bytes = ReadFileBytes(ZipPath());
    QBuffer buffer(&bytes);
    EXPECT_THROW(TnxZip::ExtractFiles(&buffer, {"*"}, nzPmResorePath, nzomOverwriteAllways, Dest()), EnxException);
}

TEST(ZipMask, Matching)
{
    struct Case
    {
        const char *entry;
        const char *member;
        bool matches;
    };
    // Masks may be joined with ";" and padded with spaces. A mask without a directory matches the
    // bare name at any depth, while one with a directory must match the path. "*" spans
    // separators, "?" is exactly one character, "*.*" matches names without an extension, and
    // slashes and backslashes are interchangeable, in any case.
    const Case cases[] = {
        {"*.*", "README", true},           {"*", "sub/deep/a.txt", true},       {"*.txt", "sub/a.TXT", true},
        {"*.txt", "a.txt.bak", false},     {"?.txt", "ab.txt", false},          {"a?.txt", "ab.txt", true},
        {"sub\\*.txt", "sub/a.txt", true}, {"SUB/*.txt", "sub\\a.txt", true},   {"other/*.txt", "sub/a.txt", false},
        {"sub/*.txt", "a.txt", false},     {"*/a.txt", "sub/deep/a.txt", true}, {"x.dat ; a.txt", "a.txt", true},
        {" ; ", "a.txt", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ZipMaskMatches(QString::fromUtf8(c.entry), QString::fromUtf8(c.member)), c.matches)
            << c.entry << " / " << c.member;
}

TEST_F(ZipTest, ExtractAllRestoringPathsAndOverwriting)
{
    const QByteArray zip = BuildZip(ZipPath(), {{"README", "r"},
                                                {"a.txt", "new"},
                                                {"sub/", {}},
                                                {"sub/b.txt", "b"},
                                                {"sub/empty/", {}},
                                                {"sub\\deep\\c.bin", "c"}});
    WriteFileBytes(Dest() + "/a.txt", "old");

    // Four files are written and counted. The directory entries are not counted, though sub/empty
    // is created. The stored backslashes in sub\deep\c.bin act as separators, and the existing
    // a.txt is replaced.
    EXPECT_EQ(Extract(zip, {"*.*"}, nzPmResorePath, nzomOverwriteAllways), 4);
    EXPECT_EQ(FilesBelow(Dest()), (QStringList{"README", "a.txt", "sub/b.txt", "sub/deep/c.bin", "sub/empty"}));
    EXPECT_EQ(ReadFileBytes(Dest() + "/a.txt"), "new");
    EXPECT_EQ(ReadFileBytes(Dest() + "/sub/deep/c.bin"), "c");
    // The member's time travels with it.
    EXPECT_EQ(QFileInfo(Dest() + "/sub/b.txt").lastModified(), QDateTime(QDate(2020, 1, 1), QTime(12, 0)));
}

TEST_F(ZipTest, ExtractWithoutPathsSkipsMasksAndKeepsExistingFiles)
{
    const QByteArray zip = BuildZip(ZipPath(),
                                    {{"a.txt", "new"}, {"sub/b.txt", "b"}, {"sub/c.log", "c"}, {"d.dat", "d"}});
    WriteFileBytes(Dest() + "/a.txt", "old");

    // Only b.txt counts. d.dat is not selected, c.log is skipped, and a.txt already exists and
    // stays. Paths are dropped, so sub/b.txt lands as b.txt.
    EXPECT_EQ(Extract(zip, {"*.txt;*.log"}, nzPmNoPathrestore, nzomNoOverwrite, {"*.log"}), 1);
    EXPECT_EQ(FilesBelow(Dest()), (QStringList{"a.txt", "b.txt"}));
    EXPECT_EQ(ReadFileBytes(Dest() + "/a.txt"), "old");
}

TEST_F(ZipTest, OverwriteIfNewerComparesMemberAndFileTimes)
{
    const QDateTime fileTime(QDate(2021, 6, 1), QTime(8, 0));
    const QByteArray zip = BuildZip(ZipPath(), {{"older.txt", "zip", fileTime.addDays(-1)},
                                                {"newer.txt", "zip", fileTime.addDays(1)},
                                                {"fresh.txt", "zip", fileTime.addDays(-9)}});
    for (const char *name : {"older.txt", "newer.txt"}) {
        WriteFileBytes(Dest() + "/" + name, "disk");
        QFile file(Dest() + "/" + name);
        // The file is opened only so that its modification time can be set to fileTime.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(fileTime, QFileDevice::FileModificationTime));
    }
    // A member replaces a file only if it is newer. A member with no file on disk is written
    // however old it is, which gives two.
    EXPECT_EQ(Extract(zip, {"*"}, nzPmNoPathrestore, nzomOverwriteIfNewer), 2);
    EXPECT_EQ(ReadFileBytes(Dest() + "/older.txt"), "disk");
    EXPECT_EQ(ReadFileBytes(Dest() + "/newer.txt"), "zip");
    EXPECT_EQ(ReadFileBytes(Dest() + "/fresh.txt"), "zip");
}

TEST_F(ZipTest, RefusesMembersLeavingTheTargetWithoutWritingAnything)
{
    const char *hostile[] = {"../evil.txt",        "/abs.txt", "a/../../x", "..\\evil.txt",
                             "sub\\..\\..\\x.txt", "C:/x.txt", "sub/.."};
    for (const char *name : hostile) {
        // Each hostile name is tried in both path modes, so the check applies to the stored name
        // even when paths are dropped.
        for (TnxZipExtractPathMode pathMode : {nzPmResorePath, nzPmNoPathrestore}) {
            QDir(Dest()).removeRecursively();
            QDir().mkpath(Dest());
            // The harmless member comes first: it must not be written either.
            const QByteArray zip = BuildZip(ZipPath(), {{"good.txt", "g"}, {name, "evil"}});
            try {
                Extract(zip, {"*"}, pathMode, nzomOverwriteAllways);
                ADD_FAILURE() << "not refused: " << name;
            } catch (const EnxException &e) {
                EXPECT_TRUE(e.message().startsWith("TnxZipAb.ExtractFiles -> ")) << e.what();
                EXPECT_TRUE(e.message().contains(QString::fromUtf8(name))) << e.what();
            }
            // The target stays empty, and nothing appears beside it in the temporary directory.
            EXPECT_TRUE(FilesBelow(Dest()).isEmpty()) << name;
            EXPECT_EQ(FilesBelow(tmp.path()), (QStringList{"dest", "test.zip"})) << name;
        }
    }
}

TEST_F(ZipTest, AllowsDotDotThatStaysInside)
{
    const QByteArray zip = BuildZip(ZipPath(), {{"a/../b.txt", "b"}});
    // The path is resolved before it is checked: a/../b.txt stays inside and lands as b.txt, with
    // no directory "a" left behind.
    EXPECT_EQ(Extract(zip, {"*"}, nzPmResorePath, nzomOverwriteAllways), 1);
    EXPECT_EQ(FilesBelow(Dest()), QStringList{"b.txt"});
}

TEST_F(ZipTest, RefusesWritingThroughALinkOutOfTheTarget)
{
    const struct
    {
        const char *target;
        bool exists, refused;
    } cases[] = {
        {"outside", true, true},
        {"dest2", true, true},    // a sibling whose name starts like the target
        {"nowhere", false, true}, // a dangling link
        {"dest/inner", true, false},
    };
    for (const auto &c : cases) {
        // The whole temporary directory is wiped for each case, archive included, so the archive
        // is rebuilt below.
        QDir(tmp.path()).removeRecursively();
        QDir().mkpath(Dest() + "/inner");
        const QString target = tmp.filePath(QString::fromLatin1(c.target));
        if (c.exists)
            QDir().mkpath(target);
        ASSERT_TRUE(QFile::link(target, Dest() + "/link"));
        const QByteArray zip = BuildZip(ZipPath(), {{"link/x.txt", "x"}});
        if (c.refused) {
            EXPECT_THROW(Extract(zip, {"*"}, nzPmResorePath, nzomOverwriteAllways), EnxException) << c.target;
            // A refusal means nothing reaches the link's target either.
            EXPECT_FALSE(QFileInfo::exists(target + "/x.txt")) << c.target;
        } else {
            // A link pointing inside the target is followed, and the file is written through it.
            EXPECT_EQ(Extract(zip, {"*"}, nzPmResorePath, nzomOverwriteAllways), 1);
            EXPECT_EQ(ReadFileBytes(target + "/x.txt"), "x");
        }
    }
}

// Members beyond the limit are refused by their stored size before anything is
// inflated and, when the header understates them, by what they really inflate to;
// nothing is returned or written then.
TEST_F(ZipTest, MembersBeyondTheLimitAreRefused)
{
    constexpr qint64 kMB = 1024 * 1024;
    const struct
    {
        const char *name;
        qint64 size, declared;
        bool refused;
    } cases[] = {
        {"AtTheLimit", kMB, -1, false},
        {"OneByteBeyond", kMB + 1, -1, true},
        {"DeclaredBeyond", 1000, 3 * kMB, true},
        {"HeaderUnderstates", 3 * kMB, 1000, true},
    };
    const QString context = QStringLiteral("Test");
    for (const auto &c : cases) {
        TnxZipEngine engine;
        // Each case gets a fresh engine holding one member of zeros at index 0, with its limit
        // lowered to 1 MB.
        engine.OpenBytes(ZipOfZeros(QStringLiteral("big.dat"), c.size, c.declared), context);
        engine.SetMaxMemberMB(1);
        const QString path = tmp.filePath(QStringLiteral("big.dat"));
        QFile::remove(path);
        if (!c.refused) {
            // Exactly 1 MB is allowed, both read into memory and extracted.
            EXPECT_EQ(engine.ReadAll(0, context), QByteArray(c.size, '\0')) << c.name;
            engine.ExtractTo(0, path, context);
            EXPECT_EQ(QFileInfo(path).size(), c.size) << c.name;
            continue;
        }
        for (const bool extract : {false, true}) {
            try {
                // Both reading and extracting must refuse. The void cast gives the two branches of
                // the conditional the same type.
                extract ? engine.ExtractTo(0, path, context) : void(engine.ReadAll(0, context));
                ADD_FAILURE() << c.name << " not refused";
            } catch (const EnxException &e) {
                // The message starts with the context that was passed in.
                EXPECT_EQ(e.message(), QStringLiteral("Test -> ZIP-Eintrag größer als 1 MB: big.dat")) << c.name;
            }
        }
        // No partial file is left in the temporary directory.
        EXPECT_EQ(FilesBelow(tmp.path()), QStringList()) << c.name;
    }
}

// The real limit, with a member as large as a forged update archive would carry.
TEST_F(ZipTest, UpdateArchiveWithAMemberBeyond256MBIsRefused)
{
    // Zeros compress well, so a 260 MB member fits in an archive under 2 MB.
    const QByteArray zip = ZipOfZeros(QStringLiteral("LYR-DE.ZIP"), 260 * 1024 * 1024);
    ASSERT_LT(zip.size(), 2 * 1024 * 1024);
    try {
        Extract(zip, {"*"}, nzPmResorePath, nzomOverwriteAllways);
        ADD_FAILURE() << "not refused";
    } catch (const EnxException &e) {
        // ExtractFiles applies a 256 MB limit of its own, and the message names the member.
        EXPECT_EQ(e.message(), QStringLiteral("TnxZipAb.ExtractFiles -> ZIP-Eintrag größer als 256 MB: LYR-DE.ZIP"));
    }
    EXPECT_TRUE(FilesBelow(Dest()).isEmpty());
}

TEST_F(ZipTest, ArchiveByFileNameWithNestedOpening)
{
    BuildZip(ZipPath(), {{"a.txt", "a"}});
    TnxZipAb zip;
    QBuffer stream;
    zip.SetZipStream(&stream);
    zip.SetZipFileName(ZipPath()); // a file name drops the stream
    EXPECT_EQ(zip.ZipStream(), nullptr);

    // Opening nests: two pushes need two pops before the archive closes.
    zip.PushOpenArchive();
    zip.PushOpenArchive();
    zip.SetExtractModes(nzomOverwriteAllways, nzPmNoPathrestore);
    const QStringList masks{"*"};
    // A null skip list is accepted.
    EXPECT_EQ(zip.ExtractFiles(&masks, nullptr, Dest()), 1);
    EXPECT_EQ(zip.ExtractedNames(), QStringList{"a.txt"}); // still open, so still recorded
    zip.PopCloseArchive();
    EXPECT_TRUE(zip.IsOpen());
    zip.PopCloseArchive();
    EXPECT_FALSE(zip.IsOpen());
    // Closing the last level clears the recorded names.
    EXPECT_TRUE(zip.ExtractedNames().isEmpty());

    try {
        // Popping once too often raises.
        zip.PopCloseArchive();
        ADD_FAILURE();
    } catch (const EnxException &e) {
        EXPECT_EQ(e.message(), "TnxZipAb.PopCloseArchive -> Archiv bereits geschlossen");
    }
    EXPECT_EQ(zip.OpenCount(), 0);
    zip.PushOpenArchive(); // the counter was set back to 0, not left below it
    EXPECT_EQ(zip.OpenCount(), 1);
}

TEST_F(ZipTest, ArgumentAndStateErrors)
{
    TnxZipAb zip;
    try {
        // Opening with neither a file name nor a stream raises.
        zip.PushOpenArchive();
        ADD_FAILURE();
    } catch (const EnxException &e) {
        EXPECT_EQ(e.message(), "TnxZipAb.PushOpenArchive -> Keine ZIP-Datei oder Stream angegeben");
    }

    zip.SetZipFileName(ZipPath());
    try {
        // A null mask list raises the nil-argument exception, and its message names the routine
        // and the argument.
        zip.ExtractFiles(nullptr, nullptr, Dest());
        ADD_FAILURE();
    } catch (const EnxArgumentNilException &e) {
        EXPECT_EQ(e.message(), "TnxZipAb.ExtractFiles\r\n\r\naFilenamesToExtract = NIL");
    }

    // An out-of-range path mode is accepted here and rejected only when extraction applies the
    // modes.
    zip.SetExtractModes(nzomNoOverwrite, static_cast<TnxZipExtractPathMode>(2));
    const QStringList masks{"*"};
    try {
        zip.ExtractFiles(&masks, nullptr, Dest());
        ADD_FAILURE();
    } catch (const EnxException &e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("TnxZipAb.SetExtractModeToZipObject -> Ungültiger Wert für ExtractPathMode"));
    }
    // The failed extraction leaves no open level behind.
    EXPECT_EQ(zip.OpenCount(), 0);
}
