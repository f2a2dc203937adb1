/*
 * Holds the delivery-range names, each with a numeric id, and looks entries up by id or by name; a
 * list cleared with InitData is seeded with the standard range.
 */
#include "catalogue/lieferbereichsbezeichnung.h"

#include "base/languages.h"

#include <algorithm>

Tgpl6DataLieferbereichsbezeichnung::Tgpl6DataLieferbereichsbezeichnung(Tgpl6Dataobject *aRootgpl6Dataobject,
                                                                       TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataLieferbereichsbezeichnung::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
    fBezeichnung.clear();
    fId = 0;
}

void Tgpl6DataLieferbereichsbezeichnungsliste::ClearData(bool InitData)
{
    Tgpl6ObjectList::ClearData(InitData);
    if (InitData) {
        // The standard entry gets id 0 and its name from the language objects, so NextFreeId hands
        // out 1 next.
        Tgpl6DataLieferbereichsbezeichnung *standard = NewItem();
        standard->fId = 0;
        standard->fBezeichnung = LanguageGpl6().LanguageItemValueFromType(gpl6Lng000_Standardlieferbereich);
    }
}

Tgpl6DataLieferbereichsbezeichnung *Tgpl6DataLieferbereichsbezeichnungsliste::AddLieferbereichsbezeichnung()
{
    const qint32 id = NextFreeId();
    Tgpl6DataLieferbereichsbezeichnung *item = NewItem();
    item->fId = id;
    return item;
}

qint32 Tgpl6DataLieferbereichsbezeichnungsliste::NextFreeId() const
{
    // Starting at 0 keeps new ids positive: ids {0, 3, 5} give 6, while an empty list or one with
    // only negative ids gives 1. Gaps are never reused.
    qint32 largest = 0;
    for (const Tgpl6DataLieferbereichsbezeichnung *item : *this)
        largest = std::max(largest, item->fId);
    return largest + 1;
}

Tgpl6DataLieferbereichsbezeichnung *Tgpl6DataLieferbereichsbezeichnungsliste::ObjectById(qint32 aId) const
{
    for (Tgpl6DataLieferbereichsbezeichnung *item : *this)
        if (item->fId == aId)
            return item;
    return nullptr;
}

Tgpl6DataLieferbereichsbezeichnung *Tgpl6DataLieferbereichsbezeichnungsliste::ObjectByName(
    const QString &aBezeichnung) const
{
    // The name match ignores case and returns the first entry that matches; ObjectById likewise
    // returns the first match. Both return null when nothing matches.
    for (Tgpl6DataLieferbereichsbezeichnung *item : *this)
        if (item->fBezeichnung.compare(aBezeichnung, Qt::CaseInsensitive) == 0)
            return item;
    return nullptr;
}
