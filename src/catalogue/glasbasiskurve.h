#pragma once
// Base-curve ranges of a lens, stored as delivered and not evaluated further.

#include "catalogue/customgpl6object.h"
#include "catalogue/durchmesser.h"

class Tgpl6DataGlasBasiskurve : public TCustomgpl6Object
{
public:
    Tgpl6DataGlasBasiskurve(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;

    // Both store the smaller value as the lower bound.
    void SetSphVonBis(double aVon, double aBis);
    void SetCylVonBis(double aVon, double aBis);

    Tgpl6Durchmesser fDM;
    double fsphVon = 0;
    double fsphbis = 0;
    double fCylVon = 0;
    double fCylBis = 0;
    qint32 fCylWirkVon = 0;
    qint32 fCylWirkBis = 0;
    double fBasiskurve = 0;
    Tgpl6Durchmesser fKleinsterDM;
    qint32 fAbstufungZumKleinstenDM = 0;
};

class Tgpl6DataGlasBasiskurvenListe : public Tgpl6ObjectList<Tgpl6DataGlasBasiskurve>
{
public:
    using Tgpl6ObjectList<Tgpl6DataGlasBasiskurve>::Tgpl6ObjectList;

    Tgpl6DataGlasBasiskurve *AddBasiskurve() { return NewItem(); }
};
