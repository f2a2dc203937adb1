#pragma once
// One customer order of the interchange: its right and left lens and the
// individual-lens data, and the line groups they produce.

#include "edifact/edifactglasobj.h"
#include "edifact/edifacttypes.h"

#include <QStringList>

class TEdifactAuftragObj
{
public:
    // Appends the line groups of the right lens, then the left; a lens without
    // product code writes nothing. aAktuelleGlasNr is counted on across all
    // orders of the interchange. Without ILT the last component ends the FTX segment.
    void AddEdifactAuftragToStrings(QStringList &aStrings, int &aAktuelleGlasNr, bool aOhneIltSegment) const;

    TEdifactGlasObj R;
    TEdifactGlasObj L;
    TEdifactLYRIDVDaten LYRIDVDaten;

private:
    void AddGlasToStrings(QStringList &aStrings, int &aAktuelleGlasNr, const TEdifactGlasObj &aGlas, QChar aSeite,
                          bool aOhneIltSegment) const;
};
