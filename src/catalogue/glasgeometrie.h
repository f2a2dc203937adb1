/*
 * Declares one geometry record of a lens and the list of such records. Other code reads and writes
 * the record's fields directly, with no accessors in between. Most fields come in pairs: vertical
 * and horizontal distances, lower and upper radii, minimum and maximum near-reference offsets.
 * Each record is a catalogue object with a root and a parent, and the list creates new records
 * through AddGlasGeometrie.
 */
#pragma once
// Geometry entries of a lens, stored as delivered and not evaluated further.

#include "catalogue/customgpl6object.h"
#include "catalogue/durchmesser.h"
#include "catalogue/gpl6enums.h"

class Tgpl6DataGlasGeometrie : public TCustomgpl6Object
{
public:
    Tgpl6DataGlasGeometrie(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;

    // These defaults match the ones ClearData sets, so a record holds the same values whether it
    // is newly built or cleared.
    Tgpl6GeoDurchmesser fDurchmesserEigenschaft = gdAngegebenerDurchmesser;
    Tgpl6Durchmesser fDM;
    bool fWirkungKomplett = false;
    double fWirkungSHvon = 0;
    double fWirkungSHBis = 0;
    double fDmVerikaleHalbachse = 0;
    double fDmHorizontaleHalbachse = 0;
    Tgpl6Nahteiltyp fNahteiltyp = ntC;
    double fVertAbstFernbezugspunkt = 0;
    double fHoriAbstFernbezugspunkt = 0;
    double fVertAbstTrennkante = 0;
    double fHoriAbstTrennkante = 0;
    double fVertAbstMittelpunktNahteil = 0;
    double fUntererRadiusNahteil = 0;
    double fObererRadiusNahteil = 0;
    double fBreiteNahteil = 0;
    double fHoeheNahteil = 0;
    double fHoeheZwischenteil = 0;
    double fVertAbstZentrierKreuzFerne = 0;
    Tgpl6Blickrichtung fBlickrichtung = brNullBlickRichtung;
    double fMaxVertAbstNahbezugspunkt = 0;
    double fMinVertAbstNahbezugspunkt = 0;
    double fMaxHoriAbstNahbezugspunkt = 0;
    double fMinHoriAbstNahbezugspunkt = 0;
    qint32 fKleinsteDezentration = 0;
    double fMinHoriAbstFernbezugspunkt = 0;
    double fMinVertAbstZentrierKreuzFerne = 0;
};

class Tgpl6DataGlasGeometrieListe : public Tgpl6ObjectList<Tgpl6DataGlasGeometrie>
{
public:
    using Tgpl6ObjectList<Tgpl6DataGlasGeometrie>::Tgpl6ObjectList;

    // Returns the new entry from NewItem with no fields set beyond its defaults.
    Tgpl6DataGlasGeometrie *AddGlasGeometrie() { return NewItem(); }
};
