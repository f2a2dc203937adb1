#pragma once
// The tracer types: display names, the codes the tracer control and [Tracer] Typ
// use, and which of them the configuration offers.

#include <QList>
#include <QString>

enum TnxVardoActiveTTracertype {
    nxVatTtKeinTracer,
    nxVatTtNidek,
    nxVatTtNidekLTVCA,
    nxVatTtIndoNidek,
    nxVatTtEssilorPhiOMA,
    nxVatTtEssilorPhiX92,
    nxVatTtEssilorKappaOMA,
    nxVatTtEssilorKappaX92,
    nxVatTtMO1,
    nxVatTtEssilorETess,
    nxVatTtEssilorTess,
    nxVatTtEssilorMrBlue,
    nxVatTtHOYAGt1000,
    nxVatTtHOYAGt3000,
    nxVatTtHOYAGt3000OMA,
    nxVatTtHOYAUt1000OMA,
    nxVatTtHOYAGT5000OMA,
    nxVatTtHOYAGT5000,
    nxVatTtWecoRsa,
    nxVatTtWecoTraceIII,
    nxVatTtWecoRscNidek,
    nxVatTtWecoOma,
    nxVatTtTopConFr50OMA,
    nxVatTtBriotScanformNet2OMA,
    nxVatTtBriotAxcelDevModeOMA,
    nxVatTtBriotSilverEdgerDevModeOMA,
    nxVatTtBriotAccuraEdgerDevModeOMA,
    nxVatTtBriotAxcelSrvModeOMA,
    nxVatTtBriotSilverEdgerSrvModeOMA,
    nxVatTtBriotAccuraEdgerSrvModeOMA,
    nxVatTtNationalOptronics4TOMA,
    nxVatTtTakubomaticFD80,
    nxVatTtHuvitzExcelon,
    nxVatTtUnnamedOMA,
    nxVatTtShamir1024,
    // The program's own links: VCA job files in a folder, VCA records over a serial port.
    nxVatTtVcaJobordner,
    nxVatTtVcaSeriell,
};

// A number outside the table reads as "Kein Tracer" with the code 0.
QString TracerTypeName(int aTyp);
qint16 TracerTypeCode(int aTyp);

// The types the configuration lists, in table order.
QList<TnxVardoActiveTTracertype> TracerTypesInConfigList();

// Reading [Tracer] Typ: the first type with the stored code; a code no type has
// reads as "Kein Tracer" (so 0 always does). Writing stores TracerTypeCode.
TnxVardoActiveTTracertype TracerTypeFromCode(qint64 aCode);
