#include "catalogue/beschichtungsindex.h"

#include <algorithm>

TBeschichtungsIndex::TBeschichtungsIndex(const Tgpl6DataBeschichtungsliste &aListe) : fListe(aListe) {}

const QStringList &TBeschichtungsIndex::Codes(Tgpl6FormelBeschichtungsTypSet aTypen, Tgpl6MaterialSet aMaterial) const
{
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
    if (!fPositionen) {
        fPositionen.emplace();
        for (qsizetype i = 0; i < fListe.Count(); ++i)
            (*fPositionen)[fListe.Item(i)->GetEDVCode(1)].append(i);
    }
    QList<qsizetype> positionen;
    for (const QString &code : aCodes)
        if (const auto it = fPositionen->find(code); it != fPositionen->end())
            positionen.append(it->second);
    // A code named twice, or in another letter case, names its entries once.
    std::sort(positionen.begin(), positionen.end());
    positionen.erase(std::unique(positionen.begin(), positionen.end()), positionen.end());
    QStringList namen;
    namen.reserve(positionen.size());
    for (const qsizetype i : std::as_const(positionen))
        namen.append(fListe.Item(i)->GetBezeichnung(1));
    return namen;
}
