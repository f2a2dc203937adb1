/*
 * DfueBatchSammeln narrows the store's open list to orders marked "wird bestellt" that can be
 * ordered. TDfueBatch then takes each of those numbers, locks its file, and reads it into a new
 * object it owns. That object is kept only while the file still says "wird bestellt". Orders that
 * cannot be locked are listed by number, and damaged ones by file name.
 */
#include "orders/dfuebatch.h"

#include "app/directories.h"

#include <QFileInfo>

void DfueBatchSammeln(const TLYROrderAuftragsspeicher &aSpeicher, TLYROrderKundenauftragListe &aBatch)
{
    TLYROrderKundenauftragListe offen(aSpeicher);
    aSpeicher.AuftragListeZuBestellen.FillAuftragsListe(offen, {LYROrderKaBsWirdBestellt});
    // Starts aBatch empty, so entries from an earlier batch do not stay.
    aBatch = TLYROrderKundenauftragListe(aSpeicher);
    for (const TLYROrderAuftragsRef &ref : offen)
        if (aSpeicher.Auftrag(ref)->Bestellbar())
            aBatch.Add(ref);
}

TDfueBatch::TDfueBatch(const TLYROrderAuftragsspeicher &aSpeicher)
{
    TLYROrderKundenauftragListe kandidaten(aSpeicher);
    DfueBatchSammeln(aSpeicher, kandidaten);
    for (const TLYROrderAuftragsRef &ref : kandidaten) {
        // Each order gets its own object, so a reload of the store cannot destroy an order while
        // it is being sent.
        auto eintrag = std::make_unique<TLYROrderKundenAuftrag>(aSpeicher.Katalog());
        TLYROrderKundenAuftrag &auftrag = *eintrag;
        auftrag.SetAuftragsNr(ref.AuftragsNr);
        if (!auftrag.LYRXmlLockFile()) {
            // A file deleted meanwhile is no order to send any more.
            if (QFileInfo::exists(OrderFileName(ref.AuftragsNr)))
                fGesperrt.append(ref.AuftragsNr);
            continue;
        }
        // An order left out goes with its object, and so does its lock.
        if (!auftrag.LYRXmlLoadFromFile(ref.AuftragsNr) || auftrag.Beschaedigt()) {
            // A file that merely fails to load is left out without being reported.
            if (auftrag.Beschaedigt())
                fBeschaedigt.append(auftrag.DateiName());
            continue;
        }
        // An object that is not kept is destroyed here, which also releases its lock.
        if (auftrag.BestellStatus() == LYROrderKaBsWirdBestellt)
            fEintraege.push_back(std::move(eintrag));
    }
}

QList<const TLYROrderKundenAuftrag *> TDfueBatch::Auftraege() const
{
    QList<const TLYROrderKundenAuftrag *> auftraege;
    for (const auto &eintrag : fEintraege)
        auftraege.append(eintrag.get());
    return auftraege;
}
