/*
 * Checks how TVcaForm reads VCA tracer jobs built by the record helpers and turns them into the
 * 524-byte 128-point record. The radii are resampled to equal angles whatever their count, a lone
 * left side is mirrored into the right shape, and the box comes from the side taken. Mangel
 * reports defects leniently or strictly, and Seitenhinweis names a left side that strays from the
 * mirrored right. Values that do not fit four digits make an empty record, with the reason in the
 * error text.
 */
#include "shape/vcaform.h"

#include "base/textcodec.h"
#include "shape/nxlensform.h"
#include "shape/shaperecords.h"

#include <gtest/gtest.h>

namespace {

TVcaForm Form(const QByteArray &aJob)
{
    // DecodeLines splits the job text into lines before TVcaForm::Lesen parses it.
    return TVcaForm::Lesen(DecodeLines(aJob));
}

} // namespace

// Whatever the count of radii, the record holds 128 at equal angles, each the
// shape's radius there to within the rounding of the source.
TEST(TVcaForm, RecordHoldsTheShapeAt128EqualAngles)
{
    // The source counts cover the same count as the record, more points and fewer points.
    for (const int n : {128, 400, 1000, 90}) {
        TnxLensForm form;
        QString fehler;
        form.Tracerdata() = Form(VcaJob("RL", EllipseRadii(n, 2500, 1800))).Vardo128Record(fehler);
        ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
        // The 524 bytes are 12 header bytes for box width, box height and bridge, plus 128
        // four-digit radii.
        ASSERT_EQ(form.Tracerdata().size(), 524) << n;
        form.SetDataType(nxlfdtVardo128);
        EXPECT_DOUBLE_EQ(form.BoxbreiteMM(), 50.0);
        EXPECT_DOUBLE_EQ(form.BoxHoeheMM(), 38.0);
        EXPECT_DOUBLE_EQ(form.AzgMM(), 18.0);
        const QList<int> soll = EllipseRadii(128, 2500, 1800);
        // Between two source points the ellipse bends away from the straight line.
        const double toleranz = n >= 400 ? 2 : 40;
        for (int i = 0; i < 128; ++i) {
            const double radius = QByteArray(form.Tracerdata().mid(12 + 4 * i, 4)).toInt();
            EXPECT_NEAR(radius, soll[i], toleranz) << n << " point " << i;
        }
    }
}

TEST(TVcaForm, DetailKeepsTheShapeRecordsOnly)
{
    const QByteArray job = VcaJob("R", {2000, 2100, 2200, 2100});
    // The head's REQ, JOB and DO records are dropped, while the box, bridge, format and radius
    // records stay in their order.
    EXPECT_EQ(Form(job).Formdatensaetze(),
              "HBOX=50.00;50.00\r\nVBOX=38.00;38.00\r\nDBL=18.00\r\nTRCFMT=1;4;E;R;F\r\nR=2000;2100;2200;2100\r\n");
}

TEST(TVcaForm, WhatALinkRefuses)
{
    const QList<int> r400 = EllipseRadii(400, 2500, 1800);
    const QByteArray gut = VcaJob("RL", r400);
    // Cutting 200 bytes past the left TRCFMT keeps its 20-byte line, then three 53-byte radius
    // lines of ten four-digit values each, then 19 bytes holding four more values: 34 radii.
    const qsizetype schnitt = gut.indexOf("TRCFMT=1;400;E;L") + 200;
    // Cutting 100 bytes before the left TRCFMT removes the right side's last 53-byte line and 47
    // bytes of the one before, which leaves one value after its "R=": 38 × 10 + 1 = 381 radii.
    const struct
    {
        const char *fall;
        QByteArray job;
        QString lax;
        QString streng;
    } faelle[] = {
        {"complete", gut, {}, {}},
        // A lenient reader takes the complete right side.
        {"cut off in the left side",
         gut.left(schnitt),
         {},
         QStringLiteral("Die linke Form ist unvollständig: 34 von 400 Radien.")},
        {"cut off in the right side",
         gut.left(gut.indexOf("TRCFMT=1;400;E;L") - 100),
         {},
         QStringLiteral("Die rechte Form ist unvollständig: 381 von 400 Radien.")},
        {"no count announced",
         QByteArray(gut).replace("TRCFMT=1;400;E;R", "TRCFMT=1;;E;R"),
         {},
         QStringLiteral("Die rechte Form ist nicht als Text mit gleichen Winkelschritten angegeben "
                        "(TRCFMT=1;Anzahl;E;...).")},
        {"radii at own angles",
         QByteArray(gut).replace("TRCFMT=1;400;E;L", "TRCFMT=1;400;U;L"),
         {},
         QStringLiteral("Die linke Form ist nicht als Text mit gleichen Winkelschritten angegeben "
                        "(TRCFMT=1;Anzahl;E;...).")},
        {"packed radii",
         QByteArray(gut).replace("TRCFMT=1;400;E;R", "TRCFMT=4;400;E;R"),
         {},
         QStringLiteral("Die rechte Form ist nicht als Text mit gleichen Winkelschritten angegeben "
                        "(TRCFMT=1;Anzahl;E;...).")},
        {"no box", QByteArray(gut).replace("HBOX=", "XBOX="),
         QStringLiteral("Die Formdaten enthalten keine lesbare Boxbreite (HBOX)."),
         QStringLiteral("Die Formdaten enthalten keine lesbare Boxbreite (HBOX).")},
        {"no radii", gut.left(gut.indexOf("TRCFMT")), QStringLiteral("Die Formdaten enthalten keine Radien (R)."),
         QStringLiteral("Die Formdaten enthalten keine Radien (R).")},
    };
    for (const auto &f : faelle) {
        const TVcaForm form = Form(f.job);
        // Here the lenient check passes while one side is still usable and fails only for the
        // missing box and the missing radii. The strict check names the side that is cut off or
        // not in the equal-angle text format.
        EXPECT_EQ(form.Mangel(false).toStdString(), f.lax.toStdString()) << f.fall;
        EXPECT_EQ(form.Mangel(true).toStdString(), f.streng.toStdString()) << f.fall;
    }
}

