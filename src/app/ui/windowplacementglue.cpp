#include "app/ui/windowplacementglue.h"

#include "app/windowplacement.h"

#include <QWidget>

namespace {
bool sizeable(const QWidget &aWindow)
{
    return aWindow.minimumSize() != aWindow.maximumSize();
}
} // namespace

void RestoreWindowPlacement(QWidget &aWindow)
{
    const QRect placement = RestoreWindowPlacement(sizeable(aWindow));
    // The position is the frame's, the size the window's own, as they are read back.
    aWindow.move(placement.topLeft());
    aWindow.resize(placement.size());
}

void SaveWindowPlacement(const QWidget &aWindow)
{
    SaveWindowPlacement(QRect(aWindow.pos(), aWindow.size()), aWindow.isMaximized());
}
