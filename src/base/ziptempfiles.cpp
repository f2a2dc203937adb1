/*
 * Scans only the plain files of aDir for names of the form "<stem>.<six letters or digits>" whose
 * stem matches aArchiveMask and whose modification time lies before aNow minus kZipTempStaleSecs,
 * deletes those and returns the bare names it managed to delete.
 */
#include "base/ziptempfiles.h"

#include "base/nxwildcard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

QStringList RemoveStaleZipTempFiles(const QString &aDir, const QString &aArchiveMask, const QDateTime &aNow)
{
    // The six "X" of "<archive>.XXXXXX" are letters and digits.
    static const QRegularExpression tempName(QStringLiteral("^(.+)\\.[A-Za-z0-9]{6}$"));
    const QDateTime staleBefore = aNow.addSecs(-kZipTempStaleSecs);
    QStringList removed;
    const QFileInfoList entries = QDir(aDir).entryInfoList(QDir::Files);
    for (const QFileInfo &entry : entries) {
        const QRegularExpressionMatch match = tempName.match(entry.fileName());
        if (!match.hasMatch() || !MatchesWildcard(aArchiveMask, match.captured(1)))
            continue;
        // Written as "not before the limit" so that a file modified exactly at the limit is kept.
        if (!(entry.lastModified() < staleBefore))
            continue;
        if (QFile::remove(entry.filePath()))
            removed.append(entry.fileName());
    }
    return removed;
}
