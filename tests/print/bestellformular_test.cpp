// The order form as the tool writes it: its texts read back from the PDF, the shape's
// printed size measured on the rasterised page, and the tool's refusals.

#include "app/processobjects.h"
#include "orders/kundenauftrag.h"
#include "support/auftragsfixtures.h"
#include "support/clirunner.h"
#include "support/pdftext.h"
#include "support/qtprinters.h"
#include "support/tempbasedir.h"
#include "support/testfiles.h"

#include <QDate>
#include <QFile>
#include <QPoint>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Fixture for the form command; its SetUp gives the optician the customer number D54321, which the
// first test expects in the form's header.
class BestellformularTest : public TempBaseDirTest
{
protected:
    void SetUp() override
    {
        TempBaseDirTest::SetUp();
        IniG().SetOptiker_KdNr(QStringLiteral("D54321"));
    }

    // The tool's form of the order; the PDF lands below the base directory.
    CliResult Formular(const QString &aNummer, const QString &aPdf)
    {
        return RunCli(
            {QStringLiteral("orders"), fDir.path(), QStringLiteral("form"), aNummer, QStringLiteral("--pdf"), aPdf});
    }
};

TEST_F(BestellformularTest, PageShowsTheOrdersValues)
{
    // Today in the form's date format, expected in the header of the filled-in order's form.
    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    // Each case fills order 1001 and lists texts that must appear somewhere in the PDF's text. The
    // second case clears the lens code, so its form reports no lens and no shape.
    const struct
    {
        const char *Name;
        std::function<void(TLYROrderKundenAuftrag &)> Fuellen;
        QStringList Zeilen;
    } faelle[] = {
        {"everything",
         AllesAusgefuellt,
         {QStringLiteral("Kunden-Nr.:"), QStringLiteral("D54321"), heute, QStringLiteral("Kommission: Müller, Jürgen"),
          QStringLiteral("Rechts -2.25 +0.75 +90 +2.00 1.50 270 32.5 22.0 Ø 65"),
          QStringLiteral("Links -1.75 31.0 21.5 Ø 60/65"), QStringLiteral("Glas: Gleitsicht Komfort 1.6 G16"),
          QStringLiteral("Farbe: Braun 85% BR"), QStringLiteral("Veredelung: Superentspiegelung Lo2 SET - B04"),
          QStringLiteral("Option 1: Abweichende Durchbiegung 4.5 A03"),
          QStringLiteral("Scheibenbreite: 50.0 mm Fassungsscheibenwinkel: 0.0° Progression: 0"),
          QStringLiteral("Scheibenhöhe: 40.0 mm Vorneigung: 8.0° Designtyp: Nah"),
          QStringLiteral("Abstand zw. Gläsern: 18.0 mm HSA: 12.0 mm Inset: 0.0 mm"),
          QStringLiteral("Bitte sorgsam verpacken"), QStringLiteral("Rechts Links"),
          QStringLiteral("Scheibe 50.0 × 40.0 mm, Abstand zw. Gläsern 18.0 mm; Mindestdurchmesser rechts 35.0 mm, "
                         "links 36.7 mm"),
          QStringLiteral("Auftrag 1001 Seite 1 von 1")}},
        {"no lens, no shape, right eye only",
         [](TLYROrderKundenAuftrag &a) { a.SetGlasEDV(QString()); },
         {QStringLiteral("Kommission: Kunde 1001"), QStringLiteral("Rechts -1.50 0.0 0.0 Ø"),
          QStringLiteral("Links Nicht vorhanden Ø"), QStringLiteral("Glas: Kein Glas gewählt"),
          QStringLiteral("Zu diesem Auftrag gibt es keine Formdaten; die Form wird nicht gedruckt.")}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.Name);
        // Every pass overwrites order 1001 and form.pdf, so each case reads only its own form.
        SaveOrder(1001, LYROrderKaBsWirdBestellt, fall.Fuellen);
        const QString pdf = Path(QStringLiteral("form.pdf"));
        const CliResult ergebnis = Formular(QStringLiteral("1001"), pdf);
        ASSERT_EQ(ergebnis.exitCode, 0) << ergebnis.err.toStdString();
        // The header's two columns come out in varying order; the rest line by line.
        const QString text = PdfLines(pdf).join(u'\n');
        for (const QString &zeile : fall.Zeilen)
            EXPECT_TRUE(text.contains(zeile)) << zeile.toStdString() << "\nin:\n" << text.toStdString();
    }
}

