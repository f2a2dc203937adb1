/*
 * Turns a stored date cell into display text. NxListDateText moves the "A" form into year-first
 * order and reads the six numeric fields with ReadField. It rejects impossible or zero dates,
 * picks the cell's own format or one of the two given ones, and hands the result to
 * FormatNxDateTime. The formatter walks the format once: quoted and unknown text is copied as it
 * is, and each run of one token letter is replaced by the field it names, with German day and
 * month names. The only state kept between calls is the German locale object.
 */
#include "listcore/nxlistdatecell.h"

#include <QLocale>

namespace {

// The fields take 14 characters; anything from the 15th on is the cell's own display format.
constexpr qsizetype kStampLength = 14;

// Digits from aFrom, aCount of them; a missing part reads as 0, other characters fail.
bool ReadField(QStringView aStamp, qsizetype aFrom, qsizetype aCount, int &aValue)
{
    // Reading stops at the end of the text, so for an eight-character date the hour, minute and
    // second fields read 0 and the time becomes midnight.
    aValue = 0;
    for (qsizetype i = aFrom; i < aFrom + aCount && i < aStamp.size(); ++i) {
        const QChar c = aStamp[i];
        if (c < u'0' || c > u'9')
            return false;
        aValue = aValue * 10 + (c.unicode() - u'0');
    }
    return true;
}

QString Padded(int aValue, int aWidth)
{
    return QStringLiteral("%1").arg(aValue, aWidth, 10, QLatin1Char('0'));
}

} // namespace

QString NxListDateText(const QString &aCell, const QString &aDatumFormat, const QString &aDatumZeitFormat)
{
    QString text = aCell;
    // The "A" form moves the four characters after the month and day to the front: "A" + mmdd +
    // yyyy + rest becomes yyyy + mmdd + rest, the same layout as the plain form.
    if (text.startsWith(u'A'))
        text = text.mid(5, 4) + text.mid(1, 4) + text.mid(9);
    const QStringView stamp = QStringView(text).left(kStampLength);
    int year, month, day, hour, minute, second;
    if (!ReadField(stamp, 0, 4, year) || !ReadField(stamp, 4, 2, month) || !ReadField(stamp, 6, 2, day)
        || !ReadField(stamp, 8, 2, hour) || !ReadField(stamp, 10, 2, minute) || !ReadField(stamp, 12, 2, second))
        return QString();
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    // A zero year, a month or day out of range, or an hour above 23 all end here with empty text.
    if (year == 0 || !date.isValid() || !time.isValid())
        return QString();
    QString format = text.mid(kStampLength);
    // Only a stamp of eight characters or fewer counts as a date alone; any longer stamp uses the
    // date-and-time format, even when its time reads 0.
    if (format.isEmpty())
        format = stamp.size() < 9 ? aDatumFormat : aDatumZeitFormat;
    return FormatNxDateTime(format, QDateTime(date, time));
}

QString FormatNxDateTime(const QString &aFormat, const QDateTime &aDateTime)
{
    static const QLocale german(QLocale::German, QLocale::Germany);
    const QDate date = aDateTime.date();
    const QTime time = aDateTime.time();
    QString out;
    // Holds the last field letter written; quoted and literal text leave it unchanged, so in
    // "hh:mm" the colon does not stop "mm" from meaning minutes.
    QChar lastToken;
    qsizetype i = 0;
    while (i < aFormat.size()) {
        const QChar c = aFormat[i];
        // A quote with no closing partner copies the rest of the format, and i then passes the
        // end, which ends the loop.
        if (c == u'"' || c == u'\'') {
            const qsizetype end = aFormat.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? aFormat.size() : end;
            out += QStringView(aFormat).mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        const QChar token = c.toLower();
        qsizetype run = 1;
        // Letters of a run compare lowercased, so "DD" and "dd" are the same token with a run of
        // 2.
        while (i + run < aFormat.size() && aFormat[i + run].toLower() == token)
            ++run;
        // One letter: no leading zero; two or more: two digits.
        const auto twoDigits = [run](int aValue) { return run == 1 ? QString::number(aValue) : Padded(aValue, 2); };
        switch (token.unicode()) {
        case u'd':
            // Runs of one or two give the day number, three the short name, four or more the long
            // name.
            out += run <= 2   ? twoDigits(date.day())
                   : run == 3 ? german.dayName(date.dayOfWeek(), QLocale::ShortFormat)
                              : german.dayName(date.dayOfWeek(), QLocale::LongFormat);
            break;
        case u'm':
            // Only one or two letters right after an hour mean minutes; "mmm" after an hour still
            // gives a month name.
            if (lastToken == u'h' && run <= 2)
                out += twoDigits(time.minute());
            else
                out += run <= 2   ? twoDigits(date.month())
                       : run == 3 ? german.monthName(date.month(), QLocale::ShortFormat)
                                  : german.monthName(date.month(), QLocale::LongFormat);
            break;
        case u'y':
            // Runs of one or two give the last two digits of the year, longer runs all four
            // digits.
            out += run <= 2 ? Padded(date.year() % 100, 2) : Padded(date.year(), 4);
            break;
        case u'h':
            out += twoDigits(time.hour());
            break;
        case u'n':
            out += twoDigits(time.minute());
            break;
        case u's':
            out += twoDigits(time.second());
            break;
        case u'z':
            // One or two letters give the milliseconds unpadded, three or more pad them to three
            // digits.
            out += run < 3 ? QString::number(time.msec()) : Padded(time.msec(), 3);
            break;
        // Any other character run is copied as it is and, because of the continue, never becomes
        // lastToken.
        default:
            out += QStringView(aFormat).mid(i, run);
            i += run;
            continue;
        }
        lastToken = token;
        i += run;
    }
    return out;
}
