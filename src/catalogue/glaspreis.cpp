#include "catalogue/glaspreis.h"

#include "base/valuetext.h"
#include "catalogue/adresse.h"
#include "catalogue/beschichtung.h"
#include "catalogue/formel.h"
#include "catalogue/glas.h"
#include "catalogue/glaswirkung.h"
#include "catalogue/gpl6dataobject.h"
#include "catalogue/lieferbereichsbezeichnung.h"
#include "catalogue/objectpool.h"
#include "catalogue/preisbezeichnung.h"
#include "catalogue/preisgruppen.h"
#include "catalogue/preisquelle.h"
#include "catalogue/prismencylinder.h"

#include <cmath>

Tgpl6DataGlasPreis::Tgpl6DataGlasPreis(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

Tgpl6DataGlasPreis::~Tgpl6DataGlasPreis() = default;

namespace {
TObjectPool<sizeof(Tgpl6DataGlasPreis), alignof(Tgpl6DataGlasPreis)> &GlasPreisPool()
{
    // Never destroyed: a catalogue released at process exit may still return its cells.
    static auto *pool = new TObjectPool<sizeof(Tgpl6DataGlasPreis), alignof(Tgpl6DataGlasPreis)>();
    return *pool;
}
} // namespace

void *Tgpl6DataGlasPreis::operator new(std::size_t aSize)
{
    return aSize == sizeof(Tgpl6DataGlasPreis) ? GlasPreisPool().Allocate() : ::operator new(aSize);
}

void Tgpl6DataGlasPreis::operator delete(void *aPointer, std::size_t aSize)
{
    if (aSize == sizeof(Tgpl6DataGlasPreis))
        GlasPreisPool().Free(aPointer);
    else
        ::operator delete(aPointer);
}

void Tgpl6DataGlasPreis::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
    fPreis = 0;
    fCylGruppe = 0;
    fSphGruppe = 0;
    fPreisBezeichnungsID = 0;
    if (fLokaleFormel)
        fLokaleFormel->ClearData(InitData);
    FLieferbereichsindex = 0;
    FDurchmesser = Tgpl6Durchmesser();
    FPreisquelle = pqtGlobaleFormel;
}

Tgpl6DataFormelLokalGlas &Tgpl6DataGlasPreis::LokaleFormel() const
{
    if (!fLokaleFormel)
        fLokaleFormel = std::make_unique<Tgpl6DataFormelLokalGlas>(Rootgpl6Dataobject(),
                                                                   const_cast<Tgpl6DataGlasPreis *>(this));
    return *fLokaleFormel;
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
    return PreisWennVorhanden().value_or(0);
}

std::optional<double> Tgpl6DataGlasPreis::PreisWennVorhanden() const
{
    return ::PreisWennVorhanden(this, FPreisquelle, fPreis);
}

Tgpl6DataGlas *Tgpl6DataGlasPreis::ParentGlas() const
{
    const auto *liste = dynamic_cast<const Tgpl6DataGlasPreisListe *>(Parent());
    return liste ? liste->ParentGlas() : nullptr;
}

QString Tgpl6DataGlasPreis::ParentGlasEdvCode() const
{
    const Tgpl6DataGlas *glas = ParentGlas();
    return glas ? glas->GetEDVCode(1) : QString();
}

Tgpl6DataGlas *Tgpl6DataGlasPreisListe::ParentGlas() const
{
    return dynamic_cast<Tgpl6DataGlas *>(Parent());
}

