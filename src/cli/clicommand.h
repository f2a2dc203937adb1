#pragma once
// The registry of lyrorder-cli's commands: each command file registers itself.

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <stdexcept>

// Bad arguments: main prints the message and the command's usage, exit code 2.
class CliUsageError : public std::runtime_error
{
public:
    explicit CliUsageError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

struct CliCommand
{
    QString name;  // first argument that selects the command
    QString usage; // one or more lines, shown by "help" and on bad arguments
    // Runs with the arguments after the name; returns the exit code.
    std::function<int(const QStringList &args, QTextStream &out)> run;
    // True for the arguments with which the command paints text (a PDF page): those
    // need fonts, so the tool runs as a GUI application without a window then.
    std::function<bool(const QStringList &args)> paints = {};
};

QList<CliCommand> &CliCommands();

// Put one of these at namespace scope in a command's file.
struct CliCommandRegistrar
{
    explicit CliCommandRegistrar(CliCommand command) { CliCommands().append(std::move(command)); }
};
