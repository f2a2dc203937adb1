#include "shape/nxlensform.h"

#include "base/exceptions.h"
#include "shape/shaperecords.h"
#include "support/testfiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>

namespace {

TnxLensForm Form(TnxLensFormDataType type, const QByteArray &data)
{
    TnxLensForm form;
    form.SetDataType(type);
    form.Tracerdata() = data;
    return form;
}

} // namespace

TEST(TnxLensForm, EmptyFormHasNoSizesAndNoDiameters)
{
    TnxLensForm form;
    form.SetPdRechts(30);
    form.SetHoeheRechts(20);
    EXPECT_EQ(form.DataType(), nxlfdtnone);
    EXPECT_EQ(form.BoxbreiteMM(), 0);
    EXPECT_EQ(form.BoxHoeheMM(), 0);
    EXPECT_EQ(form.AzgMM(), 0);
    EXPECT_EQ(form.MinDmRechts(), 0);
    // A record without a format says nothing.
    form.Tracerdata() = VardoRecord(5000, 3800, 1800, QList<int>(128, 1000));
    EXPECT_EQ(form.BoxbreiteMM(), 0);
    EXPECT_EQ(form.MinDmRechts(), 0);
}

TEST(TnxLensForm, Vardo128HeaderAndUserDistance)
{
    TnxLensForm form = Form(nxlfdtVardo128, VardoRecord(5000, 3800, 1800, QList<int>(128, 1000)));
    EXPECT_DOUBLE_EQ(form.BoxbreiteMM(), 50.0);
    EXPECT_DOUBLE_EQ(form.BoxHoeheMM(), 38.0);
    const struct
    {
        double altAzg, azg;
    } cases[] = {{0, 18}, {0.001, 18}, {-5, 18}, {0.0011, 0.0011}, {17.5, 17.5}};
    for (const auto &c : cases) {
        form.SetAltAzg(c.altAzg);
        EXPECT_DOUBLE_EQ(form.AzgMM(), c.azg) << c.altAzg;
    }
}

TEST(TnxLensForm, FieldsAreReadForgivingly)
{
    const struct
    {
        QByteArray head;
        double w, h, d;
    } cases[] = {
        {" 500 380  18", 5.00, 3.80, 0.18}, // blanks ignored
        {"50,050.0ab12", 0.50, 0.50, 0},    // "," or "." as separator, damaged text is 0
        {"5000", 50.00, 0, 0},              // beyond the end of the record reads as nothing
        {"1e99-9e9 1e3", 0, 0, 10.00},      // more than four digits hold is damaged text
        {"nan inf-inf", 0, 0, 0},
    };
    for (const auto &c : cases) {
        const TnxLensForm form = Form(nxlfdtVardo128, c.head);
        EXPECT_DOUBLE_EQ(form.BoxbreiteMM(), c.w) << c.head.constData();
        EXPECT_DOUBLE_EQ(form.BoxHoeheMM(), c.h) << c.head.constData();
        EXPECT_DOUBLE_EQ(form.AzgMM(), c.d) << c.head.constData();
    }
}

TEST(TnxLensForm, Mo1CircleMinimumDiameters)
{
    TnxLensForm form = Form(nxlfdtMo1, Mo1Circle(250, 1800, 5000, 5000));
    EXPECT_DOUBLE_EQ(form.BoxbreiteMM(), 50.0);
    EXPECT_DOUBLE_EQ(form.BoxHoeheMM(), 50.0);
    EXPECT_DOUBLE_EQ(form.AzgMM(), 18.0);
    // The right centration point lies 4 mm from the box centre.
    form.SetPdRechts(30);
    form.SetHoeheRechts(25);
    EXPECT_NEAR(form.MinDmRechts(), 58.0, 1e-9);
    // The left eye uses its own values: 5 mm below the centre.
    form.SetPdLinks(34);
    form.SetHoeheLinks(30);
    EXPECT_NEAR(form.MinDmLinks(), 60.0, 1e-9);
    form.SetAltAzg(17.5);
    EXPECT_NEAR(form.MinDmRechts(), 57.5, 1e-9);
}

