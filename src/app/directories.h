#pragma once
// Where the program finds its files: base, data, order, log and temporary
// directories, the catalogue package, order file names and order numbers.

#include <QString>

// The first command-line argument; empty means the current directory.
void SetBaseDirArgument(const QString &aArgument);

QString BaseDir();
QString DataDir();
QString OrderDir();
QString LogDir();
QString TmpDir();
// The tracer's job folder ([Tracer] Jobordner), resolved as the directories are;
// empty when none is set.
QString TracerJobDir();
QString SF6PackageFile();

// Empty: BaseDir; one character: the current directory; absolute or starting
// with ".": unchanged; otherwise below BaseDir.
QString ResolveDir(const QString &aValue);

QString OrderFileName(qint64 n);
// The next order number: above every number handed out before and free in the
// orders directory; recorded in the global settings before it is handed out, so
// no two processes or workstations get the same one. Raises EInOutError when it
// cannot be recorded and EnxArgumentOutOfRangeException when no number is left;
// nothing is handed out then.
qint64 NextOrderNumber();
// Records n as handed out, so that NextOrderNumber never hands it out again; for
// a number that comes back into use, as a restored order's.
void ReserveOrderNumber(qint64 n);
