// Commands on the order store: list, search, show one order, clean up old orders.

#include "cli/basedirsession.h"
#include "cli/cliarguments.h"
#include "cli/clicommand.h"
#include "base/stringhelpers.h"
#include "orders/auftragsspeicher.h"

#include <QDir>

namespace {

// One field of a TAB-separated line: line breaks and TABs in free texts become blanks.
QString Field(QString text)
{
    for (QChar &c : text)
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    return text;
}

const CliCommandRegistrar orders({
    QStringLiteral("orders"),
    QStringLiteral("orders BASEDIR list\n"
                   "orders BASEDIR search TEXT\n"
                   "orders BASEDIR show NUMBER\n"
                   "orders BASEDIR cleanup"),
    [](const QStringList &args, QTextStream &out) {
        ExpectMinArgs(args, 2);
        const QString action = args[1];
        const bool suchen = action == QLatin1String("search");
        if (action != QLatin1String("list") && !suchen && action != QLatin1String("show")
            && action != QLatin1String("cleanup"))
            throw CliUsageError(QStringLiteral("Unbekannte Aktion: %1").arg(action));
        ExpectArgs(args, action == QLatin1String("show") || suchen ? 3 : 2);
        if (suchen && IsEmptyText(args[2]))
            throw CliUsageError(QStringLiteral("Der Suchtext ist leer."));
        TBaseDirSession session(args[0]);

        if (action == QLatin1String("show")) {
            TLYROrderKundenAuftrag auftrag;
            if (!auftrag.LYRXmlLoadFromFile(OrderNumber(args[2])))
                throw std::runtime_error(QStringLiteral("Auftrag %1 nicht gefunden").arg(args[2]).toStdString());
            if (auftrag.Beschaedigt())
                throw std::runtime_error(QStringLiteral("Die Auftragsdatei ist beschädigt: %1")
                                             .arg(QDir::toNativeSeparators(auftrag.LYRXmlGetAuftragsFileName()))
                                             .toStdString());
            out << auftrag.GetXmlString() << '\n';
            return 0;
        }

        // Lens names and types come from the catalogue where an order file lacks them.
        if (action == QLatin1String("list") || suchen)
            session.LoadCatalogue();
        TLYROrderAuftragsspeicher store;
        store.LoadAlleAuftraege();
        if (action == QLatin1String("cleanup")) {
            for (qint32 n : store.AlteAuftraegeLoeschen())
                out << n << '\n';
            return 0;
        }
        if (suchen)
            store.Suchen(args[2]);
        for (const TLYROrderAuftragsRef &ref : suchen ? store.AuftragListeSuchen : store.AuftragListeAlleAuftraege) {
            TLYROrderKundenAuftrag *a = store.Auftrag(ref);
            out << a->AuftragsNrText() << '\t' << a->Bestellstatusstring() << '\t' << Field(a->Kommission()) << '\t'
                << Field(a->GlasKomplettString()) << '\t' << "R: " << a->RefraRechtsString() << '\t'
                << "L: " << a->RefraLinksString() << '\n';
        }
        if (suchen) {
            out << store.SuchenCaption() << '\n';
            return 0;
        }
        out << store.OffenCaption() << ", " << store.BestelltCaption() << ", " << store.VorhandenCaption() << '\n';
        return 0;
    }});

} // namespace
