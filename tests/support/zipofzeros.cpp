/*
 * Builds a ZIP whose single member is a run of zeros produced by a libzip callback source, so no
 * buffer of that size is ever allocated. The archive is written to a temporary file and read back.
 * When a declared size is given, the stated sizes are overwritten to mimic a forged archive.
 * ZeroSource keeps its read position in a TZeros on the stack of ZipOfZeros, and that object lives
 * until zip_close has pulled every byte.
 */
#include "support/zipofzeros.h"

#include "support/testfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cstring>

#include <zip.h>

namespace {

struct TZeros
{
    // The total number of zeros the member holds.
    qint64 size;
    // The count of zeros handed out so far; it is reset on each open, so libzip may read the
    // source more than once.
    qint64 offset = 0;
};

// A libzip source that hands out zeros instead of holding them.
zip_int64_t ZeroSource(void *aState, void *aData, zip_uint64_t aLength, zip_source_cmd_t aCommand)
{
    auto *zeros = static_cast<TZeros *>(aState);
    switch (aCommand) {
    case ZIP_SOURCE_OPEN:
        zeros->offset = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        // Hands out at most what is left; e.g. with size 10, offset 8 and a request of 4 it gives
        // 2. At the end it returns 0, which libzip takes as end of data.
        const qint64 n = qMin<qint64>(qint64(aLength), zeros->size - zeros->offset);
        std::memset(aData, 0, size_t(n));
        zeros->offset += n;
        return n;
    }
    case ZIP_SOURCE_STAT: {
        auto *st = static_cast<zip_stat_t *>(aData);
        zip_stat_init(st);
        st->size = zip_uint64_t(zeros->size);
        // Only the size is marked valid; every other stat field stays as zip_stat_init left it.
        st->valid |= ZIP_STAT_SIZE;
        return sizeof(*st);
    }
    case ZIP_SOURCE_ERROR: {
        auto *error = static_cast<int *>(aData);
        // Reports zero for both the libzip error code and the system error, the two ints this
        // command fills.
        error[0] = error[1] = 0;
        return 2 * sizeof(int);
    }
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_FREE:
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        // The -1 ends the variadic list of supported commands.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        return -1;
    }
}

// The uncompressed size stands at byte 22 of the local header (the archive's
// first) and at byte 24 of the central one (its last, with one member).
void PatchSize(QByteArray &aZip, qint64 aSize)
{
    // The local header must start the archive and a central header must follow it; either failed
    // check stops the patch before any byte is written.
    const qsizetype central = aZip.lastIndexOf(QByteArrayLiteral("PK\x01\x02"));
    ASSERT_TRUE(aZip.startsWith(QByteArrayLiteral("PK\x03\x04")));
    ASSERT_GT(central, 0);
    // Only 32 bits are written, so declared sizes must stay below 4 GB; the compressed size and
    // the CRC keep their true values.
    qToLittleEndian(quint32(aSize), aZip.data() + 22);
    qToLittleEndian(quint32(aSize), aZip.data() + central + 24);
}

} // namespace

QByteArray ZipOfZeros(const QString &aMember, qint64 aSize, qint64 aDeclaredSize)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zeros.zip"));
    TZeros zeros{aSize};
    int error = 0;
    zip_t *za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(za, nullptr);
    if (!za)
        return {};
    zip_source_t *source = zip_source_function(za, ZeroSource, &zeros);
    const zip_int64_t index = zip_file_add(za, aMember.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    EXPECT_GE(index, 0);
    // The fastest level: zeros shrink enough at any.
    zip_set_file_compression(za, zip_uint64_t(index), ZIP_CM_DEFLATE, 1);
    // zip_close does the actual writing and pulls every zero through ZeroSource; on failure the
    // handle stays open and is discarded.
    if (zip_close(za) != 0) {
        ADD_FAILURE() << zip_strerror(za);
        zip_discard(za);
        return {};
    }
    QByteArray bytes = ReadFileBytes(path);
    // A negative aDeclaredSize leaves the archive as libzip wrote it.
    if (aDeclaredSize >= 0)
        PatchSize(bytes, aDeclaredSize);
    return bytes;
}
