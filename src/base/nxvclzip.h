#pragma once
// ZIP reader for the catalogue import: text members into lines, member lookup.

#include "base/nxzipengine.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class TNXVCLZip
{
public:
    TNXVCLZip() = default;

    QString ZipName() const { return fZipName; }
    // Reads the archive's directory; a missing file reads as an empty archive,
    // a damaged one raises EnxException.
    void SetZipName(const QString &aZipName);

    // Replaces aStrings by the lines of the members whose full stored name matches
    // Filename ("*", "?", any letter case); leaves aStrings alone when none matches.
    void ExtractTextfileToStrings(const QString &Filename, QStringList &aStrings);
    // The inflated bytes of those members, in archive order; errors raise under aContext.
    QList<QByteArray> ExtractFiles(const QString &Filename, const QString &aContext);
    // True when a member's bare file name equals aFilename in any letter case.
    bool FileExists(const QString &aFilename) const;

private:
    QString fZipName;
    TnxZipEngine fEngine;
};
