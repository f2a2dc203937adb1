#pragma once
// A power range (delivery range) of a lens, the lens's range list, and the
// diameters deliverable for a refraction.

#include "catalogue/customgpl6object.h"
#include "catalogue/durchmesser.h"
#include "catalogue/gpl6enums.h"
#include "catalogue/glas.h"

#include <QStringList>

class Tgpl6DataAdresse;

class Tgpl6DataGlasWirkung : public TCustomgpl6Object
{
public:
    Tgpl6DataGlasWirkung(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    ~Tgpl6DataGlasWirkung() override;
    void ClearData(bool InitData) override;

    // Stored as given.
    void SetSphVonBis(double aVon, double aBis);
    // Both store the smaller value as the lower bound.
    void SetCylVonBis(double aVon, double aBis);
    void SetAddVonBis(double aVon, double aBis);

    // The lens owning the range list that holds this range, or null.
    Tgpl6DataGlas *ParentGlas() const;
    // The sphere bounds moved by the given percentage of the cylinder.
    double SphVonInklCylWirk(double aCyl) const;
    double SphBisInklCylWirk(double aCyl) const;
    // Whether the refraction lies in the range; minus cylinders are transposed.
    bool SphCylImWirkbereich(double aSph, double aCyl, double aAdd) const;
    // Whether any point of the 0.25 grid over the rectangle lies in the range.
    bool SphCylRangeImWirkbereich(double aSphVon, double aCylVon, double aSphBis, double aCylBis, double aAdd) const;
    // The smaller diameters cut from the main one, largest first; with
    // aMitHauptdurchmesser followed by the main diameter.
    QList<Tgpl6Durchmesser> FillDurchmesserArray(bool aMitHauptdurchmesser) const;
    // One of the smaller diameters (the main diameter does not count).
    bool IsKleinererDurchmesser(const Tgpl6Durchmesser &aDurchmesser) const;
    // Valid unless the address key is one of the range's invalid keys.
    bool IsAdresseGueltig(const QString &aAdressKey) const;

    double fPrismaBis = 0;
    double fsphVon = 0;
    double fsphbis = 0;
    double fAddBis = 0;
    double fCylVon = 0;
    double fAddVon = 0;
    double fCylBis = 0;
    Tgpl6WirkAddStufe fAddStufe = as025;
    bool fLagerglas = false;
    bool fRabattfaehig = false;
    TDateTime fLieferbarBis = 0;
    TDateTime fLieferbarAb = 0;
    QString fSchichtCode3;
    QString fSchichtCode2;
    QString fSchichtCode1;
    QString fSchichtCode5;
    QString fSchichtCode4;
    qint32 FLieferbereichIndex = 0;
    qint32 fLieferzeit = 0;
    Tgpl6Durchmesser fDM;
    qint32 fCylWirkVon = 0;
    qint32 fCylWirkBis = 0;
    bool fSchichtImPreis = false;
    bool fDFUERabatt = false;
    bool fOnlinebestellung = false;
    bool fMarkiert = false;
    TColor fListColor = clWhite;
    Tgpl6Durchmesser fKleinsterDM;
    qint32 fAbstufungZumKleinstenDM = 0;
    Tgpl6WirkAddStufe fCylStufe = as025;
    Tgpl6WirkAddStufe fSphStufe = as025;
    QStringList fUngueltigeAdressenEdvCodes;
    qint32 fKleinsteDezentration = 0;
};

class Tgpl6DataGlasWirkungsListe : public Tgpl6ObjectList<Tgpl6DataGlasWirkung>
{
public:
    using Tgpl6ObjectList<Tgpl6DataGlasWirkung>::Tgpl6ObjectList;

    Tgpl6DataGlasWirkung *AddWirkung() { return NewItem(); }
    Tgpl6DataGlasWirkung *WirkungsObjectByIndex(qsizetype aIndex) const { return ItemOrNull(aIndex); }

    // The display forms of the diameters deliverable for the refraction, in text
    // order, each once. The base-curve parameters have no effect.
    void GlasDruchmesserToStrings(QStringList &aStrings, const Tgpl6DataAdresse *aDataAdresse,
                                  bool aMitKleinereDurchmesser, bool MitLeerZeile, bool RefradatenVerwenden,
                                  double aSph, double aCyl, double aAdd, double aprisma,
                                  bool aBasiskurveVerwenden = false, double aBasiskurve = 0) const;
    // Whether the diameter is in the list above (no address, smaller diameters, refraction test).
    bool GlasdurchmesserLieferbar(const Tgpl6Durchmesser &aDurchmesser, double aSph, double aCyl, double aAdd,
                                  double aprisma) const;
    // False when a range has it as main diameter; else whether a range can be cut to it.
    bool IsKleinererDurchmesser(const Tgpl6Durchmesser &aDurchmesser) const;
    // The diameter itself when it is a main diameter; else the main diameter of the
    // first range it can be cut from; else the empty diameter.
    Tgpl6Durchmesser HauptDurchmesserFromKleinerenDurchmesser(const Tgpl6Durchmesser &aDurchmesser) const;
    bool KeinWirkungsbereichBonusfaehig() const;
    bool WirkungBonusfaehig(const Tgpl6Durchmesser &aDurchmesser, double aSphVon, double aCylVon, double aSphBis,
                            double aCylBis) const;
};
