// lyr-render-icon SVG SIZE PNG: the program's icon as a square PNG picture of SIZE pixels,
// drawn from its SVG by the renderer the program itself uses.

#include "base/atomicfile.h"
#include "base/exceptions.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char **argv)
{
    // The offscreen platform lets the tool run without a display; it must be set before
    // QGuiApplication is created.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    bool sizeOk = false;
    const int size = args.value(1).toInt(&sizeOk);
    // A bad call exits with 2 and a usage line; size must be a whole number from 16 to 1024.
    if (args.size() != 3 || !sizeOk || size < 16 || size > 1024) {
        err << "Aufruf: lyr-render-icon SVG GROESSE PNG\n";
        return 2;
    }
    QSvgRenderer svg(args[0]);
    if (!svg.isValid()) {
        err << "Das Bild " << args[0] << " ist kein lesbares SVG.\n";
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds no defined pixels, so it is cleared to transparent first.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The SVG is scaled to fill the whole square image.
    svg.render(&painter);
    // Painting is ended before the image is encoded.
    painter.end();
    // The PNG is encoded into memory first so that one atomic write stores it whole; encoding and
    // writing failures both print a message and exit with 1.
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    try {
        if (!image.save(&png, "PNG"))
            throw EInOutError(QStringLiteral("Das Bild kann nicht als PNG gespeichert werden."));
        WriteFileAtomically(args[2], png.data(),
                            QStringLiteral("Das Bild %1 kann nicht geschrieben werden").arg(args[2]));
    } catch (const EInOutError &e) {
        err << e.message() << '\n';
        return 1;
    }
    return 0;
}
