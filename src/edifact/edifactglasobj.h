#pragma once
// The order data of one lens as the interchange sends it.

#include "base/datetime.h"
#include "edifact/edifacttypes.h"

#include <QString>

class TEdifactGlasObj
{
public:
    TEdifactGlasObj() { Clear(); }

    // BestellMenge 1, everything else zero or empty.
    void Clear();
    void Assign(const TEdifactGlasObj &aOther) { *this = aOther; }

    int AuftragsNummer;
    QString Kommission;
    double Sph;
    double cyl;
    int achse;
    double add;
    double prisma1;
    int basis1;
    double prisma2;
    int basis2;
    double PD;
    // A lens without product code sends nothing.
    QString GlasEDV;
    QString Durchmesser;
    QString FarbeEDV;
    QString ET1EDV;
    QString ET2EDV;
    QString Option3Edv;
    QString ProduktionsHinweis3;
    QString MindestRandDicke;
    QString Sonderwunsch;
    TDateTime Termin;
    QString Kommentar;
    TedifactRedData Red;
    double RedFormDurchblicksHoehe;
    TEdifactFasFacettencode FasFacettencode;
    TEdifactFasFassungscode FasFassungscode;
    double FasMinBestelldurchmesser;
    QString FasEGSFassungsString;
    double HSA;
    double HSAMWert;
    double FassungsVorneigung;
    double FassungsscheibenWinkel;
    int Leseabstand;
    double DurchbiegungWert;
    TEdifactFRMTracerKennung FrmTracerKennung;
    QString FrmTracerdaten;
    int BestellMenge;
};
