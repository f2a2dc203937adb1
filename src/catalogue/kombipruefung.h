#pragma once
// The combination check of a lens with its options and colour, phase by phase, into one result.

#include "catalogue/beschichtungsindex.h"
#include "catalogue/edvcode.h"
#include "catalogue/gpl6enums.h"

#include <QString>
#include <QStringList>

#include <optional>

class Tgpl6DataGlas;
class Tgpl6DataKombination;
class Tgpl6DataKombinationsListe;
class Tgpl6Dataobject;
class TKombiRegelIndex;

// What the check found. The option lists split the catalogue's options for the lens;
// the rest concerns the chosen options and colour.
struct TKombiErgebnis
{
    QStringList lieferbar;
    // Material, kind or properties do not fit the lens.
    QStringList inkompatibel;
    QStringList nichtInProduktgruppe;
    QStringList durchRegelnAusgeschlossen;

    // Chosen codes (and rule patterns) that are not allowed, sorted and each once.
    QStringList fehlerCodes;
    // Codes of which the user still has to choose one.
    QStringList pflichtBeschichtungen;
    QStringList pflichtFarben;
    bool farbFehler = false;

    QStringList NichtLieferbar() const { return inkompatibel + nichtInProduktgruppe + durchRegelnAusgeschlossen; }
    // Errors and required codes together, as the order entry counts them.
    int Anzahl() const { return int(fehlerCodes.size() + pflichtBeschichtungen.size() + pflichtFarben.size()); }
};

// The colours for a lens, split as the tints that own them, then moved by the rules that
// name a colour.
struct TLieferbareFarben
{
    QStringList lieferbar;
    QStringList durchRegelnAusgeschlossen;
    QStringList nichtInProduktgruppe;
    QStringList inkompatibel;
};

// Runs on the rules of one catalogue for a lens, the maker address and the chosen options
// (empty ones ignored) and colour. The phases run in the order declared; each adds to
// the result. With an index of the rules (aIndex, for the same list) the lens's rules
// are looked up there instead of being read from the whole list.
class TKombiPruefung
{
public:
    TKombiPruefung(const Tgpl6DataKombinationsListe &aRegeln, const QString &aGlasEdv, const QString &aAdresse,
                   const QStringList &aBeschEdvCodes = {}, const QString &aFarbEdv = {},
                   const TKombiRegelIndex *aIndex = nullptr);

    // The options for the lens, as its option lists show them: candidates and rules.
    // With FarbeAusnehmen a rule naming a colour does not make that colour's tint deliverable.
    static TKombiErgebnis Lieferbar(const Tgpl6DataKombinationsListe &aRegeln, const QString &aGlasEdv,
                                    const QString &aAdresse, bool FarbeAusnehmen, bool MitPrismaCylinder,
                                    const TKombiRegelIndex *aIndex = nullptr);
    // Every phase, on the options with surcharges; aMitPflicht: also the required items.
    static TKombiErgebnis Pruefe(const Tgpl6DataKombinationsListe &aRegeln, const QString &aGlasEdv,
                                 const QString &aAdresse, const QStringList &aBeschEdvCodes, const QString &aFarbEdv,
                                 bool aMitPflicht, const TKombiRegelIndex *aIndex = nullptr);
    // The colour codes for a lens; with a colour group name only that tint's colours stay
    // deliverable.
    static TLieferbareFarben Farben(const Tgpl6DataKombinationsListe &aRegeln, const QString &aGlasEdv,
                                    const QString &aAdresse, const QString &aFarbgruppenName,
                                    const TKombiRegelIndex *aIndex = nullptr);
    // As above with colour names.
    static TLieferbareFarben FarbNamen(const Tgpl6DataKombinationsListe &aRegeln, const QString &aGlasEdv,
                                       const QString &aAdresse, const QString &aFarbgruppenName,
                                       const TKombiRegelIndex *aIndex = nullptr);

    // The options offered for the lens's material and free of property conflicts; the
    // others are incompatible, and those of other product groups are set apart.
    void Kandidaten(bool MitPrismaCylinder);
    // The rules for the lens take candidates away and add options back: deliverable and
    // excluded by rules. Chosen options that are not deliverable are errors, and so is a
    // chosen colour that is not.
    void Regeln(bool FarbeAusnehmen);
    // The rules that describe the chosen set: prohibitions, the permissions that lift
    // them and, with aMitPflicht, the options the lens is only deliverable with.
    void VerboteneKombinationen(bool aMitPflicht);
    // Chosen options that may not go together.
    void PaarweiseKonflikte();
    // The required options still to choose, unless one of them is chosen.
    void Pflichtangaben();

    const TKombiErgebnis &Ergebnis() const { return fErgebnis; }

private:
    void FehlerUebernehmen();
    // The rules, in list order, valid for the address whose lens pattern matches the lens;
    // read once per check.
    const QList<Tgpl6DataKombination *> &GlasRegeln();

    const Tgpl6DataKombinationsListe &fRegeln;
    const TKombiRegelIndex *fIndex;
    std::optional<QList<Tgpl6DataKombination *>> fGlasRegeln;
    const Tgpl6Dataobject *fRoot;
    // The coating lists: the index's, or made for this check alone; null without a root.
    std::optional<TBeschichtungsIndex> fEigeneBeschichtungen;
    const TBeschichtungsIndex *fBeschichtungen = nullptr;
    const Tgpl6DataGlas *fGlas = nullptr;
    QString fGlasEdv;
    QString fAdresse;
    QString fFarbEdv;
    // The chosen options with the tint of the chosen colour.
    QStringList fCodes;

    Tgpl6FormelBeschichtungsTypSet fTypen;
    QStringList fKandidaten;
    // The codes of the result's lists of the same names.
    TEdvCodeSet fInkompatibel;
    TEdvCodeSet fAusserhalb;
    TEdvCodeSet fNichtLieferbar;
    TCodeSetNoCase fFehler;
    TCodeSetNoCase fPflicht;
    TCodeSetNoCase fPflichtFarben;
    bool fPflichtGefunden = false;
    TKombiErgebnis fErgebnis;
};
