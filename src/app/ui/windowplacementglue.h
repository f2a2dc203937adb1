#pragma once
// Puts the main window where the shop left it and records where it is at the end.

class QWidget;

// The stored placement; a window that the user can resize keeps at least 800 x 600.
void RestoreWindowPlacement(QWidget &aWindow);
// Writes the placement unless the window is maximised (the last normal one stays);
// raises EInOutError when the settings cannot be written.
void SaveWindowPlacement(const QWidget &aWindow);
