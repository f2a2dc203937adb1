#pragma once
// The program's version and the status line of the splash and info window.

#include <QString>

// The version of this build, e.g. "1.3.0".
QString ProgramVersion();

// "Version:" + version + two blanks, then "Programmdatei vom " + the date of aProgramFile
// + two blanks, then "Datendatei vom " + the date of aPackageFile; a date that cannot be
// read leaves its piece out.
QString VersionStatusText(const QString &aProgramFile, const QString &aPackageFile);

// The status line for this program and the configured catalogue package; also records
// the version in the global settings (a write that fails is left at that).
QString SplashStatusText();