void Tgpl6DataGlasPreisListe::ClearData(bool InitData)
{
    Tgpl6ObjectList::ClearData(InitData);
    fIndex.Clear();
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

std::optional<quint64> Tgpl6DataGlasPreisListe::KeyOf(const Tgpl6DataGlasPreis *aPreis)
{
    return PackedKey(aPreis->fSphGruppe, aPreis->fCylGruppe, aPreis->FLieferbereichsindex,
                     aPreis->fPreisBezeichnungsID, aPreis->FDurchmesser);
}

void Tgpl6DataGlasPreisListe::RebuildIndex()
{
    // Walking in list order lets the last cell with a key win.
    fIndex.Clear();
    for (Tgpl6DataGlasPreis *preis : *this)
        if (const std::optional<quint64> key = KeyOf(preis))
            fIndex.Insert(*key, preis);
}

TGlaspreisAnlagepruefung::TGlaspreisAnlagepruefung(const Tgpl6Dataobject &aRoot)
{
    for (const Tgpl6DataLieferbereichsbezeichnung *lb : aRoot.LieferbereichsListe())
        fLieferbereiche.push_back(lb->fId);
    for (const Tgpl6DataPreisbezeichnung *pb : aRoot.Preisbezeichnungsliste())
        fPreisIds.push_back(pb->fId);
}

Tgpl6DataGlasPreis *Tgpl6DataGlasPreisListe::GetGlaspreis(qint32 aSphGruppe, qint32 aCylGruppe, bool aCreate,
                                                          qint32 aLieferbereich, qint32 aId,
                                                          const Tgpl6Durchmesser &aDurchmesser,
                                                          const TGlaspreisAnlagepruefung *aPruefung)
{
    if (const std::optional<quint64> key = PackedKey(aSphGruppe, aCylGruppe, aLieferbereich, aId, aDurchmesser)) {
        if (!aCreate)
            return fIndex.Value(*key);
        return fIndex.ValueOrInsert(*key, [&] {
            return NeueZelle(aSphGruppe, aCylGruppe, aLieferbereich, aId, aDurchmesser, aPruefung);
        });
    }
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        Tgpl6DataGlasPreis *preis = Item(i);
        if (preis->fSphGruppe == aSphGruppe && preis->fCylGruppe == aCylGruppe
            && preis->FLieferbereichsindex == aLieferbereich && preis->fPreisBezeichnungsID == aId
            && preis->FDurchmesser == aDurchmesser)
            return preis;
    }
    return aCreate ? NeueZelle(aSphGruppe, aCylGruppe, aLieferbereich, aId, aDurchmesser, aPruefung) : nullptr;
}

