#include "catalogue/glaspreis.h"

#include "catalogue/formel.h"
#include "catalogue/gpl6dataobject.h"
#include "catalogue/lieferbereichsbezeichnung.h"
#include "catalogue/preisbezeichnung.h"
#include "catalogue/preisgruppen.h"
#include "catalogue/preisquelle.h"

Tgpl6DataGlasPreis::Tgpl6DataGlasPreis(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent),
      fLokaleFormel(std::make_unique<Tgpl6DataFormelLokalGlas>(aRootgpl6Dataobject, this))
{
    ClearData(false);
}

Tgpl6DataGlasPreis::~Tgpl6DataGlasPreis() = default;

void Tgpl6DataGlasPreis::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
    fPreis = 0;
    fCylGruppe = 0;
    fSphGruppe = 0;
    fPreisBezeichnungsID = 0;
    fLokaleFormel->ClearData(InitData);
    FLieferbereichsindex = 0;
    FDurchmesser = Tgpl6Durchmesser();
    FPreisquelle = pqtGlobaleFormel;
}

void Tgpl6DataGlasPreis::SetPreis(double aValue)
{
    fPreis = aValue;
    FPreisquelle = pqtLokalerPreis;
}

int Tgpl6DataGlasPreis::GetPreis(double &aPreis, bool clearRekursionsliste) const
{
    return EvaluatePreis(this, FPreisquelle, fPreis, aPreis, clearRekursionsliste);
}

double Tgpl6DataGlasPreis::GetPreis_2() const
{
    return PreisOderNull(this, FPreisquelle, fPreis);
}

void Tgpl6DataGlasPreisListe::ClearData(bool InitData)
{
    Tgpl6ObjectList::ClearData(InitData);
    fIndex.clear();
}

void Tgpl6DataGlasPreisListe::Delete(qsizetype aIndex)
{
    Tgpl6ObjectList::Delete(aIndex);
    RebuildIndex();
}

bool Tgpl6DataGlasPreisListe::Remove(Tgpl6DataGlasPreis *aObject)
{
    const qsizetype pos = FastIndexOf(aObject);
    if (pos < 0)
        return false;
    Delete(pos);
    return true;
}

Tgpl6DataGlasPreisListe::TKey Tgpl6DataGlasPreisListe::KeyOf(const Tgpl6DataGlasPreis *aPreis)
{
    return {aPreis->fSphGruppe, aPreis->fCylGruppe, aPreis->FLieferbereichsindex, aPreis->fPreisBezeichnungsID,
            aPreis->FDurchmesser.dm1, aPreis->FDurchmesser.dm2, aPreis->FDurchmesser.elliptisch};
}

void Tgpl6DataGlasPreisListe::RebuildIndex()
{
    // Walking in list order lets the last cell with a key win.
    fIndex.clear();
    for (Tgpl6DataGlasPreis *preis : *this)
        fIndex.insert(KeyOf(preis), preis);
}

Tgpl6DataGlasPreis *Tgpl6DataGlasPreisListe::GetGlaspreis(qint32 aSphGruppe, qint32 aCylGruppe, bool aCreate,
                                                          qint32 aLieferbereich, qint32 aId,
                                                          const Tgpl6Durchmesser &aDurchmesser)
{
    const TKey key{aSphGruppe, aCylGruppe, aLieferbereich, aId, aDurchmesser.dm1, aDurchmesser.dm2,
                   aDurchmesser.elliptisch};
    if (Tgpl6DataGlasPreis *found = fIndex.value(key))
        return found;
    const Tgpl6Dataobject *root = Rootgpl6Dataobject();
    if (!aCreate || !fPreisgruppen || !root || !fPreisgruppen->GetSph(aSphGruppe)
        || !fPreisgruppen->GetCyl(aCylGruppe) || !root->LieferbereichsListe().ObjectById(aLieferbereich)
        || !root->Preisbezeichnungsliste().PreisbezeichnungObjectById(aId))
        return nullptr;
    Tgpl6DataGlasPreis *preis = NewItem();
    preis->fSphGruppe = aSphGruppe;
    preis->fCylGruppe = aCylGruppe;
    preis->FLieferbereichsindex = aLieferbereich;
    preis->fPreisBezeichnungsID = aId;
    preis->FDurchmesser = aDurchmesser;
    fIndex.insert(key, preis);
    return preis;
}

void Tgpl6DataGlasPreisListe::ClearFixPreise(qint32 aId)
{
    for (Tgpl6DataGlasPreis *preis : *this)
        if (preis->fPreisBezeichnungsID == aId && preis->FPreisquelle == pqtLokalerPreis)
            preis->FPreisquelle = pqtGlobaleFormel;
}

void Tgpl6DataGlasPreisListe::DeletePreisBezeichnung(qint32 aId)
{
    for (qsizetype i = Count() - 1; i >= 0; --i)
        if (Item(i)->fPreisBezeichnungsID == aId)
            Tgpl6ObjectList::Delete(i);
    RebuildIndex();
}
