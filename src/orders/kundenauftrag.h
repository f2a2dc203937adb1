#pragma once
// One customer order: its values together with the state of the file it was read
// from, its XML order file, protocol, backups, deletion and lock.

#include "base/prefetch.h"
#include "base/regularfile.h"
#include "orders/auftragsref.h"
#include "orders/kundenauftragdatei.h"
#include "orders/kundenauftragwerte.h"

#include <QSet>

class Tgpl6Dataobject;

class TLYROrderKundenAuftrag : public TLYROrderKundenauftragWerte
{
public:
    // aKatalog names the lens of an order whose file holds only its code (see
    // orders/glasangaben.h); null where there is no catalogue.
    explicit TLYROrderKundenAuftrag(const Tgpl6Dataobject *aKatalog = nullptr);
    ~TLYROrderKundenAuftrag();
    TLYROrderKundenAuftrag(const TLYROrderKundenAuftrag &) = delete;
    TLYROrderKundenAuftrag &operator=(const TLYROrderKundenAuftrag &) = delete;

    // The values alone, copied without the lock, e.g. to compare an edited copy with.
    const TLYROrderKundenauftragWerte &Werte() const { return *this; }
    // The catalogue the order was given; null when none.
    const Tgpl6Dataobject *Katalog() const { return fKatalog; }
    // What the order store finds this order by after a reload.
    TLYROrderAuftragsRef AuftragsRef() const;
    // Has the processor fetch the fields the store's lists read (number, status, whether
    // damaged) ahead of reading them: the store goes through thousands of orders in a row.
    void ListenfelderVorausladen() const { Prefetch(&fBeschaedigt); }

    // Persistence.
    QString LYRXmlGetAuftragsFileName() const;
    // Reads the file into this object; absent elements keep their values. False
    // when there is no such file: nothing changes then. Anything but a regular
    // file is never opened and counts as damaged, and so does a file whose name
    // is not its order number followed by ".nio" (see Beschaedigt).
    bool LYRXmlLoadFromFile(const QString &aFileName);
    bool LYRXmlLoadFromFile(qint32 aAuftragsNr);
    // The same for what reading the file of that bare name gave (the store reads its whole
    // folder, many files at a time).
    bool LYRXmlLoadGelesen(QString aDateiName, TRegularFileRead aRead, const QByteArray &aBytes);
    // Reads the document from bytes as a file would be read; a document that is
    // not a complete order document with a number above 0 leaves the order damaged.
    void LYRXmlLoadFromBytes(const QByteArray &aBytes);
    // The order was read from something that is not a whole order document: an
    // empty, cut short, foreign or binary file, a directory or a pipe, or a file
    // whose content names another number than its name. Its number is the one in
    // the file name (0 when the name holds none); it is held back, so it stays on
    // the open tab, and it is never sent, saved, changed or deleted.
    bool Beschaedigt() const { return fBeschaedigt; }
    // The bare name of the file the order was last read from; empty when none.
    QString DateiName() const { return fDateiName; }
    // The number as the lists show it; a damaged order by its file name.
    QString AuftragsNrText() const;
    // Reads the order's file again; false when it is gone, and nothing changes then.
    bool LYRXmlRefresh();
    // The order document; a lens known by its code only is named from the catalogue.
    QString GetXmlString();
    // Writes the order file atomically. Raises EInOutError when the file cannot be
    // written, also when another program holds the lock on it, and when the order
    // is damaged or has no number above 0.
    void LYRXmlSaveToFile(const QString &aFileName);
    // Backup first (its failure, e.g. a missing log directory, raises and nothing is
    // written), then the order file, both under the order's lock. A failure of the
    // order file is not raised, as for every background save, but reported by the
    // result: false when the order file kept its previous content, also when
    // another program holds the lock (nothing is written then); LYRXmlFehler says
    // why, unless another program holds the lock. A damaged order or
    // one without a number above 0 raises before anything is written, and so does
    // an order read from its file when that file has been changed or deleted since:
    // a save never undoes another workstation's change nor brings a deleted order back.
    bool LYRXmlSaveToFile();
    // Saves the order with its backup as a new file, only when no file of its number
    // exists; both under the lock of that file. False, with nothing written, when
    // the number is taken or its file locked; raises as LYRXmlSaveToFile does.
    bool LYRXmlSaveAsNewFile();
    QString LYRXmlGetBackupFileName() const;
    void LYRXmlSaveToBackupfile();
    // Adds the order document under aFileName to the month's backup archive in the log directory.
    void LYRXmlSaveToBackupfile(const QString &aFileName);
    // Adds the order file as it is on disk to the archive of deleted orders.
    void LYRXmlSaveToDelFile();
    // Moves the order file into the archive of deleted orders. False when the file
    // does not exist, the order is damaged or another program holds its lock; the
    // file then stays.
    bool LYRXmlDoDeleteFile();
    // Removes the temporary files that an interrupted write of the backup archives
    // or of the archive of deleted orders left in the log directory once they are
    // stale; runs before each such write and when the clean-up starts.
    static void LYRXmlArchivResteEntfernen();
    // Locks the order's file against other programs and other objects. Nested calls
    // on an object that holds the lock succeed and are counted; only the unlock that
    // matches the first lock releases it, so an operation keeps the order locked from
    // reading it to its save and backup. True without a lock for an order that has no
    // number yet; false when the file is gone or someone else holds it.
    bool LYRXmlLockFile();
    void LYRXmlUnlockfile();
    bool LYRXmlSelfLocked() const;
    // Why the last LYRXmlLockFile or LYRXmlSaveToFile failed when it was not another
    // program holding the lock, in German: a full disk, say. Empty otherwise.
    QString LYRXmlFehler() const { return fFehler; }
    // True when the order file holds exactly what this object last read from it or wrote to it.
    bool LYRXmlDateiUnveraendert() const;
    // Why LYRXmlLockFile failed, for the user: LYRXmlFehler, or LYRXmlGesperrtText.
    QString LYRXmlSperrGrund() const;
    // "Der Auftrag wurde von einem anderen Benutzer gesperrt."
    static QString LYRXmlGesperrtText();

