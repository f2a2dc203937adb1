// Commands on the settings: cipher, dirs, next-order-number, settings.

#include "app/directories.h"
#include "app/settingscipher.h"
#include "cli/basedirsession.h"
#include "cli/cliarguments.h"
#include "cli/clicommand.h"

namespace {

const CliCommandRegistrar cipher({QStringLiteral("cipher"),
                                  QStringLiteral("cipher encrypt TEXT | cipher decrypt STORED"),
                                  [](const QStringList &args, QTextStream &out) {
                                      // cipher opens no session, so it needs no base directory.
                                      ExpectArgs(args, 2);
                                      // The count is checked before the action, so a wrong count
                                      // is reported even when the action is unknown.
                                      if (args[0] == QLatin1String("encrypt"))
                                          out << EncryptValue(args[1]) << '\n';
                                      else if (args[0] == QLatin1String("decrypt"))
                                          out << DecryptValue(args[1]) << '\n';
                                      else
                                          throw CliUsageError(QStringLiteral("Unbekannte Aktion: %1").arg(args[0]));
                                      return 0;
                                  }});

const CliCommandRegistrar dirs({QStringLiteral("dirs"), QStringLiteral("dirs BASEDIR"),
                                [](const QStringList &args, QTextStream &out) {
                                    ExpectArgs(args, 1);
                                    // The session lives until the return, so all six paths are
                                    // read while it is open.
                                    TBaseDirSession session(args[0]);
                                    out << "BaseDir=" << BaseDir() << '\n'
                                        << "DataDir=" << DataDir() << '\n'
                                        << "OrderDir=" << OrderDir() << '\n'
                                        << "LogDir=" << LogDir() << '\n'
                                        << "TmpDir=" << TmpDir() << '\n'
                                        << "SF6PackageFile=" << SF6PackageFile() << '\n';
                                    return 0;
                                }});

const CliCommandRegistrar nextOrderNumber({QStringLiteral("next-order-number"),
                                           QStringLiteral("next-order-number BASEDIR"),
                                           [](const QStringList &args, QTextStream &out) {
                                               ExpectArgs(args, 1);
                                               // As with dirs, the number is read while the session
                                               // is alive.
                                               TBaseDirSession session(args[0]);
                                               out << NextOrderNumber() << '\n';
                                               return 0;
                                           }});

// The letter is matched case-insensitively, so "l" and "L" both select IniL. P selects IniPreset
// only for reading; with forWriting set, P or any other letter raises a usage error.
TLYROrderIni &settingsFile(const QString &which, bool forWriting)
{
    if (which.compare(QLatin1String("L"), Qt::CaseInsensitive) == 0)
        return IniL();
    if (which.compare(QLatin1String("G"), Qt::CaseInsensitive) == 0)
        return IniG();
    if (!forWriting && which.compare(QLatin1String("P"), Qt::CaseInsensitive) == 0)
        return IniPreset();
    // The message matches the mode: for writing it names only L and G, for reading L, G and P.
    throw CliUsageError(forWriting ? QStringLiteral("Schreibbar sind nur L und G")
                                   : QStringLiteral("Einstellungsdatei muss L, G oder P sein"));
}

const CliCommandRegistrar settings({QStringLiteral("settings"),
                                    QStringLiteral("settings BASEDIR get L|G|P SECTION KEY\n"
                                                   "settings BASEDIR set L|G SECTION KEY VALUE"),
                                    [](const QStringList &args, QTextStream &out) {
                                        // At least BASEDIR and the action must be present before
                                        // the action can be read.
                                        ExpectMinArgs(args, 2);
                                        const QString action = args[1];
                                        if (action == QLatin1String("get")) {
                                            // get takes BASEDIR, get, letter, SECTION and KEY,
                                            // which is five arguments; set adds VALUE for six.
                                            ExpectArgs(args, 5);
                                            TBaseDirSession session(args[0]);
                                            // The value is printed as ReadRaw returns it.
                                            out << settingsFile(args[2], false).ReadRaw(args[3], args[4]) << '\n';
                                            return 0;
                                        }
                                        if (action == QLatin1String("set")) {
                                            ExpectArgs(args, 6);
                                            TBaseDirSession session(args[0]);
                                            // set prints nothing, so exit status 0 is its only
                                            // output.
                                            settingsFile(args[2], true).WriteRaw(args[3], args[4], args[5]);
                                            return 0;
                                        }
                                        // An unknown action is refused only after the two known
                                        // ones are checked, and no session is opened for it.
                                        throw CliUsageError(QStringLiteral("Unbekannte Aktion: %1").arg(action));
                                    }});

} // namespace
