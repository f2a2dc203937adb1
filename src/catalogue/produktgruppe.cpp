/*
 * Manages the product groups. New groups get the smallest free id, and lookups by name or id
 * return the last match. The deliverable option codes of several named groups are gathered into
 * one list; the second overload takes the full code list from the catalogue root.
 */
#include "catalogue/produktgruppe.h"

#include "catalogue/beschichtung.h"
#include "catalogue/edvcode.h"
#include "catalogue/lieferbare.h"

#include <set>

Tgpl6DataProduktgruppe *Tgpl6DataProduktgruppenliste::AddProduktgruppe()
{
    // With ids 1, 2 and 4 in use, the new group gets 3.
    std::set<qint32> used;
    for (const Tgpl6DataProduktgruppe *gruppe : *this)
        used.insert(gruppe->fId);
    qint32 id = 1;
    while (used.contains(id))
        ++id;
    Tgpl6DataProduktgruppe *gruppe = NewItem();
    gruppe->fId = id;
    return gruppe;
}

Tgpl6DataProduktgruppe *Tgpl6DataProduktgruppenliste::ProduktgruppeObjectByName(const QString &aName) const
{
    Tgpl6DataProduktgruppe *found = nullptr;
    for (Tgpl6DataProduktgruppe *gruppe : *this)
        if (gruppe->fBezeichnung.compare(aName, Qt::CaseInsensitive) == 0)
            found = gruppe;
    return found;
}

Tgpl6DataProduktgruppe *Tgpl6DataProduktgruppenliste::ProduktgruppeObjectById(qint32 aId) const
{
    Tgpl6DataProduktgruppe *found = nullptr;
    for (Tgpl6DataProduktgruppe *gruppe : *this)
        if (gruppe->fId == aId)
            found = gruppe;
    return found;
}

void Tgpl6DataProduktgruppenliste::LieferbarBeschichtungsEdvCodesInProduktgruppenToStrings(
    const QStringList &aProduktgruppen, const QStringList &aAlleBeschichtungsEdvCodes, QStringList &aEdvCodes) const
{
    // Codes from all named groups go into one set, so a code deliverable in several groups is kept
    // once.
    TCodeSetNoCase result;
    for (const QString &name : aProduktgruppen) {
        const Tgpl6DataProduktgruppe *gruppe = ProduktgruppeObjectByName(name);
        if (!gruppe)
            continue;
        // Each catalogue code is tested against the group's deliverable options, so the result
        // holds only codes from aAlleBeschichtungsEdvCodes.
        for (const QString &edv : aAlleBeschichtungsEdvCodes)
            if (gruppe->LieferbareBeschichtungen().IsBeschichtungsEdvCodeLieferbar(edv))
                result.insert(edv);
    }
    aEdvCodes = QStringList(result.begin(), result.end());
}

void Tgpl6DataProduktgruppenliste::LieferbarBeschichtungsEdvCodesInProduktgruppenToStrings(
    const QStringList &aProduktgruppen, QStringList &aEdvCodes) const
{
    LieferbarBeschichtungsEdvCodesInProduktgruppenToStrings(aProduktgruppen,
                                                            AlleBeschichtungsEdvCodes(Rootgpl6Dataobject()), aEdvCodes);
}
