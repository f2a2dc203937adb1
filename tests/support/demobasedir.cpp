/*
 * Copies the source tree's demo folder recursively into the target, then the catalogue package
 * into its Data folder. Owner write permission is added to every copied file and folder so tests
 * can change them. The copy stops with false at the first file or folder that fails.
 */
#include "support/demobasedir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

bool CopyDemoBaseDir(const QString &aTarget, const QString &aCatalogue)
{
    const QDir demo(QStringLiteral(LYR_SOURCE_DIR "/demo"));
    QDirIterator it(demo.path(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString quelle = it.next();
        const QString ziel = aTarget + QLatin1Char('/') + demo.relativeFilePath(quelle);
        const bool kopiert = it.fileInfo().isDir() ? QDir().mkpath(ziel) : QFile::copy(quelle, ziel);
        if (!kopiert || !QFile::setPermissions(ziel, QFile::permissions(ziel) | QFile::WriteOwner))
            return false;
    }
    // The result of mkpath is not checked; a missing Data folder shows up as a failed copy below.
    QDir().mkpath(aTarget + QStringLiteral("/Data"));
    const QString paket = aTarget + QStringLiteral("/Data/") + QFileInfo(aCatalogue).fileName();
    return QFile::copy(aCatalogue, paket)
           && QFile::setPermissions(paket, QFile::permissions(paket) | QFile::WriteOwner);
}
