// lyrorder-cli shape: sizes and minimum diameters of a traced shape, and its
// true-size drawing as a PNG file.

#include "cli/cliarguments.h"
#include "cli/clicommand.h"
#include "base/exceptions.h"
#include "shape/nxlensform.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <cmath>

namespace {

// Enough for a print at 500 dpi; keeps a mistyped scale from allocating gigabytes.
constexpr double kMaxScale = 200;
// This is the upper bound for either side of the PNG in pixels, enforced in DrawingSize.
constexpr int kMaxImageSide = 20000;

// These options take a numeric value; any other option except --png and --format is refused.
const QStringList kNumberOptions = {
    QStringLiteral("--pd-right"),    QStringLiteral("--pd-left"), QStringLiteral("--height-right"),
    QStringLiteral("--height-left"), QStringLiteral("--azg"),     QStringLiteral("--dm-right"),
    QStringLiteral("--dm-left"),     QStringLiteral("--scale"),
};

// Fixed notation with two decimals, e.g. 52 prints as "52.00".
QString Fixed2(double value)
{
    return QString::number(value, 'f', 2);
}

// The drawing starts 8 mm from the left and 10 mm from the top; the picture
// gets the same margins on the other sides, widened so that no circle is cut.
QSize DrawingSize(const TnxLensForm &form, double scale)
{
    const double w = form.BoxbreiteMM();
    const double h = form.BoxHoeheMM();
    const double d = form.AzgMM();
    // The starting extent is two boxes side by side with the distance between them; each centring
    // circle can push the right or bottom edge further.
    double maxX = 2 * w + d;
    double maxY = h;
    auto reach = [&](double pd, double hoehe, double zentrierX, double minDm, double bestellDm) {
        // A side whose PD or height is 0 or negative has no centring point, so it adds no circle.
        if (pd <= 0 || hoehe <= 0)
            return;
        // The radius is the larger of half the minimum diameter and half the order diameter plus 1
        // mm, e.g. minimum 50 and order 60 give max(25, 31) = 31.
        const double radius = qMax(minDm / 2, bestellDm / 2 + 1);
        maxX = qMax(maxX, zentrierX + radius);
        maxY = qMax(maxY, h - hoehe + radius);
    };
    // The middle between the boxes is w + d / 2; the right centre lies PD to the left of it, the
    // left centre PD to the right.
    reach(form.PdRechts(), form.HoeheRechts(), w + d / 2 - form.PdRechts(), form.MinDmRechts(),
          form.BestelldurchmesserRechts());
    reach(form.PdLinks(), form.HoeheLinks(), w + d / 2 + form.PdLinks(), form.MinDmLinks(),
          form.BestelldurchmesserLinks());
    // Scale is pixels per cm, so millimetres times scale / 10 gives pixels, e.g. maxX 120 at scale
    // 40 gives ceil(136 × 4) = 544.
    const double width = std::ceil((8 + maxX + 8) * scale / 10);
    const double height = std::ceil((10 + maxY + 10) * scale / 10);
    // The range test is negated, so a NaN size fails it as well.
    if (!(width >= 1 && width <= kMaxImageSide && height >= 1 && height <= kMaxImageSide))
        throw CliUsageError(
            QStringLiteral("Die Zeichnung wäre zu groß (%1 × %2 Pixel)").arg(width, 0, 'f', 0).arg(height, 0, 'f', 0));
    return {int(width), int(height)};
}

int RunShape(const QStringList &args, QTextStream &out)
{
    QString hexText;
    bool hexGiven = false;
    TnxLensFormDataType format = nxlfdtVardo128;
    QString pngFile;
    QHash<QString, double> numbers;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        // Any argument not starting with "--" is the shape text, and only one is allowed.
        if (!arg.startsWith(QLatin1String("--"))) {
            if (hexGiven)
                throw CliUsageError(QStringLiteral("Zu viele Argumente: %1").arg(arg));
            hexText = arg;
            hexGiven = true;
            continue;
        }
        const bool known = kNumberOptions.contains(arg) || arg == QLatin1String("--png")
                           || arg == QLatin1String("--format");
        if (!known)
            throw CliUsageError(QStringLiteral("Unbekannte Option: %1").arg(arg));
        const QString value = OptionValue(args, i);
        if (arg == QLatin1String("--png")) {
            pngFile = value;
        } else if (arg == QLatin1String("--format")) {
            if (value.compare(QLatin1String("vardo128"), Qt::CaseInsensitive) == 0)
                format = nxlfdtVardo128;
            else if (value.compare(QLatin1String("mo1"), Qt::CaseInsensitive) == 0)
                format = nxlfdtMo1;
            else
                throw CliUsageError(QStringLiteral("Unbekanntes Format: %1").arg(value));
        } else {
            // A repeated numeric option keeps its last value.
            numbers.insert(arg, ParseNumber(arg, value));
        }
    }
    if (!hexGiven || hexText.trimmed().isEmpty())
        throw CliUsageError(QStringLiteral("Die Formdaten (HEXTEXT) fehlen"));
    // --png and --scale must come together or not at all, e.g. --png without --scale is refused.
    if (pngFile.isEmpty() != !numbers.contains(QStringLiteral("--scale")))
        throw CliUsageError(QStringLiteral("--png und --scale gehören zusammen"));
    // A missing option reads as 0 from the hash; without --png the scale is not used.
    const double scale = numbers.value(QStringLiteral("--scale"));
    if (!pngFile.isEmpty() && !(scale > 0 && scale <= kMaxScale))
        throw CliUsageError(QStringLiteral("--scale muss größer als 0 und höchstens %1 sein").arg(kMaxScale));

