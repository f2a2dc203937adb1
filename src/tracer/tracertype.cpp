/*
 * Maps the tracer type enumeration to display names, control codes and whether the configuration
 * lists a type, through one table indexed by the enum value. The static_assert ties the table's
 * length to the last enumerator, so a new type needs both an enumerator and a row at the same
 * position. Codes are looked up by linear search, and the first match wins.
 */
#include "tracer/tracertype.h"

#include <iterator>

namespace {

struct TTracerTypeEntry
{
    const char *name;
    qint16 code;
    // Types left out of the configuration list can still be named and coded.
    bool inConfigList;
};

// In the order of TnxVardoActiveTTracertype.
constexpr TTracerTypeEntry kTypes[] = {
    {"Kein Tracer", 0, true},
    {"Nidek", 10, true},
    {"Nidek VCA", 0, false},
    {"Schöne (Indo Nidek)", 20, true},
    {"Essilor PHI (OMA)", 31, true},
    {"Essilor PHI (PCCOM)", 32, true},
    {"Essilor Kappa (OMA)", 33, true},
    {"Essilor Kappa X92", 34, true},
    {"MO1", 35, false},
    {"Essilor eTess", 36, true},
    {"Essilor Tess", 37, true},
    {"Essilor MrBlue", 38, true},
    {"HOYA GT1000", 41, true},
    {"HOYA GT3000", 42, true},
    {"HOYA GT3000 (OMA)", 43, true},
    {"HOYA UT1000 (OMA)", 44, true},
    {"HOYA GT5000 (OMA)", 45, true},
    {"HOYA GT5000", 46, true},
    {"Weco RSA", 50, true},
    {"Weco Trace III", 51, true},
    {"Weco RSC Nidek", 52, true},
    {"Weco OMA", 53, true},
    {"TopCon Fr50 OMA", 60, true},
    {"Briot Scanform NetII", 71, true},
    {"Briot Axcel DEV", 72, true},
    {"Briot Silver Edger DEV", 73, true},
    {"Briot Accura Edger DEV", 74, true},
    {"Briot Axcel SRV", 75, true},
    {"Briot Silver Edger SRV", 76, true},
    {"Briot Accura Edger SRV", 77, true},
    {"National Optronics 4T OMA", 80, true},
    {"Takubomatic FD80", 90, true},
    {"Huvitz Excelon OMA", 95, true},
    {"Generic OMA", 100, true},
    {"Ausgabe Shamir", 1024, false},
    {"VCA-Jobordner", 200, true},
    {"VCA seriell", 201, true},
};
constexpr int kTypeCount = int(std::size(kTypes));
static_assert(kTypeCount == nxVatTtVcaSeriell + 1);

const TTracerTypeEntry &Entry(int aTyp)
{
    // Negative or too large values fall back to row 0, Kein Tracer with code 0; for example, 99
    // reads as Kein Tracer.
    return kTypes[aTyp >= 0 && aTyp < kTypeCount ? aTyp : nxVatTtKeinTracer];
}

} // namespace

QString TracerTypeName(int aTyp)
{
    return QString::fromUtf8(Entry(aTyp).name);
}

qint16 TracerTypeCode(int aTyp)
{
    return Entry(aTyp).code;
}

QList<TnxVardoActiveTTracertype> TracerTypesInConfigList()
{
    QList<TnxVardoActiveTTracertype> types;
    // Table order is enum order, so the index converts directly to the type.
    for (int t = 0; t < kTypeCount; ++t) {
        if (kTypes[t].inConfigList)
            types.append(TnxVardoActiveTTracertype(t));
    }
    return types;
}

TnxVardoActiveTTracertype TracerTypeFromCode(qint64 aCode)
{
    // Kein Tracer and Nidek VCA both have code 0. The first match wins, so code 0 reads as Kein
    // Tracer and Nidek VCA never comes back from a code.
    for (int t = 0; t < kTypeCount; ++t) {
        if (kTypes[t].code == aCode)
            return TnxVardoActiveTTracertype(t);
    }
    return nxVatTtKeinTracer;
}
