/*
 * Checks the tracer type table through its free functions: name and code per type, reading a
 * stored code back, and the list offered in the configuration. Codes may repeat, so reading a code
 * back gives the first type in table order, and types outside the table fall back to "Kein Tracer"
 * with code 0.
 */
#include "tracer/tracertype.h"

#include <gtest/gtest.h>

TEST(TracerType, NamesAndCodes)
{
    const struct
    {
        int typ;
        const char *name;
        qint16 code;
    } cases[] = {
        {nxVatTtKeinTracer, "Kein Tracer", 0},
        {nxVatTtNidek, "Nidek", 10},
        {nxVatTtNidekLTVCA, "Nidek VCA", 0},
        {nxVatTtIndoNidek, "Schöne (Indo Nidek)", 20},
        {nxVatTtEssilorKappaX92, "Essilor Kappa X92", 34},
        {nxVatTtMO1, "MO1", 35},
        {nxVatTtHOYAGT5000, "HOYA GT5000", 46},
        {nxVatTtBriotAccuraEdgerSrvModeOMA, "Briot Accura Edger SRV", 77},
        {nxVatTtHuvitzExcelon, "Huvitz Excelon OMA", 95},
        {nxVatTtUnnamedOMA, "Generic OMA", 100},
        {nxVatTtShamir1024, "Ausgabe Shamir", 1024},
        {nxVatTtVcaJobordner, "VCA-Jobordner", 200},
        {nxVatTtVcaSeriell, "VCA seriell", 201},
        // Outside the table.
        {-1, "Kein Tracer", 0},
        {37, "Kein Tracer", 0},
    };
    // -1 and 37 lie outside the table and get the no-tracer name and code 0. Nidek VCA shares code
    // 0 as well.
    for (const auto &c : cases) {
        EXPECT_EQ(TracerTypeName(c.typ), QString::fromUtf8(c.name)) << c.typ;
        EXPECT_EQ(TracerTypeCode(c.typ), c.code) << c.typ;
    }
}

TEST(TracerType, StoredCodeReadsAsFirstTypeWithIt)
{
    const struct
    {
        qint64 code;
        TnxVardoActiveTTracertype typ;
    } cases[] = {
        {0, nxVatTtKeinTracer}, // also the code of "Nidek VCA"
        {10, nxVatTtNidek},        {35, nxVatTtMO1},         {53, nxVatTtWecoOma},     {100, nxVatTtUnnamedOMA},
        {1024, nxVatTtShamir1024}, {999, nxVatTtKeinTracer}, {-10, nxVatTtKeinTracer}, {65536 + 10, nxVatTtKeinTracer},
    };
    // 65546 would be 10 if cut to 16 bits, yet it reads as no tracer, so the code is not truncated
    // before the lookup.
    for (const auto &c : cases)
        EXPECT_EQ(TracerTypeFromCode(c.code), c.typ) << c.code;
}

TEST(TracerType, ConfigListLeavesOutTheTypesNotToBeChosen)
{
    const QList<TnxVardoActiveTTracertype> list = TracerTypesInConfigList();
    // 34 types are listed. The three left out are named below.
    ASSERT_EQ(list.size(), 34);
    EXPECT_EQ(list.first(), nxVatTtKeinTracer);
    EXPECT_EQ(list.last(), nxVatTtVcaSeriell);
    for (const auto typ : {nxVatTtNidekLTVCA, nxVatTtMO1, nxVatTtShamir1024})
        EXPECT_FALSE(list.contains(typ)) << typ;
    // Table order, and every listed type survives being stored and read back.
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0) {
            EXPECT_LT(list[i - 1], list[i]);
        }
        // A listed type whose code repeated an earlier type's would read back as that earlier
        // type, so the round trip forbids such types in the list.
        EXPECT_EQ(TracerTypeFromCode(TracerTypeCode(list[i])), list[i]) << TracerTypeName(list[i]).toStdString();
    }
}
