/*
 * Checks how NxListDateText turns a stored stamp into text: 8 digits take the date format, 12 or
 * 14 digits the date-time format with missing seconds as 00. All-zero, empty, impossible or
 * non-digit stamps show empty. A leading "A" reads month, day, year. Text after the 14 digits is a
 * format of its own replacing the given ones, with quoted literals and German month and day names.
 */
#include "listcore/nxlistdatecell.h"

#include <gtest/gtest.h>

TEST(NxListDateCell, ShowsStampsWithTheirFormat)
{
    // In these formats "mm" is the month and "nn" the minutes, as the expected texts show.
    const QString datum = QStringLiteral("dd.mm.yyyy");
    const QString datumZeit = QStringLiteral("dd.mm.yyyy hh:nn:ss");
    struct Case
    {
        const char *cell;
        const char *shown;
    };
    const Case cases[] = {
        {"20240315", "15.03.2024"},
        {"20240315143000", "15.03.2024 14:30:00"},
        {"202403151430", "15.03.2024 14:30:00"},
        {"00000000", ""},
        {"00000000000000", ""},
        {"", ""},
        {"20241315", ""},
        {"20240230", ""},
        {"20240315250000", ""},
        {"2024O315", ""},
        {"A03152024143000", "15.03.2024 14:30:00"},
        {"A03152024", "15.03.2024"},
        {"20240315143000yyyy-mm-dd", "2024-03-15"},
        {"20240315143005d.m.yy h:mm 's'ss", "15.3.24 14:30 s05"},
        {"20240305091500DD.MM.YYYY HH:NN", "05.03.2024 09:15"},
        {"20240315000000dddd, d. mmmm yyyy", "Freitag, 15. März 2024"},
        {"A03152024143000\"Tag\" d", "Tag 15"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NxListDateText(QString::fromUtf8(c.cell), datum, datumZeit), QString::fromUtf8(c.shown)) << c.cell;
}
