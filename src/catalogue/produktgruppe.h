#pragma once
// Product groups: a lens and an option can be combined only when they share one.

#include "catalogue/liefergruppe.h"

#include <QStringList>

class Tgpl6DataProduktgruppe : public Tgpl6DataLiefergruppe
{
public:
    using Tgpl6DataLiefergruppe::Tgpl6DataLiefergruppe;
};

class Tgpl6DataProduktgruppenliste : public Tgpl6LiefergruppenListe<Tgpl6DataProduktgruppe>
{
public:
    using Tgpl6LiefergruppenListe<Tgpl6DataProduktgruppe>::Tgpl6LiefergruppenListe;

    // A new group with the smallest id >= 1 not yet used in the list.
    Tgpl6DataProduktgruppe *AddProduktgruppe();
    // Name compared without regard to case; the last match in list order wins.
    Tgpl6DataProduktgruppe *ProduktgruppeObjectByName(const QString &aName) const;
    // The last group with that id, or null.
    Tgpl6DataProduktgruppe *ProduktgruppeObjectById(qint32 aId) const;
    Tgpl6DataProduktgruppe *ProduktgruppeObjectByIndex(qsizetype aIndex) const { return ItemOrNull(aIndex); }
    // The deliverable option codes of the named groups, sorted and without
    // duplicates; names of no group are ignored. aAlleBeschichtungsEdvCodes are
    // the option codes of the catalogue, as the option list lists them.
    void LieferbarBeschichtungsEdvCodesInProduktgruppenToStrings(const QStringList &aProduktgruppen,
                                                                 const QStringList &aAlleBeschichtungsEdvCodes,
                                                                 QStringList &aEdvCodes) const;
    // As above, with all option codes of the catalogue's option list.
    void LieferbarBeschichtungsEdvCodesInProduktgruppenToStrings(const QStringList &aProduktgruppen,
                                                                 QStringList &aEdvCodes) const;
};
