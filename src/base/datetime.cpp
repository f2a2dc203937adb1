#include "base/datetime.h"

#include <cmath>

namespace {
// 1899-12-30 as a constant, so other files' static initialisers may use the conversions.
constexpr QDate kEpoch = QDate::fromJulianDay(2415019);
constexpr double kMsPerDay = 86400000.0;
} // namespace

QDateTime DateTimeFromDays(TDateTime days)
{
    // Negative values count the days backwards but the time forwards, as in the original.
    const double whole = std::trunc(days);
    const double frac = std::fabs(days - whole);
    qint64 ms = qint64(std::llround(frac * kMsPerDay));
    QDate date = kEpoch.addDays(qint64(whole));
    if (ms >= qint64(kMsPerDay)) {
        date = date.addDays(1);
        ms -= qint64(kMsPerDay);
    }
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(ms)));
}

TDateTime DaysFromDateTime(const QDateTime &dateTime)
{
    const qint64 d = kEpoch.daysTo(dateTime.date());
    const double frac = dateTime.time().msecsSinceStartOfDay() / kMsPerDay;
    return d >= 0 ? d + frac : d - frac;
}

TDateTime DaysFromDate(const QDate &date)
{
    return double(kEpoch.daysTo(date));
}

TDateTime NowDays()
{
    return DaysFromDateTime(QDateTime::currentDateTime());
}

TDateTime DatePart(TDateTime days)
{
    return std::trunc(days);
}
