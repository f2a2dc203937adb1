#include "orders/kundenauftrag.h"

#include "app/directories.h"
#include "base/exceptions.h"
#include "base/regularfile.h"
#include "base/stringhelpers.h"
#include "base/textcodec.h"
#include "base/valuetext.h"
#include "orders/glasangaben.h"
#include "orders/kundenauftragxml.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGlobalStatic>
#include <QScopeGuard>
#include <limits>
#include <tuple>

namespace {

const QString kDateiBeschaedigt = QStringLiteral("Datei beschädigt");

quint64 gAenderungsstand = 0;

using TMarkierte = QSet<TLYROrderKundenAuftrag *>;
Q_GLOBAL_STATIC(TMarkierte, gMarkierte)

// A checksum of an order file's bytes, compared only within this process. Seeded, so
// that Qt takes its fast hash where the processor has one: the store hashes every file.
size_t Pruefsumme(const QByteArray &aBytes)
{
    constexpr size_t kSeed = 0x4C59524F;
    return qHash(aBytes, kSeed);
}

// The number an order file's name stands for: "1001.nio" is order 1001. Any other
// name, also "01001.nio" or "1001.NIO", names no order: a save would write
// another file than the one read.
qint32 NummerAusDateiname(const QString &aDateiName)
{
    if (!aDateiName.endsWith(QLatin1String(".nio")))
        return 0;
    // Plain digits without a leading zero, read here: the store reads thousands of names.
    const QStringView stem = QStringView(aDateiName).chopped(4);
    if (stem.isEmpty() || stem.size() > 10 || stem.front() == u'0')
        return 0;
    qint64 n = 0;
    for (const QChar c : stem) {
        if (c < u'0' || c > u'9')
            return 0;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n <= std::numeric_limits<qint32>::max() ? qint32(n) : 0;
}

// A damaged order would overwrite its file with what little was read of it, and an
// order without a number would become a file no order can be found under.
void CheckSavable(const TLYROrderKundenAuftrag &order)
{
    const QString context = QStringLiteral("LYRXmlSaveToFile");
    if (order.Beschaedigt())
        KundenauftragDateiFehler(context,
                                 QStringLiteral("Die Auftragsdatei \"%1\" ist beschädigt und wird nicht überschrieben.")
                                     .arg(order.DateiName()));
    if (order.AuftragsNr() <= 0)
        KundenauftragDateiFehler(context,
                                 QStringLiteral("Ein Auftrag ohne gültige Auftragsnummer (%1) wird nicht gespeichert.")
                                     .arg(order.AuftragsNr()));
}

} // namespace

TLYROrderKundenAuftrag::TLYROrderKundenAuftrag(const Tgpl6Dataobject *aKatalog) : fKatalog(aKatalog) {}

TLYROrderKundenAuftrag::~TLYROrderKundenAuftrag()
{
    if (Markiert() && !gMarkierte.isDestroyed())
        gMarkierte->remove(this);
}

TLYROrderAuftragsRef TLYROrderKundenAuftrag::AuftragsRef() const
{
    return {fAuftragsNr, fBeschaedigt ? fDateiName : QString()};
}

QString TLYROrderKundenAuftrag::LYRXmlGetAuftragsFileName() const
{
    return OrderFileName(fAuftragsNr);
}

QString TLYROrderKundenAuftrag::AuftragsNrText() const
{
    return fBeschaedigt && !fDateiName.isEmpty() ? fDateiName : QString::number(fAuftragsNr);
}

QString TLYROrderKundenAuftrag::Bestellstatusstring() const
{
    return fBeschaedigt ? kDateiBeschaedigt : BestellstatusText(fBestellStatus, 0);
}

QString TLYROrderKundenAuftrag::AuftragsFehlerString() const
{
    return fBeschaedigt ? kDateiBeschaedigt : QString();
}

void TLYROrderKundenAuftrag::AlsBeschaedigtMarkieren(qint32 aDateiNr)
{
    fBeschaedigt = true;
    fAuftragsNr = aDateiNr;
    fBestellStatus = LYROrderKaBsNichtBestellen;
}

quint64 TLYROrderKundenAuftrag::Aenderungsstand()
{
    return gAenderungsstand;
}

void TLYROrderKundenAuftrag::SetMarkiert(bool aMarkiert)
{
    TLYROrderKundenauftragWerte::SetMarkiert(aMarkiert);
    if (aMarkiert)
        gMarkierte->insert(this);
    else
        gMarkierte->remove(this);
}

const QSet<TLYROrderKundenAuftrag *> &TLYROrderKundenAuftrag::MarkierteAuftraege()
{
    return *gMarkierte;
}

void TLYROrderKundenAuftrag::WerteAendern()
{
    fSuchText = QString();
    ++gAenderungsstand;
}

const QString &TLYROrderKundenAuftrag::SuchText()
{
    if (!fSuchText.isNull())
        return fSuchText;
    QStringList felder;
    if (fBeschaedigt) {
        felder << AuftragsNrText();
    } else {
        felder << QString::number(fAuftragsNr) << Kommission() << GlasnameAusKatalog(*this, fKatalog) << GlasEDV()
               << VergName() << VergEDV() << Lo2Str() << FarbName() << FarbEDV();
        const std::tuple<QString, QString, double> optionen[] = {{Option1Name(), Option1Edv(), Option1Wert()},
                                                                 {Option2Name(), Option2Edv(), Option2Wert()},
                                                                 {Option3Name(), Option3Edv(), Option3Wert()}};
        // A value as the order entry shows it; an option without one has none to find.
        for (const auto &[name, edv, wert] : optionen)
            felder << name << edv << FormatFixed(wert, 1, false, true);
        felder << Kommentar() << Notiz() << Protokoll();
    }
    // A separator that no search form holds, so that no hit spans two fields.
    for (QString &feld : felder)
        feld = SearchForm(feld);
    fSuchText = felder.join(QChar(0x1F));
    return fSuchText;
}

bool TLYROrderKundenAuftrag::LYRXmlLoadFromFile(const QString &aFileName)
{
    QByteArray bytes;
    const TRegularFileRead read = ReadRegularFile(aFileName, bytes);
    return LYRXmlLoadGelesen(QFileInfo(aFileName).fileName(), read, bytes);
}

bool TLYROrderKundenAuftrag::LYRXmlLoadGelesen(QString aDateiName, TRegularFileRead aRead, const QByteArray &aBytes)
{
    WerteAendern();
    if (aRead == rfMissing)
        return false;
    fDateiName = std::move(aDateiName);
    const qint32 dateiNr = NummerAusDateiname(fDateiName);
    fGelesenNr = dateiNr;
    fGelesenPruefsumme = Pruefsumme(aBytes);
    if (aRead == rfRead)
        LYRXmlLoadFromBytes(aBytes);
    // The file name decides which order this is: a copy of 1003 saved as 2001.nio
    // must never stand for 1003.
    if (aRead != rfRead || fBeschaedigt || fAuftragsNr != dateiNr)
        AlsBeschaedigtMarkieren(dateiNr);
    return true;
}

bool TLYROrderKundenAuftrag::LYRXmlLoadFromFile(qint32 aAuftragsNr)
{
    SetAuftragsNr(aAuftragsNr);
    return LYRXmlLoadFromFile(LYRXmlGetAuftragsFileName());
}

void TLYROrderKundenAuftrag::LYRXmlLoadFromBytes(const QByteArray &aBytes)
{
    WerteAendern();
    fBeschaedigt = false;
    if (!KundenauftragAusXml(aBytes, *this))
        AlsBeschaedigtMarkieren(0);
}

bool TLYROrderKundenAuftrag::LYRXmlRefresh()
{
    return LYRXmlLoadFromFile(fAuftragsNr);
}

QString TLYROrderKundenAuftrag::GetXmlString()
{
    GlasnameAusKatalog(*this, fKatalog);
    return KundenauftragXml(*this);
}

QByteArray TLYROrderKundenAuftrag::Dokument()
{
    WerteAendern();
    CheckSavable(*this);
    return EncodeAnsiLines({GetXmlString()});
}

void TLYROrderKundenAuftrag::AlsGelesenMerken(const QByteArray &aBytes)
{
    fGelesenNr = fAuftragsNr;
    fGelesenPruefsumme = Pruefsumme(aBytes);
}

void TLYROrderKundenAuftrag::LYRXmlSaveToFile(const QString &aFileName)
{
    fDatei.Schreiben(aFileName, Dokument());
}

bool TLYROrderKundenAuftrag::LYRXmlSaveToFile()
{
    const QByteArray bytes = Dokument();
    const QString fileName = LYRXmlGetAuftragsFileName();
    // Locked from the check to the write, so that no other save comes in between. A
    // new order has no file to lock yet; its write takes the lock.
    const bool gesperrt = LYRXmlLockFile();
    const auto freigeben = qScopeGuard([this, gesperrt] {
        if (gesperrt)
            LYRXmlUnlockfile();
    });
    if (!gesperrt && QFileInfo::exists(fileName))
        return false;
    PruefenUnveraendert();
    // One document for the backup and the order file.
    TLYROrderKundenauftragDatei::Sichern(LYRXmlGetBackupFileName(), bytes);
    try {
        fDatei.Schreiben(fileName, bytes);
    } catch (const std::exception &e) {
        fFehler = ExceptionMessage(e);
        return false;
    }
    AlsGelesenMerken(bytes);
    return true;
}

bool TLYROrderKundenAuftrag::LYRXmlSaveAsNewFile()
{
    const QByteArray bytes = Dokument();
    const QString backup = LYRXmlGetBackupFileName();
    if (!fDatei.Anlegen(LYRXmlGetAuftragsFileName(), bytes,
                        [&] { TLYROrderKundenauftragDatei::Sichern(backup, bytes); }))
        return false;
    AlsGelesenMerken(bytes);
    return true;
}

TLYROrderKundenAuftrag::TDateiVergleich TLYROrderKundenAuftrag::DateiVergleich() const
{
    QByteArray jetzt;
    if (ReadRegularFile(LYRXmlGetAuftragsFileName(), jetzt) == rfMissing)
        return dvFehlt;
    return fGelesenNr == fAuftragsNr && Pruefsumme(jetzt) == fGelesenPruefsumme ? dvGleich : dvGeaendert;
}

bool TLYROrderKundenAuftrag::LYRXmlDateiUnveraendert() const
{
    return fGelesenNr != 0 && DateiVergleich() == dvGleich;
}

void TLYROrderKundenAuftrag::PruefenUnveraendert() const
{
    // Only the file this object stands for; a copy made from a template is a new order.
    if (fGelesenNr == 0 || fGelesenNr != fAuftragsNr)
        return;
    const QString context = QStringLiteral("LYRXmlSaveToFile");
    switch (DateiVergleich()) {
    case dvGleich:
        return;
    case dvFehlt:
        KundenauftragDateiFehler(
            context, QStringLiteral("Der Auftrag %1 wurde an einem anderen Arbeitsplatz gelöscht.").arg(fAuftragsNr));
    case dvGeaendert:
        KundenauftragDateiFehler(context, QStringLiteral("Der Auftrag %1 wurde inzwischen an einem anderen "
                                                         "Arbeitsplatz geändert. Die Änderung wurde nicht "
                                                         "gespeichert, damit die andere nicht verloren geht.")
                                              .arg(fAuftragsNr));
    }
}

QString TLYROrderKundenAuftrag::LYRXmlGetBackupFileName() const
{
    return QString::number(fAuftragsNr) + u'-' + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"))
           + QStringLiteral(".niobak");
}

void TLYROrderKundenAuftrag::LYRXmlSaveToBackupfile()
{
    LYRXmlSaveToBackupfile(LYRXmlGetBackupFileName());
}

void TLYROrderKundenAuftrag::LYRXmlSaveToBackupfile(const QString &aFileName)
{
    TLYROrderKundenauftragDatei::Sichern(aFileName, EncodeAnsiLines({GetXmlString()}));
}

void TLYROrderKundenAuftrag::LYRXmlSaveToDelFile()
{
    TLYROrderKundenauftragDatei::InsLoeschArchiv(LYRXmlGetAuftragsFileName(),
                                                 QString::number(fAuftragsNr) + QStringLiteral(".nio"));
}

bool TLYROrderKundenAuftrag::LYRXmlDoDeleteFile()
{
    const QString fileName = LYRXmlGetAuftragsFileName();
    if (fBeschaedigt || !QFileInfo::exists(fileName))
        return false;
    // Deleting is writing: an order that another workstation is editing stays. A
    // lock the caller holds stays held.
    if (!LYRXmlLockFile())
        return false;
    const auto freigeben = qScopeGuard([this] { LYRXmlUnlockfile(); });
    AddToProtokoll(QStringLiteral("Gelöscht"));
    // Archived first: when the archive cannot be written, the order file stays.
    LYRXmlSaveToDelFile();
    if (!QFile::remove(fileName))
        return false;
    // Gone by this object's own hand: saving it again is making it anew.
    fGelesenNr = 0;
    return true;
}

void TLYROrderKundenAuftrag::LYRXmlArchivResteEntfernen()
{
    TLYROrderKundenauftragDatei::ArchivResteEntfernen();
}

bool TLYROrderKundenAuftrag::LYRXmlLockFile()
{
    fFehler.clear();
    if (fAuftragsNr == 0)
        return true;
    const bool gesperrt = fDatei.Sperren(LYRXmlGetAuftragsFileName());
    fFehler = fDatei.SperrFehler();
    return gesperrt;
}

void TLYROrderKundenAuftrag::LYRXmlUnlockfile()
{
    fDatei.Freigeben();
}

QString TLYROrderKundenAuftrag::LYRXmlSperrGrund() const
{
    return fFehler.isEmpty() ? LYRXmlGesperrtText() : fFehler;
}

QString TLYROrderKundenAuftrag::LYRXmlGesperrtText()
{
    return QStringLiteral("Der Auftrag wurde von einem anderen Benutzer gesperrt.");
}

bool TLYROrderKundenAuftrag::LYRXmlSelfLocked() const
{
    return fDatei.Gesperrt();
}
