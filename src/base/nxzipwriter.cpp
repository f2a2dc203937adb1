/*
 * Builds an updated ZIP archive in memory with libzip and writes it to disk in one atomic step.
 * The constructor takes the sidecar lock, reads the existing archive into a libzip buffer source
 * (or starts from none) and opens an archive on that source. AddFile and AddBytes add Deflate
 * entries under names that clash with no existing one in any letter case, and they remember each
 * name with its bytes. Commit lets libzip finish into the same source, reads that source back
 * whole, writes it with WriteFileAtomically and then reopens the file to compare each remembered
 * entry. After Commit no archive is open, so a further add or commit raises.
 */
#include "base/nxzipwriter.h"

#include "base/atomicfile.h"
#include "base/exceptions.h"
#include "base/nxzipengine.h"
#include "base/regularfile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <zip.h>

namespace {

// A copy of aBytes that libzip frees once done with it. It keeps no buffer of
// length 0 (and so would never free one): no bytes have no copy.
void *LibraryCopy(const QByteArray &aBytes, const QString &aContext)
{
    if (aBytes.isEmpty())
        return nullptr;
    void *copy = std::malloc(size_t(aBytes.size()));
    // A failed malloc raises with the ENOMEM text instead of returning null, so a null result here
    // only ever means empty input.
    if (!copy)
        RaiseError(aContext, QString::fromUtf8(std::strerror(ENOMEM)));
    std::memcpy(copy, aBytes.constData(), size_t(aBytes.size()));
    return copy;
}

} // namespace

// The archive is built in memory and written by the atomic write: the library's
// own writing renames its temporary file over the archive without syncing it.
TnxZipWriter::TnxZipWriter(const QString &aZipFileName) : fZipFileName(aZipFileName), fLock(aZipFileName)
{
    const QString context = QStringLiteral("TnxZipWriter.Open");
    // A failure raises with the lock's own text, before the archive is read at all.
    if (!fLock.Lock(kLockTimeoutMs))
        RaiseError(context, fLock.FailureText());
    QByteArray original;
    // A missing file starts an empty archive, since original stays empty and ZIP_CREATE below
    // accepts that; a directory, pipe or unreadable file raises instead of being replaced.
    switch (ReadRegularFile(aZipFileName, original)) {
    case rfRead:
    case rfMissing:
        break;
    case rfNotRegular:
    case rfUnreadable:
        RaiseError(context, QStringLiteral("Das Archiv kann nicht gelesen werden: ") + aZipFileName);
    }
    // The library owns its copy: when it only appends, the new archive shares the
    // old one's memory and takes it over once written.
    void *copy = LibraryCopy(original, context);
    zip_error_t error;
    zip_error_init(&error);
    // The 1 lets libzip free copy together with the source; when no source is created, the copy is
    // still this code's and is freed at once.
    fSource = zip_source_buffer_create(copy, zip_uint64_t(original.size()), 1, &error);
    if (!fSource)
        std::free(copy);
    if (fSource) {
        fZip = zip_open_from_source(fSource, ZIP_CREATE, &error);
        // On success the archive takes over the source's reference, and the extra one from
        // zip_source_keep keeps fSource alive after zip_close so that Commit can read the written
        // bytes. On failure the source still belongs to the caller and is freed.
        if (fZip)
            zip_source_keep(fSource); // read back after the library wrote to it
        else
            zip_source_free(fSource);
    }
    // The text is taken before zip_error_fini releases the error, and it serves both the buffer
    // and the open failure.
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    if (!fZip) {
        // The source was freed above or never created, so the member must not keep pointing at it.
        fSource = nullptr;
        RaiseError(context, text + QStringLiteral(": ") + aZipFileName);
    }
}

// Without a commit fZip is still open, and zip_discard drops every added entry without writing
// anything; after a commit only the kept source reference is left to free.
TnxZipWriter::~TnxZipWriter()
{
    if (fZip)
        zip_discard(fZip);
    if (fSource)
        zip_source_free(fSource);
}

QString TnxZipWriter::AddFile(const QString &aFileName, const QString &aEntryName, const QDateTime &aModified)
{
    // Read now, so the entry holds the content of this moment, not of the commit.
    QFile file(aFileName);
    if (!file.open(QIODevice::ReadOnly))
        RaiseError(QStringLiteral("TnxZipWriter.AddFile"), file.errorString() + QStringLiteral(": ") + aFileName);
    const QByteArray data = file.readAll();
    // The default, invalid aModified takes the file's last modification time from the open file.
    const QDateTime modified = aModified.isValid() ? aModified : QFileInfo(file).lastModified();
    file.close();
    // An empty aEntryName stores /tmp/a/report.pdf as report.pdf; AddBytes may still turn that
    // into report_2.pdf.
    return AddBytes(aEntryName.isEmpty() ? QFileInfo(aFileName).fileName() : aEntryName, data, modified);
}

