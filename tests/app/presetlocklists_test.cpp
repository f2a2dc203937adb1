// The preset's lock lists: sorted, each code once, compared without regard to case.

#include "app/lyrorderinipreset.h"
#include "app/processobjects.h"
#include "support/tempbasedir.h"

using PresetLockListsTest = TempBaseDirTest;

TEST_F(PresetLockListsTest, SortedWithoutDuplicatesIgnoringCase)
{
    // Case 1 keeps the first spelling. Case 2 sorts ignoring case and keeps "xyz" before "Xyz" and
    // "abc" before "ABC". Case 3 stops at the gap after entry 1. Case 4 gives an empty list.
    const struct
    {
        const char *eintraege; // the section's numbered entries
        QString liste;
    } cases[] = {
        {"1=ABC\r\n2=abc\r\n3=XYZ\r\n", QStringLiteral("ABC\r\nXYZ")},
        {"1=xyz\r\n2=X1\r\n3=abc\r\n4=Xyz\r\n5=ABC\r\n", QStringLiteral("abc\r\nX1\r\nxyz")},
        {"1=B\r\n3=A\r\n", QStringLiteral("B")},
        {"", QString()},
    };
    for (const auto &c : cases) {
        const QByteArray eintraege(c.eintraege);
        // Both sections get the same entries, so both lists must agree.
        WriteFile("LYROrderPreset.dat", "[GlasEdvSperre]\r\n" + eintraege + "[BeschEdvSperre]\r\n" + eintraege);
        TLYROrderIniPreset p;
        p.LoadData();
        EXPECT_EQ(p.GlasEdvSperreListe(), c.liste) << c.eintraege;
        EXPECT_EQ(p.BeschEdvSperreListe(), c.liste) << c.eintraege;
        // The lookup matches a code in any case.
        for (const QString &code : c.liste.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            EXPECT_TRUE(p.GlasEdvGesperrt(code.toLower()) && p.GlasEdvGesperrt(code.toUpper())) << c.eintraege;
    }
}
