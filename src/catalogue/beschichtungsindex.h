#pragma once
// The coating lists the combination check and the order entry read for every lens, made
// once for a coating list that is then only read.

#include "catalogue/beschichtung.h"
#include "catalogue/edvcode.h"

#include <QList>
#include <QStringList>

#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

class TBeschichtungsIndex
{
public:
    // The list must not change while the index is in use; the lists are made when first asked for.
    explicit TBeschichtungsIndex(const Tgpl6DataBeschichtungsliste &aListe);

    // As the list's AlleBeschichtungsEdvCodesToStrings at no date and without search text.
    const QStringList &Codes(Tgpl6FormelBeschichtungsTypSet aTypen = AlleBeschichtungsTypen,
                             Tgpl6MaterialSet aMaterial = AlleGlasMaterialien) const;
    // The codes of the tints (every material).
    const TEdvCodeSet &Tints() const;
    // As the list's BeschichtungsnamenFromEdvCodes without colour names.
    QStringList Namen(const QStringList &aCodes) const;
    // The same names in the order SortTextsCollated gives them.
    QStringList NamenSortiert(const QStringList &aCodes) const;

private:
    // The positions of the entries of the codes, each once, in list order.
    QList<qsizetype> Positionen(const QStringList &aCodes) const;
    QStringList NamenAn(const QList<qsizetype> &aPositionen) const;

    const Tgpl6DataBeschichtungsliste &fListe;
    mutable std::map<std::pair<unsigned long, unsigned long>, QStringList> fCodes;
    mutable std::optional<TEdvCodeSet> fTints;
    // The positions of the entries by their code, in list order; blank codes too.
    mutable std::optional<std::unordered_map<QString, QList<qsizetype>, TEdvCodeHash, TEdvCodeEqual>> fPositionen;
    // Each entry's place when all names are sorted by SortTextsCollated.
    mutable std::optional<QList<qsizetype>> fRang;
};
