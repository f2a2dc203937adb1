#pragma once
// The product's date-time values: days since 1899-12-30 in a double, the
// fraction being the time of day; 0 means "no date".

#include <QDate>
#include <QDateTime>

using TDateTime = double;

// Local date-time of a day count (0 gives 1899-12-30 00:00).
QDateTime DateTimeFromDays(TDateTime days);
// Day count of a local date-time, exact to the millisecond.
TDateTime DaysFromDateTime(const QDateTime &dateTime);
TDateTime DaysFromDate(const QDate &date);
// Now as a day count.
TDateTime NowDays();
// The whole-day part (the date without the time).
TDateTime DatePart(TDateTime days);
