#pragma once
// Enumerations and value records of the EDIFACT order message, with the texts
// the message carries for each enumeration value.

#include <QString>

// Kind of thickness reduction / remote edging.
enum TEdifactRedAusfuehrung {
    ediRedAusKeine,
    ediRedAusDickenreduktion,
    ediRedAusFormrandung,
    ediRedAusDickenreduktionFormrandung,
};

enum TEdifactRedDurchblicksrichtung {
    ediRedDbrKeine,
    ediRedDbrInnen,
    ediRedDbrAussen,
    ediRedDbrOben,
    ediRedDbrUnten,
};

// Edge facet.
enum TEdifactFasFacettencode {
    ediFasFcNichtDefiniert,
    ediFasFcFlachfacette,
    ediFasFcFlachfacetteGerillt,
    ediFasFcFlachfacettePoliert,
    ediFasFcFlachfacetteGerilltPoliert,
    ediFasFcSpitzFacetteAutomatisch,
};

// Frame material.
enum TEdifactFasFassungscode {
    ediFasFacNichtDefiniert,
    ediFasFacMetall,
    ediFasFacCell,
    ediFasFacRandlos,
    ediFasFacTitan,
    ediFasFacOhneFormrandung,
    ediFasFacNylor,
};

// Format of the traced shape.
enum TEdifactFRMTracerKennung {
    ediTrkKeinTracer,
    ediTrkNDK3D,
    ediTrkWCO3D,
    ediTrkIND3D,
    ediTrkESL3D,
    ediTrkBRI3D,
    ediTrkHOY3D,
    ediTrkTBL2D,
};

// "" "1" "2" "3"
QString EdifactRedAusfuehrungText(TEdifactRedAusfuehrung aValue);
// "" "INN" "AUS" "OBE" "UNT"
QString EdifactRedDurchblicksrichtungText(TEdifactRedDurchblicksrichtung aValue);
// Empty or exactly ten characters: facet letter, four blanks, "P" or blank, four blanks.
QString EdifactFasFacettencodeText(TEdifactFasFacettencode aValue);
// "" "M" "Z" "R" "T" "N" "Y"
QString EdifactFasFassungscodeText(TEdifactFasFassungscode aValue);
// "" "NDK3D" ... "TBL2D"
QString EdifactFRMTracerKennungText(TEdifactFRMTracerKennung aValue);

// Thickness reduction and edging data of one lens; lengths in millimetres.
struct TedifactRedData
{
    TEdifactRedAusfuehrung Ausfuehrung = ediRedAusKeine;
    double Durchblickspunkt1 = 0;
    TEdifactRedDurchblicksrichtung Durchblicksrichtung1 = ediRedDbrKeine;
    double Durchblickspunkt2 = 0;
    TEdifactRedDurchblicksrichtung Durchblicksrichtung2 = ediRedDbrKeine;
    double AZG = 0;
    double FormNummerkorrektur = 0;
    double FormScheibenHoehe = 0;
    double FormScheibenBreite = 0;
    double RandDicke = 0;
};

// The maker's individual-lens data; the caller cuts the texts to 10 and 3 characters.
struct TEdifactLYRIDVDaten
{
    int lyrProgression = 0;
    double lyrInset = 0;
    QString lyrDsgnTyp;
    double lyrAbstand = 0;
    QString lyrGravur;
};
