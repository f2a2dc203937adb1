#pragma once
// The info window of the menu entry "Über...".

class QWidget;

// Shows the splash with a dialog frame until Escape closes it; true when it closed with OK.
bool ShowInfoWindow(QWidget *aParent = nullptr);
