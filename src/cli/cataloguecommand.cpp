// lyrorder-cli catalogue: imports an SF6 package and shows what the catalogue holds.
// Each subcommand is one function in the table at the end; its arguments are checked
// before the package is read, so bad arguments never wait for an import.

#include "cli/cataloguecommand.h"
#include "cli/cliarguments.h"
#include "cli/clicommand.h"

#include "base/exceptions.h"
#include "catalogue/adresse.h"
#include "catalogue/beschichtung.h"
#include "catalogue/beschichtungspreis.h"
#include "catalogue/codesubst.h"
#include "catalogue/farbe.h"
#include "catalogue/glas.h"
#include "catalogue/glasbasiskurve.h"
#include "catalogue/glasgeometrie.h"
#include "catalogue/glaspreis.h"
#include "catalogue/glaswirkung.h"
#include "catalogue/kombination.h"
#include "catalogue/preisbezeichnung.h"
#include "catalogue/produktgruppe.h"
#include "catalogue/sf6columns.h"
#include "catalogue/sf6import.h"

#include <algorithm>

// Renders a flag as "yes" or "no" for the lens output.
QString JaNein(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

namespace {

// Printed first on stderr when opening, reading or importing the package fails, followed by the
// exception's own message.
const QString kLadefehler = QStringLiteral("Glasdaten konnten nicht geladen werden");

// Values of a repeatable option: every argument after it up to the next option.
QStringList OptionValues(const QStringList &args, qsizetype &i)
{
    QStringList values;
    // Advances i past each value it takes, so the caller's loop goes on at the next option; with
    // args [--material Silikat Trivex --search X] and i at 0 it returns two values and leaves i at
    // 2, and the caller's ++i then reaches --search.
    while (i + 1 < args.size() && !args[i + 1].startsWith(QLatin1String("--")))
        values.append(args[++i]);
    // An option followed directly by another option or by the end of args is a usage error; i
    // still points at the option, so the message names it.
    if (values.isEmpty())
        throw CliUsageError(QStringLiteral("Wert fehlt für %1").arg(args[i]));
    return values;
}

// Builds a set from option values, matched case-insensitively against the name table; the first
// unknown value throws, and a value given twice is just included again. The set starts
// default-constructed, so a given option replaces the caller's defaults rather than adding to
// them.
template<class E, class Set>
Set NamedSet(const QString &option, const QStringList &values, const QList<std::pair<const char *, E>> &names)
{
    Set set;
    for (const QString &value : values) {
        const auto it = std::find_if(names.cbegin(), names.cend(), [&value](const auto &name) {
            return value.compare(QLatin1String(name.first), Qt::CaseInsensitive) == 0;
        });
        if (it == names.cend())
            throw CliUsageError(QStringLiteral("Unbekannter Wert für %1: %2").arg(option, value));
        set.Include(it->second);
    }
    return set;
}

// Takes no arguments. Per-lens lists are summed over every lens and per-coating lists over every
// coating, but only coatings that are not prism or cylinder carriers count as coatings, while the
// colours and prices of those carriers are still counted.
TAusgabe Summary(const QStringList &args)
{
    ExpectArgs(args, 0);
    return [](const TKatalog &k, QTextStream &out) {
        const Tgpl6Dataobject &root = k.root;
        qsizetype wirkungen = 0, basiskurven = 0, geometrien = 0, glaspreise = 0;
        for (const Tgpl6DataGlas *glas : root.Glasliste()) {
            wirkungen += glas->WirkungsListe().Count();
            basiskurven += glas->GlasBasiskurvenListe().Count();
            geometrien += glas->GlasGeometrieListe().Count();
            glaspreise += glas->GlasPreisListe().Count();
        }
        qsizetype beschichtungen = 0, farben = 0, beschichtungspreise = 0;
        for (const Tgpl6DataBeschichtung *besch : root.Beschichtungsliste()) {
            if (!besch->IsPrismaOrZylinder())
                ++beschichtungen;
            farben += besch->FarbListe().Count();
            beschichtungspreise += besch->BeschichtungsPreisListe().Count();
        }
        // Each price designation prints as id:type:name, and all of them are joined with commas
        // onto one line.
        QStringList preisbezeichnungen;
        for (const Tgpl6DataPreisbezeichnung *pb : root.Preisbezeichnungsliste())
            preisbezeichnungen.append(
                QStringLiteral("%1:%2:%3").arg(pb->fId).arg(PreisFeldTypText(pb->fPreisfeldtyp), pb->fBezeichnung));
        // The code substitution count adds up the lens, coating and colour lists, and the version
        // is the head's dotted version as a single number.
        out << "lenses: " << root.Glasliste().Count() << '\n'
            << "power ranges: " << wirkungen << '\n'
            << "base curves: " << basiskurven << '\n'
            << "geometries: " << geometrien << '\n'
            << "lens prices: " << glaspreise << '\n'
            << "coatings: " << beschichtungen << '\n'
            << "colours: " << farben << '\n'
            << "coating prices: " << beschichtungspreise << '\n'
            << "combinations: " << root.KombinationsListe().Count() << '\n'
            << "product groups: " << root.ProduktgruppenListe().Count() << '\n'
            << "code substitutions: "
            << root.CodeSubstGlasList().Count() + root.CodeSubstBeschList().Count() + root.CodeSubstFarbeList().Count()
            << '\n'
            << "price designations: " << preisbezeichnungen.join(QStringLiteral(", ")) << '\n'
            << "address key: \"" << root.Adressliste().FirstAdresseCodeSubcodeLand() << "\"\n"
            << "version: " << k.head.VersionNumber() << '\n';
        return 0;
    };
}

TAusgabe Lenses(const QStringList &args)
{
    // Defaults select every material and every lens type, so without --material or --type nothing
    // is filtered out.
    Tgpl6MaterialSet materialien{emegal, emSilikat, emKunststoff, emPolycarbonat, emTrivex};
    Tgpl6EinmehrstaerkenSet typen{emEinstaerken, emBifo, emTrifo, emGleitsicht, emOffice};
    TDateTime datum = 0;
    QString suche;
    // Options may come in any order and may repeat; a later --material, --type, --date or --search
    // replaces the earlier value.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &option = args[i];
        if (option == QLatin1String("--material")) {
            materialien = NamedSet<Tgpl6Material, Tgpl6MaterialSet>(option, OptionValues(args, i),
                                                                    {{"egal", emegal},
                                                                     {"Silikat", emSilikat},
                                                                     {"Kunststoff", emKunststoff},
                                                                     {"Polycarbonat", emPolycarbonat},
                                                                     {"Trivex", emTrivex}});
        } else if (option == QLatin1String("--type")) {
            typen = NamedSet<Tgpl6Einmehrstaerken, Tgpl6EinmehrstaerkenSet>(option, OptionValues(args, i),
                                                                            {{"Einstaerken", emEinstaerken},
                                                                             {"Bifo", emBifo},
                                                                             {"Trifo", emTrifo},
                                                                             {"Gleitsicht", emGleitsicht},
                                                                             {"Office", emOffice}});
        } else if (option == QLatin1String("--date") && i + 1 < args.size()) {
            const QString text = args[++i];
            datum = Sf6Date(text);
            // The text must be exactly eight characters and Sf6Date must return a non-zero value;
            // a seven-character text is rejected even when Sf6Date accepts it.
            if (text.size() != 8 || datum == 0)
                throw CliUsageError(QStringLiteral("Ungültiges Datum (JJJJMMTT): %1").arg(text));
        } else if (option == QLatin1String("--search") && i + 1 < args.size()) {
            suche = args[++i];
        } else {
            // Also reached by --date or --search as the last argument, because their branches need
            // a value after them.
            throw CliUsageError(QStringLiteral("Unbekanntes Argument: %1").arg(option));
        }
    }
    // Captures the parsed filters by value, because the function runs only after the import, when
    // the argument list passed in from RunCatalogue no longer exists.
    return [=](const TKatalog &k, QTextStream &out) {
        QStringList zeilen;
        k.root.Glasliste().AlleGlasnamenToStrings(zeilen, false, materialien, typen, true, QString(), datum,
                                                  lgfAlleGlaeser, true, nullptr, suche);
        for (const QString &zeile : zeilen)
            out << zeile << '\n';
        return 0;
    };
}

TAusgabe Diameters(const QStringList &args)
{
    // Exactly five arguments: the lens code, then SPH, CYL, ADD and prism, each parsed here so a
    // bad number fails before the package is read.
    ExpectArgs(args, 5);
    const QString code = args[0];
    const double sph = ParseNumber(QStringLiteral("SPH"), args[1]);
    const double cyl = ParseNumber(QStringLiteral("CYL"), args[2]);
    const double add = ParseNumber(QStringLiteral("ADD"), args[3]);
    const double prisma = ParseNumber(QStringLiteral("PRISM"), args[4]);
    return [=](const TKatalog &k, QTextStream &out) {
        const Tgpl6DataGlas *glas = k.root.Glasliste().GlasObjectByEdvCode(code, 1);
        // An unknown code prints nothing and still returns 0, unlike the lens subcommand, which
        // returns 1.
        if (!glas)
            return 0;
        QStringList durchmesser;
        glas->WirkungsListe().GlasDruchmesserToStrings(durchmesser, nullptr, true, false, true, sph, cyl, add, prisma);
        for (const QString &dm : durchmesser)
            out << dm << '\n';
        return 0;
    };
}

TAusgabe Lens(const QStringList &args)
{
    ExpectArgs(args, 1);
    const QString code = args[0];
    return [=](const TKatalog &k, QTextStream &out) {
        const Tgpl6DataGlas *glas = k.root.Glasliste().GlasObjectByEdvCode(code, 1);
        // The not-found message goes to stderr as UTF-8 text, and the command returns 1.
        if (!glas) {
            QTextStream err(stderr);
            err.setEncoding(QStringConverter::Utf8);
            err << "Glas nicht gefunden: " << code << '\n';
            return 1;
        }
        QStringList gruppen;
        glas->GetProduktgruppen(gruppen, true);
        QStringList durchmesser;
        // The diameters are those of the lens's power ranges, kept in first-seen order and
        // compared by display text, so a diameter shared by several ranges appears once.
        for (const Tgpl6DataGlasWirkung *wirkung : glas->WirkungsListe())
            if (const QString dm = wirkung->fDM.DisplayText(); !durchmesser.contains(dm))
                durchmesser.append(dm);
        out << "code: " << glas->GetEDVCode(1) << '\n'
            << "name: " << glas->GetBezeichnung(1) << '\n'
            << "short name: " << glas->GetKurzBezeichnung(1) << '\n'
            << "type: " << GlastypName(glas->fEinMehrstaerken, glas->GetMaterial(), gtnrMaterialEinMehr, 1) << '\n'
            << "material: " << MaterialText(glas->GetMaterial()) << '\n'
            << "stock lens: " << JaNein(glas->IsLagerGlas()) << '\n'
            << "product groups: " << gruppen.join(QStringLiteral(", ")) << '\n'
            << "diameters: " << durchmesser.join(QStringLiteral(", ")) << '\n';
        return 0;
    };
}

// What the catalogue holds, then the queries of the order entry.
const QList<TKatalogUnterbefehl> &Unterbefehle()
{
    // Built once on first use. The fixed entries come before those of KatalogAbfragen, so when a
    // name appears in both lists, RunCatalogue's first-match search picks the fixed entry.
    static const QList<TKatalogUnterbefehl> unterbefehle =
        QList<TKatalogUnterbefehl>{
            {QStringLiteral("summary"), QString(), Summary},
            {QStringLiteral("lenses"), QStringLiteral("[--material M...] [--type T...] [--date JJJJMMTT] [--search S]"),
             Lenses},
            {QStringLiteral("diameters"), QStringLiteral("CODE SPH CYL ADD PRISM"), Diameters},
            {QStringLiteral("lens"), QStringLiteral("CODE"), Lens},
        }
        + KatalogAbfragen();
    return unterbefehle;
}

QString Usage()
{
    QStringList zeilen;
    for (const TKatalogUnterbefehl &u : Unterbefehle())
        zeilen.append(QStringLiteral("catalogue PACKAGE %1 %2").arg(u.name, u.usage).trimmed());
    return zeilen.join(QLatin1Char('\n'));
}

int RunCatalogue(const QStringList &args, QTextStream &out)
{
    // args[0] is the package, args[1] the subcommand, and the rest belong to the subcommand.
    ExpectMinArgs(args, 2);
    const QString &name = args[1];
    const auto it = std::find_if(Unterbefehle().cbegin(), Unterbefehle().cend(),
                                 [&name](const TKatalogUnterbefehl &u) { return u.name == name; });
    if (it == Unterbefehle().cend())
        throw CliUsageError(QStringLiteral("Unbekannter Unterbefehl: %1").arg(name));
    // Runs the subcommand's argument check outside the try block, so a usage error propagates
    // unchanged and comes before the package is opened.
    const TAusgabe ausgabe = it->run(args.mid(2));

    TKatalog katalog;
    try {
        TSf6Package package;
        package.Open(args[0]);
        TSf6PackageTexts texts = package.ReadTexts();
        // The head has to be parsed before texts is moved into the import; summary later reads the
        // version from it.
        katalog.head = TSf6DataHead::FromLines(texts.Head.Lines());
        ImportSf6(katalog.root, std::move(texts));
    } catch (const std::exception &e) {
        // Flushes out first, so anything already buffered there is written before the error text
        // on stderr.
        out.flush();
        QTextStream err(stderr);
        err.setEncoding(QStringConverter::Utf8);
        // The usual message first, then the file and the reason.
        err << kLadefehler << '\n' << ExceptionMessage(e) << '\n';
        return 1;
    }
    // Returns the subcommand's result: 0, or 1 when lens does not find its code.
    return ausgabe(katalog, out);
}

// Registers the catalogue command when this file's statics are initialized, with its usage text
// built at that moment from the subcommand table.
const CliCommandRegistrar catalogue({QStringLiteral("catalogue"), Usage(), RunCatalogue});

} // namespace
