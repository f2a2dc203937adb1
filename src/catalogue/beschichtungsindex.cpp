/*
 * Answers lookups on a coating list lazily and keeps each answer in mutable caches, so the list
 * must not change while the index is used. Code lists are cached per pair of kind and material
 * sets. Namen and NamenSortiert both go through Positionen, which maps codes to list positions
 * once and then reads the number-1 names at those positions. NamenSortiert reorders those
 * positions by a rank table that is built once from all names.
 */
#include "catalogue/beschichtungsindex.h"

#include "catalogue/gpl6text.h"

#include <algorithm>

TBeschichtungsIndex::TBeschichtungsIndex(const Tgpl6DataBeschichtungsliste &aListe) : fListe(aListe) {}

const QStringList &TBeschichtungsIndex::Codes(Tgpl6FormelBeschichtungsTypSet aTypen, Tgpl6MaterialSet aMaterial) const
{
    // try_emplace inserts an empty list only for a new key, so the list query runs once per pair
    // of set bits. std::map keeps its nodes in place, so returned references stay valid when later
    // keys are added.
    const auto [it, neu] = fCodes.try_emplace({aTypen.Bits(), aMaterial.Bits()});
    if (neu)
        fListe.AlleBeschichtungsEdvCodesToStrings(it->second, false, QString(), 0, aTypen, aMaterial);
    return it->second;
}

const TEdvCodeSet &TBeschichtungsIndex::Tints() const
{
    if (!fTints)
        fTints.emplace(Codes({btFarbe}));
    return *fTints;
}

QStringList TBeschichtungsIndex::Namen(const QStringList &aCodes) const
{
    return NamenAn(Positionen(aCodes));
}

QStringList TBeschichtungsIndex::NamenSortiert(const QStringList &aCodes) const
{
    if (!fRang) {
        QStringList alle;
        alle.reserve(fListe.Count());
        for (qsizetype i = 0; i < fListe.Count(); ++i)
            alle.append(fListe.Item(i)->GetBezeichnung(1));
        fRang.emplace(alle.size());
        // Each position gets its own rank, so the unstable std::sort below can order positions
        // only one way.
        qsizetype rang = 0;
        for (const qsizetype i : CollatedOrder(alle))
            (*fRang)[i] = rang++;
    }
    // Equal names keep their list order in both sorts, so the places order any part alike.
    QList<qsizetype> positionen = Positionen(aCodes);
    std::sort(positionen.begin(), positionen.end(),
              [this](qsizetype a, qsizetype b) { return (*fRang)[a] < (*fRang)[b]; });
    return NamenAn(positionen);
}

QList<qsizetype> TBeschichtungsIndex::Positionen(const QStringList &aCodes) const
{
    if (!fPositionen) {
        fPositionen.emplace();
        for (qsizetype i = 0; i < fListe.Count(); ++i)
            (*fPositionen)[fListe.Item(i)->GetEDVCode(1)].append(i);
    }
    QList<qsizetype> positionen;
    // TEdvCodeEqual decides which requested codes match a stored code. A code with no entry adds
    // nothing.
    for (const QString &code : aCodes)
        if (const auto it = fPositionen->find(code); it != fPositionen->end())
            positionen.append(it->second);
    // A code named twice, or in another letter case, names its entries once.
    std::sort(positionen.begin(), positionen.end());
    // Sorting by position also gives list order. For example, codes B, A, B for entries at 4, 1, 4
    // give 1, 4.
    positionen.erase(std::unique(positionen.begin(), positionen.end()), positionen.end());
    return positionen;
}

QStringList TBeschichtungsIndex::NamenAn(const QList<qsizetype> &aPositionen) const
{
    QStringList namen;
    namen.reserve(aPositionen.size());
    for (const qsizetype i : aPositionen)
        namen.append(fListe.Item(i)->GetBezeichnung(1));
    return namen;
}
