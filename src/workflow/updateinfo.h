#pragma once
// The update information document of the update server, the comparisons that
// switch the update buttons, and the day count of the update reminder.

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

// Line 1 field 2: the newest program release; line 2: a file in the data
// directory and the date of the newest catalogue data. Unreadable dates stay invalid.
struct TUpdateInfo
{
    QDateTime ProgramDateTime;
    QString DataFileName;
    QDateTime DataDateTime;
};

// A short date, German "dd.MM.yyyy" or "dd.MM.yy" (day and month also with one
// digit; a two-digit year within 50 years of aToday's), or ISO "yyyy-MM-dd";
// anything else gives an invalid date.
QDate ParseShortDate(const QString &aText, const QDate &aToday = QDate::currentDate());
// A short date as above, optionally followed by one blank and a local time of
// day "H:mm" or "H:mm:ss"; anything else gives an invalid date-time.
QDateTime ParseUpdateDateTime(const QString &aText, const QDate &aToday = QDate::currentDate());

// Fields are separated by tabs; fields after the second and lines after the
// second are ignored; missing lines or fields leave their members empty.
TUpdateInfo ReadUpdateInfo(const QStringList &aLines);

// Strictly later only; an invalid time on either side never offers an update.
bool ProgramUpdateAvailable(const TUpdateInfo &aInfo, const QDateTime &aProgramFileTime);
// Compares with the local modification time of aDataDir + "/" + DataFileName;
// a missing file name or file offers no update.
bool DataUpdateAvailable(const TUpdateInfo &aInfo, const QString &aDataDir);

// The stored date of the last update check as it is written: "dd.MM.yyyy".
QString FormatLastUpdate(const QDate &aDate);
// Whole days from the stored date to aToday. Reads what ParseShortDate reads and
// also aLocale's short date (the system locale's, in which the settings' default
// is kept). Raises EConvertError when aStoredText is no date.
int LastUpdateDays(const QString &aStoredText, const QDate &aToday, const QLocale &aLocale = QLocale::system());
