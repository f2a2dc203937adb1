#include "shape/nxlensform.h"

#include "shape/shaperecords.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kNavy = qRgb(0, 0, 128);
const QRgb kGreen = qRgb(0, 128, 0);

// A 50 x 38 mm frame, 18 mm bridge, a round shape of 10 mm radius
// (optionally longer at some points) at the box centre.
TnxLensForm Frame(QList<int> radii = {})
{
    TnxLensForm form;
    form.SetDataType(nxlfdtMo1);
    form.Tracerdata() = Mo1Circle(100, 1800, 5000, 3800, radii);
    return form;
}

QImage Render(const TnxLensForm &form, double scaleX = 34.5, double scaleY = 34.5, TRechtsLinks side = RlRechtsUndLinks)
{
    QImage image(500, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    form.PaintForm(painter, scaleX, scaleY, side);
    return image;
}

QRgb At(const QImage &image, int x, int y)
{
    return image.pixel(x, y);
}

// Columns of a row that hold the colour.
QList<int> Columns(const QImage &image, int y, QRgb colour, int fromX = 0, int toX = 499)
{
    QList<int> xs;
    for (int x = fromX; x <= toX; ++x)
        if (At(image, x, y) == colour)
            xs.append(x);
    return xs;
}

int CountColour(const QImage &image, QRgb colour, int fromX, int toX)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        n += Columns(image, y, colour, fromX, toX).size();
    return n;
}

} // namespace

TEST(PaintForm, BoxesLandOnTheConvertedPixels)
{
    // x_px = (8 + x) * ScaleX / 10, y_px = (10 + y) * ScaleY / 10, halves to even.
    const struct
    {
        double scaleX, scaleY;
        int rLeft, rRight, lLeft, lRight, top, bottom;
    } cases[] = {
        {34.5, 34.5, 28, 200, 262, 435, 34, 166},
        {34.5, 40.0, 28, 200, 262, 435, 40, 192},
        {36.0, 34.5, 29, 209, 274, 454, 34, 166},
    };
    for (const auto &c : cases) {
        const QImage image = Render(Frame(), c.scaleX, c.scaleY);
        const int row = c.top + 3; // above the shape
        EXPECT_EQ(Columns(image, row, kBlack), (QList<int>{c.rLeft, c.rRight, c.lLeft, c.lRight}))
            << c.scaleX << "/" << c.scaleY;
        const int column = c.rLeft + 3;
        QList<int> rows;
        for (int y = 0; y < image.height(); ++y)
            if (At(image, column, y) == kBlack)
                rows.append(y);
        EXPECT_EQ(rows, (QList<int>{c.top, c.bottom})) << c.scaleX << "/" << c.scaleY;
    }
}

TEST(PaintForm, CrossesAndShapeAroundTheBoxCentres)
{
    const QImage image = Render(Frame());
    // Right box centre (25, 19) mm is pixel (114, 100); the cross is 4 mm long.
    const QList<int> centreRow = Columns(image, 100, kBlack, 0, 230);
    // The box sides at 0 and 50 mm; the round shape meets the row at 15 and 35 mm.
    QList<int> expected{28, 79};
    for (int x = 107; x <= 121; ++x)
        expected.append(x);
    expected.append({148, 200});
    EXPECT_EQ(centreRow, expected);
    EXPECT_EQ(At(image, 114, 93), kBlack);
    EXPECT_EQ(At(image, 114, 92), kWhite);
    EXPECT_EQ(At(image, 114, 107), kBlack);
    // Left box centre (93, 19) mm is pixel (348, 100).
    EXPECT_EQ(At(image, 342, 100), kBlack);
    EXPECT_EQ(At(image, 341, 100), kWhite);
    EXPECT_EQ(At(image, 348, 93), kBlack);
    // No centration data: nothing red or green.
    EXPECT_EQ(CountColour(image, kRed, 0, 499) + CountColour(image, kGreen, 0, 499), 0);
}

TEST(PaintForm, LeftShapeIsMirrored)
{
    // A 20 mm point at 0 degrees: outwards in the right lens, towards the nose in the left one.
    QList<int> radii(36, 100);
    radii[0] = 200;
    const QImage image = Render(Frame(radii));
    EXPECT_EQ(At(image, 183, 100), kBlack); // right lens, (45, 19) mm
    EXPECT_EQ(At(image, 79, 100), kBlack);  // (15, 19) mm
    EXPECT_EQ(At(image, 45, 100), kWhite);  // (5, 19) mm: only a mirrored right lens reaches it
    EXPECT_EQ(At(image, 279, 100), kBlack); // left lens, (73, 19) mm
    EXPECT_EQ(At(image, 383, 100), kBlack); // left lens, (103, 19) mm
    EXPECT_EQ(At(image, 417, 100), kWhite); // (113, 19) mm: only an unmirrored shape reaches it
}

