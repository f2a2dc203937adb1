#pragma once
// Which orders of the store go into an electronic transmission, and the batch of
// one transmission read again from the files under the orders' locks.

#include "orders/auftragsspeicher.h"

#include <QList>
#include <QStringList>
#include <memory>
#include <vector>

// Makes aBatch a list of aSpeicher holding, in the open list's order, every open
// order whose status is "wird bestellt" and that can be ordered; held-back and
// damaged orders stay out.
void DfueBatchSammeln(const TLYROrderAuftragsspeicher &aSpeicher, TLYROrderKundenauftragListe &aBatch);

// The orders a transmission sends. The store's lists may be older than the files:
// another workstation may have sent, held back or changed an order since. So each
// order is locked and read again from its file, and only what the file says then
// is sent; the lock is held until the batch ends, so that nobody changes an order
// between sending it and marking it.
class TDfueBatch
{
public:
    // Locks and reads every order that DfueBatchSammeln names in aSpeicher; keeps,
    // in that order, those whose file still says "wird bestellt".
    explicit TDfueBatch(const TLYROrderAuftragsspeicher &aSpeicher);
    TDfueBatch(const TDfueBatch &) = delete;
    TDfueBatch &operator=(const TDfueBatch &) = delete;

    int Count() const { return int(fEintraege.size()); }
    // The order as read from its file under its lock.
    TLYROrderKundenAuftrag &Auftrag(int aIndex) { return *fEintraege[aIndex]; }
    const TLYROrderKundenAuftrag &Auftrag(int aIndex) const { return *fEintraege[aIndex]; }
    QList<const TLYROrderKundenAuftrag *> Auftraege() const;
    // True when the order's file still holds what was read.
    bool Unveraendert(int aIndex) const { return Auftrag(aIndex).LYRXmlDateiUnveraendert(); }
    // Releases the order's lock before the batch ends, as the batch's end does.
    void Freigeben(int aIndex) { Auftrag(aIndex).LYRXmlUnlockfile(); }

    // Orders left out because another program holds their lock, e.g. an open entry.
    QList<qint32> Gesperrt() const { return fGesperrt; }
    // File names of orders left out because their file is damaged now.
    QStringList Beschaedigt() const { return fBeschaedigt; }

private:
    std::vector<std::unique_ptr<TLYROrderKundenAuftrag>> fEintraege;
    QList<qint32> fGesperrt;
    QStringList fBeschaedigt;
};
