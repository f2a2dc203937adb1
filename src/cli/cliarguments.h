#pragma once
// Argument checks shared by lyrorder-cli's commands; each raises CliUsageError.

#include <QString>
#include <QStringList>
#include <functional>

void ExpectArgs(const QStringList &args, qsizetype count);
void ExpectMinArgs(const QStringList &args, qsizetype count);
// A decimal with point or comma; name says which argument it is.
double ParseNumber(const QString &name, QString text);
// A positive order number in decimal.
qint32 OrderNumber(const QString &text);
// The value after the option at args[i], which moves i onto it.
QString OptionValue(const QStringList &args, qsizetype &i);

// Returns true when it took the option at args[i] (moving i past its values).
using TOptionHandler = std::function<bool(const QStringList &args, qsizetype &i)>;
// The one BASEDIR among a command's options; everything else goes to takeOption.
QString BaseDirWithOptions(const QStringList &args, const TOptionHandler &takeOption);
