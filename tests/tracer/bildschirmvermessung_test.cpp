/*
 * Tests how the size of the drawn square in millimetres follows from the screen scales, and how
 * measured sizes set both scales. Input that is zero, negative or NaN must be refused with a
 * message and must leave the scales unchanged.
 */
#include "shape/bildschirmvermessung.h"

#include <gtest/gtest.h>
#include <limits>

TEST(TBildschirmvermessung, SquareSizeAtTheCurrentScales)
{
    // Scale times size is 4000 in every row: 34.5 gives 115.94 mm, 40 gives 100 and 25 gives 160,
    // so a larger scale means a smaller square.
    const struct
    {
        double scaleX, scaleY, breite, hoehe;
    } cases[] = {
        {34.5, 34.5, 115.94, 115.94},
        {40, 25, 100, 160},
        {0, 0, 4000, 4000}, // no scale yet: taken as 1
    };
    for (const auto &c : cases) {
        const TBildschirmvermessung m(c.scaleX, c.scaleY);
        EXPECT_NEAR(m.BreiteMM(), c.breite, 0.005) << c.scaleX;
        EXPECT_NEAR(m.HoeheMM(), c.hoehe, 0.005) << c.scaleY;
    }
}

TEST(TBildschirmvermessung, MeasuredSizesGiveTheScales)
{
    TBildschirmvermessung m(34.5, 34.5);
    QString meldung;
    // Each new scale is 4000 over the measured size: 4000 / 120 ≈ 33.33 and 4000 / 118 ≈ 33.90,
    // whatever the scale was before.
    ASSERT_TRUE(m.Uebernehmen(120.0, 118.0, meldung));
    EXPECT_NEAR(m.ScaleX(), 33.33, 0.005);
    EXPECT_NEAR(m.ScaleY(), 33.90, 0.005);
    EXPECT_TRUE(meldung.isEmpty());
}

TEST(TBildschirmvermessung, SizeOfZeroIsRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        double breite, hoehe;
    } cases[] = {{0, 118}, {120, 0}, {0, 0}, {-115.9, 115.9}, {nan, 115.9}};
    for (const auto &c : cases) {
        TBildschirmvermessung m(34.5, 37.8);
        QString meldung;
        EXPECT_FALSE(m.Uebernehmen(c.breite, c.hoehe, meldung)) << c.breite << " " << c.hoehe;
        EXPECT_EQ(meldung, QStringLiteral("Bitte geben Sie die gemessene Breite und Höhe des grünen Rechtecks "
                                          "in mm ein; beide Werte müssen größer als 0 sein."));
        EXPECT_EQ(m.ScaleX(), 34.5);
        EXPECT_EQ(m.ScaleY(), 37.8);
    }
}
