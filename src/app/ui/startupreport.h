#pragma once
// Tells on standard error when a window is first painted: the start-up benchmark
// measures the program's start up to that moment.

class QWidget;

// Writes "lyrorder: erstes Zeichnen" once, as soon as aWindow or one of its widgets paints.
void ReportFirstPaint(QWidget &aWindow);
