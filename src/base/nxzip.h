#pragma once
// ZIP archive object with an open counter, extraction modes and name masks;
// TnxZip offers the extraction as one call.

#include "base/nxzipengine.h"

#include <QString>
#include <QStringList>

class QIODevice;

// The extraction modes have a fixed type: a mode taken from outside may hold any
// number, which the extraction refuses.
enum TnxZipExtractOverwriteMode : int { nzomNoOverwrite = 0, nzomOverwriteAllways = 1, nzomOverwriteIfNewer = 2 };
enum TnxZipExtractPathMode : int { nzPmNoPathrestore = 0, nzPmResorePath = 1 };
enum TnxZipAddFilesPathMode { nzAfpmNoPathStore = 0, nzAfpmStorePath = 1 };

// True when one of the ";"-separated masks of entry matches the stored member name:
// the file part always, the directory part when the mask has one; "/" and "\" alike.
bool ZipMaskMatches(const QString &entry, const QString &memberName);

class TnxZipAb
{
public:
    TnxZipAb() = default;
    virtual ~TnxZipAb() = default;
    TnxZipAb(const TnxZipAb &) = delete;
    TnxZipAb &operator=(const TnxZipAb &) = delete;

    QString ZipFileName() const { return fZipFileName; }
    QIODevice *ZipStream() const { return fZipStream; }
    // A non-empty name drops the stream; a stream (not owned) clears the name.
    void SetZipFileName(const QString &aZipFileName);
    void SetZipStream(QIODevice *aZipStream);

    TnxZipExtractOverwriteMode ExtractOverwriteMode() const { return fExtractOverwriteMode; }
    TnxZipExtractPathMode ExtractPathMode() const { return fExtractPathMode; }
    void SetExtractModes(TnxZipExtractOverwriteMode aExtractOverwriteMode, TnxZipExtractPathMode aExtractPathMode);

    // Nested: only the outermost pair opens and closes the archive.
    void PushOpenArchive();
    void PopCloseArchive();
    int OpenCount() const { return fOpenCount; }
    bool IsOpen() const { return fOpenCount > 0; }

    // Extracts the members matching aFilenamesToExtract and none of aFilenamesToSkip
    // (may be null) into aDestDir and returns how many were written. A member whose
    // path is absolute or leads out of aDestDir refuses the whole call before
    // anything is written.
    int ExtractFiles(const QStringList *aFilenamesToExtract, const QStringList *aFilenamesToSkip,
                     const QString &aDestDir);

    // Bookkeeping of the current opening; cleared on the outermost open and close.
    const QStringList &ExtractedNames() const { return fExtractedNames; }
    const QStringList &FailedNames() const { return fFailedNames; }
    const QStringList &Log() const { return fLog; }

private:
    struct TPlannedMember
    {
        int index;
        QString name;
        QString target; // relative to the destination
    };

    void ClearBookkeeping();
    QList<TPlannedMember> PlanExtraction(const QStringList &aFilenamesToExtract, const QStringList *aFilenamesToSkip,
                                         const QString &aDestDir) const;
    bool ConfirmOverwrite(int index, const QString &targetPath) const;

    QString fZipFileName;
    QIODevice *fZipStream = nullptr;
    int fOpenCount = 0;
    TnxZipExtractOverwriteMode fExtractOverwriteMode = nzomNoOverwrite;
    TnxZipExtractPathMode fExtractPathMode = nzPmNoPathrestore;
    TnxZipEngine fEngine;
    QStringList fExtractedNames;
    QStringList fFailedNames;
    QStringList fLog;
};

class TnxZip : public TnxZipAb
{
public:
    using TnxZipAb::ExtractFiles;

    // One call: an archive object on aZipStream with the two modes extracts into aDestDir.
    static int ExtractFiles(QIODevice *aZipStream, const QStringList &aFilenamesToExtract,
                            TnxZipExtractPathMode aPathMode, TnxZipExtractOverwriteMode aOverwriteMode,
                            const QString &aDestDir, const QStringList &aFilenamesToSkip = {});
};