// The bounding boxes, in pixels, of the groups of dark pixels that touch each other.
std::vector<QRect> DunkleFlaechen(const QImage &aSeite)
{
    // Components are found in scan order, rows top to bottom; each one starts at its first dark
    // pixel not yet seen.
    const int breite = aSeite.width();
    const int hoehe = aSeite.height();
    const auto dunkel = [&](int x, int y) {
        const QRgb p = aSeite.pixel(x, y);
        // Dark means each of red, green and blue below 100, so a mid grey of 128 counts as light.
        return qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100;
    };
    // There is one flag per pixel, indexed y * breite + x in size_t. A pixel is flagged when
    // pushed, so each pixel enters the stack at most once.
    std::vector<bool> gesehen(size_t(breite) * hoehe, false);
    std::vector<QRect> flaechen;
    for (int y0 = 0; y0 < hoehe; ++y0) {
        for (int x0 = 0; x0 < breite; ++x0) {
            if (gesehen[size_t(y0) * breite + x0] || !dunkel(x0, y0))
                continue;
            QRect rahmen(x0, y0, 1, 1);
            // An explicit stack takes the place of recursion, so a large component needs no deep
            // call chain.
            std::vector<QPoint> offen{{x0, y0}};
            gesehen[size_t(y0) * breite + x0] = true;
            while (!offen.empty()) {
                const QPoint p = offen.back();
                offen.pop_back();
                rahmen |= QRect(p, QSize(1, 1));
                // All eight neighbours count, diagonals included, so a thin slanted line stays one
                // component; the centre pixel itself is already flagged and skipped.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x = p.x() + dx;
                        const int y = p.y() + dy;
                        if (x < 0 || y < 0 || x >= breite || y >= hoehe || gesehen[size_t(y) * breite + x]
                            || !dunkel(x, y))
                            continue;
                        gesehen[size_t(y) * breite + x] = true;
                        offen.push_back({x, y});
                    }
            }
            // One box per component: a circle's outline gives one box as wide as its diameter,
            // whatever lies inside.
            flaechen.push_back(rahmen);
        }
    }
    return flaechen;
}

TEST_F(BestellformularTest, ShapeIsPrintedAtTrueSize)
{
    // Per the messages below, KreisForm's shape is a circle of 15 mm radius.
    SaveOrder(1001, LYROrderKaBsWirdBestellt, [](TLYROrderKundenAuftrag &a) { a.SetTracerdata128(KreisForm()); });
    const QString pdf = Path(QStringLiteral("form.pdf"));
    ASSERT_EQ(Formular(QStringLiteral("1001"), pdf).exitCode, 0);
    // 254 dpi: ten pixels to the millimetre.
    const QImage seite = PdfFirstPage(pdf, 254);
    ASSERT_FALSE(seite.isNull());
    // A4 is 210 × 297 mm, so at ten pixels per millimetre the page is 2100 × 2970 pixels, within
    // one pixel of rounding.
    EXPECT_NEAR(seite.width(), 2100, 1);
    EXPECT_NEAR(seite.height(), 2970, 1);

    // Counts components whose size, in millimetres at ten pixels each, lies within 0.5 mm of the
    // given size. For example, a box of 301 × 298 pixels reads 30.1 × 29.8 mm and counts for (30,
    // 30).
    const auto anzahl = [&](double aBreiteMM, double aHoeheMM) {
        int n = 0;
        for (const QRect &r : DunkleFlaechen(seite))
            n += std::abs(r.width() / 10.0 - aBreiteMM) <= 0.5 && std::abs(r.height() / 10.0 - aHoeheMM) <= 0.5;
        return n;
    };
    EXPECT_EQ(anzahl(30, 30), 2) << "both lenses, 15 mm radius";
    EXPECT_EQ(anzahl(50, 40), 2) << "both boxes";
    EXPECT_EQ(anzahl(50, 4), 1) << "the control length";
}

TEST_F(BestellformularTest, ToolRefusesWhatItCannotPrint)
{
    // Order 1001 is valid, 1002's file is no XML, and alt.pdf already holds text that no refused
    // run may replace.
    SaveOrder(1001);
    WriteFile(QStringLiteral("order/1002.nio"), "<kein Auftrag");
    WriteFile(QStringLiteral("alt.pdf"), "vorher");
    const struct
    {
        const char *Name;
        QString Nummer;
        QString Pdf;
        int Exit;
        QString Meldung;
    } faelle[] = {
        {"unknown number", QStringLiteral("999"), Path(QStringLiteral("alt.pdf")), 1,
         QStringLiteral("Fehler: Auftrag 999 nicht gefunden")},
        {"damaged file", QStringLiteral("1002"), Path(QStringLiteral("alt.pdf")), 1,
         QStringLiteral("Fehler: Die Auftragsdatei ist beschädigt: ") + Path(QStringLiteral("order/1002.nio"))},
        {"unwritable path", QStringLiteral("1001"), Path(QStringLiteral("fehlt/form.pdf")), 1,
         QStringLiteral("Fehler: Das Bestellformular kann nicht als \"%1\" gespeichert werden")
             .arg(Path(QStringLiteral("fehlt/form.pdf")))},
        {"no number", QStringLiteral("x"), Path(QStringLiteral("alt.pdf")), 2,
         QStringLiteral("Ungültige Auftragsnummer: x")},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.Name);
        const CliResult ergebnis = Formular(fall.Nummer, fall.Pdf);
        // Exit 1 is for an order that cannot be read or a file that cannot be written, and 2 is
        // for a number that is none; the message names the cause.
        EXPECT_EQ(ergebnis.exitCode, fall.Exit);
        EXPECT_TRUE(ergebnis.err.contains(fall.Meldung)) << ergebnis.err.toStdString();
        // After each refusal alt.pdf still holds "vorher", because a failed run leaves an existing
        // file alone.
        EXPECT_EQ(ReadFile(QStringLiteral("alt.pdf")), QByteArray("vorher"));
    }
    // The missing directory of the unwritable path is not created either.
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("fehlt"))));
}

} // namespace
