// Command http-get: fetches a document as the update download does.

#include "cli/cliarguments.h"
#include "cli/clicommand.h"
#include "workflow/httpclient.h"

namespace {

const CliCommandRegistrar httpGet({QStringLiteral("http-get"), QStringLiteral("http-get URL"),
                                   [](const QStringList &args, QTextStream &out) {
                                       // The single argument is the URL; any other count is
                                       // refused before a client is built.
                                       ExpectArgs(args, 1);
                                       THttpClient client(THttpClientSettings::MainWindow());
                                       QStringList lines;
                                       // The fetch's return code is printed first, then each line
                                       // it put into lines.
                                       const int code = HttpGetToStrings(client, args[0], &lines);
                                       out << code << '\n';
                                       for (const QString &line : lines)
                                           out << line << '\n';
                                       // The exit status is 0 only when that code is 0; any other
                                       // code gives 1.
                                       return code == 0 ? 0 : 1;
                                   }});

} // namespace
