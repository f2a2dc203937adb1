// lyrorder-gallery OUTDIR: renders every picture of the program's windows and controls
// as a PNG file into OUTDIR; "--list" names them. Runs offscreen unless a platform is named.

#include "base/atomicfile.h"
#include "base/exceptions.h"
#include "controls/programstyle.h"
#include "gallery/gallerypictures.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QPixmap>
#include <QTextStream>

#include <memory>

int main(int argc, char **argv)
{
    // A platform set in the environment is kept; offscreen is used only when none is set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ApplyProgramStyle();
    QTextStream out(stdout);
    QTextStream err(stderr);

    QList<TGalleryPicture> pictures;
    AddListPictures(pictures);
    AddControlPictures(pictures);
    AddKonfigPictures(pictures);
    AddNewsUpdatePictures(pictures);
    AddEntryPictures(pictures);
    AddMainWindowPictures(pictures);
    AddStartPictures(pictures);
    AddFormularPictures(pictures);
    AddUndeletePictures(pictures);
    AddBaseDirPictures(pictures);

    const QStringList args = app.arguments().mid(1);
    // Only "--list" given alone prints the names, and nothing is rendered.
    if (args == QStringList{QStringLiteral("--list")}) {
        for (const TGalleryPicture &picture : pictures)
            out << picture.name << '\n';
        return 0;
    }
    // Exit code 2 is for a wrong call; 1 is for a folder that cannot be created or any picture
    // that fails.
    if (args.size() != 1 || args[0].startsWith(QLatin1Char('-'))) {
        err << "Aufruf: lyrorder-gallery AUSGABEVERZEICHNIS | --list\n";
        return 2;
    }
    // Pictures of the demo change into its folder, so a relative name is resolved first.
    const QDir outDir(QDir(args[0]).absolutePath());
    // Creates the output folder itself, along with any missing parents.
    if (!outDir.mkpath(QStringLiteral("."))) {
        err << "Das Verzeichnis " << QDir::toNativeSeparators(outDir.absolutePath())
            << " kann nicht angelegt werden.\n";
        return 1;
    }

    int failures = 0;
    for (const TGalleryPicture &picture : pictures) {
        // Each widget is deleted once its picture is written, before the next picture is made.
        const std::unique_ptr<QWidget> widget(picture.make());
        widget->show();
        QApplication::processEvents();
        const QString file = outDir.filePath(picture.name);
        // Encoded into memory first, so a failed encoding writes no file and the file is only
        // written whole.
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        try {
            if (!widget->grab().save(&png, "PNG"))
                throw EInOutError(QStringLiteral("Das Bild kann nicht als PNG gespeichert werden."));
            const QString kontext =
                QStringLiteral("Das Bild %1 kann nicht geschrieben werden").arg(QDir::toNativeSeparators(file));
            WriteFileAtomically(file, png.data(), kontext);
        } catch (const EInOutError &e) {
            err << e.message() << '\n';
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
