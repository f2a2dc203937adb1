// lyrorder-cli catalogue: the queries the order entry runs on every change, asked as the
// order entry asks them. Lens and option codes go to the catalogue as given, so they
// compare as the catalogue compares them.

#include "cli/cataloguecommand.h"
#include "cli/cliarguments.h"
#include "cli/clicommand.h"

#include "base/valuetext.h"
#include "catalogue/durchmesser.h"
#include "entry/katalogabfragen.h"

#include <QRegularExpression>

namespace {

// Writes the heading line even for an empty list, so every section always appears in the output
// whether or not anything falls in it.
void Block(QTextStream &out, const char *heading, const QStringList &lines)
{
    out << heading << ":\n";
    for (const QString &line : lines)
        out << line << '\n';
}

// Both price queries format through here, so their output stays alike.
QString Preistext(double preis)
{
    return FormatFixed(preis, 2);
}

// "65", "60/65", "70E" as the diameter lists show them.
Tgpl6Durchmesser ParseDurchmesser(const QString &text)
{
    // Both checks must pass: the pattern admits one or two digits, an optional "/" with one or two
    // more, and an optional E in either case, such as "60/65" or "70e". A parsed value whose dm1
    // is 0 is rejected even when the text matches the pattern.
    static const QRegularExpression form(QStringLiteral("^\\d{1,2}(/\\d{1,2})?E?$"),
                                         QRegularExpression::CaseInsensitiveOption);
    // The parser gets upper-cased text, so "70e" reaches FromDisplayText as "70E", while the
    // pattern itself matches case-insensitively.
    const Tgpl6Durchmesser dm = Tgpl6Durchmesser::FromDisplayText(text.toUpper());
    if (!form.match(text).hasMatch() || dm.dm1 == 0)
        throw CliUsageError(QStringLiteral("Ungültiger Durchmesser: %1").arg(text));
    return dm;
}

// Exactly one argument, the lens code. It is checked now, and the catalogue is asked only inside
// the returned closure, after the import.
TAusgabe Deliverable(const QStringList &args)
{
    ExpectArgs(args, 1);
    const QString glas = args[0];
    // Captures by value, since the closure runs after args is gone.
    return [=](const TKatalog &k, QTextStream &out) {
        const TKombiErgebnis optionen = TKatalogAbfragen(k.root).LieferbareBeschichtungen(glas);
        Block(out, "deliverable", optionen.lieferbar);
        Block(out, "outside product group", optionen.nichtInProduktgruppe);
        Block(out, "incompatible", optionen.inkompatibel);
        Block(out, "excluded by rules", optionen.durchRegelnAusgeschlossen);
        return 0;
    };
}

TAusgabe Colours(const QStringList &args)
{
    ExpectMinArgs(args, 1);
    const QString glas = args[0];
    QString gruppe;
    // Every argument after the lens code must be --group followed by a value. A repeated --group
    // keeps the last value, and without one the group is passed on empty.
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] != QLatin1String("--group"))
            throw CliUsageError(QStringLiteral("Unbekanntes Argument: %1").arg(args[i]));
        gruppe = OptionValue(args, i);
    }
    // The sections come in a different order from deliverable: rule exclusions are second here.
    return [=](const TKatalog &k, QTextStream &out) {
        const TLieferbareFarben farben = TKatalogAbfragen(k.root).LieferbareFarben(glas, gruppe);
        Block(out, "deliverable", farben.lieferbar);
        Block(out, "excluded by rules", farben.durchRegelnAusgeschlossen);
        Block(out, "outside product group", farben.nichtInProduktgruppe);
        Block(out, "incompatible", farben.inkompatibel);
        return 0;
    };
}

TAusgabe Check(const QStringList &args)
{
    ExpectMinArgs(args, 1);
    const QString glas = args[0];
    QString farbe;
    QStringList codes;
    // Bare arguments after the lens code become codes in their given order. Any other "--"
    // argument is rejected, and a repeated --colour keeps the last value.
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--colour"))
            farbe = OptionValue(args, i);
        else if (args[i].startsWith(QLatin1String("--")))
            throw CliUsageError(QStringLiteral("Unbekanntes Argument: %1").arg(args[i]));
        else
            codes.append(args[i]);
    }
    return [=](const TKatalog &k, QTextStream &out) {
        const TKombiErgebnis ergebnis = TKatalogAbfragen(k.root).Pruefe(glas, codes, farbe);
        // The error count comes first, then the lists, then the colour flag as JaNein renders it.
        out << "errors: " << ergebnis.Anzahl() << '\n';
        Block(out, "error codes", ergebnis.fehlerCodes);
        Block(out, "required coatings", ergebnis.pflichtBeschichtungen);
        Block(out, "required colours", ergebnis.pflichtFarben);
        out << "colour error: " << JaNein(ergebnis.farbFehler) << '\n';
        return 0;
    };
}

TAusgabe Price(const QStringList &args)
{
    // All six arguments are parsed before the import. The numbers take a point or a comma, so
    // "-1,25" gives -1.25.
    ExpectArgs(args, 6);
    const QString code = args[0];
    const Tgpl6Durchmesser dm = ParseDurchmesser(args[1]);
    const double sph = ParseNumber(QStringLiteral("SPH"), args[2]);
    const double cyl = ParseNumber(QStringLiteral("CYL"), args[3]);
    const double add = ParseNumber(QStringLiteral("ADD"), args[4]);
    const double prisma = ParseNumber(QStringLiteral("PRISM"), args[5]);
    return [=](const TKatalog &k, QTextStream &out) {
        out << Preistext(TKatalogAbfragen(k.root).Glaspreis(code, dm, sph, cyl, add, prisma)) << '\n';
        return 0;
    };
}

TAusgabe CoatingPrice(const QStringList &args)
{
    ExpectArgs(args, 3);
    const QString code = args[0];
    const QString glas = args[1];
    Tgpl6BeschichtungSphTor st;
    // The match is case-sensitive, unlike the diameter, so "SPH" is a usage error.
    if (args[2] == QLatin1String("sph"))
        st = bstSphaerisch;
    else if (args[2] == QLatin1String("tor"))
        st = bstTorisch;
    else
        throw CliUsageError(QStringLiteral("sph oder tor erwartet: %1").arg(args[2]));
    return [=](const TKatalog &k, QTextStream &out) {
        out << Preistext(TKatalogAbfragen(k.root).Beschichtungspreis(code, glas, st)) << '\n';
        return 0;
    };
}

} // namespace

// Each entry pairs a name and its usage text with one of the parsers above, which returns the
// closure that runs on the catalogue.
QList<TKatalogUnterbefehl> KatalogAbfragen()
{
    return {
        {QStringLiteral("deliverable"), QStringLiteral("LENSCODE"), Deliverable},
        {QStringLiteral("colours"), QStringLiteral("LENSCODE [--group NAME]"), Colours},
        {QStringLiteral("check"), QStringLiteral("LENSCODE [--colour COLOURCODE] [CODE...]"), Check},
        {QStringLiteral("price"), QStringLiteral("LENSCODE DIAMETER SPH CYL ADD PRISM"), Price},
        {QStringLiteral("coating-price"), QStringLiteral("CODE LENSCODE sph|tor"), CoatingPrice},
    };
}
