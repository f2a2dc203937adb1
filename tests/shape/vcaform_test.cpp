#include "shape/vcaform.h"

#include "base/textcodec.h"
#include "shape/nxlensform.h"
#include "shape/shaperecords.h"

#include <gtest/gtest.h>

namespace {

TVcaForm Form(const QByteArray &aJob)
{
    return TVcaForm::Lesen(DecodeLines(aJob));
}

} // namespace

// Whatever the count of radii, the record holds 128 at equal angles, each the
// shape's radius there to within the rounding of the source.
TEST(TVcaForm, RecordHoldsTheShapeAt128EqualAngles)
{
    for (const int n : {128, 400, 1000, 90}) {
        TnxLensForm form;
        QString fehler;
        form.Tracerdata() = Form(VcaJob("RL", EllipseRadii(n, 2500, 1800))).Vardo128Record(fehler);
        ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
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
    EXPECT_EQ(Form(job).Formdatensaetze(),
              "HBOX=50.00;50.00\r\nVBOX=38.00;38.00\r\nDBL=18.00\r\nTRCFMT=1;4;E;R;F\r\nR=2000;2100;2200;2100\r\n");
}

TEST(TVcaForm, WhatALinkRefuses)
{
    const QList<int> r400 = EllipseRadii(400, 2500, 1800);
    const QByteArray gut = VcaJob("RL", r400);
    const qsizetype schnitt = gut.indexOf("TRCFMT=1;400;E;L") + 200;
    const struct
    {
        const char *fall;
        QByteArray job;
        QString lax;
        QString streng;
    } faelle[] = {
        {"complete", gut, {}, {}},
        // Even a lenient reader cannot pair the sides.
        {"cut off in the left side", gut.left(schnitt),
         QStringLiteral("Rechte und linke Form haben verschieden viele Radien (400 und 34)."),
         QStringLiteral("Rechte und linke Form haben verschieden viele Radien (400 und 34).")},
        {"cut off in the right side", gut.left(gut.indexOf("TRCFMT=1;400;E;L") - 100), {},
         QStringLiteral("Die rechte Form ist unvollständig: 381 von 400 Radien.")},
        {"no count announced", QByteArray(gut).replace("TRCFMT=1;400;E;R", "TRCFMT=1;;E;R"), {},
         QStringLiteral("Die rechte Form ist nicht als Text mit gleichen Winkelschritten angegeben "
                        "(TRCFMT=1;Anzahl;E;...).")},
        {"radii at own angles", QByteArray(gut).replace("TRCFMT=1;400;E;L", "TRCFMT=1;400;U;L"), {},
         QStringLiteral("Die linke Form ist nicht als Text mit gleichen Winkelschritten angegeben "
                        "(TRCFMT=1;Anzahl;E;...).")},
        {"packed radii", QByteArray(gut).replace("TRCFMT=1;400;E;R", "TRCFMT=4;400;E;R"), {},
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
        EXPECT_EQ(form.Mangel(false).toStdString(), f.lax.toStdString()) << f.fall;
        EXPECT_EQ(form.Mangel(true).toStdString(), f.streng.toStdString()) << f.fall;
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
        EXPECT_TRUE(Form(f.job).Vardo128Record(fehler).isEmpty()) << f.job.constData();
        EXPECT_EQ(fehler.toStdString(), f.fehler.toStdString());
    }
}