    TnxLensForm form;
    try {
        // A conversion error in the shape text becomes a usage error, which main reports with exit
        // status 2.
        form.SetTracerdataHexString(hexText);
    } catch (const EConvertError &e) {
        throw CliUsageError(e.message());
    }
    form.SetDataType(format);
    // Numbers not given are passed as 0, which DrawingSize treats as an absent side for PD and
    // height.
    form.SetPdRechts(numbers.value(QStringLiteral("--pd-right")));
    form.SetPdLinks(numbers.value(QStringLiteral("--pd-left")));
    form.SetHoeheRechts(numbers.value(QStringLiteral("--height-right")));
    form.SetHoeheLinks(numbers.value(QStringLiteral("--height-left")));
    form.SetAltAzg(numbers.value(QStringLiteral("--azg")));
    form.SetBestelldurchmesserRechts(numbers.value(QStringLiteral("--dm-right")));
    form.SetBestelldurchmesserLinks(numbers.value(QStringLiteral("--dm-left")));

    // Checked before anything is printed: a drawing too large is a usage error.
    const QSize imageSize = pngFile.isEmpty() ? QSize() : DrawingSize(form, scale);

    out << "Boxbreite=" << Fixed2(form.BoxbreiteMM()) << '\n'
        << "Boxhoehe=" << Fixed2(form.BoxHoeheMM()) << '\n'
        << "Abstand=" << Fixed2(form.AzgMM()) << '\n'
        << "MinDmRechts=" << Fixed2(form.MinDmRechts()) << '\n'
        << "MinDmLinks=" << Fixed2(form.MinDmLinks()) << '\n';

    if (!pngFile.isEmpty()) {
        QImage image(imageSize, QImage::Format_RGB32);
        // The image is filled white first, because a new QImage's pixels are not initialised.
        image.fill(Qt::white);
        {
            // The painter is scoped so it ends before the image is saved.
            QPainter painter(&image);
            form.PaintForm(painter, scale, scale, RlRechtsUndLinks);
        }
        // A failed save raises after the measurements have already been printed.
        if (!image.save(pngFile, "PNG"))
            throw EInOutError(QStringLiteral("Die Zeichnung konnte nicht nach %1 geschrieben werden").arg(pngFile));
    }
    return 0;
}

const CliCommandRegistrar registrar(CliCommand{
    QStringLiteral("shape"),
    QStringLiteral("shape HEXTEXT [--format vardo128|mo1] [--pd-right X --pd-left X"
                   " --height-right X --height-left X --azg X --dm-right X --dm-left X]"
                   " [--png FILE --scale PX_PER_CM]\n"
                   "    Boxmaße, Abstand und Mindestdurchmesser einer Glasform (mm);"
                   " mit --png die Zeichnung in Originalgröße"),
    RunShape,
});

} // namespace
