#pragma once
// A writable copy of the demo base directory, as ./run.sh makes it.

#include <QString>

// Copies demo/ of the source tree into aTarget and the generated demo catalogue
// aCatalogue into its Data folder; false when a file could not be copied.
bool CopyDemoBaseDir(const QString &aTarget, const QString &aCatalogue);