TEST(TnxLensForm, Mo1AnglesAreTakenFromTheRecord)
{
    // One long point at 90 degrees: only its stored angle puts it above the centre.
    QList<int> angles;
    for (int i = 0; i < 36; ++i)
        angles.append(i == 5 ? 900 : 0);
    QList<int> radii(36, 100);
    radii[5] = 200;
    TnxLensForm form = Form(nxlfdtMo1, Mo1Record(angles, radii, 2000, 4000, 4000));
    form.SetPdRechts(30);    // centre of the box horizontally
    form.SetHoeheRechts(15); // 5 mm below the centre
    EXPECT_NEAR(form.MinDmRechts(), 2 * 25.0, 1e-9);
}

TEST(TnxLensForm, SquareMinimumDiameterReachesTheFarthestCorner)
{
    // A 40 mm square; corners have radius 28.28 mm, so expect the true corners within 0.02 mm.
    TnxLensForm form = Form(nxlfdtVardo128, VardoRecord(4000, 4000, 2000, VardoSquareRadii(2000)));
    const struct
    {
        double pd, hoehe, altAzg, dx, dy;
    } cases[] = {
        {28, 17, 0, 22, 23}, // 2 mm nasal, 3 mm low: the far corner is temporal and up
        {25, 20, 0, 25, 20},
        {28, 17, 30, 27, 23}, // a wider bridge moves the centration point
        {30, 20, 0, 20, 20},  // centred
    };
    for (const auto &c : cases) {
        form.SetAltAzg(c.altAzg);
        form.SetPdRechts(c.pd);
        form.SetHoeheRechts(c.hoehe);
        form.SetPdLinks(c.pd);
        form.SetHoeheLinks(c.hoehe);
        EXPECT_NEAR(form.MinDmRechts(), 2 * std::hypot(c.dx, c.dy), 0.02) << c.pd << " " << c.hoehe;
        EXPECT_DOUBLE_EQ(form.MinDmLinks(), form.MinDmRechts());
    }
}

// A field whose exponent gives more than its digits hold reads like damaged text,
// so the minimum diameter stays that of the readable points.
TEST(TnxLensForm, UnrealFieldsReadLikeDamagedText)
{
    const struct
    {
        TnxLensFormDataType type;
        QByteArray record;
        int position, width;
    } cases[] = {
        {nxlfdtVardo128, VardoRecord(4000, 3000, 1600, QList<int>(128, 1000)), 4 * 5 + 13, 4}, // radius
        {nxlfdtVardo128, VardoRecord(4000, 3000, 1600, QList<int>(128, 1000)), 1, 4},          // box width
        {nxlfdtMo1, Mo1Circle(250, 1800, 5000, 5000), 7 * 3 + 5, 3},                           // radius
        {nxlfdtMo1, Mo1Circle(250, 1800, 5000, 5000), 7 * 3 + 1, 4},                           // angle
        {nxlfdtMo1, Mo1Circle(250, 1800, 5000, 5000), 282, 4},                                 // distance
    };
    for (const auto &c : cases) {
        QByteArray unreal = c.record;
        unreal.replace(c.position - 1, c.width, QByteArray("9e99").right(c.width));
        QByteArray damaged = c.record;
        damaged.replace(c.position - 1, c.width, QByteArray(c.width, 'x'));
        TnxLensForm form = Form(c.type, unreal);
        TnxLensForm reference = Form(c.type, damaged);
        for (TnxLensForm *f : {&form, &reference}) {
            f->SetPdRechts(30);
            f->SetHoeheRechts(20);
        }
        EXPECT_EQ(form.BoxbreiteMM(), reference.BoxbreiteMM()) << c.position;
        EXPECT_EQ(form.AzgMM(), reference.AzgMM()) << c.position;
        EXPECT_EQ(form.MinDmRechts(), reference.MinDmRechts()) << c.position;
        EXPECT_LT(form.MinDmRechts(), 120) << c.position;
    }
}

