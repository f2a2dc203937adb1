/*
 * Reads the server's update information and decides whether the program or the catalogue data is
 * newer than what is installed. ReadUpdateInfo splits the tab-separated lines and passes the date
 * texts through ParseUpdateDateTime. Both parsers share one date pattern and DateFromMatch.
 * LastUpdateDays reads the stored reminder date with ParseShortDate, then falls back to the
 * locale's short format.
 */
#include "workflow/updateinfo.h"

#include "base/exceptions.h"

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

namespace {

// Two-digit years fall within the 50 years around aToday's year, as the original's
// date conversion did.
int ExpandTwoDigitYear(int aYear, const QDate &aToday)
{
    // Worked example: today in 2024 gives centuryBase 1974, so 30 becomes 1930 and then 2030,
    // while 80 stays 1980; years fall in 1974..2073.
    const int centuryBase = aToday.year() - 50;
    int year = aYear + centuryBase / 100 * 100;
    if (year < centuryBase)
        year += 100;
    return year;
}

// Groups 1–3 are the German day, month and year, and groups 4–6 the ISO year, month and day; only
// one set matches.
const QString datePattern = QStringLiteral(R"((?:(\d{1,2})\.(\d{1,2})\.(\d{4}|\d{2})|(\d{4})-(\d{2})-(\d{2})))");

QDate DateFromMatch(const QRegularExpressionMatch &m, const QDate &aToday)
{
    // Group 4 is filled only by the ISO form.
    if (m.capturedLength(4) > 0)
        return QDate(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    int year = m.captured(3).toInt();
    if (m.capturedLength(3) == 2)
        year = ExpandTwoDigitYear(year, aToday);
    return QDate(year, m.captured(2).toInt(), m.captured(1).toInt());
}

// An empty line still splits into one empty field, so field 0 gives an empty string.
QString Field(const QStringList &aLines, int aLine, int aField)
{
    if (aLine >= aLines.size())
        return {};
    const QStringList fields = aLines[aLine].split(QLatin1Char('\t'));
    return aField < fields.size() ? fields[aField] : QString();
}

} // namespace

QDate ParseShortDate(const QString &aText, const QDate &aToday)
{
    // The anchors make the whole trimmed text match; the static regex is compiled once.
    static const QRegularExpression re(QLatin1Char('^') + datePattern + QLatin1Char('$'));
    const QRegularExpressionMatch m = re.match(aText.trimmed());
    return m.hasMatch() ? DateFromMatch(m, aToday) : QDate();
}

QDateTime ParseUpdateDateTime(const QString &aText, const QDate &aToday)
{
    static const QRegularExpression re(QLatin1Char('^') + datePattern
                                       + QStringLiteral(R"((?: (\d{1,2}):(\d{2})(?::(\d{2}))?)?$)"));
    const QRegularExpressionMatch m = re.match(aText.trimmed());
    if (!m.hasMatch())
        return {};
    const QDate date = DateFromMatch(m, aToday);
    QTime time(0, 0);
    // A missing seconds group gives toInt() 0, so "9:05" becomes 09:05:00.
    if (m.capturedLength(7) > 0)
        time = QTime(m.captured(7).toInt(), m.captured(8).toInt(), m.captured(9).toInt());
    // The pattern alone lets through values such as "31.02.2024" or "25:00"; these give invalid
    // QDate or QTime objects and are rejected here.
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time);
}

TUpdateInfo ReadUpdateInfo(const QStringList &aLines)
{
    TUpdateInfo info;
    info.ProgramDateTime = ParseUpdateDateTime(Field(aLines, 0, 1));
    info.DataFileName = Field(aLines, 1, 0);
    info.DataDateTime = ParseUpdateDateTime(Field(aLines, 1, 1));
    return info;
}

bool ProgramUpdateAvailable(const TUpdateInfo &aInfo, const QDateTime &aProgramFileTime)
{
    return aInfo.ProgramDateTime.isValid() && aProgramFileTime.isValid() && aInfo.ProgramDateTime > aProgramFileTime;
}

bool DataUpdateAvailable(const TUpdateInfo &aInfo, const QString &aDataDir)
{
    if (aInfo.DataFileName.isEmpty() || !aInfo.DataDateTime.isValid())
        return false;
    const QFileInfo file(aDataDir + QLatin1Char('/') + aInfo.DataFileName);
    return file.isFile() && aInfo.DataDateTime > file.lastModified();
}

QString FormatLastUpdate(const QDate &aDate)
{
    return aDate.toString(QStringLiteral("dd.MM.yyyy"));
}

int LastUpdateDays(const QString &aStoredText, const QDate &aToday, const QLocale &aLocale)
{
    // A date in the stored "dd.MM.yyyy" form is read without the locale.
    QDate stored = ParseShortDate(aStoredText, aToday);
    if (!stored.isValid()) {
        const QString format = aLocale.dateFormat(QLocale::ShortFormat);
        stored = aLocale.toDate(aStoredText.trimmed(), format);
        // The locale reads two-digit years as 19xx.
        if (stored.isValid() && !format.contains(QLatin1String("yyyy")))
            stored.setDate(ExpandTwoDigitYear(stored.year() % 100, aToday), stored.month(), stored.day());
    }
    if (!stored.isValid())
        throw EConvertError(QStringLiteral("'%1' ist kein gültiges Datum").arg(aStoredText));
    // A stored date after aToday gives a negative count.
    return static_cast<int>(stored.daysTo(aToday));
}
