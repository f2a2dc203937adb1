#pragma once
// The look every window of the program shares: Fusion with its light palette, so the
// program's own colours and the background colours of edits show on every desktop.

// Call once after the QApplication exists, before the first window.
void ApplyProgramStyle();
