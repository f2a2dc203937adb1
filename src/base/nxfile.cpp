/*
 * Reads, writes, lists, moves and deletes files named by paths whose last part may be a wildcard
 * mask. SplitPattern cuts such a path into a directory and a mask, and Entries lists that
 * directory sorted by name without regard to case. MaskMatches then picks the entries, so Size,
 * MoveFileToDir and the name lists all see entries in the same order. Text is written as lines
 * through EncodeAnsiLines and WriteFileAtomically, and read back with DecodeLines.
 */
#include "base/nxfile.h"

#include "base/atomicfile.h"
#include "base/exceptions.h"
#include "base/nxwildcard.h"
#include "base/textcodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace {

struct TPattern
{
    QString dir;
    QString mask;
};

qsizetype LastSeparator(const QString &path)
{
    // Either separator counts, and the later one wins, so "a/b\c.txt" splits at the backslash.
    return qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
}

TPattern SplitPattern(const QString &pattern)
{
    const qsizetype sep = LastSeparator(pattern);
    if (sep < 0)
        return {QStringLiteral("."), pattern};
    return {sep == 0 ? QStringLiteral("/") : pattern.left(sep), pattern.mid(sep + 1)};
}

bool MaskMatches(const QString &mask, const QString &name)
{
    // Without a wildcard the name must equal the mask exactly, letter case included.
    return HasWildcard(mask) ? MatchesWildcard(mask, name) : mask == name;
}

bool IsDotOrDotDot(const QString &name)
{
    return name == QLatin1String(".") || name == QLatin1String("..");
}

// Directory order as on NTFS: by name, any letter case.
QFileInfoList Entries(const QString &dir)
{
    return QDir(dir).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
}

struct TListing
{
    bool files;
    bool dirs;
    bool withDotNames;
    bool recursive;
};

void ListInto(const QString &dir, const QString &mask, const QString &prefix, const TListing &how, QStringList &names)
{
    for (const QFileInfo &entry : Entries(dir)) {
        const QString name = entry.fileName();
        // "." and ".." are treated as directories, so they are never listed as files.
        const bool isDir = entry.isDir() || IsDotOrDotDot(name);
        if (!isDir) {
            if (how.files && MaskMatches(mask, name))
                names.append(prefix + name);
            continue;
        }
        // Without withDotNames, any directory whose name ends in a dot is left out, "." and ".."
        // among them.
        if (how.dirs && MaskMatches(mask, name) && (how.withDotNames || !name.endsWith(QLatin1Char('.'))))
            names.append(prefix + name);
        // Skipping ".", ".." and symbolic links keeps the recursion from revisiting directories it
        // is already in. The prefix keeps nested names relative, such as "sub/a.txt".
        if (how.recursive && !IsDotOrDotDot(name) && !entry.isSymLink())
            ListInto(dir + QLatin1Char('/') + name, mask, prefix + name + QLatin1Char('/'), how, names);
    }
}

// The text's lines with every kind of line break, so that a final break in the
// text still gives its own empty line before the added one.
QStringList AllLines(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineBreak);
}

} // namespace

void SaveLinesToFile(const QString &aFileName, const QStringList &aLines, const QString &context)
{
    WriteFileAtomically(aFileName, EncodeAnsiLines(aLines), context);
}

void SaveTextToFile(const QString &aFileName, const QString &aText)
{
    SaveLinesToFile(aFileName, AllLines(aText), QStringLiteral("SaveTextToFile"));
}

qint64 TnxFile::Size(const QString &aFileName)
{
    const TPattern pattern = SplitPattern(aFileName);
    for (const QFileInfo &entry : Entries(pattern.dir)) {
        // The first matching entry in name order decides: a directory gives 0, and no match gives
        // -1.
        if (MaskMatches(pattern.mask, entry.fileName()))
            return entry.isDir() ? 0 : entry.size();
    }
    return -1;
}

bool TnxFile::CreateEmptyFile(const QString &aFilenameFullpath, bool aDoCreatePath)
{
    const QString dir = QFileInfo(aFilenameFullpath).absolutePath();
    // Whether the directory exists afterwards is checked below, which also covers a failed mkpath.
    if (aDoCreatePath && !QFileInfo(dir).isDir())
        QDir().mkpath(dir);
    if (!QFileInfo(dir).isDir())
        return false;
    WriteFileAtomically(aFilenameFullpath, QByteArray(), QStringLiteral("TnxFile.CreateEmptyFile"));
    return true;
}

bool TnxFile::TryCreateEmptyFile(const QString &aFilenameFullpath, bool aDoCreatePath)
{
    // An exception derived from std::exception becomes false, and the false from a missing
    // directory passes through.
    try {
        return CreateEmptyFile(aFilenameFullpath, aDoCreatePath);
    } catch (const std::exception &) {
        return false;
    }
}

