#pragma once
// A coating price cell and a coating's price list.

#include "catalogue/customgpl6object.h"
#include "catalogue/gpl6enums.h"

#include <QHash>
#include <memory>
#include <optional>

class Tgpl6DataFormelLokalBeschichtung;
class Tgpl6DataBeschichtung;
class Tgpl6DataBeschichtungspreisListe;

// Keyed by spherical/toric, single/multifocal, lens material and price column, or by a
// special-price lens and price column. The keys are fixed when the list creates the cell.
class Tgpl6DataBeschichtungspreis : public TCustomgpl6Object
{
public:
    Tgpl6DataBeschichtungspreis(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    ~Tgpl6DataBeschichtungspreis() override;
    void ClearData(bool InitData) override;

    const QString &SonderPreisGlasEDV() const { return fSonderPreisGlasEDV; }
    Tgpl6BeschichtungSphTor SphaerischTorisch() const { return fSphaerischTorisch; }
    Tgpl6Material Material() const { return fMaterial; }
    Tgpl6BeschichtungEinMehr Mehrstaerken() const { return fMehrstaerken; }
    qint32 PreisBezeichnungsID() const { return fPreisBezeichnungsID; }
    // Single/multifocal key in effect: none for a special-price lens.
    Tgpl6BeschichtungEinMehr GetMehrstaerken() const;
    // Material key in effect: that of the special-price lens when it exists.
    Tgpl6Material GetMaterial() const;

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

    // Made on first use: the import fills no formula.
    Tgpl6DataFormelLokalBeschichtung &LokaleFormel() const;
    // Set by the lookup: whether the lens asked for has a bonus-eligible power range.
    bool fGlasBonusfaehig = true;

private:
    friend class Tgpl6DataBeschichtungspreisListe;

    QString fSonderPreisGlasEDV;
    Tgpl6BeschichtungSphTor fSphaerischTorisch = bstEgal;
    Tgpl6Material fMaterial = emegal;
    Tgpl6BeschichtungEinMehr fMehrstaerken = bemEgal;
    qint32 fPreisBezeichnungsID = 0;
    mutable std::unique_ptr<Tgpl6DataFormelLokalBeschichtung> fLokaleFormel;
    TGpl6PreisquelleTyp FPreisquelle = pqtGlobaleFormel;
    double fPreis = 0;
};

// Finds cells through hash indexes, since the import asks for one per price line.
class Tgpl6DataBeschichtungspreisListe : public Tgpl6ObjectList<Tgpl6DataBeschichtungspreis>
{
public:
    using Tgpl6ObjectList<Tgpl6DataBeschichtungspreis>::Tgpl6ObjectList;

    void ClearData(bool InitData) override;
    // Frees the cell at a position and keeps the indexes right.
    void Delete(qsizetype aIndex) override;

    // The last cell with these keys; with aCreate a missing cell is created when the
    // coating and the price column exist. A column of 0, or no material and no special
    // lens, gives null.
    Tgpl6DataBeschichtungspreis *GetBeschichtungspreis(Tgpl6BeschichtungSphTor aSt, Tgpl6BeschichtungEinMehr aEm,
                                                       bool aCreate, const QString &aSonderPreisGlasEdv, qint32 aId,
                                                       Tgpl6Material aMaterial);
    // The cell for a lens: keys the coating ignores are dropped, a special price is
    // used only when the coating has one for that lens; created when missing.
    Tgpl6DataBeschichtungspreis *GetBeschichtungspreisEgalVerwenden(Tgpl6BeschichtungSphTor aSt,
                                                                    Tgpl6BeschichtungEinMehr aEm,
                                                                    const QString &aGlasEdv, qint32 aId,
                                                                    Tgpl6Material aMaterial);
    // The price for a lens (single/multifocal and material taken from it); 0 when none.
    // aPreisVorhanden tells whether there is one, as 0 is also a price.
    double GetBeschichtungspreisMitGlasEdvValue(Tgpl6BeschichtungSphTor aSt, qint32 aId, const QString &aGlasEdv,
                                                bool *aPreisVorhanden = nullptr);
    // Every stored price of that column goes back to the formula source.
    void ClearFixPreise(qint32 aId);
    // Deletes the cells of that column.
    void DeletePreisBezeichnung(qint32 aId);

    Tgpl6DataBeschichtung *ParentBeschichtung() const;

private:
    static QString SonderKey(const QString &aGlasEdv, qint32 aId);
    static quint64 AllgemeinKey(Tgpl6BeschichtungSphTor aSt, Tgpl6BeschichtungEinMehr aEm, Tgpl6Material aMaterial,
                                qint32 aId);
    void IndexEntry(Tgpl6DataBeschichtungspreis *aPreis);
    void RebuildIndex();

    QHash<QString, Tgpl6DataBeschichtungspreis *> fSonderIndex;
    QHash<quint64, Tgpl6DataBeschichtungspreis *> fAllgemeinIndex;
};
