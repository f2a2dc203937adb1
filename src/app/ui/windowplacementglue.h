#pragma once
// Puts the main window where the shop left it and records where it is at the end.

class QWidget;

// The stored placement, maximised again when it ended so; a window that the user can
// resize keeps at least 800 x 600. Without a stored placement the window takes most
// of its screen.
void RestoreWindowPlacement(QWidget &aWindow);
// Writes the placement unless the window is maximised (the last normal one stays),
// and whether it is; raises EInOutError when the settings cannot be written.
void SaveWindowPlacement(const QWidget &aWindow);
