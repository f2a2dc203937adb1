/*
 * Tests TnxZipWriter by writing archives into a temporary directory and reading them back with
 * libzip's own reader. Covers entry names taken from file names without their folders, deflate
 * compression and empty entries. Also covers reopening an archive, where a name that clashes,
 * without regard to case, gets a numbered suffix. An archive stays unchanged unless Commit is
 * called, and errors raise EnxException with libzip's message.
 */
#include "base/exceptions.h"
#include "base/nxzipwriter.h"
#include "support/testfiles.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <zip.h>

namespace {

// One entry as read back: its uncompressed bytes and the compression method libzip reports.
struct TEntry
{
    QByteArray data;
    int method;
};

// Read back with libzip itself, name by name in archive order.
std::vector<std::pair<QString, TEntry>> ReadZip(const QString &path)
{
    std::vector<std::pair<QString, TEntry>> entries;
    int error = 0;
    // A failed open is a test failure that returns an empty list, so the callers' name checks fail
    // instead of indexing into nothing.
    zip_t *za = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!za) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        return entries;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(za, zip_uint64_t(i), 0, &st);
        // Sized from the stat's uncompressed size and filled by a single zip_fread.
        QByteArray data(qsizetype(st.size), Qt::Uninitialized);
        zip_file_t *file = zip_fopen_index(za, zip_uint64_t(i), 0);
        zip_fread(file, data.data(), st.size);
        zip_fclose(file);
        entries.push_back({QString::fromUtf8(st.name), {data, int(st.comp_method)}});
    }
    // The archive was opened read-only, so it is closed without writing anything.
    zip_discard(za);
    return entries;
}

QStringList Names(const std::vector<std::pair<QString, TEntry>> &entries)
{
    QStringList names;
    for (const auto &entry : entries)
        names.append(entry.first);
    return names;
}

class ZipWriterTest : public ::testing::Test
{
protected:
    // Returns the same path on each call, so a second writer reopens the archive the first one
    // committed.
    QString ZipPath() const { return tmp.filePath(QStringLiteral("LYROrderDelfiles.zip")); }
    QTemporaryDir tmp;
};

} // namespace

TEST_F(ZipWriterTest, AddsFilesUnderBareNamesWithDeflate)
{
    const QByteArray order = QByteArray("<Auftrag>").repeated(200);
    WriteFileBytes(tmp.filePath("orders/1001.nio"), order);
    {
        TnxZipWriter writer(ZipPath());
        // The entry takes only the file name; the orders folder is dropped.
        EXPECT_EQ(writer.AddFile(tmp.filePath("orders/1001.nio")), "1001.nio");
        EXPECT_EQ(writer.AddBytes("1002-20240101120000.niobak", "backup"), "1002-20240101120000.niobak");
        // Empty data still gives an entry of its own.
        EXPECT_EQ(writer.AddBytes("1003.nio", QByteArray()), "1003.nio");
        writer.Commit();
    }
    const auto entries = ReadZip(ZipPath());
    ASSERT_EQ(Names(entries), (QStringList{"1001.nio", "1002-20240101120000.niobak", "1003.nio"}));
    EXPECT_TRUE(entries[2].second.data.isEmpty());
    EXPECT_EQ(entries[0].second.data, order);
    EXPECT_EQ(entries[0].second.method, ZIP_CM_DEFLATE);
    EXPECT_EQ(entries[1].second.data, "backup");
}

TEST_F(ZipWriterTest, KeepsEveryEntryOfTheSameName)
{
    {
        TnxZipWriter writer(ZipPath());
        writer.AddBytes("1001.nio", "first");
        writer.AddBytes("README", "r1");
        writer.Commit();
    }
    {
        // Reopened for adding: the earlier entries stay, later ones get a suffix.
        TnxZipWriter writer(ZipPath());
        // The suffix goes before the extension, and its count continues: "1001.NIO" clashes with
        // 1001.nio, so it gets _3 after _2. A name with no extension, such as README, gets the
        // suffix at its end.
        EXPECT_EQ(writer.AddBytes("1001.nio", "second"), "1001_2.nio");
        EXPECT_EQ(writer.AddBytes("1001.NIO", "third"), "1001_3.NIO");
        EXPECT_EQ(writer.AddBytes("README", "r2"), "README_2");
        writer.Commit();
    }
    const auto entries = ReadZip(ZipPath());
    // Earlier entries keep their places and the new ones follow in the order added.
    ASSERT_EQ(Names(entries), (QStringList{"1001.nio", "README", "1001_2.nio", "1001_3.NIO", "README_2"}));
    EXPECT_EQ(entries[0].second.data, "first");
    EXPECT_EQ(entries[2].second.data, "second");
    EXPECT_EQ(entries[3].second.data, "third");
}

TEST_F(ZipWriterTest, WithoutCommitTheArchiveStaysAsItWas)
{
    {
        TnxZipWriter writer(ZipPath());
        writer.AddBytes("a.nio", "a");
        writer.Commit();
    }
    const QByteArray before = ReadFileBytes(ZipPath());
    {
        TnxZipWriter writer(ZipPath());
        // The writer is destroyed here without Commit.
        writer.AddBytes("b.nio", "b");
    }
    EXPECT_EQ(ReadFileBytes(ZipPath()), before);
}

TEST_F(ZipWriterTest, ErrorsCarryTheLibraryText)
{
    WriteFileBytes(ZipPath(), "this is no zip archive at all, not even close");
    try {
        TnxZipWriter writer(ZipPath());
        ADD_FAILURE();
    } catch (const EnxException &e) {
        // The message starts with the operation, then libzip's own text.
        EXPECT_TRUE(e.message().startsWith("TnxZipWriter.Open -> Not a zip archive")) << e.what();
    }

    TnxZipWriter writer(tmp.filePath("new.zip"));
    // A missing source file throws at AddFile.
    EXPECT_THROW(writer.AddFile(tmp.filePath("missing.nio")), EnxException);

    // In a directory that does not exist not even the archive's lock can be had.
    EXPECT_THROW(TnxZipWriter(tmp.filePath("missing/dir/x.zip")), EnxException);
    // The failing writer creates none of the missing directories.
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath("missing")));
}
