#pragma once
// A lens's price table, kept as compact arrays, and the cell objects its callers work with.

#include "catalogue/customgpl6object.h"
#include "catalogue/durchmesser.h"
#include "catalogue/gpl6enums.h"

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class Tgpl6DataFormelLokalGlas;
class Tgpl6DataGlas;
class Tgpl6DataGlasPreisListe;
class Tgpl6DataPreisgruppen;

// One cell of a price table, keyed by sphere group, cylinder group, diameter, delivery
// range and price column. The table holds the price; this object is made when a caller
// asks for the cell and lives as long as the cell, so one cell is always one object.
class Tgpl6DataGlasPreis final : public TCustomgpl6Object
{
public:
    ~Tgpl6DataGlasPreis() override;

    qint32 CylGruppe() const { return fCylGruppe; }
    qint32 SphGruppe() const { return fSphGruppe; }
    qint32 PreisBezeichnungsID() const { return fPreisBezeichnungsID; }
    qint32 Lieferbereichsindex() const { return FLieferbereichsindex; }
    const Tgpl6Durchmesser &Durchmesser() const { return FDurchmesser; }

    TGpl6PreisquelleTyp Preisquelle() const;
    void SetPreisquelle(TGpl6PreisquelleTyp aValue);
    double Preis() const;
    // Stores the price and makes it the price source.
    void SetPreis(double aValue);
    // Status 0 = ok, 1 = no formula, 2 = a formula refers back to itself.
    int GetPreis(double &aPreis, bool clearRekursionsliste) const;
    // The price, 0 when there is none.
    double GetPreis_2() const;
    // The price, none when the cell holds none (a cell made on demand).
    std::optional<double> PreisWennVorhanden() const;

    // Created on first use: no package fills a formula.
    Tgpl6DataFormelLokalGlas &LokaleFormel() const;
    // The lens owning the list that holds this cell, or null.
    Tgpl6DataGlas *ParentGlas() const;
    QString ParentGlasEdvCode() const;

private:
    friend class Tgpl6DataGlasPreisListe;
    Tgpl6DataGlasPreis(Tgpl6DataGlasPreisListe &aListe, quint64 aZeile, qint32 aSphGruppe, qint32 aCylGruppe,
                       qint32 aLieferbereich, qint32 aId, const Tgpl6Durchmesser &aDurchmesser);
    Tgpl6DataGlasPreisListe &Liste() const;

    quint64 fZeile;
    qint32 fCylGruppe;
    qint32 fSphGruppe;
    qint32 fPreisBezeichnungsID;
    qint32 FLieferbereichsindex;
    Tgpl6Durchmesser FDurchmesser;
    mutable std::unique_ptr<Tgpl6DataFormelLokalGlas> fLokaleFormel;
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
        return LieferbereichErlaubt(aLieferbereich) && PreisIdErlaubt(aId);
    }
    bool LieferbereichErlaubt(qint32 aLieferbereich) const { return Enthalten(fLieferbereiche, aLieferbereich); }
    bool PreisIdErlaubt(qint32 aId) const { return Enthalten(fPreisIds, aId); }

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

// One price of a price line for SetPreiszeile: its column, and the price in cents when
// the caller read it as such, else the price (which is not read when cents are given).
struct TGlaspreisangabe
{
    qint32 id = 0;
    double preis = 0;
    std::optional<qint32> cents;
};

