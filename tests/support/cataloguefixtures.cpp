/*
 * Builds SF6 catalogue member lines for tests by putting values at fixed column positions of an
 * Sf6Line, and writes the maker's head entries into a package builder. Each builder fills only the
 * key columns of its member and returns the line, so a caller can chain further Put calls onto it.
 * Numbers go in with an explicit width, and enum values go in through Sf6Code. Lens and option
 * price lines share PutPrices, so their prices start at the same column.
 */
#include "support/cataloguefixtures.h"

namespace {

// Each cent amount takes a 7-wide column, the first at 19 and each next one 7 further on; three
// prices land at 19, 26 and 33.
Sf6Line &PutPrices(Sf6Line &aLine, const QList<int> &aCents)
{
    for (qsizetype i = 0; i < aCents.size(); ++i)
        aLine.Put(19 + 7 * int(i), aCents[i], 7);
    return aLine;
}

} // namespace

Tgpl6Durchmesser Dm(const char *aText)
{
    return Tgpl6Durchmesser::FromDisplayText(QString::fromLatin1(aText));
}

TSf6PackageBuilder &AddMakerHead(TSf6PackageBuilder &aPackage)
{
    // Four head entries are chained on the caller's builder, which is returned so more lines can
    // follow.
    return aPackage.Head(QStringLiteral("version"), QStringLiteral("6.10.3"))
        .Head(QStringLiteral("manufacturer-code"), QStringLiteral("LYR"))
        .Head(QStringLiteral("country"), QStringLiteral("DE"))
        .Head(QStringLiteral("pricefield-01"), QStringLiteral("10"));
}

Sf6Line LensTypeLine(const char *aCode, const char *aName, Tgpl6Einmehrstaerken aTyp, Tgpl6Material aMaterial)
{
    return Sf6Line()
        .Put(1, aCode)
        .Put(7, aName)
        .Put(63, Sf6Code(aTyp), 1)
        .Put(72, Sf6Code(aMaterial), 1)
        .Put(118, "Kurz");
}

// Sphere bounds take five columns and cylinder bounds four, so a value such as -600 fits with its
// sign.
Sf6Line LensRangeLine(const char *aCode, const char *aDm, int aSphVon, int aSphBis, int aCylVon, int aCylBis)
{
    // The 0.25 step code is written into three one-wide columns: 48, 113 and 114.
    const int viertel = Sf6Code(as025);
    return Sf6Line()
        .Put(1, aCode)
        .Put(7, aDm)
        .Put(12, aSphVon, 5)
        .Put(17, aSphBis, 5)
        .Put(22, aCylVon, 4)
        .Put(26, aCylBis, 4)
        .Put(48, viertel, 1)
        .Put(113, viertel, 1)
        .Put(114, viertel, 1);
}

Sf6Line LensPriceLine(const char *aCode, const char *aDm, int aSph, int aCyl, int aLieferbereich,
                      const QList<int> &aCents)
{
    Sf6Line line;
    // Sphere and cylinder group numbers take two columns each and the delivery range three, ending
    // at 18, so PutPrices starts right after them.
    line.Put(1, aCode).Put(7, aDm).Put(12, aSph, 2).Put(14, aCyl, 2).Put(16, aLieferbereich, 3);
    return PutPrices(line, aCents);
}

Sf6Line OptionLine(const char *aCode, const char *aName, const char *aMaterialFlags, Tgpl6Entspiegelung aEt,
                   Tgpl6Farbe aFarbe)
{
    return Sf6Line()
        .Put(1, aCode)
        .Put(7, aName)
        .Put(64, aMaterialFlags)
        .Put(68, Sf6Code(aEt), 1)
        .Put(69, Sf6Code(aFarbe), 1);
}

Sf6Line OptionPriceLine(const char *aOption, const char *aGlas, Tgpl6BeschichtungSphTor aSt,
                        Tgpl6BeschichtungEinMehr aEm, const char *aMaterialFlags, const QList<int> &aCents)
{
    Sf6Line line;
    // The two coating codes take one column each, and the four material flags fill 15 to 18, just
    // before the prices at 19.
    line.Put(1, aOption).Put(7, aGlas).Put(13, Sf6Code(aSt), 1).Put(14, Sf6Code(aEm), 1).Put(15, aMaterialFlags);
    return PutPrices(line, aCents);
}

Sf6Line ColourLine(const char *aCode, const char *aTint, const char *aName)
{
    return Sf6Line().Put(1, aCode).Put(4, aTint).Put(10, aName);
}

Sf6Line ProductgroupLine(int aTyp, const char *aCode, const char *aGruppe)
{
    return Sf6Line().Put(1, aTyp, 1).Put(2, aCode).Put(8, aGruppe);
}

Sf6Line CombinationLine(const char *aGlas, Tgpl6Kombination aLieferbarkeit, const char *aBesch1, const char *aBesch2,
                        const char *aBesch3, const char *aFarbe)
{
    // Each code is padded with spaces to its slot width (6 for the lens and the coatings, 3 for
    // the colour), so a short code such as "GL16" still leaves the next slot at its fixed column.
    return Sf6Line()
        .Put(1, QString::fromUtf8(aGlas).leftJustified(6))
        .Put(7, Sf6Code(aLieferbarkeit), 1)
        .Put(8, QString::fromUtf8(aBesch1).leftJustified(6))
        .Put(14, QString::fromUtf8(aBesch2).leftJustified(6))
        .Put(20, QString::fromUtf8(aBesch3).leftJustified(6))
        .Put(26, QString::fromUtf8(aFarbe).leftJustified(3));
}

Sf6Line OrderOptionLine(int aTyp, const char *aCode, Tgpl6OrderOptionsFeldTyp aFeld, int aPrioritaet)
{
    // The field type code takes four columns and the priority one.
    return Sf6Line().Put(1, aTyp, 1).Put(2, aCode).Put(8, Sf6Code(aFeld), 4).Put(12, aPrioritaet, 1);
}

Sf6Line OrderOptionRangeLine(int aTyp, const char *aCode, Tgpl6OrderOptionsFeldTyp aFeld, int aMin, int aMax,
                             int aStufe)
{
    // Minimum, maximum and step take eight columns each, starting at 12, 20 and 28.
    return Sf6Line()
        .Put(1, aTyp, 1)
        .Put(2, aCode)
        .Put(8, Sf6Code(aFeld), 4)
        .Put(12, aMin, 8)
        .Put(20, aMax, 8)
        .Put(28, aStufe, 8);
}
