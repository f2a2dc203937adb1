/*
 * Argument checks for the command-line tool: each one returns a parsed value or throws
 * CliUsageError, so callers test nothing themselves.
 */
#include "cli/cliarguments.h"

#include "cli/clicommand.h"

#include <cmath>

void ExpectArgs(const QStringList &args, qsizetype count)
{
    if (args.size() != count)
        throw CliUsageError(QStringLiteral("Falsche Anzahl von Argumenten"));
}

void ExpectMinArgs(const QStringList &args, qsizetype count)
{
    if (args.size() < count)
        throw CliUsageError(QStringLiteral("Falsche Anzahl von Argumenten"));
}

double ParseNumber(const QString &name, QString text)
{
    // A comma becomes a point, so "1,5" and "1.5" both give 1.5. The parse uses the trimmed text,
    // but the error shows the untrimmed text.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // Also rejects non-finite results such as infinities and NaN.
    if (!ok || !std::isfinite(value))
        throw CliUsageError(QStringLiteral("Ungültige Zahl für %1: %2").arg(name, text));
    return value;
}

qint32 OrderNumber(const QString &text)
{
    bool ok = false;
    const qint32 n = text.toInt(&ok, 10);
    // Zero, negatives and text toInt cannot read all fail, for example "0", "-3" or "12a".
    if (!ok || n <= 0)
        throw CliUsageError(QStringLiteral("Ungültige Auftragsnummer: %1").arg(text));
    return n;
}

QString OptionValue(const QStringList &args, qsizetype &i)
{
    // On the last argument there is no value, and the error names the option itself.
    if (i + 1 >= args.size())
        throw CliUsageError(QStringLiteral("Wert fehlt für %1").arg(args[i]));
    return args[++i];
}

QString BaseDirWithOptions(const QStringList &args, const TOptionHandler &takeOption)
{
    QString baseDir;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (takeOption(args, i))
            continue;
        // Whatever takeOption declines is either the single base directory or an error, so a
        // second bare argument or an unknown "--" option throws.
        if (args[i].startsWith(QLatin1String("--")) || !baseDir.isEmpty())
            throw CliUsageError(QStringLiteral("Unbekanntes Argument: %1").arg(args[i]));
        baseDir = args[i];
    }
    if (baseDir.isEmpty())
        throw CliUsageError(QStringLiteral("Basisverzeichnis fehlt"));
    return baseDir;
}
