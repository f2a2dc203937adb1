#pragma once
// Adds files to a ZIP archive (order backups): bare names, Deflate, atomic commit.

#include <QByteArray>
#include <QDateTime>
#include <QString>

struct zip;

class TnxZipWriter
{
public:
    // Opens the archive for adding, or starts a new one when the file does not exist.
    explicit TnxZipWriter(const QString &aZipFileName);
    // Drops what was added but not committed; the archive on disk stays as it was.
    ~TnxZipWriter();
    TnxZipWriter(const TnxZipWriter &) = delete;
    TnxZipWriter &operator=(const TnxZipWriter &) = delete;

    QString ZipFileName() const { return fZipFileName; }

    // Adds the file's current content under its bare name (or aEntryName when given)
    // and returns the name it was stored under.
    QString AddFile(const QString &aFileName, const QString &aEntryName = {});
    // Adds bytes under aEntryName and returns the name it was stored under. A name
    // the archive already holds (in any letter case) gets "_2", "_3", ... before its
    // extension, so that no entry is lost.
    QString AddBytes(const QString &aEntryName, const QByteArray &aData,
                     const QDateTime &aModified = QDateTime::currentDateTime());
    // Writes the archive: libzip writes a temporary file and renames it over the old one.
    void Commit();

private:
    QString FreeEntryName(const QString &aEntryName) const;

    QString fZipFileName;
    struct zip *fZip = nullptr;
};
