#pragma once
// Adds files to a ZIP archive (order backups): bare names, Deflate, atomic commit.

#include "base/sidecarfilelock.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <utility>

struct zip;
struct zip_source;

// Several workstations add to the same archives: a writer holds the archive's lock
// from reading it to writing it, so that no update overwrites another one.
class TnxZipWriter
{
public:
    // How long a writer waits for another one to finish the same archive.
    static constexpr int kLockTimeoutMs = 30 * 1000;

    // Takes the archive's lock and opens it for adding, or starts a new one when
    // the file does not exist. Raises EnxException when the lock is not had in time.
    explicit TnxZipWriter(const QString &aZipFileName);
    // Drops what was added but not committed; the archive on disk stays as it was.
    ~TnxZipWriter();
    TnxZipWriter(const TnxZipWriter &) = delete;
    TnxZipWriter &operator=(const TnxZipWriter &) = delete;

    QString ZipFileName() const { return fZipFileName; }

    // Adds the file's current content under its bare name (or aEntryName when given)
    // and returns the name it was stored under. The entry carries aModified when
    // valid, else the file's time.
    QString AddFile(const QString &aFileName, const QString &aEntryName = {}, const QDateTime &aModified = {});
    // Adds bytes under aEntryName and returns the name it was stored under. A name
    // the archive already holds (in any letter case) gets "_2", "_3", ... before its
    // extension, so that no entry is lost.
    QString AddBytes(const QString &aEntryName, const QByteArray &aData,
                     const QDateTime &aModified = QDateTime::currentDateTime());
    // Writes the archive through the atomic write and reads the added entries back
    // from the file; raises EnxException unless each is there with its content.
    void Commit();

private:
    QString FreeEntryName(const QString &aEntryName) const;
    void CheckWritten(const QString &aContext) const;

    QString fZipFileName;
    TSidecarFileLock fLock;
    struct zip_source *fSource = nullptr;
    struct zip *fZip = nullptr;
    QList<std::pair<QString, QByteArray>> fAdded;
};
