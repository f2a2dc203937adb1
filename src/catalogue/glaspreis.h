#pragma once
// A lens price cell and a lens's price list.

#include "catalogue/customgpl6object.h"
#include "catalogue/durchmesser.h"
#include "catalogue/gpl6enums.h"
#include "catalogue/packedindex.h"

#include <memory>
#include <optional>
#include <vector>

class Tgpl6DataFormelLokalGlas;
class Tgpl6DataGlas;
class Tgpl6DataGlasPreisListe;
class Tgpl6DataPreisgruppen;

// Keyed by sphere group, cylinder group, diameter, delivery range and price column;
// the keys are fixed when the list creates the cell.
class Tgpl6DataGlasPreis final : public TCustomgpl6Object
{
public:
    Tgpl6DataGlasPreis(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    ~Tgpl6DataGlasPreis() override;
    // From a pool: a package creates a million and more of them.
    static void *operator new(std::size_t aSize);
    static void operator delete(void *aPointer, std::size_t aSize);
    void ClearData(bool InitData) override;

    qint32 CylGruppe() const { return fCylGruppe; }
    qint32 SphGruppe() const { return fSphGruppe; }
    qint32 PreisBezeichnungsID() const { return fPreisBezeichnungsID; }
    qint32 Lieferbereichsindex() const { return FLieferbereichsindex; }
    const Tgpl6Durchmesser &Durchmesser() const { return FDurchmesser; }

    TGpl6PreisquelleTyp Preisquelle() const { return FPreisquelle; }
    void SetPreisquelle(TGpl6PreisquelleTyp aValue) { FPreisquelle = aValue; }
    double Preis() const { return fPreis; }
    // Stores the price and makes it the price source.
    void SetPreis(double aValue);
    // Status 0 = ok, 1 = no formula, 2 = a formula refers back to itself.
    int GetPreis(double &aPreis, bool clearRekursionsliste) const;
    // The price, 0 when there is none.
    double GetPreis_2() const;
    // The price, none when the cell holds none (a cell made on demand).
    std::optional<double> PreisWennVorhanden() const;

    // Created on first use: a package holds millions of cells and fills no formula.
    Tgpl6DataFormelLokalGlas &LokaleFormel() const;
    // The lens owning the list that holds this cell, or null.
    Tgpl6DataGlas *ParentGlas() const;
    QString ParentGlasEdvCode() const;

private:
    friend class Tgpl6DataGlasPreisListe;

    double fPreis = 0;
    qint32 fCylGruppe = 0;
    qint32 fSphGruppe = 0;
    qint32 fPreisBezeichnungsID = 0;
    mutable std::unique_ptr<Tgpl6DataFormelLokalGlas> fLokaleFormel;
    qint32 FLieferbereichsindex = 0;
    Tgpl6Durchmesser FDurchmesser;
    TGpl6PreisquelleTyp FPreisquelle = pqtGlobaleFormel;
};

// GetGlaspreis's test that the delivery range name and the price column of a new cell
// exist, answered from the two lists as they stand when this is made. For a caller that
// creates many cells while neither list changes (the import): spares two list walks a cell.
class TGlaspreisAnlagepruefung
{
public:
    explicit TGlaspreisAnlagepruefung(const Tgpl6Dataobject &aRoot);
    bool Erlaubt(qint32 aLieferbereich, qint32 aId) const
    {
        return Enthalten(fLieferbereiche, aLieferbereich) && Enthalten(fPreisIds, aId);
    }

private:
    // A few ids each: a plain walk beats anything cleverer.
    static bool Enthalten(const std::vector<qint32> &aIds, qint32 aId)
    {
        for (const qint32 id : aIds)
            if (id == aId)
                return true;
        return false;
    }

    std::vector<qint32> fLieferbereiche;
    std::vector<qint32> fPreisIds;
};

// Finds cells through a hash index of their keys, since the import asks for one per
// price line (hundreds of thousands per package).
class Tgpl6DataGlasPreisListe : public Tgpl6ObjectList<Tgpl6DataGlasPreis>
{
public:
    using Tgpl6ObjectList<Tgpl6DataGlasPreis>::Tgpl6ObjectList;

