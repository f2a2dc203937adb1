#include "orders/geloeschteauftraege.h"

#include "app/directories.h"
#include "base/exceptions.h"
#include "base/nxzipengine.h"
#include "base/nxzipwriter.h"
#include "base/sidecarfilelock.h"
#include "base/stringhelpers.h"
#include "orders/glasangaben.h"
#include "orders/kundenauftrag.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kKontext = QStringLiteral("TGeloeschteAuftraege");

// The user reads these as they are: no context in front.
[[noreturn]] void Fehler(const QString &aText)
{
    throw EInOutError(aText);
}

QString ArchivText()
{
    return QStringLiteral("Das Archiv der gelöschten Aufträge \"%1\"")
        .arg(QDir::toNativeSeparators(TLYROrderKundenauftragDatei::LoeschArchivDatei()));
}

// The archive as it is on disk; a damaged one raises and stays as it is.
void Oeffnen(TnxZipEngine &aZip)
{
    try {
        aZip.OpenFile(TLYROrderKundenauftragDatei::LoeschArchivDatei(), false, kKontext);
    } catch (const std::exception &e) {
        Fehler(ArchivText() + QStringLiteral(" kann nicht gelesen werden und bleibt unverändert: ")
               + ExceptionMessage(e));
    }
}

// Reads member aIndex into aAuftrag; the reason, in German, when it holds no whole order.
QString AuftragLesen(const TnxZipEngine &aZip, int aIndex, TLYROrderKundenAuftrag &aAuftrag)
{
    QByteArray bytes;
    try {
        bytes = aZip.ReadAll(aIndex, kKontext);
    } catch (const std::exception &e) {
        return QStringLiteral("Der Eintrag ist beschädigt: ") + ExceptionMessage(e);
    }
    aAuftrag.LYRXmlLoadFromBytes(bytes);
    if (aAuftrag.Beschaedigt() || aAuftrag.AuftragsNr() <= 0)
        return QStringLiteral("Der Eintrag ist keine Auftragsdatei.");
    return {};
}

// The protocol line of a restore.
const QString kWiederhergestellt = QStringLiteral("Wiederhergestellt aus den gelöschten Aufträgen");

// This order restored before, and maybe edited since: created at the same moment for
// the same customer, its protocol the archived one continued by a restore's line.
bool SelberAuftrag(const TLYROrderKundenAuftrag &aArchiviert, const TLYROrderKundenAuftrag &aVorhanden)
{
    const QString &archiviert = aArchiviert.Protokoll();
    return !aVorhanden.Beschaedigt() && aVorhanden.ErstelltAm() == aArchiviert.ErstelltAm()
           && aVorhanden.Kommission() == aArchiviert.Kommission() && aVorhanden.Protokoll().startsWith(archiviert)
           && aVorhanden.Protokoll().mid(archiviert.size()).trimmed().section(u'\n', 0, 0).contains(kWiederhergestellt);
}

// The number under which the order is in the orders directory already; 0 when it is not.
qint32 VorhandeneNummer(const TLYROrderKundenAuftrag &aArchiviert)
{
    QStringList dateien = QDir(OrderDir()).entryList({QStringLiteral("*.nio")}, QDir::Files);
    // Its own number first: where it is found almost always.
    const QString eigene = QString::number(aArchiviert.AuftragsNr()) + QStringLiteral(".nio");
    dateien.removeOne(eigene);
    dateien.prepend(eigene);
    for (const QString &datei : dateien) {
        TLYROrderKundenAuftrag vorhanden;
        if (vorhanden.LYRXmlLoadFromFile(OrderDir() + u'/' + datei) && SelberAuftrag(aArchiviert, vorhanden))
            return vorhanden.AuftragsNr();
    }
    return 0;
}

} // namespace

QString TGeloeschterAuftrag::NummerText() const
{
    return Wiederherstellbar() ? QString::number(AuftragsNr) : Eintrag;
}

bool TGeloeschterAuftrag::Passt(const QString &aText) const
{
    if (IsEmptyText(aText))
        return true;
    const QString gesucht = SearchForm(aText);
    for (const QString &feld : {NummerText(), Eintrag, Kommission, Glas})
        if (SearchForm(feld).contains(gesucht))
            return true;
    return false;
}

QString TWiederherstellung::Meldung() const
{
    switch (Art) {
    case waUnterNeuerNummer:
        return QStringLiteral("Die Auftragsnummer %1 ist inzwischen vergeben. Der Auftrag wurde als offener Auftrag "
                              "unter der neuen Nummer %2 wiederhergestellt.")
            .arg(AlteNr)
            .arg(AuftragsNr);
    case waBereitsVorhanden:
        return QStringLiteral("Der Auftrag %1 wurde bereits wiederhergestellt: Er ist als Auftrag %2 vorhanden.")
            .arg(AlteNr)
            .arg(AuftragsNr);
    case waUnterSeinerNummer:
        break;
    }
    return QStringLiteral("Der Auftrag %1 wurde als offener Auftrag wiederhergestellt.").arg(AuftragsNr);
}

