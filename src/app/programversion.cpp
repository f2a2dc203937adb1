/*
 * Builds the version status line from the compiled-in version and the modification dates of the
 * program and data files, dropping each date piece whose file is unknown, missing or undated.
 */
#include "app/programversion.h"

#include "app/directories.h"
#include "app/processobjects.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

namespace {
QString datePiece(const QString &aLabel, const QString &aFile, const QString &aAfter = {})
{
    const QFileInfo info(aFile);
    // An empty name or a missing file yields an empty piece, so with neither date readable the
    // result is just "Version:", the version and two blanks.
    if (aFile.isEmpty() || !info.exists())
        return {};
    const QDateTime modified = info.lastModified();
    if (!modified.isValid())
        return {};
    // The shop's short date, whatever the desktop's locale.
    return aLabel + modified.toString(QStringLiteral("dd.MM.yyyy")) + aAfter;
}
} // namespace

QString ProgramVersion()
{
    return QStringLiteral(LYR_PROGRAM_VERSION);
}

QString VersionStatusText(const QString &aProgramFile, const QString &aPackageFile)
{
    return QStringLiteral("Version:") + ProgramVersion() + QStringLiteral("  ")
           + datePiece(QStringLiteral("Programmdatei vom "), aProgramFile, QStringLiteral("  "))
           + datePiece(QStringLiteral("Datendatei vom "), aPackageFile);
}

QString SplashStatusText()
{
    try {
        IniG().SetProgramm_VersionsNr(ProgramVersion());
    } catch (const std::exception &) {
        // A read-only settings file must not keep the program from starting.
    }
    // Stays empty when the package path cannot be determined, which datePiece turns into no
    // data-file piece.
    QString package;
    try {
        package = SF6PackageFile();
    } catch (const std::exception &) {
    }
    return VersionStatusText(QCoreApplication::applicationFilePath(), package);
}
