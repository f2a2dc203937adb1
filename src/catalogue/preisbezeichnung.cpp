/*
 * Keeps the price column designations, each with an id, a price field type, a name, a description
 * and two currency texts. The list hands out ids and finds designations by id or by type. On
 * deletion it first removes the matching prices from every lens and coating of the catalogue, so
 * no price is left under a missing column. PreisFeldTypText maps a price field type to its
 * localized standard name.
 */
#include "catalogue/preisbezeichnung.h"

#include "base/languages.h"
#include "catalogue/beschichtung.h"
#include "catalogue/beschichtungspreis.h"
#include "catalogue/glas.h"
#include "catalogue/glaspreis.h"
#include "catalogue/gpl6dataobject.h"

#include <QSet>

#include <array>

Tgpl6DataPreisbezeichnung::Tgpl6DataPreisbezeichnung(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataPreisbezeichnung::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
    fBezeichnung.clear();
    fWaehrungNK.clear();
    fWaehrungVK.clear();
    FBeschreibung.clear();
    fId = 0;
    // A designation of this type counts as unused, and DeleteNichtVerwendetePreisbezeichnungen
    // removes it.
    fPreisfeldtyp = pftNichtGefuellt;
}

void Tgpl6DataPreisbezeichnungsliste::ClearData(bool InitData)
{
    Tgpl6ObjectList::ClearData(InitData);
    // Without InitData the standard columns are not added; with it each of the two takes the next
    // free id.
    if (!InitData)
        return;
    const auto addStandard = [this](Tgpl6PreisFeldTyp typ, TnxLanguageItems_Gpl6 name,
                                    TnxLanguageItems_Gpl6 beschreibung) {
        Tgpl6DataPreisbezeichnung *item = AddPreisbezeichnung();
        item->fPreisfeldtyp = typ;
        item->fBezeichnung = LanguageGpl6().LanguageItemValueFromType(name);
        item->FBeschreibung = LanguageGpl6().LanguageItemValueFromType(beschreibung);
        item->fWaehrungVK = QStringLiteral("EUR");
        item->fWaehrungNK = QStringLiteral("ct");
    };
    addStandard(pftListenEk, gpl6Lng000_pftListenEk, gpl6Lng000_ListenEinkaufspreisedesAugenoptikers);
    addStandard(pftEmpfVk, gpl6Lng000_pftEmpfVk, gpl6Lng000_EmpfohleneVerkaufspreise);
}

Tgpl6DataPreisbezeichnung *Tgpl6DataPreisbezeichnungsliste::AddPreisbezeichnung()
{
    // Collects the ids in use, then counts up from 1 to the first gap: with ids 1, 2 and 4 the new
    // designation gets 3. Ids of zero or below never block.
    QSet<qint32> used;
    for (const Tgpl6DataPreisbezeichnung *item : *this)
        used.insert(item->fId);
    qint32 id = 1;
    while (used.contains(id))
        ++id;
    Tgpl6DataPreisbezeichnung *item = NewItem();
    item->fId = id;
    return item;
}

Tgpl6DataPreisbezeichnung *Tgpl6DataPreisbezeichnungsliste::PreisbezeichnungObjectById(qint32 aId) const
{
    Tgpl6DataPreisbezeichnung *result = nullptr;
    // There is no early exit, so when ids repeat the last match in list order is returned.
    for (Tgpl6DataPreisbezeichnung *item : *this)
        if (item->fId == aId)
            result = item;
    return result;
}

Tgpl6PreisFeldTyp Tgpl6DataPreisbezeichnungsliste::PreisbezeichnungPreisFeldtypById(qint32 aId) const
{
    const Tgpl6DataPreisbezeichnung *item = PreisbezeichnungObjectById(aId);
    return item ? item->fPreisfeldtyp : pftNichtGefuellt;
}

qint32 Tgpl6DataPreisbezeichnungsliste::PreisbezeichnungIdByPreisFeldtyp(Tgpl6PreisFeldTyp aTyp) const
{
    qint32 result = 0;
    // Again the last match wins. The result 0 can mean none, because AddPreisbezeichnung never
    // hands out 0.
    for (const Tgpl6DataPreisbezeichnung *item : *this)
        if (item->fPreisfeldtyp == aTyp)
            result = item->fId;
    return result;
}

void Tgpl6DataPreisbezeichnungsliste::DeleteNichtVerwendetePreisbezeichnungen()
{
    // Runs from the end so that a deletion does not shift entries still to be visited; each
    // deletion also drops that column's prices.
    for (qsizetype i = Count() - 1; i >= 0; --i)
        if (Item(i)->fPreisfeldtyp == pftNichtGefuellt)
            Delete(i);
}

void Tgpl6DataPreisbezeichnungsliste::Delete(qsizetype aIndex)
{
    const qint32 id = Item(aIndex)->fId;
    // Without a root there are no lenses or coatings to clean, so only the designation is removed.
    if (const Tgpl6Dataobject *root = Rootgpl6Dataobject()) {
        for (const Tgpl6DataGlas *glas : root->Glasliste())
            glas->GlasPreisListe().DeletePreisBezeichnung(id);
        for (const Tgpl6DataBeschichtung *beschichtung : root->Beschichtungsliste())
            beschichtung->BeschichtungsPreisListe().DeletePreisBezeichnung(id);
    }
    Tgpl6ObjectList::Delete(aIndex);
}

QString PreisFeldTypText(Tgpl6PreisFeldTyp aTyp)
{
    // In the order of the enumeration.
    static constexpr std::array<TnxLanguageItems_Gpl6, 17> items{
        gpl6Lng000_pftNichtGefuellt,  gpl6Lng000_pftListenEk,       gpl6Lng000_pftEmpfVk,
        gpl6Lng000_pftEmpfVkVers,     gpl6Lng000_pftEmpfVkChLevel1, gpl6Lng000_pftEmpfVkChLevel2,
        gpl6Lng000_pftBonusEk,        gpl6Lng000_pftKalkVK,         gpl6Lng000_pftKalkMatPreis,
        gpl6Lng000_pftkalkVkChLevel1, gpl6Lng000_pftkalkVkChLevel2, gpl6Lng000_pftHwl,
        gpl6Lng000_pftSonstigEk,      gpl6Lng000_pftSonstigVk,      gpl6Lng000_pftSonstigHwl,
        gpl6Lng000_pftImportierterVK, gpl6Lng000_pftEGPLBasispreis};
    // The table must follow the enumeration order. A type outside it yields an empty string, and
    // so does a negative type, which becomes huge after the cast to size_t.
    return std::size_t(aTyp) < items.size() ? LanguageGpl6().LanguageItemValueFromType(items[aTyp]) : QString();
}
