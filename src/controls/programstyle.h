#pragma once
// The look and language every window of the program shares: Fusion with its light palette,
// so the program's own colours and the background colours of edits show on every desktop,
// and Qt's own texts (standard dialogs, print preview, context menus) in German.

// Call once after the QApplication exists, before the first window.
void ApplyProgramStyle();
