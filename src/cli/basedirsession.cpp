/*
 * Makes a checked directory the program's base directory and current directory for one command,
 * and loads its SF6 package into the process catalogue. checkedDir throws before
 * SetBaseDirArgument runs, so a missing directory never becomes the base directory; the destructor
 * clears the argument again.
 */
#include "cli/basedirsession.h"

#include "app/directories.h"
#include "catalogue/gpl6data.h"
#include "catalogue/sf6import.h"
#include "cli/clicommand.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString &checkedDir(const QString &aBaseDir)
{
    if (!QFileInfo(aBaseDir).isDir())
        throw CliUsageError(QStringLiteral("Basisverzeichnis nicht gefunden: %1").arg(aBaseDir));
    return aBaseDir;
}
} // namespace

TBaseDirSession::TBaseDirSession(const QString &aBaseDir) : fObjects(Gpl6DataHook())
{
    SetBaseDirArgument(checkedDir(aBaseDir));
    // Relative directory settings starting with "." are relative to the base
    // directory, which the program makes its current directory.
    QDir::setCurrent(BaseDir());
}

TBaseDirSession::~TBaseDirSession()
{
    SetBaseDirArgument(QString());
}

const Tgpl6Dataobject *TBaseDirSession::Katalog() const
{
    return &Gpl6Data();
}

bool TBaseDirSession::LoadCatalogue()
{
    // Any std::exception from opening or importing becomes false, so the caller only learns
    // whether loading worked.
    try {
        return LoadSf6Package(Gpl6Data(), SF6PackageFile());
    } catch (const std::exception &) {
        return false;
    }
}
