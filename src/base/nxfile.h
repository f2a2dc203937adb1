#pragma once
// File helpers: listing with wildcards, sizes, moving, small text files.

#include <QString>
#include <QStringList>

class QIODevice;

// A pattern is a path whose last part may hold "*" and "?"; such masks match in
// any letter case, as on the systems the program comes from, while a name
// without wildcards means exactly that file. "/" and "\" both separate.
class TnxFile
{
public:
    // Size of the first entry matching aFileName (0 for a directory); -1 when none matches.
    static qint64 Size(const QString &aFileName);
    // Writes an empty file (replacing one); false when its directory is missing
    // (and could not be created when aDoCreatePath). Write failures raise EInOutError.
    static bool CreateEmptyFile(const QString &aFilenameFullpath, bool aDoCreatePath);
    static bool TryCreateEmptyFile(const QString &aFilenameFullpath, bool aDoCreatePath);
    // Moves every file matching aFileName into aDestinationDir under its name.
    // Raises EGeneralException when the destination is missing or a file cannot be
    // moved (an existing target included); files moved before stay moved.
    static bool MoveFileToDir(const QString &aFileName, const QString &aDestinationDir);
    // Bare names (relative to the pattern's directory; "/" joins names from
    // subdirectories) of the files matching aFileName, with aWithDirs also of the
    // matching directories, "." and ".." included. aRecursive descends into every
    // subdirectory (symbolic links are not followed).
    static void LoadFileNamesToStrings(const QString &aFileName, QStringList &aStrings, bool aWithDirs,
                                       bool aRecursive);
    // The same for directories only; names ending in "." only with aWithDotNames.
    static void LoadDirNamesToStrings(const QString &aFileName, QStringList &aStrings, bool aRecursive,
                                      bool aWithDotNames);
    // Writes aContent and a final line break as a text file; failures raise EInOutError.
    static void CreateFileWithContent(const QString &aFileName, const QString &aContent);
    // False when the file is missing or unreadable; otherwise its lines (BOM-aware).
    static bool TryLoadFromFile(const QString &aFileName, QStringList &aStrings);
    static void DeleteIfExists(const QString &aFileName);
    // Deletes the files matching the pattern; aRecursiv is not supported and raises.
    static void DeleteFiles(const QString &aFileNameWithWildCard, bool aRecursiv);
    // Creates a new empty file with a unique name in the temporary directory.
    static QString GetTempFileName(const QString &aPrefix);
    // Writes the whole stream from its start into a file; true when it had any bytes.
    static bool SaveStream(QIODevice *aStream, const QString &aFilenameFullpath);
};

// Writes aText and a line break as a text file (Windows-1252, CR LF, atomic);
// failures raise EInOutError.
void SaveTextToFile(const QString &aFileName, const QString &aText);
// Writes lines as a text file (Windows-1252, CR LF after each, atomic);
// failures raise EInOutError under context.
void SaveLinesToFile(const QString &aFileName, const QStringList &aLines, const QString &context);