TEST(TnxLensForm, HexTextRoundTripsEveryByte)
{
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    TnxLensForm form;
    form.Tracerdata() = all;
    form.TracerdataDetail() = "Nidek";
    const QString hex = form.TracerdataHexString();
    EXPECT_EQ(hex.size(), 512);
    EXPECT_TRUE(hex.startsWith(QLatin1String("000102030405060708090A0B")));
    EXPECT_TRUE(hex.endsWith(QLatin1String("FAFBFCFDFEFF")));
    EXPECT_EQ(form.TracerdataDetailHexString(), QStringLiteral("4E6964656B"));

    TnxLensForm copy;
    copy.SetTracerdataHexString(hex);
    copy.SetTracerdataDetailHexString(form.TracerdataDetailHexString());
    EXPECT_EQ(copy.Tracerdata(), all);
    EXPECT_EQ(copy.TracerdataDetail(), QByteArray("Nidek"));
    EXPECT_EQ(copy.TracerdataDetailString(), QStringLiteral("Nidek"));
}

TEST(TnxLensForm, HexTextInputForms)
{
    const struct
    {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {"4142\r\n", "AB"}, // line ends of the order file are dropped
        {"41424", "AB"},    // an odd last digit is ignored
        {"6a6B", "jk"},     {"E4", "\xE4"}, {"", ""},
    };
    for (const auto &c : cases) {
        TnxLensForm form;
        form.Tracerdata() = "old content";
        form.SetTracerdataHexString(c.text);
        EXPECT_EQ(form.Tracerdata(), c.bytes) << c.text.toStdString();
    }
    TnxLensForm form;
    form.Tracerdata() = "Gl\xE4ser";
    EXPECT_EQ(form.TracerdataString(), QStringLiteral("Gläser"));
}

TEST(TnxLensForm, NonHexPairIsAConversionError)
{
    TnxLensForm form;
    try {
        form.SetTracerdataHexString(QStringLiteral("41G2"));
        FAIL() << "no error";
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("TnxLensForm.TracerdataHexString -> 'G2' ist kein gültiger Hexadezimalwert"));
    }
    try {
        form.SetTracerdataDetailHexString(QStringLiteral("4 "));
        FAIL() << "no error";
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("TnxLensForm.TracerdataDetailHexString -> '4 ' ist kein gültiger Hexadezimalwert"));
    }
}

TEST(TnxLensForm, ReadStringFromStream)
{
    const QByteArray stream("ABCDEF");
    EXPECT_EQ(TnxLensForm::ReadStringFromStream(stream, 2, 3), QStringLiteral("BCD"));
    EXPECT_EQ(TnxLensForm::ReadStringFromStream(stream, 5, 10), QStringLiteral("EF"));
    EXPECT_EQ(TnxLensForm::ReadStringFromStream(stream, 7, 1), QString());
    EXPECT_EQ(TnxLensForm::ReadStringFromStream(stream, 1, 30000), QStringLiteral("ABCDEF"));
    try {
        TnxLensForm::ReadStringFromStream(stream, 1, 30001);
        FAIL() << "no error";
    } catch (const EGeneralException &e) {
        EXPECT_EQ(e.message(), QStringLiteral("TnxLensForm.ReadStringFromStream -> aLength > 30.000"));
    }
}

class VcaFile : public ::testing::Test
{
protected:
    QString Write(const QByteArray &content)
    {
        const QString path = dir.filePath(QStringLiteral("form%1.vca").arg(++count));
        WriteFileBytes(path, content);
        return path;
    }

    QTemporaryDir dir;
    int count = 0;
};

