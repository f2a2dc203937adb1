// Commands on the order store: list, search, show one order, print its order form, clean up old orders,
// list and restore deleted orders.

#include "cli/basedirsession.h"
#include "cli/cliarguments.h"
#include "cli/clicommand.h"
#include "base/stringhelpers.h"
#include "orders/auftragsspeicher.h"
#include "orders/geloeschteauftraege.h"
#include "orders/glasangaben.h"
#include "orders/iniautodeletevorgaben.h"
#include "print/bestellformular.h"

#include <QDir>
#include <QFileInfo>

namespace {

// One field of a TAB-separated line: line breaks and TABs in free texts become blanks.
QString Field(QString text)
{
    // Each character is replaced in place, so the length stays the same, e.g. "A\tB\r\nC" becomes
    // "A B  C".
    for (QChar &c : text)
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    return text;
}

// Reads the order of that number; a missing or damaged file raises with its reason.
void LoadOrder(const QString &number, TLYROrderKundenAuftrag &auftrag)
{
    // A false return from the load is reported as not found, and a loaded but damaged order is
    // reported with its file path in native form.
    if (!auftrag.LYRXmlLoadFromFile(OrderNumber(number)))
        throw std::runtime_error(QStringLiteral("Auftrag %1 nicht gefunden").arg(number).toStdString());
    if (auftrag.Beschaedigt())
        throw std::runtime_error(QStringLiteral("Die Auftragsdatei ist beschädigt: %1")
                                     .arg(QDir::toNativeSeparators(auftrag.LYRXmlGetAuftragsFileName()))
                                     .toStdString());
}

// The archive of deleted orders: entry, number, deleted on, commission, lens; an
// entry that cannot be restored with its reason in place of the order.
int ListDeleted(const Tgpl6Dataobject *aKatalog, QTextStream &out)
{
    // Each line starts with entry, number and deletion time; a restorable entry adds commission
    // and lens, one that cannot be restored adds only its reason. The closing count includes both
    // kinds.
    const QList<TGeloeschterAuftrag> auftraege = TGeloeschteAuftraege::Lesen(aKatalog);
    for (const TGeloeschterAuftrag &a : auftraege) {
        out << a.Eintrag << '\t' << a.NummerText() << '\t' << a.GeloeschtAm.toString(QStringLiteral("dd.MM.yyyy HH:mm"))
            << '\t';
        if (a.Wiederherstellbar())
            out << Field(a.Kommission) << '\t' << Field(a.Glas) << '\n';
        else
            out << Field(a.Fehler) << '\n';
    }
    out << QStringLiteral("Gelöschte Aufträge (%1)").arg(auftraege.size()) << '\n';
    return 0;
}

// Restores the entry aAngabe names (an entry or an order number, its latest deletion).
int RestoreDeleted(const QString &aAngabe, const Tgpl6Dataobject *aKatalog, QTextStream &out)
{
    // The argument is matched against the archive just read, and an empty result means nothing
    // matched.
    const QString eintrag = TGeloeschteAuftraege::EintragZu(TGeloeschteAuftraege::Lesen(aKatalog), aAngabe);
    if (eintrag.isEmpty())
        throw std::runtime_error(
            QStringLiteral("Unter den gelöschten Aufträgen ist keiner mit \"%1\".").arg(aAngabe).toStdString());
    const TWiederherstellung ergebnis = TGeloeschteAuftraege::Wiederherstellen(eintrag, aKatalog);
    // The order number and the restore's message are printed; the exit status is 0 whatever the
    // message says.
    out << ergebnis.AuftragsNr << '\t' << ergebnis.Meldung() << '\n';
    return 0;
}

bool IsForm(const QStringList &args)
{
    // Here args[0] is BASEDIR and args[1] the action; the check feeds the argument count and the
    // --pdf check, and the registrar passes it on as the test for a painting command.
    return args.size() > 1 && args[1] == QLatin1String("form");
}

const CliCommandRegistrar orders({
    QStringLiteral("orders"),
    QStringLiteral("orders BASEDIR list\n"
                   "orders BASEDIR search TEXT\n"
                   "orders BASEDIR show NUMBER\n"
                   "orders BASEDIR form NUMBER --pdf FILE\n"
                   "    das Bestellformular des Auftrags als PDF-Datei\n"
                   "orders BASEDIR cleanup\n"
                   "orders BASEDIR deleted\n"
                   "    die Aufträge im Archiv der gelöschten Aufträge\n"
                   "orders BASEDIR restore NUMBER|ENTRY\n"
                   "    den zuletzt gelöschten Auftrag der Nummer (oder den Eintrag) als offenen\n"
                   "    Auftrag wiederherstellen"),
    [](const QStringList &args, QTextStream &out) {
        ExpectMinArgs(args, 2);
        const QString action = args[1];
        const QStringList actions = {QStringLiteral("list"),   QStringLiteral("search"),  QStringLiteral("show"),
                                     QStringLiteral("form"),   QStringLiteral("cleanup"), QStringLiteral("deleted"),
                                     QStringLiteral("restore")};
        // Unknown actions are refused before the count check, so the error names the action rather
        // than a wrong count.
        if (!actions.contains(action))
            throw CliUsageError(QStringLiteral("Unbekannte Aktion: %1").arg(action));
        const bool suchen = action == QLatin1String("search");
        const bool einAuftrag = action == QLatin1String("show") || action == QLatin1String("restore");
        // show, restore and search take 3 arguments (BASEDIR, action, one value), form takes 5
        // (BASEDIR form NUMBER --pdf FILE), and list, cleanup and deleted take 2.
        ExpectArgs(args, einAuftrag || suchen ? 3 : IsForm(args) ? 5 : 2);
        // A search text that IsEmptyText accepts as empty is a usage error, exit status 2.
        if (suchen && IsEmptyText(args[2]))
            throw CliUsageError(QStringLiteral("Der Suchtext ist leer."));
        if (IsForm(args) && args[3] != QLatin1String("--pdf"))
            throw CliUsageError(QStringLiteral("Unbekannte Option: %1").arg(args[3]));
        // Taken before the session makes the base directory the current one.
        const QString pdf = IsForm(args) ? QFileInfo(args[4]).absoluteFilePath() : QString();
        // Every action below runs while this session is alive.
        TBaseDirSession session(args[0]);

        // restore and show return before the catalogue is loaded.
        if (action == QLatin1String("restore"))
            return RestoreDeleted(args[2], session.Katalog(), out);
        if (action == QLatin1String("show")) {
            TLYROrderKundenAuftrag auftrag(session.Katalog());
            LoadOrder(args[2], auftrag);
            out << auftrag.GetXmlString() << '\n';
            return 0;
        }
        // Lens names and types come from the catalogue where an order file lacks them.
        if (action != QLatin1String("cleanup"))
            session.LoadCatalogue();
        if (action == QLatin1String("deleted"))
            return ListDeleted(session.Katalog(), out);
        if (IsForm(args)) {
            TLYROrderKundenAuftrag auftrag(session.Katalog());
            LoadOrder(args[2], auftrag);
            // The form gets a list with this one order's values and the customer number from IniG.
            // It writes to the absolute path taken before the session, and that path is printed in
            // native form.
            TBestellformular({auftrag.Werte()}, session.Katalog(), IniG().Optiker_KdNr()).PdfSchreiben(pdf);
            out << QDir::toNativeSeparators(pdf) << '\n';
            return 0;
        }

        TLYROrderAuftragsspeicher store(session.Katalog());
        // All orders are loaded before cleanup or listing; cleanup prints each number the cleanup
        // call returns.
        store.LoadAlleAuftraege();
        if (action == QLatin1String("cleanup")) {
            for (qint32 n : store.AlteAuftraegeLoeschen(TIniAutodeleteVorgaben()))
                out << n << '\n';
            return 0;
        }
        if (suchen)
            store.Suchen(args[2]);
        // search goes through only the matches Suchen found, and list goes through every loaded
        // order. Each line is TAB-separated: number, status, commission, lens, then right and left
        // refraction.
        for (const TLYROrderAuftragsRef &ref : suchen ? store.AuftragListeSuchen : store.AuftragListeAlleAuftraege) {
            TLYROrderKundenAuftrag *a = store.Auftrag(ref);
            out << a->AuftragsNrText() << '\t' << a->Bestellstatusstring() << '\t' << Field(a->Kommission()) << '\t'
                << Field(GlasKomplettStringAusKatalog(*a, a->Katalog())) << '\t' << "R: " << a->RefraRechtsString()
                << '\t' << "L: " << a->RefraLinksString() << '\n';
        }
        // The closing line is the search caption for search; otherwise it is OffenCaption,
        // BestelltCaption and VorhandenCaption joined with commas.
        if (suchen) {
            out << store.SuchenCaption() << '\n';
            return 0;
        }
        out << store.OffenCaption() << ", " << store.BestelltCaption() << ", " << store.VorhandenCaption() << '\n';
        return 0;
    },
    IsForm,
});

} // namespace