    // The owning lens hands over its price groups; without them no cell is created.
    void SetPreisgruppen(const Tgpl6DataPreisgruppen *aPreisgruppen) { fPreisgruppen = aPreisgruppen; }
    const Tgpl6DataPreisgruppen *Preisgruppen() const { return fPreisgruppen; }

    void ClearData(bool InitData) override;
    // Frees the cell at a position and keeps the index right.
    void Delete(qsizetype aIndex);
    bool Remove(Tgpl6DataGlasPreis *aObject);
    // Room for that many cells, for a caller that is about to create them.
    void Reserve(qsizetype aAnzahl)
    {
        TCustomgpl6ObjectList::Reserve(aAnzahl);
        fIndex.Reserve(std::size_t(aAnzahl));
    }

    // The last cell with these keys. With aCreate a missing cell is created when the lens
    // has both groups, the delivery range name and the price column exist (the last two
    // answered by aPruefung when given).
    Tgpl6DataGlasPreis *GetGlaspreis(qint32 aSphGruppe, qint32 aCylGruppe, bool aCreate, qint32 aLieferbereich,
                                     qint32 aId, const Tgpl6Durchmesser &aDurchmesser,
                                     const TGlaspreisAnlagepruefung *aPruefung = nullptr);
    // The value of the cell; a smaller diameter of the lens is priced as its main diameter.
    double GetGlaspreisValue(qint32 aSphGruppe, qint32 aCylGruppe, bool aCreate, qint32 aLieferbereich, qint32 aId,
                             const Tgpl6Durchmesser &aDurchmesser);
    // The cell for a refraction: transposed to the maker's cylinder form, then the
    // smallest sphere and cylinder groups that hold the powers; null when none.
    Tgpl6DataGlasPreis *GetGlaspreisObjectByRefra(const Tgpl6Durchmesser &aDurchmesser, qint32 aId,
                                                  qint32 aLieferbereich, double aSph, double aCyl, double aAdd);
    // The price of one lens with its high-cylinder and prism surcharges; 0 when none.
    // aPreisVorhanden tells whether the table holds a price for the lens itself, as 0
    // is also a price.
    double GetGlaspreisByRefra(const Tgpl6Durchmesser &aDurchmesser, qint32 aId, qint32 aLieferbereich, double aSph,
                               double aCyl, double aAdd, double aPrisma, bool *aPreisVorhanden = nullptr);
    // The owning lens, or null.
    Tgpl6DataGlas *ParentGlas() const;
    // Every stored price of that column goes back to the formula source.
    void ClearFixPreise(qint32 aId);
    // Deletes the cells of that column.
    void DeletePreisBezeichnung(qint32 aId);

private:
    // The keys packed into one number, or none when a key is outside what the packing
    // holds (no package yields such a cell; those are found by walking the list).
    static std::optional<quint64> PackedKey(qint32 aSphGruppe, qint32 aCylGruppe, qint32 aLieferbereich, qint32 aId,
                                            const Tgpl6Durchmesser &aDurchmesser)
    {
        // Each key within its bits; a negative one is not (it is large as unsigned).
        const quint32 achtBit = quint32(aSphGruppe) | quint32(aCylGruppe) | quint32(aId)
                                | quint32(aDurchmesser.dm1) | quint32(aDurchmesser.dm2);
        if (achtBit > 0xFF || quint32(aLieferbereich) > 0xFFFF)
            return std::nullopt;
        return quint64(aSphGruppe) | quint64(aCylGruppe) << 8 | quint64(aLieferbereich) << 16 | quint64(aId) << 32
               | quint64(aDurchmesser.dm1) << 40 | quint64(aDurchmesser.dm2) << 48
               | quint64(aDurchmesser.elliptisch ? 1 : 0) << 56;
    }
    static std::optional<quint64> KeyOf(const Tgpl6DataGlasPreis *aPreis);
    // A new cell with these keys when the lens and the catalogue allow one, else null.
    Tgpl6DataGlasPreis *NeueZelle(qint32 aSphGruppe, qint32 aCylGruppe, qint32 aLieferbereich, qint32 aId,
                                  const Tgpl6Durchmesser &aDurchmesser, const TGlaspreisAnlagepruefung *aPruefung);
    void RebuildIndex();

    const Tgpl6DataPreisgruppen *fPreisgruppen = nullptr;
    TPackedIndex<Tgpl6DataGlasPreis> fIndex;
};
