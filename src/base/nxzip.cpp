/*
 * Extracts chosen members of a ZIP archive, opened from a file name or from a stream, into a
 * destination directory. ExtractFiles opens the archive through the nested
 * PushOpenArchive/PopCloseArchive pair. It lets PlanExtraction pick the members by the extract and
 * skip masks and check every target path, and only then writes them one by one through the engine,
 * recording names and log lines. The bookkeeping lists belong to the outermost opening: they are
 * cleared when it opens and again when it closes. The static TnxZip::ExtractFiles runs the whole
 * sequence on a temporary object.
 */
#include "base/nxzip.h"

#include "base/exceptions.h"
#include "base/nxwildcard.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>

// Splits a normalized name into its directory part and its file part.
static std::pair<QString, QString> SplitDirAndFile(const QString &name)
{
    // Without a slash lastIndexOf gives -1, so mid(0) is the whole name: "a/b/c.txt" gives ("a/b",
    // "c.txt"), "c.txt" gives ("", "c.txt").
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    return {slash < 0 ? QString() : name.left(slash), name.mid(slash + 1)};
}

bool ZipMaskMatches(const QString &entry, const QString &memberName)
{
    QString member = NormalizedZipName(memberName);
    // A directory member such as "docs/" becomes "docs", so its last segment is compared as the
    // file part.
    if (member.endsWith(QLatin1Char('/')))
        member.chop(1);
    const auto [memberDir, memberFile] = SplitDirAndFile(member);
    for (const QString &part : entry.split(QLatin1Char(';'))) {
        const QString mask = NormalizedZipName(part.trimmed());
        if (mask.isEmpty())
            continue;
        const auto [maskDir, maskFile] = SplitDirAndFile(mask);
        if (!MatchesWildcard(maskFile, memberFile))
            continue;
        if (mask.contains(QLatin1Char('/')) && !MatchesWildcard(maskDir, memberDir))
            continue;
        return true;
    }
    return false;
}

// The member's path below the destination, or empty when the stored path is
// absolute or climbs out of the destination with "..".
static QString SafeTarget(const QString &memberName, TnxZipExtractPathMode pathMode)
{
    QString name = NormalizedZipName(memberName);
    const bool isDirectory = name.endsWith(QLatin1Char('/'));
    if (isDirectory)
        name.chop(1);
    // A leading "/" (also "\" after normalizing) or a drive letter such as "C:" marks an absolute
    // path.
    if (name.startsWith(QLatin1Char('/')) || (name.size() >= 2 && name[1] == QLatin1Char(':')))
        return {};
    // Counts the depth segment by segment: "a/../../x" goes 1, 0, -1 and is refused; empty
    // segments from "a//b" and "." do not count.
    int depth = 0;
    for (const QString &segment : name.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (segment == QLatin1String(".."))
            --depth;
        else if (segment != QLatin1String("."))
            ++depth;
        if (depth < 0)
            return {};
    }
    // Restoring paths keeps the cleaned path ("a/./b/../c" gives "a/c"); otherwise only the file
    // part ("a/b/c.txt" gives "c.txt"). "a/.." passes the depth check but cleans to "." and is
    // refused below.
    const QString target = pathMode == nzPmResorePath ? QDir::cleanPath(name) : SplitDirAndFile(name).second;
    if (target.isEmpty() || target == QLatin1String(".") || target == QLatin1String(".."))
        return {};
    return target;
}

// False when an existing part of the target path is a symbolic link that leads
// outside the destination (or nowhere).
static bool StaysInside(const QString &destDir, const QString &target)
{
    const QString destCanonical = QFileInfo(destDir).canonicalFilePath();
    if (destCanonical.isEmpty())
        return true; // created by the extraction itself, so no links below it
    // Walks the target from the destination one segment at a time; the first segment that does not
    // exist ends the walk, since nothing below it can be a link yet.
    QString path = destDir;
    for (const QString &segment : target.split(QLatin1Char('/'))) {
        path += QLatin1Char('/') + segment;
        const QFileInfo info(path);
        if (!info.isSymLink()) {
            if (!info.exists())
                return true;
            continue;
        }
        const QString canonical = info.canonicalFilePath();
        // A dangling link has no canonical path; a link that resolves to the destination itself or
        // below it is allowed.
        if (canonical.isEmpty()
            || (canonical != destCanonical && !canonical.startsWith(destCanonical + QLatin1Char('/'))))
            return false;
    }
    return true;
}