// The right side is the shape, with its box; the mirrored left differs by 1 mm at 90
// degrees, and the reader says so.
TEST_F(VcaFile, BothSidesTakeTheRightOne)
{
    TnxLensForm form;
    ASSERT_TRUE(form.LoadFromVCAFile(Write("REQ=FIL\r\n"
                                           " hbox = 50.00;50.40\r\n"
                                           "VBOX=38.00;37.60\r\n"
                                           "DBL=18.25\r\n"
                                           "TRCFMT=1;4;E;R;F\r\n"
                                           "R=2500;2500\r\n"
                                           "R=2500; 2500;\r\n"
                                           "TRCFMT=1;4;E;l;F\r\n"
                                           "R=2400;2600;2500;2500\r\n")));
    EXPECT_EQ(form.DataType(), nxlfdtVCA);
    EXPECT_DOUBLE_EQ(form.BoxbreiteMM(), 50.0);
    EXPECT_DOUBLE_EQ(form.BoxHoeheMM(), 38.0);
    EXPECT_DOUBLE_EQ(form.AzgMM(), 18.25);
    EXPECT_EQ(form.VcaHinweis(), QStringLiteral("Rechte und linke Form weichen um bis zu 1,00 mm voneinander ab; "
                                                "verwendet wird die rechte Form."));
    // Centred: the right radii of 25 mm decide.
    form.SetPdRechts((50.0 + 18.25) / 2);
    form.SetHoeheRechts(38.0 / 2);
    EXPECT_NEAR(form.MinDmRechts(), 50.0, 1e-9);
}

// A frame narrower on the nasal side: read from a file of either side or both, its
// minimum diameters for an eye off the box centre are those of the frame.
TEST_F(VcaFile, AnAsymmetricFrameKeepsItsShape)
{
    const QList<int> rechts = LopsidedRadii(400, 2200, 2600, 1800);
    const QList<int> links = LopsidedRadii(400, 2600, 2200, 1800);
    QList<int> linksAnders = links;
    linksAnders[200] -= 80;
    const struct
    {
        const char *fall;
        QByteArray inhalt;
        QString hinweis;
    } faelle[] = {
        {"both", VcaJobOfSides(rechts, links), {}},
        {"sides of different counts", VcaJobOfSides(rechts, LopsidedRadii(360, 2600, 2200, 1800)), {}},
        {"left only", VcaJobOfSides({}, links), {}},
        {"right only", VcaJobOfSides(rechts, {}), {}},
        {"left 0.8 mm narrower", VcaJobOfSides(rechts, linksAnders),
         QStringLiteral("Rechte und linke Form weichen um bis zu 0,80 mm voneinander ab; verwendet wird die rechte "
                        "Form.")},
    };
    TnxLensForm soll = Form(nxlfdtVardo128, VardoRecord(5000, 3800, 1800, LopsidedRadii(128, 2200, 2600, 1800)));
    for (const auto &f : faelle) {
        TnxLensForm form;
        ASSERT_TRUE(form.LoadFromVCAFile(Write(f.inhalt))) << f.fall;
        EXPECT_EQ(form.VcaHinweis().toStdString(), f.hinweis.toStdString()) << f.fall;
        for (TnxLensForm *lensForm : {&form, &soll}) {
            lensForm->SetPdRechts(30);
            lensForm->SetHoeheRechts(17);
            lensForm->SetPdLinks(31);
            lensForm->SetHoeheLinks(22);
        }
        EXPECT_NEAR(form.MinDmRechts(), soll.MinDmRechts(), 0.1) << f.fall;
        EXPECT_NEAR(form.MinDmLinks(), soll.MinDmLinks(), 0.1) << f.fall;
    }
}

TEST_F(VcaFile, OneSideIsUsedAlone)
{
    TnxLensForm form;
    ASSERT_TRUE(form.LoadFromVCAFile(Write("HBOX=40;40\nVBOX=30;30\nDBL=x\nTRCFMT=1;4;E;L\nR=1000;1000;1200;1000\n")));
    EXPECT_DOUBLE_EQ(form.AzgMM(), 0);
    form.SetPdRechts(20);
    form.SetHoeheRechts(15);
    EXPECT_NEAR(form.MinDmRechts(), 24.0, 1e-9);
    // The left lens's 12 mm lie at 9 o'clock seen from the front, its nasal side: an
    // eye 2 mm nasal of the box centre is 10 mm from them and 12 mm from the temporal 10.
    form.SetPdLinks(18);
    form.SetHoeheLinks(15);
    EXPECT_NEAR(form.MinDmLinks(), 24.0, 1e-9);
    EXPECT_TRUE(form.VcaHinweis().isEmpty());
}