Tgpl6DataGlasPreis *Tgpl6DataGlasPreisListe::NeueZelle(qint32 aSphGruppe, qint32 aCylGruppe, qint32 aLieferbereich,
                                                       qint32 aId, const Tgpl6Durchmesser &aDurchmesser,
                                                       const TGlaspreisAnlagepruefung *aPruefung)
{
    const Tgpl6Dataobject *root = Rootgpl6Dataobject();
    if (!fPreisgruppen || !root || !fPreisgruppen->GetSph(aSphGruppe) || !fPreisgruppen->GetCyl(aCylGruppe))
        return nullptr;
    const bool erlaubt = aPruefung ? aPruefung->Erlaubt(aLieferbereich, aId)
                                   : root->LieferbereichsListe().ObjectById(aLieferbereich)
                                         && root->Preisbezeichnungsliste().PreisbezeichnungObjectById(aId);
    if (!erlaubt)
        return nullptr;
    Tgpl6DataGlasPreis *preis = NewItem();
    preis->fSphGruppe = aSphGruppe;
    preis->fCylGruppe = aCylGruppe;
    preis->FLieferbereichsindex = aLieferbereich;
    preis->fPreisBezeichnungsID = aId;
    preis->FDurchmesser = aDurchmesser;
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

// A smaller diameter is priced as the main diameter it is cut from.
static Tgpl6Durchmesser PreisDurchmesser(const Tgpl6DataGlas *aGlas, const Tgpl6Durchmesser &aDurchmesser)
{
    if (aGlas && aGlas->WirkungsListe().IsKleinererDurchmesser(aDurchmesser))
        return aGlas->WirkungsListe().HauptDurchmesserFromKleinerenDurchmesser(aDurchmesser);
    return aDurchmesser;
}

double Tgpl6DataGlasPreisListe::GetGlaspreisValue(qint32 aSphGruppe, qint32 aCylGruppe, bool aCreate,
                                                  qint32 aLieferbereich, qint32 aId,
                                                  const Tgpl6Durchmesser &aDurchmesser)
{
    const Tgpl6Durchmesser durchmesser = PreisDurchmesser(ParentGlas(), aDurchmesser);
    if (durchmesser.dm1 == 0)
        return 0;
    const Tgpl6DataGlasPreis *preis = GetGlaspreis(aSphGruppe, aCylGruppe, aCreate, aLieferbereich, aId, durchmesser);
    return preis ? preis->GetPreis_2() : 0;
}

Tgpl6DataGlasPreis *Tgpl6DataGlasPreisListe::GetGlaspreisObjectByRefra(const Tgpl6Durchmesser &aDurchmesser,
                                                                       qint32 aId, qint32 aLieferbereich, double aSph,
                                                                       double aCyl, double aAdd)
{
    const Tgpl6DataGlas *glas = ParentGlas();
    const Tgpl6Dataobject *root = Rootgpl6Dataobject();
    if (!glas || !root || !fPreisgruppen)
        return nullptr;
    // The maker defines prices for one cylinder form; without an address its default (plus) holds.
    const Tgpl6DataAdresse *adresse = root->Adressliste().FirstAdresseObject();
    const bool cylinderPlus = adresse ? adresse->fPreisdefinitionCylinderPlus : true;
    if ((cylinderPlus && aCyl < 0) || (!cylinderPlus && aCyl > 0)) {
        aSph += aCyl;
        aCyl = -aCyl;
    }
    constexpr double Toleranz = 0.0001;
    int sphGruppe = -1;
    if (glas->WirkungsListe().GlasdurchmesserLieferbar(aDurchmesser, aSph, aCyl, aAdd, 0))
        for (int g = 0; g <= Tgpl6DataPreisgruppen::MaxGruppe && sphGruppe < 0; ++g)
            if (fPreisgruppen->GetSph(g) && std::abs(aSph) - Toleranz <= g)
                sphGruppe = g;
    int cylGruppe = -1;
    for (int g = 0; g <= Tgpl6DataPreisgruppen::MaxCylGruppe && cylGruppe < 0; ++g)
        if (fPreisgruppen->GetCyl(g) && std::abs(aCyl) - Toleranz <= g)
            cylGruppe = g;
    if (sphGruppe < 0 || cylGruppe < 0)
        return nullptr;
    return GetGlaspreis(sphGruppe, cylGruppe, true, aLieferbereich, aId, aDurchmesser);
}

double Tgpl6DataGlasPreisListe::GetGlaspreisByRefra(const Tgpl6Durchmesser &aDurchmesser, qint32 aId,
                                                    qint32 aLieferbereich, double aSph, double aCyl, double aAdd,
                                                    double aPrisma, bool *aPreisVorhanden)
{
    if (aPreisVorhanden)
        *aPreisVorhanden = false;
    const Tgpl6DataGlas *glas = ParentGlas();
    const Tgpl6Dataobject *root = Rootgpl6Dataobject();
    if (!glas || !root)
        return 0;
    const Tgpl6Durchmesser durchmesser = PreisDurchmesser(glas, aDurchmesser);
    const Tgpl6DataPrismenCylinder &grenzen = root->PrismenCylinder();
    const Tgpl6DataBeschichtungsliste &beschichtungen = root->Beschichtungsliste();
    const QString glasEdv = glas->GetEDVCode(1);

    Tgpl6DataGlasPreis *eintrag = nullptr;
    if (durchmesser.dm1 != 0)
        eintrag = GetGlaspreisObjectByRefra(durchmesser, aId, aLieferbereich, aSph, aCyl, aAdd);
    double zuschlag = 0;
    if (!eintrag && glas->WirkungsListe().GlasdurchmesserLieferbar(durchmesser, aSph, aCyl, aAdd, 0)) {
        // A cylinder beyond the price table: the base price at ZB plus a cylinder surcharge.
        const double basisCyl = aCyl < 0 ? -grenzen.fZB : grenzen.fZB;
        eintrag = GetGlaspreisObjectByRefra(durchmesser, aId, aLieferbereich, aSph, basisCyl, aAdd);
        const double cyl = std::abs(aCyl);
        const QString code = cyl < grenzen.fZG1 ? QStringLiteral("Z1")
                             : cyl < grenzen.fZG2 ? QStringLiteral("Z2")
                                                  : QStringLiteral("Z3");
        zuschlag = beschichtungen.GetBeschichtungspreisMitGlasEdvValue(code, bstEgal, glasEdv, aId);
    }
    if (!eintrag)
        return 0;
    const std::optional<double> basis = eintrag->PreisWennVorhanden();
    if (aPreisVorhanden)
        *aPreisVorhanden = basis.has_value();
    double preis = basis.value_or(0) + zuschlag;
    if (!IsZeroValue(aPrisma) && !glas->fPrismaInkl) {
        const QString code = grenzen.GruppenEdvFromPrismenwert(aPrisma);
        const Tgpl6BeschichtungSphTor st = IsZeroValue(aCyl) ? bstSphaerisch : bstTorisch;
        preis += beschichtungen.GetBeschichtungspreisMitGlasEdvValue(code, st, eintrag->ParentGlasEdvCode(), aId);
    }
    return preis;
}