// Both sides are listed counter-clockwise from 3 o'clock seen from the front, so the
// left is the mirror image of the right: a frame narrower on the nasal side keeps
// that shape whichever sides were traced, whatever their counts, with the box of
// the side taken, and a left that differs from the mirrored right beyond 0.5 mm is
// named.
TEST(TVcaForm, ASideIsNeverBlendedWithTheMirrorOfTheOther)
{
    // The right lens is 22 mm wide on the nasal side and 26 mm on the temporal side. The left is
    // built with the two widths swapped, as a tracer lists it.
    const QList<int> rechts = LopsidedRadii(400, 2200, 2600, 1800);
    const QList<int> links = LopsidedRadii(400, 2600, 2200, 1800);
    // beule adds hundredths to one left radius to test the 0.5 mm limit: 50 passes, while −51 and
    // 80 are named.
    const auto beule = [&](int aHundertstel) {
        QList<int> radien = links;
        radien[37] += aHundertstel;
        return radien;
    };
    const struct
    {
        const char *fall;
        QByteArray job;
        double boxbreite;
        QString hinweis;
    } faelle[] = {
        {"both", VcaJobOfSides(rechts, links, "50.00;50.40"), 50.0, {}},
        {"left at other angles", VcaJobOfSides(rechts, LopsidedRadii(360, 2600, 2200, 1800)), 50.0, {}},
        {"right only", VcaJobOfSides(rechts, {}), 50.0, {}},
        {"left only", VcaJobOfSides({}, links, "50.40;50.00"), 50.0, {}},
        {"left only at an odd count", VcaJobOfSides({}, LopsidedRadii(333, 2600, 2200, 1800)), 50.0, {}},
        {"left 0.5 mm off", VcaJobOfSides(rechts, beule(50)), 50.0, {}},
        {"left 0.51 mm off", VcaJobOfSides(rechts, beule(-51)), 50.0,
         QStringLiteral("Rechte und linke Form weichen um bis zu 0,51 mm voneinander ab; verwendet wird die rechte "
                        "Form.")},
        {"left 0.8 mm off", VcaJobOfSides(rechts, beule(80), "50.00;50.40"), 50.0,
         QStringLiteral("Rechte und linke Form weichen um bis zu 0,80 mm voneinander ab; verwendet wird die rechte "
                        "Form.")},
        // What the mean of both used to hide: a left lens that is no mirror of the right.
        {"left as the right", VcaJobOfSides(rechts, rechts), 50.0,
         QStringLiteral("Rechte und linke Form weichen um bis zu 4,00 mm voneinander ab; verwendet wird die rechte "
                        "Form.")},
    };
    // Whichever side is used, the record must match the right lens at 128 points to within 0.05
    // mm, so a left-only job has to come out mirrored into the right shape.
    const QList<int> soll = LopsidedRadii(128, 2200, 2600, 1800);
    for (const auto &f : faelle) {
        const TVcaForm form = Form(f.job);
        EXPECT_EQ(form.Mangel(true).toStdString(), "") << f.fall;
        QString fehler;
        const QByteArray record = form.Vardo128Record(fehler);
        ASSERT_EQ(record.size(), 524) << f.fall << fehler.toStdString();
        EXPECT_LE(VardoDeviation(record, soll), 0.05) << f.fall;
        // The box is given as "right;left", so the expected 50 mm shows that the box of the side
        // taken is used, as in the left-only job with "50.40;50.00".
        EXPECT_DOUBLE_EQ(form.Boxbreite(), f.boxbreite) << f.fall;
        EXPECT_DOUBLE_EQ(form.BoxHoehe(), 38.0) << f.fall;
        // Giving the right radii for the left side too differs by 26 − 22 = 4 mm where the nasal
        // and temporal widths meet, hence 4,00 mm.
        EXPECT_EQ(form.Seitenhinweis().toStdString(), f.hinweis.toStdString()) << f.fall;
    }
}

TEST(TVcaForm, ValuesBeyondFourDigitsMakeNoRecord)
{
    const struct
    {
        QByteArray job;
        QString fehler;
    } faelle[] = {
        {VcaJob("R", {2000, 2000}, "120.00"),
         QStringLiteral("Die Form passt nicht in das 128-Punkte-Format: Boxbreite 120,00 mm liegt nicht zwischen 0 "
                        "und 99,99 mm.")},
        {VcaJob("R", {-100, -100}),
         QStringLiteral("Die Form passt nicht in das 128-Punkte-Format: Radius -1,00 mm liegt nicht zwischen 0 "
                        "und 99,99 mm.")},
        {VcaJob("R", {2000, 2000}, "50.00", "38.00", "99.995"),
         QStringLiteral("Die Form passt nicht in das 128-Punkte-Format: Stegweite 100,00 mm liegt nicht zwischen 0 "
                        "und 99,99 mm.")},
    };
    for (const auto &f : faelle) {
        QString fehler;
        // Radii, box and bridge are written as four digits of hundredths, so only 0 to 99.99 mm
        // fits. 99.995 rounds to 100.00 and is refused like 120 and −1, with no record and the
        // reason in fehler.
        EXPECT_TRUE(Form(f.job).Vardo128Record(fehler).isEmpty()) << f.job.constData();
        EXPECT_EQ(fehler.toStdString(), f.fehler.toStdString());
    }
}
