/*
 * Connects a QWidget to the stored main-window placement. On restore it takes the stored
 * rectangle, or a first-start rectangle on the widget's screen when nothing is stored and a screen
 * is known, and then applies the maximised flag. On save it hands over the widget's position, size
 * and maximised state.
 */
#include "app/ui/windowplacementglue.h"

#include "app/processobjects.h"
#include "app/windowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {
// A window whose minimum and maximum sizes are equal cannot be resized, so it gets no 800 x 600
// minimum.
bool sizeable(const QWidget &aWindow)
{
    return aWindow.minimumSize() != aWindow.maximumSize();
}
} // namespace

void RestoreWindowPlacement(QWidget &aWindow)
{
    const QScreen *screen = aWindow.screen() ? aWindow.screen() : QGuiApplication::primaryScreen();
    const QRect placement = IniG().WindowPlacementStored() || !screen
                                ? RestoreWindowPlacement(sizeable(aWindow))
                                : FirstStartPlacement(screen->availableGeometry());
    // The position is the frame's, the size the window's own, as they are read back.
    aWindow.move(placement.topLeft());
    aWindow.resize(placement.size());
    if (IniG().WindowMaximized())
        aWindow.setWindowState(aWindow.windowState() | Qt::WindowMaximized);
}

void SaveWindowPlacement(const QWidget &aWindow)
{
    SaveWindowPlacement(QRect(aWindow.pos(), aWindow.size()), aWindow.isMaximized());
}
