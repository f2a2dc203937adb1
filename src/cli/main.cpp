// lyrorder-cli: the support and automation tool.

#include "cli/clicommand.h"
#include "app/programversion.h"
#include "base/exceptions.h"

#include <QGuiApplication>
#include <algorithm>
#include <memory>

// The list is built on its first call, so code that runs while other files' static objects are
// being built finds it ready.
QList<CliCommand> &CliCommands()
{
    static QList<CliCommand> commands;
    return commands;
}

static void printHelp(QTextStream &out)
{
    out << "lyrorder-cli, Werkzeug zum LYR Glasbestellprogramm\n\n"
           "Aufruf: lyrorder-cli BEFEHL [ARGUMENTE...]\n\n"
           "Befehle:\n";
    // A copy is sorted by name, so the list itself keeps its order.
    QList<CliCommand> sorted = CliCommands();
    std::sort(sorted.begin(), sorted.end(), [](const CliCommand &a, const CliCommand &b) { return a.name < b.name; });
    for (const CliCommand &c : sorted)
        out << "  " << QString(c.usage).replace(QLatin1String("\n"), QLatin1String("\n  ")) << '\n';
    out << "\nOptionen:\n"
           "  --help     diese Hilfe\n"
           "  --version  die Version des Werkzeugs\n";
}

// The command named by the arguments paints text; QCoreApplication has no fonts.
static bool PaintsText(int argc, char *argv[])
{
    // This runs before any application object exists, so it reads the raw argv: argv[1] is the
    // command name and the rest are its arguments.
    if (argc < 2)
        return false;
    QStringList args;
    for (int i = 2; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    const QString name = QString::fromLocal8Bit(argv[1]);
    for (const CliCommand &c : CliCommands())
        if (c.name == name)
            return c.paints && c.paints(args);
    return false;
}

int main(int argc, char *argv[])
{
    // The object is held through the base type, so its type is chosen at run time and it lives
    // until main returns.
    std::unique_ptr<QCoreApplication> application;
    if (PaintsText(argc, argv)) {
        // The tool never shows a window, so it needs no display either.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication &app = *application;
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);

    // The program name is dropped, so the first remaining argument is the command.
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.first() == QLatin1String("help") || args.first() == QLatin1String("--help")
        || args.first() == QLatin1String("-h")) {
        printHelp(out);
        return 0;
    }
    // --version counts only as the sole argument; with anything after it, it is looked up as a
    // command name.
    if (args == QStringList{QStringLiteral("--version")}) {
        out << "lyrorder-cli " << ProgramVersion() << '\n';
        return 0;
    }
    const QString name = args.takeFirst();
    for (const CliCommand &c : CliCommands()) {
        if (c.name != name)
            continue;
        try {
            return c.run(args, out);
        } catch (const CliUsageError &e) {
            // What the command already wrote to stdout is flushed before the error goes to stderr,
            // so both come out in order on one terminal.
            out.flush();
            err << ExceptionMessage(e) << "\nAufruf: lyrorder-cli " << c.usage << '\n';
            // Usage errors and unknown commands exit with 2, other failures with 1.
            return 2;
        } catch (const std::exception &e) {
            out.flush();
            err << "Fehler: " << ExceptionMessage(e) << '\n';
            return 1;
        }
    }
    // This is reached only when no registered command has the name, and the help then goes to
    // stderr.
    err << "Unbekannter Befehl: " << name << '\n';
    printHelp(err);
    return 2;
}
