/*
 * Wraps libzip for reading: an archive is opened from a file or from bytes held in memory, its
 * members are addressed by index, and their contents are read in blocks under a size limit. Both
 * open calls close first, so one engine holds at most one archive. ReadMember does the bounded
 * reading for both ReadAll and ExtractTo, which differ only in the sink that takes each block.
 */
#include "base/nxzipengine.h"

#include "base/atomicfile.h"
#include "base/exceptions.h"

#include <QFile>

#include <cerrno>

#include <zip.h>

QString ZipErrorText(int zipError, int systemError)
{
    zip_error_t error;
    // A temporary libzip error formats the message; the system code is attached only when nonzero,
    // and the text is copied before fini frees it.
    zip_error_init_with_code(&error, zipError);
    if (systemError != 0)
        zip_error_set(&error, zipError, systemError);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

QString ZipArchiveErrorText(zip_t *za)
{
    return QString::fromUtf8(zip_error_strerror(zip_get_error(za)));
}

QString NormalizedZipName(const QString &name)
{
    // Works on a copy: "a\b.txt" gives "a/b.txt".
    return QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

TnxZipEngine::~TnxZipEngine()
{
    Close();
}

void TnxZipEngine::OpenFile(const QString &fileName, bool createWhenMissing, const QString &context)
{
    Close();
    // An existing file opens read-only; a missing one gets ZIP_CREATE when allowed, otherwise
    // zip_open fails and the system error goes into the message.
    const int flags = QFile::exists(fileName) ? ZIP_RDONLY : (createWhenMissing ? ZIP_CREATE : 0);
    int error = 0;
    fZip = zip_open(QFile::encodeName(fileName).constData(), flags, &error);
    if (!fZip)
        RaiseError(context, ZipErrorText(error, errno) + QStringLiteral(": ") + fileName);
    fFileName = fileName;
}

void TnxZipEngine::OpenBytes(const QByteArray &bytes, const QString &context)
{
    Close();
    // The buffer source gets 0 for freep, so libzip neither copies nor frees the bytes; fBytes
    // keeps them alive.
    fBytes = bytes;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_buffer_create(fBytes.constData(), zip_uint64_t(fBytes.size()), 0, &error);
    if (source) {
        fZip = zip_open_from_source(source, ZIP_RDONLY, &error);
        if (!fZip)
            zip_source_free(source);
    }
    // Taken on success as well, but only raised when fZip is null.
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    if (!fZip) {
        fBytes.clear();
        RaiseError(context, text);
    }
}

void TnxZipEngine::Close()
{
    if (fZip)
        zip_discard(fZip);
    fZip = nullptr;
    fBytes.clear();
    fFileName.clear();
}

int TnxZipEngine::Count() const
{
    // Without an open archive the count is 0.
    return fZip ? int(zip_get_num_entries(fZip, 0)) : 0;
}

QString TnxZipEngine::Name(int index) const
{
    const char *name = zip_get_name(fZip, zip_uint64_t(index), ZIP_FL_ENC_GUESS);
    // An invalid index yields an empty name.
    return name ? QString::fromUtf8(name) : QString();
}

bool TnxZipEngine::IsDirectory(int index) const
{
    // Only a stored trailing "/" marks a directory; a name ending in "\" does not.
    return Name(index).endsWith(QLatin1Char('/'));
}

QDateTime TnxZipEngine::ModificationTime(int index) const
{
    zip_stat_t st;
    zip_stat_init(&st);
    // No recorded time gives an invalid QDateTime, which makes overwrite-if-newer decline and
    // leaves the extracted file's time unchanged.
    if (zip_stat_index(fZip, zip_uint64_t(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_MTIME))
        return {};
    return QDateTime::fromSecsSinceEpoch(qint64(st.mtime));
}

QString TnxZipEngine::Where(int index) const
{
    const QString member = Name(index);
    return fFileName.isEmpty() ? member : member + QStringLiteral(" in ") + fFileName;
}

// Reads a member in blocks, handing each to sink. The stored size is checked
// before anything is inflated, the inflated bytes while they come: a forged
// header can declare a few bytes for gigabytes.
template<class Sink>
void TnxZipEngine::ReadMember(int index, const QString &context, Sink sink) const
{
    // With the default 256 this is 268435456 bytes.
    const qint64 limit = qint64(fMaxMemberMB) * 1024 * 1024;
    const auto tooLarge = [&] {
        RaiseError(context, QStringLiteral("ZIP-Eintrag größer als %1 MB: ").arg(fMaxMemberMB) + Where(index));
    };
    zip_stat_t st;
    zip_stat_init(&st);
    // When the stat fails or carries no size, only the check while reading applies.
    if (zip_stat_index(fZip, zip_uint64_t(index), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE)
        && st.size > zip_uint64_t(limit))
        tooLarge();
    zip_file_t *file = zip_fopen_index(fZip, zip_uint64_t(index), 0);
    if (!file)
        RaiseError(context, ZipArchiveErrorText(fZip) + QStringLiteral(": ") + Where(index));
    QByteArray block(64 * 1024, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        // One byte beyond the limit is enough to know.
        const qint64 wanted = qMin<qint64>(block.size(), limit - total + 1);
        const zip_int64_t n = zip_fread(file, block.data(), zip_uint64_t(wanted));
        if (n < 0) {
            const QString text = QString::fromUtf8(zip_file_strerror(file));
            zip_fclose(file);
            RaiseError(context, text + QStringLiteral(": ") + Where(index));
        }
        if (n == 0)
            break;
        total += n;
        // The block that crosses the limit is never handed to sink.
        if (total > limit) {
            zip_fclose(file);
            tooLarge();
        }
        sink(block.constData(), qint64(n));
    }
    zip_fclose(file);
}

QByteArray TnxZipEngine::ReadAll(int index, const QString &context) const
{
    QByteArray data;
    // The declared size saves regrowing a large member; the limit still holds, as the
    // reading checks what really comes.
    zip_stat_t st;
    zip_stat_init(&st);
    // Reserves only a declared size within the limit, so a forged header cannot cause a huge
    // allocation.
    if (zip_stat_index(fZip, zip_uint64_t(index), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE)
        && st.size <= zip_uint64_t(fMaxMemberMB) * 1024 * 1024)
        data.reserve(qsizetype(st.size));
    ReadMember(index, context, [&](const char *p, qint64 n) { data.append(p, n); });
    return data;
}

void TnxZipEngine::ExtractTo(int index, const QString &path, const QString &context) const
{
    TAtomicFile out(path);
    if (!out.Open())
        RaiseError(context, out.ErrorText());
    // A failed write is remembered and fails the commit.
    ReadMember(index, context, [&](const char *p, qint64 n) { out.Write(p, n); });
    if (!out.Commit())
        RaiseError(context, out.ErrorText());
    // The time is set after the commit by reopening the file; if that open fails, the file keeps
    // the time of its writing.
    const QDateTime time = ModificationTime(index);
    if (time.isValid()) {
        QFile written(path);
        if (written.open(QIODevice::ReadWrite))
            written.setFileTime(time, QFileDevice::FileModificationTime);
    }
}
