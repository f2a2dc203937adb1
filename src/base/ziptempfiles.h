#pragma once
// The temporary files written beside an archive and renamed over it at the end
// (the atomic write's, and older versions' ZIP library's); a writer that was
// stopped half-way leaves its file behind.

#include <QDateTime>
#include <QString>
#include <QStringList>

// How long a temporary file must have been left untouched to count as left behind.
// A writer keeps writing its file until it renames it, which takes seconds even for
// a large archive on a slow share; the hour also covers workstations whose clocks
// differ from the file server's.
constexpr qint64 kZipTempStaleSecs = 60 * 60;

// Removes from aDir the temporary files ("<archive>.XXXXXX") of the archives whose
// names match aArchiveMask (wildcards, any letter case) that were last written more
// than kZipTempStaleSecs before aNow; a file being written right now stays. Returns
// the bare names of the files removed.
QStringList RemoveStaleZipTempFiles(const QString &aDir, const QString &aArchiveMask,
                                    const QDateTime &aNow = QDateTime::currentDateTimeUtc());