// The prices of one lens: one row per price line (its groups, diameter and delivery
// range packed into one sorted 64-bit key) and one 32-bit value per price column, in
// cents, since a package holds a million and more cells. Cells whose value cents cannot
// hold exactly (a formula source, a cell made on demand) keep it beside the table.
class Tgpl6DataGlasPreisListe : public TCustomgpl6Node
{
public:
    Tgpl6DataGlasPreisListe(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    ~Tgpl6DataGlasPreisListe() override;
    Tgpl6DataGlasPreisListe(const Tgpl6DataGlasPreisListe &) = delete;
    Tgpl6DataGlasPreisListe &operator=(const Tgpl6DataGlasPreisListe &) = delete;

    TCustomgpl6Node *Parent() const { return fParent; }
    Tgpl6Dataobject *Rootgpl6Dataobject() const { return fRootgpl6Dataobject; }
    // The owning lens hands over its price groups; without them no cell is created.
    void SetPreisgruppen(const Tgpl6DataPreisgruppen *aPreisgruppen) { fPreisgruppen = aPreisgruppen; }
    const Tgpl6DataPreisgruppen *Preisgruppen() const { return fPreisgruppen; }

    // Frees every cell.
    void ClearData(bool InitData);
    // The number of cells.
    qsizetype Count() const { return fAnzahl; }
    // The number of rows (price lines).
    qsizetype Zeilen() const { return qsizetype(fSchluessel.size()); }
    // Removes and frees a cell of this list; false when it is not one.
    bool Remove(Tgpl6DataGlasPreis *aObject);
    // Room for that many more rows (price lines), for a caller that is about to add them.
    void ReserveZeilen(qsizetype aWeitere);
    // Gives back the room no row uses, once a caller has added its rows.
    void ShrinkToFit();

    // The last cell with these keys. With aCreate a missing cell is created when the lens
    // has both groups, the delivery range name and the price column exist (the last two
    // answered by aPruefung when given).
    Tgpl6DataGlasPreis *GetGlaspreis(qint32 aSphGruppe, qint32 aCylGruppe, bool aCreate, qint32 aLieferbereich,
                                     qint32 aId, const Tgpl6Durchmesser &aDurchmesser,
                                     const TGlaspreisAnlagepruefung *aPruefung = nullptr);
    // The prices of one price line as GetGlaspreis with aCreate and SetPreis would store
    // them, without a cell object: for the import. aPreise holds only price columns that
    // aPruefung allows.
    void SetPreiszeile(qint32 aSphGruppe, qint32 aCylGruppe, qint32 aLieferbereich,
                       const Tgpl6Durchmesser &aDurchmesser, std::span<const TGlaspreisangabe> aPreise,
                       const TGlaspreisAnlagepruefung &aPruefung);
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

    // Range-for over the cells, row by row; each cell's object is made as it is reached.
    class const_iterator
    {
    public:
        const_iterator(const Tgpl6DataGlasPreisListe *aListe, std::size_t aPosition);
        Tgpl6DataGlasPreis *operator*() const;
        const_iterator &operator++();
        bool operator!=(const const_iterator &o) const { return fPosition != o.fPosition; }

    private:
        void UeberspringeLeere();
        const Tgpl6DataGlasPreisListe *fListe;
        std::size_t fPosition; // row * columns + column
    };
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, fWerte.size()); }