QList<TGeloeschterAuftrag> TGeloeschteAuftraege::Lesen(const Tgpl6Dataobject *aKatalog)
{
    if (!QFileInfo::exists(TLYROrderKundenauftragDatei::LoeschArchivDatei()))
        return {};
    TnxZipEngine zip;
    Oeffnen(zip);
    QList<TGeloeschterAuftrag> auftraege;
    for (int i = 0; i < zip.Count(); ++i) {
        if (zip.IsDirectory(i))
            continue;
        TGeloeschterAuftrag eintrag;
        eintrag.Eintrag = zip.Name(i);
        eintrag.GeloeschtAm = zip.ModificationTime(i);
        TLYROrderKundenAuftrag auftrag(aKatalog);
        eintrag.Fehler = AuftragLesen(zip, i, auftrag);
        if (eintrag.Wiederherstellbar()) {
            eintrag.AuftragsNr = auftrag.AuftragsNr();
            eintrag.Kommission = auftrag.Kommission();
            eintrag.Glas = GlasnameAusKatalog(auftrag, aKatalog);
        }
        auftraege.append(eintrag);
    }
    return auftraege;
}

QString TGeloeschteAuftraege::EintragZu(const QList<TGeloeschterAuftrag> &aAuftraege, const QString &aAngabe)
{
    for (auto it = aAuftraege.crbegin(); it != aAuftraege.crend(); ++it)
        if (it->Eintrag == aAngabe || (it->Wiederherstellbar() && QString::number(it->AuftragsNr) == aAngabe))
            return it->Eintrag;
    return {};
}

TWiederherstellung TGeloeschteAuftraege::Wiederherstellen(const QString &aEintrag, const Tgpl6Dataobject *aKatalog)
{
    const QString archiv = TLYROrderKundenauftragDatei::LoeschArchivDatei();
    if (!QFileInfo::exists(archiv))
        Fehler(ArchivText() + QStringLiteral(" existiert nicht. Es gibt keine gelöschten Aufträge."));
    // Held while the order is put back: a second restore of the same entry, here or
    // at another workstation, finds the order then and does not write it again.
    TSidecarFileLock sperre(archiv);
    if (!sperre.Lock(TnxZipWriter::kLockTimeoutMs))
        Fehler(sperre.FailureText());
    TnxZipEngine zip;
    Oeffnen(zip);
    int index = -1;
    for (int i = 0; i < zip.Count() && index < 0; ++i)
        if (zip.Name(i) == aEintrag)
            index = i;
    if (index < 0)
        Fehler(ArchivText() + QStringLiteral(" enthält den Eintrag \"%1\" nicht.").arg(aEintrag));
    TLYROrderKundenAuftrag auftrag(aKatalog);
    if (const QString grund = AuftragLesen(zip, index, auftrag); !grund.isEmpty())
        Fehler(QStringLiteral("Der Eintrag \"%1\" kann nicht wiederhergestellt werden. ").arg(aEintrag) + grund);

    TWiederherstellung ergebnis;
    ergebnis.AlteNr = auftrag.AuftragsNr();
    if (const qint32 vorhanden = VorhandeneNummer(auftrag)) {
        ergebnis.Art = TWiederherstellung::waBereitsVorhanden;
        ergebnis.AuftragsNr = vorhanden;
        return ergebnis;
    }
    auftrag.SetBestellStatus(LYROrderKaBsWirdBestellt);
    auftrag.SetMarkiert(false);
    const QString protokoll = auftrag.Protokoll();
    // Reserved before its file appears, so no new order is given the number meanwhile.
    ReserveOrderNumber(ergebnis.AlteNr);
    auftrag.AddToProtokoll(kWiederhergestellt);
    if (!auftrag.LYRXmlSaveAsNewFile()) {
        ergebnis.Art = TWiederherstellung::waUnterNeuerNummer;
        auftrag.SetProtokoll(protokoll);
        auftrag.AddToProtokoll(kWiederhergestellt + QStringLiteral(" (gelöscht als Auftrag %1)").arg(ergebnis.AlteNr));
        auftrag.SetAuftragsNr(qint32(NextOrderNumber()));
        if (!auftrag.LYRXmlSaveAsNewFile())
            Fehler(QStringLiteral("Der Auftrag %1 wurde nicht wiederhergestellt: Die neue Nummer %2 ist "
                                  "inzwischen belegt.")
                       .arg(ergebnis.AlteNr)
                       .arg(auftrag.AuftragsNr()));
    }
    ergebnis.AuftragsNr = auftrag.AuftragsNr();
    return ergebnis;
}
