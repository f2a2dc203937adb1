/*
 * Runs the splash in info-window mode as a modal dialog and reports whether it ended accepted.
 */
#include "app/ui/infowindow.h"

#include "app/ui/formsplash.h"

bool ShowInfoWindow(QWidget *aParent)
{
    TFormSplash window(TFormSplash::InfoWindow, aParent);
    return window.exec() == QDialog::Accepted;
}