private:
    friend class Tgpl6DataGlasPreis;

    // A cell's value beside the table.
    struct TSonderwert
    {
        double preis = 0;
        TGpl6PreisquelleTyp quelle = pqtGlobaleFormel;
    };
    // Where a cell stands in the table: its row key and column position.
    struct TOrt
    {
        std::size_t zeile;
        std::size_t spalte;
    };
    using TZellenSchluessel = std::pair<quint64, qint32>; // row key, price column id

    static constexpr qint32 kLeer = std::numeric_limits<qint32>::min();
    static constexpr qint32 kSonderwert = kLeer + 1;

    // The row key of the diameter at that position in fDurchmesser, or none for groups
    // no cell can have.
    static std::optional<quint64> ZeilenSchluessel(std::size_t aDurchmesser, qint32 aSphGruppe, qint32 aCylGruppe,
                                                   qint32 aLieferbereich)
    {
        // Cells exist only for groups 0 ... 50 (see Tgpl6DataPreisgruppen).
        if (quint32(aSphGruppe) > 0xFF || quint32(aCylGruppe) > 0xFF)
            return std::nullopt;
        // Diameter first, then sphere and cylinder group: the order of a package's lines,
        // so that an import appends.
        return quint64(aDurchmesser) << 48 | quint64(aSphGruppe) << 40 | quint64(aCylGruppe) << 32
               | quint64(quint32(aLieferbereich));
    }
    // The row key, or none for keys no cell can have; with aNeu a diameter the table lacks
    // is added. Inline, as every price line of an import asks.
    std::optional<quint64> ZeilenSchluessel(qint32 aSphGruppe, qint32 aCylGruppe, qint32 aLieferbereich,
                                            const Tgpl6Durchmesser &aDurchmesser, bool aNeu)
    {
        // The lines of a lens come diameter by diameter: the diameter found last is tried first.
        if (fLetzterDurchmesser >= fDurchmesser.size() || !(fDurchmesser[fLetzterDurchmesser] == aDurchmesser)) {
            const std::optional<std::size_t> dm = DurchmesserPosition(aDurchmesser, aNeu);
            if (!dm)
                return std::nullopt;
            fLetzterDurchmesser = *dm;
        }
        return ZeilenSchluessel(fLetzterDurchmesser, aSphGruppe, aCylGruppe, aLieferbereich);
    }
    // The position of the diameter in fDurchmesser; with aNeu added when missing.
    std::optional<std::size_t> DurchmesserPosition(const Tgpl6Durchmesser &aDurchmesser, bool aNeu);
    std::optional<quint64> ZeilenSchluessel(qint32 aSphGruppe, qint32 aCylGruppe, qint32 aLieferbereich,
                                            const Tgpl6Durchmesser &aDurchmesser) const;
    std::optional<std::size_t> Spalte(qint32 aId) const;
    // The column of that id, made when missing; aVermutet is tried first.
    std::size_t SpalteAnlegen(qint32 aId, std::size_t aVermutet = 0);
    std::optional<std::size_t> Zeile(quint64 aSchluessel) const;
    std::size_t ZeileAnlegen(quint64 aSchluessel);
    // The row of a price line appended when its key comes after every row's, the table
    // has exactly the line's columns in their order and every price has cents (as
    // almost every line of a package); false, and nothing done, otherwise. Inline, as it
    // runs for every price line.
    bool ZeileAnhaengen(quint64 aSchluessel, std::span<const TGlaspreisangabe> aPreise)
    {
        if (fSpalten.size() != aPreise.size() || (!fSchluessel.empty() && !(fSchluessel.back() < aSchluessel)))
            return false;
        for (std::size_t i = 0; i < aPreise.size(); ++i)
            if (fSpalten[i] != aPreise[i].id || !aPreise[i].cents)
                return false;
        fSchluessel.push_back(aSchluessel);
        for (const TGlaspreisangabe &angabe : aPreise)
            fWerte.push_back(*angabe.cents);
        fAnzahl += qsizetype(aPreise.size());
        return true;
    }
    qint32 &Wert(std::size_t aZeile, std::size_t aSpalte) { return fWerte[aZeile * fSpalten.size() + aSpalte]; }
    qint32 Wert(std::size_t aZeile, std::size_t aSpalte) const { return fWerte[aZeile * fSpalten.size() + aSpalte]; }
    // The cell where it exists; with aCreate made under GetGlaspreis's conditions.
    std::optional<TOrt> Zelle(qint32 aSphGruppe, qint32 aCylGruppe, bool aCreate, qint32 aLieferbereich, qint32 aId,
                              const Tgpl6Durchmesser &aDurchmesser, const TGlaspreisAnlagepruefung *aPruefung);
    std::optional<TOrt> ZelleByRefra(const Tgpl6Durchmesser &aDurchmesser, qint32 aId, qint32 aLieferbereich,
                                     double aSph, double aCyl, double aAdd);
    bool Erlaubt(qint32 aSphGruppe, qint32 aCylGruppe, qint32 aLieferbereich, qint32 aId,
                 const TGlaspreisAnlagepruefung *aPruefung) const;
    // The cell's object, made on first use.
    Tgpl6DataGlasPreis *Objekt(TOrt aOrt) const;
    // A cell's price and source by the cell's key.
    TSonderwert Inhalt(quint64 aZeile, qint32 aId) const;
    void SetInhalt(quint64 aZeile, qint32 aId, TSonderwert aInhalt);
    void SetInhalt(TOrt aOrt, TSonderwert aInhalt);
    std::optional<double> PreisWennVorhanden(TOrt aOrt) const;

    Tgpl6Dataobject *fRootgpl6Dataobject;
    TCustomgpl6Node *fParent;
    const Tgpl6DataPreisgruppen *fPreisgruppen = nullptr;
    // A lens uses a few diameters: a row key holds the position in this list.
    std::vector<Tgpl6Durchmesser> fDurchmesser;
    std::size_t fLetzterDurchmesser = 0; // the position in fDurchmesser found last
    std::vector<qint32> fSpalten;        // price column ids in order of first use
    std::vector<quint64> fSchluessel;    // sorted row keys
    std::vector<qint32> fWerte;          // cents, row by row; kLeer: no cell
    std::map<TZellenSchluessel, TSonderwert> fSonderwerte;
    mutable std::map<TZellenSchluessel, std::unique_ptr<Tgpl6DataGlasPreis>> fObjekte;
    qsizetype fAnzahl = 0;
};
