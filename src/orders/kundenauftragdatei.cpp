#include "orders/kundenauftragdatei.h"

#include "app/directories.h"
#include "base/atomicfile.h"
#include "base/exceptions.h"
#include "base/nxzipwriter.h"
#include "base/ziptempfiles.h"
#include "orders/orderfilelock.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

const QString kDelArchiv = QStringLiteral("LYROrderDelfiles.zip");
const QString kBackupArchivPrefix = QStringLiteral("LYROrderBak_");

// The log directory must exist: without it no backup can be kept, and an order
// is never saved without its backup.
QString CheckedLogDir(const QString &context)
{
    const QString dir = LogDir();
    if (!QFileInfo(dir).isDir())
        KundenauftragDateiFehler(context, QStringLiteral("Das Protokollverzeichnis \"%1\" existiert nicht. "
                                                         "Der Auftrag wurde nicht gespeichert.")
                                              .arg(QDir::toNativeSeparators(dir)));
    return dir;
}

// The order file replaced whole, or left as it was with the reason raised.
void AtomarSchreiben(const QString &aFileName, const QByteArray &aBytes)
{
    TAtomicFile file(aFileName);
    if (!file.Open() || !file.Write(aBytes) || !file.Commit())
        KundenauftragDateiFehler(QStringLiteral("LYRXmlSaveToFile"), file.ErrorText());
}

} // namespace

void KundenauftragDateiFehler(const QString &aContext, const QString &aText)
{
    throw EInOutError(QStringLiteral("TLYROrderKundenAuftrag.") + aContext + QStringLiteral(" -> ") + aText);
}

TLYROrderKundenauftragDatei::TLYROrderKundenauftragDatei() = default;

TLYROrderKundenauftragDatei::~TLYROrderKundenauftragDatei() = default;

bool TLYROrderKundenauftragDatei::Sperren(const QString &aFileName)
{
    fSperrFehler.clear();
    if (fLock) {
        ++fTiefe;
        return true;
    }
    if (!QFileInfo::exists(aFileName))
        return false;
    auto lock = std::make_unique<TLYROrderFileLock>(aFileName);
    if (!lock->TryLock()) {
        if (!lock->HeldElsewhere())
            fSperrFehler = lock->FailureText();
        return false;
    }
    fLock = std::move(lock);
    fTiefe = 1;
    return true;
}

void TLYROrderKundenauftragDatei::Freigeben()
{
    if (fTiefe > 1) {
        --fTiefe;
        return;
    }
    fTiefe = 0;
    fLock.reset();
}

void TLYROrderKundenauftragDatei::Schreiben(const QString &aFileName, const QByteArray &aBytes) const
{
    const QString context = QStringLiteral("LYRXmlSaveToFile");
    // Our own lock covers the write; otherwise the lock is taken for the write, so
    // a save never overwrites an order that another workstation is editing.
    std::unique_ptr<TLYROrderFileLock> writeLock;
    if (!(fLock && QFileInfo(aFileName) == QFileInfo(fLock->OrderFileName()))) {
        writeLock = std::make_unique<TLYROrderFileLock>(aFileName);
        if (!writeLock->TryLock())
            KundenauftragDateiFehler(context, writeLock->HeldElsewhere()
                                                  ? QStringLiteral("Der Auftrag wird an einem anderen Arbeitsplatz "
                                                                   "bearbeitet: ")
                                                        + QDir::toNativeSeparators(aFileName)
                                                  : writeLock->FailureText());
    }
    AtomarSchreiben(aFileName, aBytes);
}

bool TLYROrderKundenauftragDatei::Anlegen(const QString &aFileName, const QByteArray &aBytes,
                                          const std::function<void()> &aVorher) const
{
    TLYROrderFileLock lock(aFileName);
    if (!lock.TryLock()) {
        if (lock.HeldElsewhere())
            return false;
        KundenauftragDateiFehler(QStringLiteral("LYRXmlSaveToFile"), lock.FailureText());
    }
    if (QFileInfo::exists(aFileName) || QFileInfo(aFileName).isSymLink())
        return false;
    aVorher();
    AtomarSchreiben(aFileName, aBytes);
    return true;
}

void TLYROrderKundenauftragDatei::Sichern(const QString &aEntryName, const QByteArray &aBytes)
{
    // The entry is added straight from memory: no loose copy can be left behind in
    // the log directory when the program stops half-way.
    const QString logDir = CheckedLogDir(QStringLiteral("LYRXmlSaveToBackupfile"));
    ArchivResteEntfernen();
    TnxZipWriter zip(logDir + u'/' + kBackupArchivPrefix + QDate::currentDate().toString(QStringLiteral("yyyyMM"))
                     + QStringLiteral(".zip"));
    zip.AddBytes(aEntryName, aBytes);
    zip.Commit();
}

void TLYROrderKundenauftragDatei::InsLoeschArchiv(const QString &aFileName, const QString &aEntryName)
{
    const QString logDir = CheckedLogDir(QStringLiteral("LYRXmlSaveToDelFile"));
    ArchivResteEntfernen();
    TnxZipWriter zip(logDir + u'/' + kDelArchiv);
    // The time of the deletion, which the list of deleted orders shows.
    zip.AddFile(aFileName, aEntryName, QDateTime::currentDateTime());
    zip.Commit();
}

QString TLYROrderKundenauftragDatei::LoeschArchivDatei()
{
    return LogDir() + u'/' + kDelArchiv;
}

void TLYROrderKundenauftragDatei::ArchivResteEntfernen()
{
    const QString logDir = LogDir();
    RemoveStaleZipTempFiles(logDir, kBackupArchivPrefix + QStringLiteral("*.zip"));
    RemoveStaleZipTempFiles(logDir, kDelArchiv);
}
