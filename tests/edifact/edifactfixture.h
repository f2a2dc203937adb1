#pragma once
// One order as the interchange tests fill it; the defaults are the order
// 1001 "Meier" of the reference interchange, built at 2024-03-05 14:07.

#include "edifact/edifactobj.h"
#include "support/qtprinters.h"

#include <QStringList>

struct TTestAuftrag
{
    QString Kommission = QStringLiteral("Meier");
    bool RVorhanden = true;
    double RSph = 1.25, Rcyl = 0.5;
    int Rachse = 90;
    double Radd = 2.0, Rprisma = 0;
    int Rbasis = 0;
    bool LVorhanden = true;
    double LSph = 1.0, Lcyl = 0;
    int Lachse = 0;
    double Ladd = 2.0, Lprisma = 0;
    int Lbasis = 0;
    QString GlasEDV = QStringLiteral("ABC123");
    QString RDurchmesser = QStringLiteral("65   "), LDurchmesser = QStringLiteral("65   ");
    QString FarbeEDV, ET1EDV = QStringLiteral("X1"), ET2EDV, Option3Edv, Produktionshinweis3R;
    TDateTime Termin = 0;
    QString Kommentar;
    double RPD = 32.0, LPD = 31.5, HSA = 0, Vorneigung = 0, Scheibenwinkel = 0, Durchbiegung = 0;
    TedifactRedData Red{ediRedAusDickenreduktion};
    double RHoehe = 22.0, LHoehe = 22.0;
    TEdifactLYRIDVDaten Idv;
    TEdifactFasFacettencode Facette = ediFasFcNichtDefiniert;
    TEdifactFasFassungscode Fassung = ediFasFacNichtDefiniert;
    QString Tracerdaten;
    int AuftragsNummer = 1001;
};

// The builder's time of the reference interchange.
TDateTime ReferenceTime();
// Adds the order with the arguments the main window passes for a customer order.
void AddTestAuftrag(TEdifactObj &aEdifact, const TTestAuftrag &aAuftrag);
// A builder as the main window sets it up, holding the given orders.
std::unique_ptr<TEdifactObj> NewTestEdifact(const QList<TTestAuftrag> &aAuftraege);
// The lines of the reference interchange, without line ends.
QStringList ReferenceLines();
// The lines of an interchange between the NAD segment and UNS: the line groups of the lenses.
QStringList LensGroupLines(const QStringList &aInterchangeLines);
