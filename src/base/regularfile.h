#pragma once
// Reads a file only when it is a regular file, so that a named pipe, a device or a
// directory given a file's name never blocks or misleads the reader.

#include <QByteArray>
#include <QString>

enum TRegularFileRead {
    rfRead,        // a regular file, read completely
    rfMissing,     // nothing of that name
    rfNotRegular,  // a directory, pipe, socket or device; never read
    rfUnreadable,  // a regular file that could not be opened or read
};

// What a symbolic link in the file's place is: followed, or refused as rfNotRegular
// (for folders others write into, where a link could lead anywhere).
enum TSymLinks {
    slFollow,
    slRefuse,
};

// Reads aFileName into aBytes (cleared unless the result is rfRead).
TRegularFileRead ReadRegularFile(const QString &aFileName, QByteArray &aBytes, TSymLinks aLinks = slFollow);
