/*
 * Reads and writes a small INI-like file holding one absolute folder name under the key Pfad= in
 * the section [Basisverzeichnis]. Read tells three cases apart: no file, a file that cannot be
 * used, and a stored folder. Store creates the file's folder first and then writes the whole file
 * anew through WriteFileAtomically.
 */
#include "app/userbasedirfile.h"

#include "base/atomicfile.h"
#include "base/exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

namespace {
const QLatin1StringView kSection("[Basisverzeichnis]");
const QLatin1StringView kKey("Pfad=");
// Far more than one path needs: anything larger is not this file.
constexpr qint64 kMaxSize = 64 * 1024;

bool hasControlCharacter(const QString &aText)
{
    for (const QChar c : aText)
        if (c.category() == QChar::Other_Control)
            return true;
    return false;
}
} // namespace

TUserBaseDirFile::TUserBaseDirFile(QString aFileName) : fFileName(std::move(aFileName)) {}

QString TUserBaseDirFile::DefaultFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/lyrorder/basisverzeichnis.conf");
}

TUserBaseDirFile::TEntry TUserBaseDirFile::Read() const
{
    QFile file(fFileName);
    if (!file.exists())
        return {};
    // A missing file gives usNone with an empty dir. Every later failure gives usDamaged.
    TEntry damaged{usDamaged, {}};
    if (file.size() > kMaxSize || !file.open(QIODevice::ReadOnly))
        return damaged;
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8(file.read(kMaxSize));
    if (utf8.hasError())
        return damaged;
    bool inSection = false;
    QString dir;
    // Section headers switch inSection on or off and are matched without regard to case. Other
    // lines, such as the comment Store writes, are ignored. With several Pfad= lines in the
    // section, the last one counts; for example, "pfad= /srv/lyr/ " gives /srv/lyr after trimming
    // and cleanPath.
    for (const QString &raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inSection = line.compare(kSection, Qt::CaseInsensitive) == 0;
        else if (inSection && line.startsWith(kKey, Qt::CaseInsensitive))
            dir = line.mid(kKey.size()).trimmed();
    }
    if (dir.isEmpty() || !QDir::isAbsolutePath(dir) || hasControlCharacter(dir))
        return damaged;
    return {usStored, QDir::cleanPath(dir)};
}

void TUserBaseDirFile::Store(const QString &aDir) const
{
    const QString context = QStringLiteral("Die Wahl des Basisverzeichnisses kann nicht gespeichert werden");
    // One line per value: a name with a line break in it could not be read back.
    if (hasControlCharacter(aDir))
        throw EInOutError(context + QStringLiteral(": Der Name des Verzeichnisses enthält Steuerzeichen."));
    if (!QDir().mkpath(QFileInfo(fFileName).absolutePath()))
        throw EInOutError(QStringLiteral("%1: Der Ordner \"%2\" kann nicht angelegt werden.")
                              .arg(context, QDir::toNativeSeparators(QFileInfo(fFileName).absolutePath())));
    const QString text = QStringLiteral("# LYR Glasbestellprogramm: gemeinsames Verzeichnis der Auftragsdaten\n")
                         + kSection + QLatin1Char('\n') + kKey + QDir::cleanPath(aDir) + QLatin1Char('\n');
    WriteFileAtomically(fFileName, text.toUtf8(), context);
}
