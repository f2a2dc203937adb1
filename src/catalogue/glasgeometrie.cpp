/*
 * Builds and resets one geometry record of a lens. The constructor does all of its setup through
 * ClearData, which first resets the base object and then puts every field of the record back to
 * its default.
 */
#include "catalogue/glasgeometrie.h"

Tgpl6DataGlasGeometrie::Tgpl6DataGlasGeometrie(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    // Called with false, so a newly built record starts with exactly the values that a later
    // ClearData would give it.
    ClearData(false);
}

void Tgpl6DataGlasGeometrie::ClearData(bool InitData)
{
    // The base part is cleared first, with InitData passed on unchanged, before the fields of this
    // record are reset.
    TCustomgpl6Object::ClearData(InitData);
    fDurchmesserEigenschaft = gdAngegebenerDurchmesser;
    fDM = {};
    fWirkungKomplett = false;
    fWirkungSHvon = fWirkungSHBis = 0;
    fDmVerikaleHalbachse = fDmHorizontaleHalbachse = 0;
    fNahteiltyp = ntC;
    fVertAbstFernbezugspunkt = fHoriAbstFernbezugspunkt = 0;
    fVertAbstTrennkante = fHoriAbstTrennkante = 0;
    fVertAbstMittelpunktNahteil = 0;
    fUntererRadiusNahteil = fObererRadiusNahteil = 0;
    fBreiteNahteil = fHoeheNahteil = fHoeheZwischenteil = 0;
    fVertAbstZentrierKreuzFerne = 0;
    fBlickrichtung = brNullBlickRichtung;
    fMaxVertAbstNahbezugspunkt = fMinVertAbstNahbezugspunkt = 0;
    fMaxHoriAbstNahbezugspunkt = fMinHoriAbstNahbezugspunkt = 0;
    fKleinsteDezentration = 0;
    fMinHoriAbstFernbezugspunkt = 0;
    fMinVertAbstZentrierKreuzFerne = 0;
}
