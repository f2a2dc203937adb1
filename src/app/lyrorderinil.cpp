/*
 * Binds the shared settings machinery to LYROrderL.ini. The accessors defined here either work out
 * their default at call time, or correct or reinterpret the stored value.
 */
#include "app/lyrorderinil.h"

#include "app/directories.h"

#include <QDate>
#include <QDir>
#include <QLocale>
#include <algorithm>

TLYROrderIniL::TLYROrderIniL() : TLYROrderIni(QStringLiteral("LYROrderL.ini")) {}

qint64 TLYROrderIniL::Splitter_1() const
{
    const qint64 v = ReadInteger("Splitter", "1");
    // Empty or non-integer text reads as 0 and so falls back to 200, as does a stored 3, while a
    // stored 5 is kept.
    return v > 4 ? v : 200;
}

QString TLYROrderIniL::LastUpdate() const
{
    // The default is only today's date, formatted in the system locale when called; a stored value
    // is returned as written.
    return ReadText("LastUpdate", "Download", QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
}

QString TLYROrderIniL::DefaultOrderMailbox()
{
    const QByteArray env = qgetenv("LYR_ORDER_MAILBOX");
    // An unset or empty variable falls back to the built-in mailbox.
    return env.isEmpty() ? QStringLiteral("bestellung@lyr.example") : QString::fromUtf8(env);
}

QString TLYROrderIniL::Mail_Empfaenger() const
{
    return ReadText("Mail", "Empfaenger", DefaultOrderMailbox());
}

QString TLYROrderIniL::Mail_DFUENetzwerk() const
{
    const QString v = ReadText("Mail", "DFUENetzwerk");
    return v.isEmpty() ? QStringLiteral("LAN") : v;
}

bool TLYROrderIniL::UseRas() const
{
    const QString v = ReadText("Mail", "DFUENetzwerk");
    // The comparison ignores case, so "lan" and "Lan" also count as LAN, and an empty value means
    // LAN as well.
    return !v.isEmpty() && v.compare(QLatin1String("LAN"), Qt::CaseInsensitive) != 0;
}

qint64 TLYROrderIniL::Tracer_ComPort() const
{
    // A stored 12 reads as 8, and -1 reads as 0.
    return std::clamp<qint64>(ReadInteger("Tracer", "Comport"), 0, 8);
}

QString TLYROrderIniL::Tracer_Simulation() const
{
    const QString v = ReadText("Tracer", "Simulation");
    // QDir::filePath leaves an absolute name unchanged and joins a relative one onto the base
    // directory.
    return v.isEmpty() ? v : QDir(BaseDir()).filePath(v);
}