TEST(PaintForm, CentrationCrossAndCircles)
{
    TnxLensForm form = Frame();
    form.SetPdRechts(30);
    form.SetHoeheRechts(15);
    form.SetBestelldurchmesserRechts(36);
    // Centration point (29, 23) mm = pixel (128, 114), 4 mm off the box centre both ways;
    // the farthest points lie near 135 degrees, between two traced points.
    ASSERT_NEAR(form.MinDmRechts(), 2 * (10 + 4 * std::sqrt(2.0)), 0.03);

    const auto near = [](const QList<int> &xs, int first, int last) {
        return !xs.isEmpty() && std::abs(xs.first() - first) <= 1 && std::abs(xs.last() - last) <= 1;
    };
    QImage image = Render(form);
    EXPECT_EQ(At(image, 128, 114), kRed);
    EXPECT_EQ(At(image, 128, 107), kRed);
    EXPECT_EQ(At(image, 128, 121), kRed);
    // Red circle of MinDm / 2 = 15.66 mm: 13.34 to 44.66 mm.
    EXPECT_TRUE(near(Columns(image, 114, kRed), 74, 182));
    // Green circle of the ordered diameter / 2 + 1 mm = 19 mm: 10 to 48 mm.
    EXPECT_TRUE(near(Columns(image, 114, kGreen), 62, 193));
    EXPECT_EQ(CountColour(image, kNavy, 0, 499), 0);

    // The safety margin adds a navy circle 2 mm outside the red one: 11.34 to 46.66 mm.
    form.SetDMSicherheitsZuschlagMM(2);
    image = Render(form);
    EXPECT_TRUE(near(Columns(image, 114, kNavy), 67, 189));
    EXPECT_TRUE(near(Columns(image, 114, kRed), 74, 182));
}

TEST(PaintForm, CentrationOnlyWhereHeightAndPdAreGiven)
{
    const struct
    {
        double pdR, hR, pdL, hL;
        bool right, left;
    } cases[] = {
        {30, 15, 0, 15, true, false},
        {30, 0, 31, 15, false, true},
        {30, 15, 31, 15, true, true},
        {0, 0, 0, 0, false, false},
    };
    for (const auto &c : cases) {
        TnxLensForm form = Frame();
        form.SetPdRechts(c.pdR);
        form.SetHoeheRechts(c.hR);
        form.SetPdLinks(c.pdL);
        form.SetHoeheLinks(c.hL);
        const QImage image = Render(form);
        // The bridge lies between pixel 200 and 262.
        EXPECT_EQ(CountColour(image, kRed, 0, 230) > 0, c.right) << c.pdR << " " << c.hR;
        EXPECT_EQ(CountColour(image, kGreen, 0, 230) > 0, c.right) << c.pdR << " " << c.hR;
        EXPECT_EQ(CountColour(image, kRed, 231, 499) > 0, c.left) << c.pdL << " " << c.hL;
        EXPECT_EQ(CountColour(image, kGreen, 231, 499) > 0, c.left) << c.pdL << " " << c.hL;
        // The shapes are drawn either way.
        EXPECT_EQ(At(image, 79, 100), kBlack);
        EXPECT_EQ(At(image, 383, 100), kBlack);
    }
}

TEST(PaintForm, SidesAndEmptyForm)
{
    const TnxLensForm form = Frame();
    const struct
    {
        TRechtsLinks side;
        bool right, left;
    } cases[] = {{RlRechts, true, false}, {RLLinks, false, true}, {RlRechtsUndLinks, true, true}};
    for (const auto &c : cases) {
        const QImage image = Render(form, 34.5, 34.5, c.side);
        EXPECT_EQ(CountColour(image, kBlack, 0, 230) > 0, c.right) << c.side;
        EXPECT_EQ(CountColour(image, kBlack, 231, 499) > 0, c.left) << c.side;
    }
    TnxLensForm empty = Frame();
    empty.SetDataType(nxlfdtnone);
    EXPECT_EQ(CountColour(Render(empty), kWhite, 0, 499), 500 * 300);
}

TEST(PaintForm, PenWidthFollowsScaleX)
{
    // ScaleX / 50 rounded: the left box line at 8 mm is this many pixels wide.
    const struct
    {
        double scaleX;
        int width;
    } cases[] = {{34.5, 1}, {100, 2}, {150, 3}};
    for (const auto &c : cases) {
        const QImage image = Render(Frame(), c.scaleX, 20);
        const int lineX = int(8 * c.scaleX / 10);
        EXPECT_EQ(Columns(image, 25, kBlack, lineX - 5, lineX + 5).size(), c.width) << c.scaleX;
    }
}

// Centration values no order should hold are drawn off the canvas; the boxes stay in place.
TEST(PaintForm, UnrealCentrationValuesStayOffTheCanvas)
{
    const double inf = std::numeric_limits<double>::infinity();
    TnxLensForm form = Frame();
    form.SetPdRechts(1e300);
    form.SetHoeheRechts(1e300);
    form.SetPdLinks(inf);
    form.SetHoeheLinks(2147483600);
    form.SetBestelldurchmesserRechts(-inf);
    form.SetBestelldurchmesserLinks(std::nan(""));
    form.SetDMSicherheitsZuschlagMM(1e300);
    const QImage image = Render(form);
    EXPECT_EQ(Columns(image, 37, kBlack), (QList<int>{28, 200, 262, 435}));
    EXPECT_EQ(CountColour(image, kRed, 0, 499), 0);
    EXPECT_EQ(CountColour(image, kGreen, 0, 499), 0);
}
