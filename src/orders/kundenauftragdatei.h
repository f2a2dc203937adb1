#pragma once
// The file side of one order: the lock on its file, atomic writes under that lock,
// and the backup archive and archive of deleted orders in the log directory.

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class TLYROrderFileLock;

// Raises EInOutError "TLYROrderKundenAuftrag.<aContext> -> <aText>", the form of
// every file error of an order.
[[noreturn]] void KundenauftragDateiFehler(const QString &aContext, const QString &aText);

class TLYROrderKundenauftragDatei
{
public:
    TLYROrderKundenauftragDatei();
    // Releases a lock still held, so that a lock file never outlives its order.
    ~TLYROrderKundenauftragDatei();
    TLYROrderKundenauftragDatei(const TLYROrderKundenauftragDatei &) = delete;
    TLYROrderKundenauftragDatei &operator=(const TLYROrderKundenauftragDatei &) = delete;

    // Locks the order file; true when this handle holds a lock afterwards. A lock
    // this handle holds already is not taken again but counted, and only the
    // Freigeben that matches the first Sperren releases it: whoever opened an
    // operation on the order keeps it locked until its save is done. False when
    // the file does not exist or another program (or another handle) holds it.
    bool Sperren(const QString &aFileName);
    void Freigeben();
    bool Gesperrt() const { return fLock != nullptr; }
    // Why the last Sperren failed when no other holder has the lock (a full disk, a
    // directory in the lock file's place); empty after a success, when the file is
    // missing or when another program holds the lock.
    QString SperrFehler() const { return fSperrFehler; }

    // Replaces aFileName by aBytes atomically, under this handle's lock when it is
    // that file's, otherwise under a lock taken for the write. Raises EInOutError
    // when another program holds the lock or the file cannot be written.
    void Schreiben(const QString &aFileName, const QByteArray &aBytes) const;
    // Writes aBytes as the new file aFileName: under a lock held from the check that
    // no such file exists to the write, with aVorher (the backup) run in between.
    // False, with nothing done, when the file exists or another program holds its
    // lock; raises EInOutError when the lock or the file cannot be written.
    bool Anlegen(const QString &aFileName, const QByteArray &aBytes, const std::function<void()> &aVorher) const;

    // Adds aBytes as aEntryName to the month's backup archive in the log directory;
    // raises EInOutError when the log directory does not exist. Both archives are
    // updated under their own lock, and each call raises unless the entry could be
    // read back from the written archive.
    static void Sichern(const QString &aEntryName, const QByteArray &aBytes);
    // Adds aFileName as it is on disk, as aEntryName, to the archive of deleted orders.
    // The entry carries the time of the deletion.
    static void InsLoeschArchiv(const QString &aFileName, const QString &aEntryName);
    // The archive of deleted orders in the log directory.
    static QString LoeschArchivDatei();
    // Removes the temporary files that an interrupted write of either archive left
    // in the log directory, once they are stale.
    static void ArchivResteEntfernen();

private:
    std::unique_ptr<TLYROrderFileLock> fLock;
    // How many Sperren the held lock answers; released when it drops to 0.
    int fTiefe = 0;
    QString fSperrFehler;
};