void TnxZipAb::SetZipFileName(const QString &aZipFileName)
{
    // The file name and the stream exclude each other; an empty name leaves the stream in place.
    fZipFileName = aZipFileName;
    if (!aZipFileName.isEmpty())
        fZipStream = nullptr;
}

void TnxZipAb::SetZipStream(QIODevice *aZipStream)
{
    fZipStream = aZipStream;
    // A null stream leaves the name in place.
    if (aZipStream)
        fZipFileName.clear();
}

void TnxZipAb::SetExtractModes(TnxZipExtractOverwriteMode aExtractOverwriteMode, TnxZipExtractPathMode aExtractPathMode)
{
    fExtractOverwriteMode = aExtractOverwriteMode;
    fExtractPathMode = aExtractPathMode;
}

void TnxZipAb::ClearBookkeeping()
{
    fExtractedNames.clear();
    fFailedNames.clear();
    fLog.clear();
}

void TnxZipAb::PushOpenArchive()
{
    const QString context = QStringLiteral("TnxZipAb.PushOpenArchive");
    // Checked on every call, nested ones too; RaiseError leaves the counter unchanged.
    if (fZipFileName.isEmpty() && !fZipStream)
        RaiseError(context, QStringLiteral("Keine ZIP-Datei oder Stream angegeben"));
    if (fOpenCount == 0) {
        ClearBookkeeping();
        if (!fZipFileName.isEmpty()) {
            // A missing file opens as an empty archive, so extracting from it writes nothing.
            fEngine.OpenFile(fZipFileName, true, context);
        } else {
            if (!fZipStream->isOpen() && !fZipStream->open(QIODevice::ReadOnly))
                RaiseError(context, fZipStream->errorString());
            // A random-access stream is rewound so the whole archive is read; a sequential one is
            // read from where it stands.
            if (!fZipStream->isSequential())
                fZipStream->seek(0);
            fEngine.OpenBytes(fZipStream->readAll(), context);
        }
    }
    ++fOpenCount;
}

void TnxZipAb::PopCloseArchive()
{
    // An unmatched close resets the counter to 0 before raising, so later pairs still balance.
    --fOpenCount;
    if (fOpenCount < 0) {
        fOpenCount = 0;
        RaiseError(QStringLiteral("TnxZipAb.PopCloseArchive"), QStringLiteral("Archiv bereits geschlossen"));
    }
    if (fOpenCount > 0)
        return;
    // Extraction changes nothing, so there is nothing to write back to a file or stream.
    fEngine.Close();
    ClearBookkeeping();
    if (fZipFileName.isEmpty() && !fZipStream)
        RaiseError(QStringLiteral("TnxZipAb.PopCloseArchive"), QStringLiteral("Kein ZipName oder Stream vorhanden"));
}

// Members are planned in archive index order; a member whose target is absolute, climbs out or
// passes through a link leading outside raises for the whole call.
QList<TnxZipAb::TPlannedMember> TnxZipAb::PlanExtraction(const QStringList &aFilenamesToExtract,
                                                         const QStringList *aFilenamesToSkip,
                                                         const QString &aDestDir) const
{
    const auto matchesAny = [](const QStringList &entries, const QString &name) {
        for (const QString &entry : entries)
            if (ZipMaskMatches(entry, name))
                return true;
        return false;
    };
    QList<TPlannedMember> planned;
    for (int i = 0; i < fEngine.Count(); ++i) {
        const QString name = fEngine.Name(i);
        if (!matchesAny(aFilenamesToExtract, name))
            continue;
        // A null skip list skips nothing.
        if (aFilenamesToSkip && matchesAny(*aFilenamesToSkip, name))
            continue;
        // Without stored paths a directory member has nothing to write.
        if (fEngine.IsDirectory(i) && fExtractPathMode == nzPmNoPathrestore)
            continue;
        const QString target = SafeTarget(name, fExtractPathMode);
        if (target.isEmpty() || !StaysInside(aDestDir, target))
            RaiseError(QStringLiteral("TnxZipAb.ExtractFiles"),
                       QStringLiteral("Unzulässiger Pfad im ZIP-Archiv: ") + name);
        planned.append({i, name, target});
    }
    return planned;
}

