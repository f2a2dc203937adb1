#pragma once
// The combination rules by the lens code they name, built once for a rule list that is
// then only read, so that a lens's rules are found without reading every rule. It carries
// the coating lists of the rules' catalogue as well.

#include "catalogue/beschichtungsindex.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class Tgpl6DataKombination;
class Tgpl6DataKombinationsListe;

class TKombiRegelIndex
{
public:
    // The catalogue must not change while the index is in use.
    explicit TKombiRegelIndex(const Tgpl6DataKombinationsListe &aRegeln);

    const Tgpl6DataKombinationsListe &Regeln() const { return fRegeln; }
    // The coating lists of the catalogue; null for rules without one.
    const TBeschichtungsIndex *Beschichtungen() const { return fBeschichtungen ? &*fBeschichtungen : nullptr; }
    // As the list's FillKombiListFilterGlas: the rules, in list order, valid for the
    // address whose lens pattern matches the lens.
    void FillKombiListFilterGlas(const QString &aGlasEdv, const QString &aAdresse,
                                 QList<Tgpl6DataKombination *> &aListe) const;

private:
    void Suchen(const QString &aGlasEdv, const QString &aAdresse, QList<Tgpl6DataKombination *> &aListe) const;

    const Tgpl6DataKombinationsListe &fRegeln;
    // List positions of the rules whose lens code has no wildcard, by the code as the
    // pattern comparison sees it.
    QHash<QString, QList<qsizetype>> fCodes;
    // List positions of the rules whose lens pattern has one, by the text before it.
    QHash<QString, QList<qsizetype>> fMuster;
    std::optional<TBeschichtungsIndex> fBeschichtungen;
    // The checks of one choice ask for the same lens's rules several times over.
    struct TLetzte
    {
        QString glasEdv;
        QString adresse;
        QList<Tgpl6DataKombination *> regeln;
    };
    mutable std::optional<TLetzte> fLetzte;
};
