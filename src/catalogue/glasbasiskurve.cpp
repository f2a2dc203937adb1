/*
 * Keeps the base-curve data of a lens as plain fields that ClearData resets together. The two
 * range setters order their bounds, so a lower bound never lies above its upper bound.
 */
#include "catalogue/glasbasiskurve.h"

#include <algorithm>

Tgpl6DataGlasBasiskurve::Tgpl6DataGlasBasiskurve(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataGlasBasiskurve::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
    fDM = {};
    fsphVon = fsphbis = 0;
    fCylVon = fCylBis = 0;
    fCylWirkVon = fCylWirkBis = 0;
    fBasiskurve = 0;
    fKleinsterDM = {};
    fAbstufungZumKleinstenDM = 0;
}

void Tgpl6DataGlasBasiskurve::SetSphVonBis(double aVon, double aBis)
{
    // Example: (2, -1) stores -1 as the lower bound and 2 as the upper bound, whichever order the
    // caller used.
    fsphVon = std::min(aVon, aBis);
    fsphbis = std::max(aVon, aBis);
}

void Tgpl6DataGlasBasiskurve::SetCylVonBis(double aVon, double aBis)
{
    fCylVon = std::min(aVon, aBis);
    fCylBis = std::max(aVon, aBis);
}