bool TnxZipAb::ConfirmOverwrite(int index, const QString &targetPath) const
{
    // With nzomOverwriteIfNewer, a member without a time, or one not strictly later than the
    // existing file, keeps the file.
    switch (fExtractOverwriteMode) {
    case nzomNoOverwrite:
        return false;
    case nzomOverwriteAllways:
        return true;
    case nzomOverwriteIfNewer: {
        const QDateTime memberTime = fEngine.ModificationTime(index);
        return memberTime.isValid() && memberTime > QFileInfo(targetPath).lastModified();
    }
    }
    // Reached only for a number outside the three modes, which the enum's fixed type lets through.
    RaiseError(QStringLiteral("TnxZipAb.ConfirmOverwrite"), QStringLiteral("ExtractOverwriteMode ungueltig"));
}

int TnxZipAb::ExtractFiles(const QStringList *aFilenamesToExtract, const QStringList *aFilenamesToSkip,
                           const QString &aDestDir)
{
    CheckAssigned(aFilenamesToExtract, QStringLiteral("TnxZipAb.ExtractFiles"), QStringLiteral("aFilenamesToExtract"));
    // The path mode is checked before opening; the overwrite mode is only checked when a target
    // already exists.
    if (fExtractPathMode != nzPmNoPathrestore && fExtractPathMode != nzPmResorePath)
        RaiseError(QStringLiteral("TnxZipAb.SetExtractModeToZipObject"),
                   QStringLiteral("Ungültiger Wert für ExtractPathMode"));
    PushOpenArchive();
    int written = 0;
    try {
        // E.g. "out/./x/" becomes "out/x", so targets are joined with exactly one slash.
        const QString destDir = QDir::cleanPath(aDestDir);
        // Every marked member is checked before the first one is written.
        const QList<TPlannedMember> planned = PlanExtraction(*aFilenamesToExtract, aFilenamesToSkip, destDir);
        for (const TPlannedMember &member : planned) {
            const QString path = destDir + QLatin1Char('/') + member.target;
            if (fEngine.IsDirectory(member.index)) {
                // Directory members reach here only when paths are restored.
                QDir().mkpath(path);
                continue;
            }
            // A declined overwrite is logged but neither counted nor recorded as extracted.
            if (QFileInfo::exists(path) && !ConfirmOverwrite(member.index, path)) {
                fLog.append(QStringLiteral("Übersprungen: ") + member.name);
                continue;
            }
            QDir().mkpath(QFileInfo(path).path());
            try {
                fEngine.ExtractTo(member.index, path, QStringLiteral("TnxZipAb.ExtractFiles"));
            } catch (...) {
                fFailedNames.append(member.name);
                throw;
            }
            fExtractedNames.append(member.name);
            fLog.append(QStringLiteral("Entpackt: ") + member.name);
            ++written;
        }
    } catch (...) {
        try {
            PopCloseArchive();
        } catch (...) {
            // the extraction's own failure is the one to report
        }
        throw;
    }
    PopCloseArchive();
    return written;
}

int TnxZip::ExtractFiles(QIODevice *aZipStream, const QStringList &aFilenamesToExtract, TnxZipExtractPathMode aPathMode,
                         TnxZipExtractOverwriteMode aOverwriteMode, const QString &aDestDir,
                         const QStringList &aFilenamesToSkip)
{
    // The temporary object leaves the stream open and does not own it; an omitted skip list skips
    // nothing.
    TnxZip zip;
    zip.SetZipStream(aZipStream);
    zip.SetExtractModes(aOverwriteMode, aPathMode);
    return zip.ExtractFiles(&aFilenamesToExtract, &aFilenamesToSkip, aDestDir);
}
