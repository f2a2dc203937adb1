#include "catalogue/kombiregelindex.h"

#include "catalogue/edvcode.h"
#include "catalogue/gpl6dataobject.h"
#include "catalogue/kombination.h"

#include <algorithm>

namespace {

// The six characters a pattern comparison reads: upper case, padded with blanks.
QString Vergleichstext(const QString &aCode)
{
    return EdvUpper(aCode.left(6)).leftJustified(6, u' ');
}

} // namespace

TKombiRegelIndex::TKombiRegelIndex(const Tgpl6DataKombinationsListe &aRegeln) : fRegeln(aRegeln)
{
    if (const Tgpl6Dataobject *root = aRegeln.Rootgpl6Dataobject())
        fBeschichtungen.emplace(root->Beschichtungsliste());
    for (qsizetype i = 0; i < aRegeln.Count(); ++i) {
        const QString code = Vergleichstext(aRegeln.Item(i)->GlasEDVCode());
        const qsizetype stern = code.indexOf(u'*');
        if (stern < 0)
            fCodes[code].append(i);
        else
            fMuster[code.left(stern)].append(i);
    }
}

void TKombiRegelIndex::FillKombiListFilterGlas(const QString &aGlasEdv, const QString &aAdresse,
                                               QList<Tgpl6DataKombination *> &aListe) const
{
    if (!fLetzte || fLetzte->glasEdv != aGlasEdv || fLetzte->adresse != aAdresse) {
        fLetzte.emplace(TLetzte{aGlasEdv, aAdresse, {}});
        Suchen(aGlasEdv, aAdresse, fLetzte->regeln);
    }
    aListe = fLetzte->regeln;
}

void TKombiRegelIndex::Suchen(const QString &aGlasEdv, const QString &aAdresse,
                              QList<Tgpl6DataKombination *> &aListe) const
{
    const QString code = Vergleichstext(aGlasEdv);
    // A lens code with a wildcard matches patterns of any text; it is no lens of the catalogue.
    if (code.contains(u'*')) {
        fRegeln.FillKombiListFilterGlas(aGlasEdv, aAdresse, aListe);
        return;
    }
    QList<qsizetype> positionen = fCodes.value(code);
    // A pattern can only match when the text before its first wildcard starts the code.
    for (qsizetype laenge = 0; laenge < 6; ++laenge) {
        const auto muster = fMuster.constFind(code.left(laenge));
        if (muster == fMuster.constEnd())
            continue;
        for (const qsizetype i : *muster)
            if (EdvPatternMatches(fRegeln.Item(i)->GlasEDVCode(), aGlasEdv))
                positionen.append(i);
    }
    std::sort(positionen.begin(), positionen.end());
    aListe.clear();
    for (const qsizetype i : std::as_const(positionen)) {
        Tgpl6DataKombination *kombi = fRegeln.Item(i);
        if (kombi->IsAdresseCodeSubcodeGueltig(aAdresse))
            aListe.append(kombi);
    }
}