QString TnxZipWriter::FreeEntryName(const QString &aEntryName) const
{
    // The lookup ignores letter case and also sees entries added earlier through this writer,
    // because they are already in the open archive.
    const auto taken = [this](const QString &name) {
        return zip_name_locate(fZip, name.toUtf8().constData(), ZIP_FL_NOCASE | ZIP_FL_ENC_GUESS) >= 0;
    };
    if (!taken(aEntryName))
        return aEntryName;
    // The number goes before the last dot, and a leading dot counts as no extension. For example,
    // with Order.PDF and order_2.pdf taken, order.pdf becomes order_3.pdf, while .profile becomes
    // .profile_2.
    const qsizetype dot = aEntryName.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > 0 ? aEntryName.left(dot) : aEntryName;
    const QString extension = dot > 0 ? aEntryName.mid(dot) : QString();
    for (int n = 2;; ++n) {
        const QString candidate = stem + QLatin1Char('_') + QString::number(n) + extension;
        if (!taken(candidate))
            return candidate;
    }
}

QString TnxZipWriter::AddBytes(const QString &aEntryName, const QByteArray &aData, const QDateTime &aModified)
{
    const QString context = QStringLiteral("TnxZipWriter.AddBytes");
    // fZip is null after Commit, so a writer commits at most once.
    if (!fZip)
        RaiseError(context, QStringLiteral("Archiv bereits geschrieben: ") + fZipFileName);
    const QString name = FreeEntryName(aEntryName);
    // libzip frees the copy once the archive is written or discarded.
    void *copy = LibraryCopy(aData, context);
    // Empty aData gives a null copy of length 0, and the last argument is then 0, so libzip has
    // nothing to free.
    zip_source_t *source = zip_source_buffer(fZip, copy, zip_uint64_t(aData.size()), copy != nullptr);
    if (!source) {
        std::free(copy);
        RaiseError(context, ZipArchiveErrorText(fZip));
    }
    // ZIP_FL_ENC_UTF_8 marks the name as UTF-8, which matches the bytes from toUtf8.
    const zip_int64_t index = zip_file_add(fZip, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // The entry was not added, so the source is still this writer's to free; after a
        // successful add the archive owns it.
        zip_source_free(source);
        RaiseError(context, ZipArchiveErrorText(fZip));
    }
    // Level 0 asks for libzip's default Deflate level, and the time is passed in whole seconds.
    if (zip_set_file_compression(fZip, zip_uint64_t(index), ZIP_CM_DEFLATE, 0) != 0
        || zip_file_set_mtime(fZip, zip_uint64_t(index), time_t(aModified.toSecsSinceEpoch()), 0) != 0)
        RaiseError(context, ZipArchiveErrorText(fZip));
    // CheckWritten later compares these names and bytes with the file on disk.
    fAdded.append({name, aData});
    return name;
}

void TnxZipWriter::Commit()
{
    const QString context = QStringLiteral("TnxZipWriter.Commit");
    if (!fZip)
        RaiseError(context, QStringLiteral("Archiv bereits geschrieben: ") + fZipFileName);
    // zip_close writes the finished archive into fSource's buffer rather than a file; if it fails,
    // fZip stays set and the destructor discards it.
    if (zip_close(fZip) != 0)
        RaiseError(context, ZipArchiveErrorText(fZip) + QStringLiteral(": ") + fZipFileName);
    fZip = nullptr;

    QByteArray archive;
    // Reads come in 64 KiB blocks until zip_source_read returns 0 at the end or a negative value
    // on error; the source is closed in both cases before the error is checked.
    if (zip_source_open(fSource) != 0)
        RaiseError(context, QString::fromUtf8(zip_error_strerror(zip_source_error(fSource))));
    QByteArray block(64 * 1024, Qt::Uninitialized);
    zip_int64_t n;
    while ((n = zip_source_read(fSource, block.data(), zip_uint64_t(block.size()))) > 0)
        archive.append(block.constData(), qsizetype(n));
    zip_source_close(fSource);
    if (n < 0)
        RaiseError(context, QString::fromUtf8(zip_error_strerror(zip_source_error(fSource))));
    // CheckWritten reads the file just written, not the bytes held in memory.
    WriteFileAtomically(fZipFileName, archive, context);
    CheckWritten(context);
}

void TnxZipWriter::CheckWritten(const QString &aContext) const
{
    // Each entry name maps to its index, and for a repeated name QHash::insert keeps the last
    // index.
    TnxZipEngine written;
    written.OpenFile(fZipFileName, false, aContext);
    QHash<QString, int> indexByName;
    for (int i = 0; i < written.Count(); ++i)
        indexByName.insert(written.Name(i), i);
    // Each added entry must be found under the name AddBytes returned and must read back equal
    // byte for byte; the first mismatch raises.
    for (const auto &[name, data] : fAdded) {
        const auto found = indexByName.constFind(name);
        if (found == indexByName.cend() || written.ReadAll(*found, aContext) != data)
            RaiseError(aContext, QStringLiteral("Das Archiv enthält nach dem Schreiben den Eintrag \"%1\" nicht: %2")
                                     .arg(name, fZipFileName));
    }
}
