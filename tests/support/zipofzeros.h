#pragma once
// A ZIP of one member of zero bytes of any size, for the readers' size limit.

#include <QByteArray>
#include <QString>

// The archive's bytes. The member is deflated while it is written, so that 300 MB
// take about a megabyte and no memory. aDeclaredSize, when not negative, replaces
// the size the headers state, as a forged archive does (below 4 GB).
QByteArray ZipOfZeros(const QString &aMember, qint64 aSize, qint64 aDeclaredSize = -1);
