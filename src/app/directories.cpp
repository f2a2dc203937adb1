/*
 * Derives every program directory from one base directory: the command-line argument when one was
 * set, else the current working directory. The data, order and log folders come from the
 * workstation settings and are resolved against that base by ResolveDir. Order numbers are handed
 * out by the shared settings, which skip any number whose order file already exists.
 */
#include "app/directories.h"

#include "app/processobjects.h"
#include "base/stringhelpers.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Process-wide and already absolute; empty means BaseDir follows the current directory each time
// it is called.
QString gBaseDirArgument;
} // namespace

void SetBaseDirArgument(const QString &aArgument)
{
    // A relative argument names a folder below the directory the program was started in.
    gBaseDirArgument = aArgument.isEmpty() ? QString() : QFileInfo(aArgument).absoluteFilePath();
}

QString BaseDir()
{
    // A trailing separator is stripped, so "/srv/lyr/" gives "/srv/lyr"; a result of length one,
    // the root "/", stays as it is.
    const QString dir = QDir::cleanPath(gBaseDirArgument.isEmpty() ? QDir::currentPath() : gBaseDirArgument);
    // The root stays "/".
    return dir.size() > 1 ? StripTrailingBackslash(dir) : dir;
}

QString ResolveDir(const QString &aValue)
{
    if (aValue.isEmpty())
        return BaseDir();
    // Any single character, "." or "x" alike, yields the current directory.
    if (aValue.size() == 1)
        return QDir::currentPath();
    const QChar first = aValue.at(0);
    // A value starting with '.', '/', ':' or '\\', or with a drive letter such as "C:\Daten", is
    // returned unchanged; otherwise "Data" under the base "/srv/lyr" gives "/srv/lyr/Data".
    if (first == u'.' || first == u'/' || first == u':' || first == u'\\' || aValue.at(1) == u':')
        return aValue;
    return BaseDir() + QLatin1Char('/') + aValue;
}

QString DataDir()
{
    return ResolveDir(IniL().Verzeichnis_Daten());
}

QString OrderDir()
{
    return ResolveDir(IniL().Verzeichnis_Order());
}

QString LogDir()
{
    return ResolveDir(IniL().Verzeichnis_Log());
}

QString TracerJobDir()
{
    const QString ordner = IniL().Tracer_Jobordner();
    // An empty setting is passed through, because ResolveDir would turn it into BaseDir.
    return ordner.isEmpty() ? ordner : ResolveDir(ordner);
}

QString TmpDir()
{
    return ResolveDir(QStringLiteral("tmp"));
}

QString SF6PackageFile()
{
    return IniPreset().VorgabeSF6File();
}

QString OrderFileName(qint64 n)
{
    return OrderDir() + QLatin1Char('/') + QString::number(n) + QStringLiteral(".nio");
}

qint64 NextOrderNumber()
{
    // The predicate marks a number as taken when its ".nio" file already exists in the order
    // directory.
    return IniG().AdvanceVorgabe_LetzteAuftragsNr([](qint64 n) { return QFileInfo::exists(OrderFileName(n)); });
}

void ReserveOrderNumber(qint64 n)
{
    IniG().ReserveVorgabe_LetzteAuftragsNr(n);
}
