#include "orders/dfuebatch.h"

#include "app/directories.h"

#include <QFileInfo>

void DfueBatchSammeln(const TLYROrderAuftragsspeicher &aSpeicher, TLYROrderKundenauftragListe &aBatch)
{
    TLYROrderKundenauftragListe offen(aSpeicher);
    aSpeicher.AuftragListeZuBestellen.FillAuftragsListe(offen, {LYROrderKaBsWirdBestellt});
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
        TEintrag eintrag{std::make_unique<TLYROrderKundenAuftrag>(), QString()};
        TLYROrderKundenAuftrag &auftrag = *eintrag.Auftrag;
        auftrag.SetAuftragsNr(ref.AuftragsNr);
        if (!auftrag.LYRXmlLockFile()) {
            // A file deleted meanwhile is no order to send any more.
            if (QFileInfo::exists(OrderFileName(ref.AuftragsNr)))
                fGesperrt.append(ref.AuftragsNr);
            continue;
        }
        fEintraege.push_back(std::move(eintrag));
        if (!auftrag.LYRXmlLoadFromFile(ref.AuftragsNr) || auftrag.BestellStatus() != LYROrderKaBsWirdBestellt
            || auftrag.Beschaedigt()) {
            if (auftrag.Beschaedigt())
                fBeschaedigt.append(auftrag.DateiName());
            Freigeben(Count() - 1);
            fEintraege.pop_back();
            continue;
        }
        fEintraege.back().Dokument = auftrag.GetXmlString();
    }
}

TDfueBatch::~TDfueBatch()
{
    for (int i = 0; i < Count(); ++i)
        Freigeben(i);
}

QList<const TLYROrderKundenAuftrag *> TDfueBatch::Auftraege() const
{
    QList<const TLYROrderKundenAuftrag *> auftraege;
    for (const TEintrag &eintrag : fEintraege)
        auftraege.append(eintrag.Auftrag.get());
    return auftraege;
}

bool TDfueBatch::Unveraendert(int aIndex) const
{
    const TEintrag &eintrag = fEintraege[aIndex];
    TLYROrderKundenAuftrag aufDerPlatte;
    return aufDerPlatte.LYRXmlLoadFromFile(eintrag.Auftrag->AuftragsNr()) && !aufDerPlatte.Beschaedigt()
           && aufDerPlatte.GetXmlString() == eintrag.Dokument;
}

void TDfueBatch::Freigeben(int aIndex)
{
    // Whoever released the lock meanwhile (a status change does) is not released twice.
    TLYROrderKundenAuftrag &auftrag = *fEintraege[aIndex].Auftrag;
    if (auftrag.LYRXmlSelfLocked())
        auftrag.LYRXmlUnlockfile();
}
