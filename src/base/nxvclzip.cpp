/*
 * Reads members of the archive opened by SetZipName, which must run first because every other
 * method reads that engine's directory. ExtractFiles compares the normalized mask with each
 * normalized stored name and gathers the matching members' bytes; ExtractTextfileToStrings decodes
 * those bytes into lines, and FileExists compares bare names only.
 */
#include "base/nxvclzip.h"

#include "base/nxwildcard.h"
#include "base/textcodec.h"

void TNXVCLZip::SetZipName(const QString &aZipName)
{
    fEngine.Close();
    fZipName = aZipName;
    if (!aZipName.isEmpty())
        fEngine.OpenFile(aZipName, true, QStringLiteral("TNXVCLZip.SetZipName"));
}

void TNXVCLZip::ExtractTextfileToStrings(const QString &Filename, QStringList &aStrings)
{
    const QList<QByteArray> members = ExtractFiles(Filename, QStringLiteral("TNXVCLZip.ExtractTextfileToStrings"));
    if (members.isEmpty())
        return;
    QStringList lines;
    // Each member is decoded on its own, so each may carry its own byte-order mark.
    for (const QByteArray &member : members)
        lines += DecodeLines(member);
    aStrings = lines;
}

QList<QByteArray> TNXVCLZip::ExtractFiles(const QString &Filename, const QString &aContext)
{
    const QString mask = NormalizedZipName(Filename);
    QList<QByteArray> members;
    for (int i = 0; i < fEngine.Count(); ++i)
        if (!fEngine.IsDirectory(i) && MatchesWildcard(mask, NormalizedZipName(fEngine.Name(i))))
            members.append(fEngine.ReadAll(i, aContext));
    return members;
}

bool TNXVCLZip::FileExists(const QString &aFilename) const
{
    for (int i = 0; i < fEngine.Count(); ++i) {
        if (fEngine.IsDirectory(i))
            continue;
        const QString name = NormalizedZipName(fEngine.Name(i));
        // lastIndexOf gives -1 for a name without "/", so mid(0) keeps the whole name;
        // "data/list.txt" compares as "list.txt".
        if (name.mid(name.lastIndexOf(QLatin1Char('/')) + 1).compare(aFilename, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
