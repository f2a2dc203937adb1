// lyrorder-cli shape, run as the user runs it.

#include "support/clirunner.h"
#include "shape/shaperecords.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each call goes through the real command line with the "shape" subcommand first. The result
// carries the exit code and the captured standard output and error text.
CliResult RunShape(const QStringList &args)
{
    return RunCli(QStringList{QStringLiteral("shape")} + args);
}

// Round Mo1 shape of 25 mm radius in a 50 x 50 mm box with an 18 mm bridge.
QString CircleHex()
{
    // Mo1Circle takes tenths for the radius and hundredths for bridge and box, so 250, 1800 and
    // 5000 give 25 mm, 18 mm and 50 mm. The record is passed as upper-case hex because the command
    // reads its shape as hex text.
    return QString::fromLatin1(Mo1Circle(250, 1800, 5000, 5000).toHex().toUpper());
}

// "--format mo1" is needed because the circle is a Mo1 record. The PD and height values put the
// right centration point off the box centre sideways and the left one off it vertically.
const QStringList kCentration = {"--format",  "mo1", "--pd-right",    "30", "--height-right", "25",
                                 "--pd-left", "34",  "--height-left", "30"};

} // namespace

TEST(ShapeCommand, PrintsSizesAndMinimumDiameters)
{
    // With the bridge middle at 50 + 9 = 59 mm, a right PD of 30 puts the centration point at 29
    // mm, 4 mm from the box centre, so the diameter is 2 × (25 + 4) = 58. A left height of 30 in a
    // 50 mm box lies 5 mm off centre, giving 2 × (25 + 5) = 60.
    CliResult r = RunShape(QStringList{CircleHex()} + kCentration);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("Boxbreite=50.00\nBoxhoehe=50.00\nAbstand=18.00\n"
                                    "MinDmRechts=58.00\nMinDmLinks=60.00\n"));

    // A 17.5 mm bridge moves the right centration point to 58.75 − 30 = 28.75 mm, 3.75 mm off
    // centre, so the diameter is 2 × 28.75 = 57.5.
    r = RunShape(QStringList{CircleHex(), "--azg", "17.5"} + kCentration);
    EXPECT_TRUE(r.out.contains(QLatin1String("Abstand=17.50\nMinDmRechts=57.50\n"))) << r.out.toStdString();

    // Without --format the data is the tracer's 128-point record.
    const QByteArray vardo = VardoRecord(4000, 3000, 1650, QList<int>(128, 1000));
    r = RunShape({QString::fromLatin1(vardo.toHex())});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.startsWith(QLatin1String("Boxbreite=40.00\nBoxhoehe=30.00\nAbstand=16.50\n")))
        << r.out.toStdString();

    // A radius of "9e99" reads as damaged text: the diameter is that of the other points.
    QByteArray unreal = Mo1Circle(250, 1800, 5000, 5000);
    // Mo1Record writes point i's three-digit radius from 1-based column 7i + 5, so index 7 × 9 + 4
    // overwrites only the radius of point 9.
    unreal.replace(7 * 9 + 4, 3, "9e9");
    r = RunShape(QStringList{QString::fromLatin1(unreal.toHex())} + kCentration);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QLatin1String("MinDmRechts=58.00\n"))) << r.out.toStdString();
}

TEST(ShapeCommand, WritesTrueSizeDrawing)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("form.png"));
    const CliResult r = RunShape(QStringList{CircleHex(), "--png", png, "--scale", "34.5"} + kCentration);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QImage image(png);
    ASSERT_FALSE(image.isNull());
    // Both lenses and the circles fit with their margins: the left circle reaches 123 mm
    // across, the right one 54 mm down; the right box starts at pixel 28.
    EXPECT_EQ(image.size(), QSize(480, 256));
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
    // The right box edge at 0 mm maps to (8 + 0) × 34.5 / 10 = 27.6, drawn at pixel 28, with white
    // to its left.
    EXPECT_EQ(image.pixel(28, 40), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(27, 40), qRgb(255, 255, 255));
}

// Each usage error must end with exit code 2, the message and the usage line on standard error,
// and nothing on standard output.
TEST(ShapeCommand, BadArgumentsShowUsage)
{
    const QString hex = CircleHex();
    const struct
    {
        QStringList args;
        QString message;
    } cases[] = {
        {{}, "Die Formdaten (HEXTEXT) fehlen"},
        {{"41G2"}, "'G2' ist kein gültiger Hexadezimalwert"},
        {{hex, hex}, "Zu viele Argumente"},
        {{hex, "--pd"}, "Unbekannte Option: --pd"},
        {{hex, "--pd-right"}, "Wert fehlt für --pd-right"},
        {{hex, "--pd-right", "abc"}, "Ungültige Zahl für --pd-right: abc"},
        {{hex, "--format", "oma"}, "Unbekanntes Format: oma"},
        {{hex, "--png", "x.png"}, "--png und --scale gehören zusammen"},
        {{hex, "--scale", "30"}, "--png und --scale gehören zusammen"},
        {{hex, "--png", "x.png", "--scale", "0"}, "--scale muss größer als 0"},
        {{hex, "--png", "x.png", "--scale", "nan"}, "Ungültige Zahl für --scale"},
        {{hex, "--png", "x.png", "--scale", "200", "--azg", "9000"}, "Die Zeichnung wäre zu groß"},
    };
    for (const auto &c : cases) {
        const CliResult r = RunShape(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String("Aufruf: lyrorder-cli shape HEXTEXT")));
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    }
}

TEST(ShapeCommand, UnwritablePngIsAnError)
{
    QTemporaryDir dir;
    // The "no/such" directory is never created inside the temporary directory, so saving fails.
    // That is a runtime error with exit code 1, not a usage error.
    const CliResult r = RunShape(
        {CircleHex(), "--png", dir.filePath(QStringLiteral("no/such/form.png")), "--scale", "34.5"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.startsWith(QLatin1String("Fehler: Die Zeichnung konnte nicht"))) << r.err.toStdString();
}