TEST_F(VcaFile, IncompleteFilesChangeNothing)
{
    TnxLensForm form;
    ASSERT_TRUE(form.LoadFromVCAFile(Write("HBOX=40;40\nVBOX=30;30\nDBL=16\nTRCFMT=1;4;E;R\nR=1000;1000\n")));
    const QByteArray tail = "TRCFMT=1;4;E;R\nR=1000;1000\n";
    const QByteArray bad[] = {
        "HBOX=50\nVBOX=38;38\n" + tail,                        // second box number missing
        "HBOX=50;x\nVBOX=38;38\n" + tail,                      // unreadable box number
        "HBOX=50;50\n" + tail,                                 // no VBOX
        "HBOX=50;50\nVBOX=38;38\nTRCFMT=1;4;E\nR=1000;1000\n", // radii of no side
        "HBOX=1e100;1e100\nVBOX=38;38\n" + tail,               // no frame is that wide
        "HBOX=50;50\nVBOX=38;-501\n" + tail,
        "HBOX=nan;50\nVBOX=38;38\n" + tail,
        "HBOX=50;50\nVBOX=inf;38\n" + tail,
    };
    for (const QByteArray &content : bad)
        EXPECT_FALSE(form.LoadFromVCAFile(Write(content))) << content.constData();
    EXPECT_FALSE(form.LoadFromVCAFile(dir.filePath(QStringLiteral("missing.vca"))));
    EXPECT_EQ(form.DataType(), nxlfdtVCA);
    EXPECT_DOUBLE_EQ(form.BoxbreiteMM(), 40);
    EXPECT_DOUBLE_EQ(form.AzgMM(), 16);
}

TEST_F(VcaFile, UnrealDistanceAndRadiiReadAsZero)
{
    TnxLensForm form;
    ASSERT_TRUE(form.LoadFromVCAFile(Write("HBOX=500;500\nVBOX=30;30\nDBL=1e100\nTRCFMT=1;4;E;R\n"
                                           "R=1000;2147483647;-50001;1000\n")));
    EXPECT_DOUBLE_EQ(form.BoxbreiteMM(), 500);
    EXPECT_DOUBLE_EQ(form.AzgMM(), 0);
    // Centred: only the two readable radii of 10 mm count.
    form.SetPdRechts(250);
    form.SetHoeheRechts(15);
    EXPECT_NEAR(form.MinDmRechts(), 20.0, 1e-9);
}

// The extent of the drawing: the boxes, grown by every centration circle that reaches beyond them.
TEST(TnxLensForm, DrawingExtentTakesTheCircles)
{
    const struct
    {
        const char *name;
        double pd, hoehe, bestellDm;
        QRectF extent;
    } cases[] = {
        // The picture starts 8 mm right of and 10 mm below the painter's origin.
        {"no centration", 0, 0, 70, QRectF(8, 10, 118, 38)},
        {"small circle inside", 34, 19, 20, QRectF(8, 10, 118, 38)},
        // Centre at x 50 + 9 - 32 = 27, y 38 - 19 = 19; radius 70 / 2 + 1 = 36.
        {"order diameter beyond the boxes", 32, 19, 70, QRectF(-1, -7, 127, 72)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TnxLensForm form = Form(nxlfdtVardo128, VardoRecord(5000, 3800, 1800, QList<int>(128, 1000)));
        form.SetPdRechts(c.pd);
        form.SetHoeheRechts(c.hoehe);
        form.SetBestelldurchmesserRechts(c.bestellDm);
        const QRectF extent = form.ZeichnungMM();
        EXPECT_NEAR(extent.left(), c.extent.left(), 1e-9);
        EXPECT_NEAR(extent.top(), c.extent.top(), 1e-9);
        EXPECT_NEAR(extent.right(), c.extent.right(), 1e-9);
        EXPECT_NEAR(extent.bottom(), c.extent.bottom(), 1e-9);
    }
}
