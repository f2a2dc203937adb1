#pragma once
// The order data of one lens as the interchange sends it.

#include "base/datetime.h"
#include "edifact/edifacttypes.h"

#include <QString>

// An aggregate, so that a builder names every value it sets; what it leaves out
// keeps the initial value below (every member has one, so leaving it out is intended).
class TEdifactGlasObj
{
public:
    // BestellMenge 1, everything else zero or empty.
    void Clear() { *this = {}; }
    void Assign(const TEdifactGlasObj &aOther) { *this = aOther; }

    int AuftragsNummer = 0;
    QString Kommission{};
    double Sph = 0;
    double cyl = 0;
    int achse = 0;
    double add = 0;
    double prisma1 = 0;
    int basis1 = 0;
    double prisma2 = 0;
    int basis2 = 0;
    double PD = 0;
    // A lens without product code sends nothing.
    QString GlasEDV{};
    QString Durchmesser{};
    QString FarbeEDV{};
    QString ET1EDV{};
    QString ET2EDV{};
    QString Option3Edv{};
    QString ProduktionsHinweis3{};
    QString MindestRandDicke{};
    QString Sonderwunsch{};
    TDateTime Termin = 0;
    QString Kommentar{};
    TedifactRedData Red{};
    double RedFormDurchblicksHoehe = 0;
    TEdifactFasFacettencode FasFacettencode = ediFasFcNichtDefiniert;
    TEdifactFasFassungscode FasFassungscode = ediFasFacNichtDefiniert;
    double FasMinBestelldurchmesser = 0;
    QString FasEGSFassungsString{};
    double HSA = 0;
    double HSAMWert = 0;
    double FassungsVorneigung = 0;
    double FassungsscheibenWinkel = 0;
    int Leseabstand = 0;
    double DurchbiegungWert = 0;
    TEdifactFRMTracerKennung FrmTracerKennung = ediTrkKeinTracer;
    QString FrmTracerdaten{};
    int BestellMenge = 1;
};
