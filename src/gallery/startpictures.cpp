/*
 * Adds two splash form pictures: the start-up mode with a sample status text, and the info window
 * mode with no text set.
 */
#include "gallery/gallerypictures.h"

#include "app/ui/formsplash.h"

namespace {
QWidget *Splash(const QString &aInfotext)
{
    // Always uses start-up mode; only the info text differs.
    auto *splash = new TFormSplash(TFormSplash::Startup);
    splash->SetInfotext(aInfotext);
    return splash;
}
} // namespace

// The splash during the start-up and the info window of "Über...".
void AddStartPictures(QList<TGalleryPicture> &aPictures)
{
    aPictures << TGalleryPicture{QStringLiteral("splash-start.png"),
                                 [] { return Splash(QStringLiteral("Datenbank laden")); }}
              << TGalleryPicture{QStringLiteral("infowindow.png"),
                                 [] { return new TFormSplash(TFormSplash::InfoWindow); }};
}