bool TnxFile::MoveFileToDir(const QString &aFileName, const QString &aDestinationDir)
{
    const QString context = QStringLiteral("TnxFile.MoveFileToDir -> ");
    if (!QFileInfo(aDestinationDir).isDir())
        throw EGeneralException(context + QStringLiteral("aDestinationDir does not exist"));
    const TPattern pattern = SplitPattern(aFileName);
    // Each matching file is moved on its own; a failure throws at once and leaves the files moved
    // before it in the destination.
    for (const QFileInfo &entry : Entries(pattern.dir)) {
        if (entry.isDir() || !MaskMatches(pattern.mask, entry.fileName()))
            continue;
        // QFile::rename never replaces an existing file and copies between file systems.
        QFile file(entry.filePath());
        if (!file.rename(QDir(aDestinationDir).filePath(entry.fileName())))
            throw EGeneralException(context + file.errorString() + QStringLiteral(": ") + entry.filePath());
    }
    return true;
}

void TnxFile::LoadFileNamesToStrings(const QString &aFileName, QStringList &aStrings, bool aWithDirs, bool aRecursive)
{
    aStrings.clear();
    const TPattern pattern = SplitPattern(aFileName);
    // Lists files and, with aWithDirs, directories; dot names are always kept.
    ListInto(pattern.dir, pattern.mask, QString(), {true, aWithDirs, true, aRecursive}, aStrings);
}

void TnxFile::LoadDirNamesToStrings(const QString &aFileName, QStringList &aStrings, bool aRecursive,
                                    bool aWithDotNames)
{
    aStrings.clear();
    const TPattern pattern = SplitPattern(aFileName);
    // Only directories are listed, so files never appear even when they match the mask.
    ListInto(pattern.dir, pattern.mask, QString(), {false, true, aWithDotNames, aRecursive}, aStrings);
}

void TnxFile::CreateFileWithContent(const QString &aFileName, const QString &aContent)
{
    SaveLinesToFile(aFileName, AllLines(aContent), QStringLiteral("TnxFile.CreateFileWithContent"));
}

bool TnxFile::TryLoadFromFile(const QString &aFileName, QStringList &aStrings)
{
    // On any open or read error the result is false and aStrings keeps its old content.
    QFile file(aFileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    aStrings = DecodeLines(bytes);
    return true;
}

void TnxFile::DeleteIfExists(const QString &aFileName)
{
    if (QFileInfo::exists(aFileName))
        QFile::remove(aFileName);
}

void TnxFile::DeleteFiles(const QString &aFileNameWithWildCard, bool aRecursiv)
{
    if (aRecursiv)
        RaiseError(QStringLiteral("TnxFile.DeleteFiles"), QStringLiteral("Recursiv noch nicht getestet"));
    // A name without a directory part deletes nothing.
    if (LastSeparator(aFileNameWithWildCard) < 0)
        return;
    const TPattern pattern = SplitPattern(aFileNameWithWildCard);
    if (!QFileInfo(pattern.dir).isDir())
        return;
    QStringList names;
    // Only files directly in the directory are listed; a file that cannot be removed is passed
    // over.
    LoadFileNamesToStrings(aFileNameWithWildCard, names, false, false);
    for (const QString &name : names)
        QFile::remove(QDir(pattern.dir).filePath(name));
}

QString TnxFile::GetTempFileName(const QString &aPrefix)
{
    QString prefix = aPrefix;
    // Separators become underscores, so the prefix cannot place the file outside the temporary
    // directory.
    prefix.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    QTemporaryFile file(QDir::tempPath() + QLatin1Char('/') + prefix + QStringLiteral("XXXXXX.tmp"));
    // The file is kept after the QTemporaryFile object is destroyed, so the returned name refers
    // to an existing empty file that the caller has to delete.
    file.setAutoRemove(false);
    if (!file.open())
        throw EInOutError(QStringLiteral("TnxFile.GetTempFileName -> ") + file.errorString());
    return file.fileName();
}

bool TnxFile::SaveStream(QIODevice *aStream, const QString &aFilenameFullpath)
{
    const QString context = QStringLiteral("TnxFile.SaveStream");
    CheckAssigned(aStream, context, QStringLiteral("aStream"));
    // Random-access streams are rewound so their whole content is saved; sequential ones are read
    // from where they are.
    if (!aStream->isSequential())
        aStream->seek(0);
    TAtomicFile file(aFilenameFullpath);
    const auto fail = [&] { throw EInOutError(context + QStringLiteral(" -> ") + file.ErrorText()); };
    if (!file.Open())
        fail();
    qint64 total = 0;
    for (;;) {
        // Reads in blocks of 1 MiB; an empty block ends the loop.
        const QByteArray block = aStream->read(1024 * 1024);
        if (block.isEmpty())
            break;
        if (!file.Write(block))
            fail();
        total += block.size();
    }
    if (!file.Commit())
        fail();
    // An empty stream reaches Commit with nothing written and gives false.
    return total > 0;
}
