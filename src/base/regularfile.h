#pragma once
// Reads a file only when it is a regular file, so that a named pipe, a device or a
// directory given a file's name never blocks or misleads the reader.

#include <QByteArray>
#include <QList>
#include <QString>

enum TRegularFileRead {
    rfRead,       // a regular file, read completely
    rfMissing,    // nothing of that name
    rfNotRegular, // a directory, pipe, socket or device; never read
    rfUnreadable, // a regular file that could not be opened or read
};

// What a symbolic link in the file's place is: followed, or refused as rfNotRegular
// (for folders others write into, where a link could lead anywhere).
enum TSymLinks {
    slFollow,
    slRefuse,
};

// Reads aFileName into aBytes (cleared unless the result is rfRead).
TRegularFileRead ReadRegularFile(const QString &aFileName, QByteArray &aBytes, TSymLinks aLinks = slFollow);

// A folder whose files are read by name relative to the open folder, so that reading
// thousands of them does not walk the folder's whole path for each.
class TRegularFileFolder
{
public:
    explicit TRegularFileFolder(const QString &aDir);
    ~TRegularFileFolder();
    TRegularFileFolder(const TRegularFileFolder &) = delete;
    TRegularFileFolder &operator=(const TRegularFileFolder &) = delete;

    // An entry of the folder: its name, and the bytes that open it; none (null) for a name of
    // ASCII characters, whose characters are its bytes. Listed, as the listing tells, as a
    // regular file: such an entry is read without asking its kind again (see Read).
    struct TEntry
    {
        QString Name;
        QByteArray LocalName;
        bool ListedRegular = false;
    };
    // All entries but "." and "..", in the file system's order; none when the folder
    // cannot be read.
    QList<TEntry> Entries() const;
    // As ReadRegularFile for the file of that name in the folder.
    TRegularFileRead Read(const QString &aName, QByteArray &aBytes, TSymLinks aLinks = slFollow) const;
    // The same for a listed entry. One listed as a regular file is opened without following a
    // link and read to its end at once; its kind is asked only where something else could
    // have taken its place since the listing: when it reads empty, fails or passes a megabyte.
    TRegularFileRead Read(const TEntry &aEntry, QByteArray &aBytes, TSymLinks aLinks = slFollow) const;

private:
    const QString fDir;
#ifdef Q_OS_UNIX
    int fFd = -1;
#endif
};
