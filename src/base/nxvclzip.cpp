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
    const QString mask = NormalizedZipName(Filename);
    QStringList lines;
    bool found = false;
    for (int i = 0; i < fEngine.Count(); ++i) {
        if (fEngine.IsDirectory(i) || !MatchesWildcard(mask, NormalizedZipName(fEngine.Name(i))))
            continue;
        // Each member is decoded on its own, so each may carry its own byte-order mark.
        lines += DecodeLines(fEngine.ReadAll(i, QStringLiteral("TNXVCLZip.ExtractTextfileToStrings")));
        found = true;
    }
    if (found)
        aStrings = lines;
}

bool TNXVCLZip::FileExists(const QString &aFilename) const
{
    for (int i = 0; i < fEngine.Count(); ++i) {
        if (fEngine.IsDirectory(i))
            continue;
        const QString name = NormalizedZipName(fEngine.Name(i));
        if (name.mid(name.lastIndexOf(QLatin1Char('/')) + 1).compare(aFilename, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
