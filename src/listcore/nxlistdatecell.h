#pragma once
// The text a list shows for a date cell.

#include <QDateTime>
#include <QString>

// aCell holds "yyyymmddhhnnss" or "yyyymmdd", or the same fields as "A" + mmdd + yyyy
// + hhnnss; from its 15th character on it may carry its own display format. Without one,
// a date alone shows with aDatumFormat, a date with time with aDatumZeitFormat. An
// invalid or zero date shows as empty text.
QString NxListDateText(const QString &aCell, const QString &aDatumFormat, const QString &aDatumZeitFormat);

// A date-time in a format of the settings' kind: d dd ddd dddd, m mm mmm mmmm (minutes
// right after an hour), yy yyyy, h hh, n nn, s ss, z zzz, letters case-insensitive,
// quoted text as it is. Day and month names are German.
QString FormatNxDateTime(const QString &aFormat, const QDateTime &aDateTime);
