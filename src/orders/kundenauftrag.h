#pragma once
// One customer order: its values, its XML order file, protocol, backups, deletion and lock.

#include "base/datetime.h"
#include "catalogue/durchmesser.h"
#include "catalogue/gpl6enums.h"
#include "orders/orderenums.h"

#include <QString>
#include <memory>

class TLYROrderFileLock;

// A value with a plain getter and a plain setter over the field f<Name>.
#define LYR_ORDER_PROPERTY(Type, Name)                                                                       \
public:                                                                                                      \
    Type Name() const { return f##Name; }                                                                    \
    void Set##Name(const Type &aValue) { f##Name = aValue; }                                                 \
                                                                                                             \
private:                                                                                                     \
    Type f##Name{};

class TLYROrderKundenAuftrag
{
public:
    TLYROrderKundenAuftrag();
    // Releases a lock still held, so that a lock file never outlives its order object.
    ~TLYROrderKundenAuftrag();
    TLYROrderKundenAuftrag(const TLYROrderKundenAuftrag &) = delete;
    TLYROrderKundenAuftrag &operator=(const TLYROrderKundenAuftrag &) = delete;

    qint32 AuftragsNr() const { return fAuftragsNr; }
    // Number 0 is an order not yet saved; it has no commission either.
    void SetAuftragsNr(qint32 aValue);
    TLYROrderKundenAuftragBestellstatus BestellStatus() const { return fBestellStatus; }
    void SetBestellStatus(TLYROrderKundenAuftragBestellstatus aValue) { fBestellStatus = aValue; }

    LYR_ORDER_PROPERTY(TDateTime, ErstelltAm)
    LYR_ORDER_PROPERTY(TDateTime, GeaendertAm)
    LYR_ORDER_PROPERTY(TDateTime, BestelltAm)
    LYR_ORDER_PROPERTY(QString, Notiz)
    LYR_ORDER_PROPERTY(QString, Protokoll)
    LYR_ORDER_PROPERTY(QString, Kommission)
    LYR_ORDER_PROPERTY(bool, RVorhanden)
    LYR_ORDER_PROPERTY(bool, LVorhanden)
    LYR_ORDER_PROPERTY(double, RSph)
    LYR_ORDER_PROPERTY(double, LSph)
    LYR_ORDER_PROPERTY(double, RCyl)
    LYR_ORDER_PROPERTY(double, LCyl)
    LYR_ORDER_PROPERTY(qint32, RAchse)
    LYR_ORDER_PROPERTY(qint32, LAchse)
    LYR_ORDER_PROPERTY(double, RAdd)
    LYR_ORDER_PROPERTY(double, LAdd)
    LYR_ORDER_PROPERTY(double, RPrisma)
    LYR_ORDER_PROPERTY(double, LPrisma)
    LYR_ORDER_PROPERTY(qint32, RBasis)
    LYR_ORDER_PROPERTY(qint32, LBasis)
    LYR_ORDER_PROPERTY(double, RPd)
    LYR_ORDER_PROPERTY(double, LPd)
    LYR_ORDER_PROPERTY(double, RHoehe)
    LYR_ORDER_PROPERTY(double, LHoehe)

public:
    // The diameters in their display form ("60/65E").
    QString RDMSlash() const { return fRDM.DisplayText(); }
    void SetRDMSlash(const QString &aValue) { fRDM = Tgpl6Durchmesser::FromDisplayText(aValue); }
    QString LDMSlash() const { return fLDM.DisplayText(); }
    void SetLDMSlash(const QString &aValue) { fLDM = Tgpl6Durchmesser::FromDisplayText(aValue); }

    LYR_ORDER_PROPERTY(Tgpl6Durchmesser, RDM)
    LYR_ORDER_PROPERTY(Tgpl6Durchmesser, LDM)

public:
    // The lens name; when only the code is known, the name is taken from the catalogue and kept.
    QString GetGlasName();
    void SetGlasName(const QString &aValue) { fGlasName = aValue; }

    LYR_ORDER_PROPERTY(QString, GlasEDV)
    LYR_ORDER_PROPERTY(QString, FarbName)
    LYR_ORDER_PROPERTY(QString, FarbEDV)
    LYR_ORDER_PROPERTY(bool, Lo2)
    LYR_ORDER_PROPERTY(QString, VergName)
    LYR_ORDER_PROPERTY(QString, VergEDV)
    LYR_ORDER_PROPERTY(QString, Option1Name)
    LYR_ORDER_PROPERTY(QString, Option1Edv)
    LYR_ORDER_PROPERTY(double, Option1Wert)
    LYR_ORDER_PROPERTY(QString, Option2Name)
    LYR_ORDER_PROPERTY(QString, Option2Edv)
    LYR_ORDER_PROPERTY(double, Option2Wert)
    LYR_ORDER_PROPERTY(QString, Option3Name)
    LYR_ORDER_PROPERTY(QString, Option3Edv)
    LYR_ORDER_PROPERTY(double, Option3Wert)
    LYR_ORDER_PROPERTY(double, EKPreisGlasR)
    LYR_ORDER_PROPERTY(double, EKPreisGlasL)
    LYR_ORDER_PROPERTY(double, EKPreisVergR)
    LYR_ORDER_PROPERTY(double, EKPreisVergL)
    LYR_ORDER_PROPERTY(double, EKPreisFarbR)
    LYR_ORDER_PROPERTY(double, EKPreisFarbL)
    LYR_ORDER_PROPERTY(double, EKPreisOpt1R)
    LYR_ORDER_PROPERTY(double, EKPreisOpt1L)
    LYR_ORDER_PROPERTY(double, EKPreisOpt2R)
    LYR_ORDER_PROPERTY(double, EKPreisOpt2L)
    LYR_ORDER_PROPERTY(double, EKPreisOpt3R)
    LYR_ORDER_PROPERTY(double, EKPreisOpt3L)
    LYR_ORDER_PROPERTY(double, Fassungsscheibenwinkel)
    LYR_ORDER_PROPERTY(double, Fassungsvorneigung)
    LYR_ORDER_PROPERTY(double, HSA)
    LYR_ORDER_PROPERTY(bool, Fertigrandung)
    LYR_ORDER_PROPERTY(double, ScheibenBreite)
    LYR_ORDER_PROPERTY(double, ScheibenHoehe)
    LYR_ORDER_PROPERTY(double, AZG)
    LYR_ORDER_PROPERTY(TLYROrderFassungstyp, Fassungstyp)

public:
    QString FassungstypStr() const { return FassungstypText(fFassungstyp); }
    void SetFassungstypStr(const QString &aValue) { fFassungstyp = FassungstypFromText(aValue); }

    LYR_ORDER_PROPERTY(bool, GlasPoliert)
    LYR_ORDER_PROPERTY(double, Mindestranddicke)
    LYR_ORDER_PROPERTY(QString, Tracerdata128)
    LYR_ORDER_PROPERTY(QString, TracerdataNidek)
    LYR_ORDER_PROPERTY(qint32, Progression)
    LYR_ORDER_PROPERTY(double, Inset)
    LYR_ORDER_PROPERTY(QString, Designtyp)
    LYR_ORDER_PROPERTY(double, ReadDistance)
    LYR_ORDER_PROPERTY(QString, Gravur)
    LYR_ORDER_PROPERTY(QString, Kommentar)
    LYR_ORDER_PROPERTY(bool, Markiert)

public:
    // Persistence.
    QString LYRXmlGetAuftragsFileName() const;
    // Reads the file into this object; absent elements keep their values. False
    // when there is no such file: nothing changes then. Anything but a regular
    // file is never opened and counts as damaged, and so does a file whose name
    // is not its order number followed by ".nio" (see Beschaedigt).
    bool LYRXmlLoadFromFile(const QString &aFileName);
    bool LYRXmlLoadFromFile(qint32 aAuftragsNr);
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
    void LYRXmlRefresh();
    QString GetXmlString();
    // Writes the order file atomically. Raises EInOutError when the file cannot be
    // written, also when another program holds the lock on it, and when the order
    // is damaged or has no number above 0.
    void LYRXmlSaveToFile(const QString &aFileName);
    // Backup first (its failure, e.g. a missing log directory, raises and nothing is
    // written), then the order file. A failure of the order file is not raised, as
    // for every background save, but reported by the result: false when the order
    // file kept its previous content. A damaged order or one without a number
    // above 0 raises before anything is written.
    bool LYRXmlSaveToFile();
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
    bool LYRXmlLockFile();
    void LYRXmlUnlockfile();
    bool LYRXmlSelfLocked() const;

    // Display and derived values.
    QString RefraRechtsString() const;
    QString RefraLinksString() const;
    QString GlasKomplettString();
    // "Datei beschädigt" for a damaged order.
    QString Bestellstatusstring() const;
    // Material and lens type of the lens in words ("Kunststoff Gleitsicht").
    QString GlasTypName() const;
    // The catalogue's lens type and material of GlasEDV.
    Tgpl6Einmehrstaerken GlasEinMehrstaerken() const;
    Tgpl6Material GlasMaterial() const;
    QString Lo2Str() const;
    QString Lo2Edv() const;
    double DurchbiegungWert() const;
    QString FassungsscheibenwinkelStr() const;
    QString FassungsvorneigungStr() const;
    QString HSAStr() const;
    // Empty, or "Datei beschädigt" for a damaged order.
    QString AuftragsFehlerString() const;
    // Every order but a damaged one.
    bool Bestellbar() const { return !fBeschaedigt; }
    // Adds "dd.mm.yyyy hh:nn   line"; a timestamp below 1 means now.
    void AddToProtokoll(const QString &aLine, TDateTime aTimestamp = 0);
    // Turns minus cylinders into plus cylinders; true when a side was converted.
    bool CheckPlusMinusCylinder();

private:
    void AlsBeschaedigtMarkieren(qint32 aDateiNr);

    qint32 fAuftragsNr = 0;
    bool fBeschaedigt = false;
    QString fDateiName;
    TLYROrderKundenAuftragBestellstatus fBestellStatus = LYROrderKaBsWirdBestellt;
    QString fGlasName;
    std::unique_ptr<TLYROrderFileLock> fLock;
};

#undef LYR_ORDER_PROPERTY
