#pragma once
// The main window's stored placement "left/top/width/height" in the global settings.

#include <QRect>
#include <QString>

// The rectangle a stored text gives: negative positions become 0; a sizeable
// window is at least 800 x 600.
QRect WindowPlacementFromText(const QString &aText, bool aSizeable);
QString WindowPlacementToText(const QRect &aRect);

// Reads [window] hf of the global settings.
QRect RestoreWindowPlacement(bool aSizeable);
// Writes it, unless the window is maximised (then the last normal placement stays),
// and whether it is maximised; raises EInOutError when it cannot be stored.
void SaveWindowPlacement(const QRect &aRect, bool aMaximized);
// Where a window goes that has no stored placement, on a screen whose free area is
// aAvailable: about 90 % of it, at least 1024 x 700 where the area allows, centred.
QRect FirstStartPlacement(const QRect &aAvailable);
