// Command that sets up a new base directory as the program's first-start dialog does.

#include "app/basedirchoice.h"
#include "cli/cliarguments.h"
#include "cli/clicommand.h"

#include <QDir>
#include <QFileInfo>

namespace {

const CliCommandRegistrar setupBaseDir(
    {QStringLiteral("setup-basedir"),
     QStringLiteral("setup-basedir FOLDER PRESETFILE\n"
                    "    neues Basisverzeichnis einrichten (Ordner Data, order und LOG, Einstellungsdateien,\n"
                    "    Vorgabedatei des Herstellers); ein vorhandenes bleibt, wie es ist"),
     [](const QStringList &args, QTextStream &out) {
         ExpectArgs(args, 2);
         // The folder is made absolute and cleaned, e.g. "base/../x/" run from /data becomes
         // "/data/x", so the message names the folder that SetUp received.
         const QString folder = QDir::cleanPath(QFileInfo(args[0]).absoluteFilePath());
         // SetUp's result picks the message: true means the folder was set up now, and false means
         // it already was a base directory and was left as it is. Both end with exit status 0.
         out << (TBaseDirChoice::SetUp(folder, QFileInfo(args[1]).absoluteFilePath())
                     ? QStringLiteral("Das Basisverzeichnis %1 ist eingerichtet.")
                     : QStringLiteral("Das Verzeichnis %1 ist bereits ein Basisverzeichnis."))
                    .arg(QDir::toNativeSeparators(folder))
             << '\n';
         return 0;
     }});

} // namespace
