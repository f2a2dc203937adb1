// Runs the real gallery program into build/gallery and checks every picture it names.

#include "support/qtprinters.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Runs the gallery with aArgs in aFolder; its standard output, or a failure.
QString RunGallery(const QStringList &aArgs, const QString &aFolder = QString())
{
    // An empty aFolder leaves QProcess in the test's own current directory.
    QProcess gallery;
    gallery.setWorkingDirectory(aFolder);
    gallery.start(QStringLiteral(LYR_GALLERY_PATH), aArgs);
    // Two minutes at most; a timeout fails the expectation, but whatever output was read is still
    // returned.
    EXPECT_TRUE(gallery.waitForFinished(120000));
    EXPECT_EQ(gallery.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(gallery.exitCode(), 0) << gallery.readAllStandardError().toStdString();
    return QString::fromUtf8(gallery.readAllStandardOutput());
}

// Compares every pixel with the top-left one to catch a picture drawn blank; the image must not be
// empty, as pixel(0,0) is read first.
bool AllOneColour(const QImage &aImage)
{
    const QRgb first = aImage.pixel(0, 0);
    for (int y = 0; y < aImage.height(); ++y)
        for (int x = 0; x < aImage.width(); ++x)
            if (aImage.pixel(x, y) != first)
                return false;
    return true;
}

} // namespace

TEST(Gallery, WritesEveryPictureItNames)
{
    // The --list run prints one picture name per line; blank lines are dropped.
    const QStringList names = RunGallery({QStringLiteral("--list")}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(names.isEmpty());
    QDir outDir(QStringLiteral(LYR_GALLERY_DIR));
    // Removing the folder first means every picture found below was written by this run; Qt also
    // returns true when the folder did not exist.
    ASSERT_TRUE(outDir.removeRecursively());
    // Named relative to where the gallery starts.
    RunGallery({outDir.dirName()}, QFileInfo(outDir.path()).path());
    // Each name must load as an image wider than 10 pixels and not of one colour.
    for (const QString &name : names) {
        const QImage picture(outDir.filePath(name));
        ASSERT_FALSE(picture.isNull()) << "missing: " << name.toStdString();
        EXPECT_GT(picture.width(), 10) << name.toStdString();
        EXPECT_FALSE(AllOneColour(picture)) << name.toStdString();
    }
}

TEST(Gallery, NamesItsOutputDirectory)
{
    QProcess gallery;
    gallery.start(QStringLiteral(LYR_GALLERY_PATH), {});
    ASSERT_TRUE(gallery.waitForFinished(60000));
    // Without arguments the gallery must exit with code 2 and print its usage line on standard
    // error.
    EXPECT_EQ(gallery.exitCode(), 2);
    EXPECT_TRUE(gallery.readAllStandardError().contains("Aufruf: lyrorder-gallery"));
}
