/*
 * Resets one lens's order data to the initial values the class declares: zero or empty everywhere,
 * except that the codes become not defined, the tracer becomes none and BestellMenge becomes 1.
 */
#include "edifact/edifactglasobj.h"

void TEdifactGlasObj::Clear()
{
    AuftragsNummer = 0;
    Kommission.clear();
    Sph = 0;
    cyl = 0;
    achse = 0;
    add = 0;
    prisma1 = 0;
    basis1 = 0;
    prisma2 = 0;
    basis2 = 0;
    PD = 0;
    GlasEDV.clear();
    Durchmesser.clear();
    FarbeEDV.clear();
    ET1EDV.clear();
    ET2EDV.clear();
    Option3Edv.clear();
    ProduktionsHinweis3.clear();
    MindestRandDicke.clear();
    Sonderwunsch.clear();
    Termin = 0;
    Kommentar.clear();
    Red = TedifactRedData();
    RedFormDurchblicksHoehe = 0;
    FasFacettencode = ediFasFcNichtDefiniert;
    FasFassungscode = ediFasFacNichtDefiniert;
    FasMinBestelldurchmesser = 0;
    FasEGSFassungsString.clear();
    HSA = 0;
    HSAMWert = 0;
    FassungsVorneigung = 0;
    FassungsscheibenWinkel = 0;
    Leseabstand = 0;
    DurchbiegungWert = 0;
    FrmTracerKennung = ediTrkKeinTracer;
    FrmTracerdaten.clear();
    // An order quantity of 1, not 0, is the neutral value.
    BestellMenge = 1;
}