    // "Datei beschädigt" for a damaged order.
    QString Bestellstatusstring() const;
    // Empty, or "Datei beschädigt" for a damaged order.
    QString AuftragsFehlerString() const;
    // Every order but a damaged one.
    bool Bestellbar() const { return !fBeschaedigt; }
    // The texts a search looks through, in their search form (SearchForm), one field
    // after the other: number, commission, lens, coating, colour, options with their
    // values, comment, note and protocol. A damaged order has only its file name: what
    // little was read of it cannot be trusted. Built on first use, and again after the
    // order was read or saved, as every change of an order ends in one of these.
    const QString &SuchText();
    // Counts the reads and saves of every order object of the process: what is derived
    // from the orders and kept, such as a list in order or the hits of a search, holds
    // while the count stands still, for the reason the search text does.
    static quint64 Aenderungsstand();

    // Marks the order in the lists' multiple selection. The marked orders of the process
    // are known, so that finding them takes no pass over every order: mostly one or none is.
    void SetMarkiert(bool aMarkiert);
    static const QSet<TLYROrderKundenAuftrag *> &MarkierteAuftraege();

private:
    // The values are about to change: the search text is made anew, the count goes up.
    void WerteAendern();
    void AlsBeschaedigtMarkieren(qint32 aDateiNr);
    // The order file's bytes of this order; raises when it cannot be saved.
    QByteArray Dokument();
    // aBytes are what the order file holds now, written by this object.
    void AlsGelesenMerken(const QByteArray &aBytes);

    enum TDateiVergleich { dvGleich, dvGeaendert, dvFehlt };
    // How the order file compares with what this object last read from it or wrote to it.
    TDateiVergleich DateiVergleich() const;
    // Raises when the file no longer holds what this object last read or wrote.
    void PruefenUnveraendert() const;

    // First, next to the number and status the values end with: the store's lists read them.
    bool fBeschaedigt = false;
    // The number and a checksum of the order file as last read or written; number 0
    // when none. A checksum, not the bytes: the store holds every order.
    qint32 fGelesenNr = 0;
    size_t fGelesenPruefsumme = 0;
    const Tgpl6Dataobject *fKatalog = nullptr;
    QString fDateiName;
    QString fFehler;
    // Null until it is built.
    QString fSuchText;
    TLYROrderKundenauftragDatei fDatei;
};
