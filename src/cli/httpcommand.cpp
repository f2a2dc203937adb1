// Command http-get: fetches a document as the update download does.

#include "cli/clicommand.h"
#include "workflow/httpclient.h"

namespace {

const CliCommandRegistrar httpGet({
    QStringLiteral("http-get"),
    QStringLiteral("http-get URL"),
    [](const QStringList &args, QTextStream &out) {
        if (args.size() != 1)
            throw CliUsageError(QStringLiteral("Falsche Anzahl von Argumenten"));
        THttpClient client(THttpClientSettings::MainWindow());
        QStringList lines;
        const int code = HttpGetToStrings(client, args[0], &lines);
        out << code << '\n';
        for (const QString &line : lines)
            out << line << '\n';
        return code == 0 ? 0 : 1;
    }});

} // namespace
