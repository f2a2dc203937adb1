/*
 * Runs the combination check of a lens as phases that share this object's state. The constructor
 * gathers the chosen option codes, plus the tint of the chosen colour, into fCodes. Kandidaten
 * splits the catalogue's options into candidates, incompatible ones and those outside the lens's
 * product groups. Regeln applies the lens's rules to the candidates and marks chosen options that
 * end up not deliverable as errors. VerboteneKombinationen, PaarweiseKonflikte and Pflichtangaben
 * add errors and required options, and each phase copies the error set into the result. Regeln
 * reads the sets Kandidaten fills, and VerboteneKombinationen reads fNichtLieferbar from Regeln,
 * so the static entry points call them in that order.
 */
#include "catalogue/kombipruefung.h"

#include "base/datetime.h"
#include "catalogue/beschichtung.h"
#include "catalogue/farbe.h"
#include "catalogue/glas.h"
#include "catalogue/gpl6dataobject.h"
#include "catalogue/kombination.h"
#include "catalogue/kombiregelindex.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// A prohibition slot equal to this is skipped, so it never turns every chosen code into an error.
const QString kBeschWildcard = QStringLiteral("******");

// A colour that names one colour: no wildcard and not blank.
bool IsPlainFarbe(const QString &aFarbe)
{
    // "***" and "   " both fail this test, so wildcard and blank rule colours never name a colour
    // or a tint.
    return !aFarbe.contains(u'*') && !aFarbe.trimmed().isEmpty();
}

// An ordered code list with a key set, so membership tests stay constant-time; the
// codes' hashes alongside, so that a code is found in the list without comparing texts.
class TCodeListe
{
public:
    // Goes through Add, so a duplicate in aCodes is dropped and the first occurrence keeps its
    // place.
    explicit TCodeListe(const QStringList &aCodes)
    {
        for (const QString &code : aCodes)
            Add(code);
    }
    bool Contains(const QString &aCode) const { return fKeys.Contains(aCode); }
    // Appends a code not yet in the list.
    void Add(const QString &aCode)
    {
        // fCodes, fHashes and fKeys change together, so index i of the two lists always refers to
        // the same code.
        if (!Contains(aCode)) {
            fCodes.append(aCode);
            fHashes.append(TEdvCodeHash()(aCode));
            fKeys.Insert(aCode);
        }
    }
    template<class Pred>
    void RemoveIf(Pred aPred)
    {
        // Compacts in place and keeps the order: for A, B, C with B matching, A stays at 0, C
        // moves to 1 and both lists are cut to 2.
        qsizetype behalten = 0;
        for (qsizetype i = 0; i < fCodes.size(); ++i) {
            if (aPred(std::as_const(fCodes)[i])) {
                fKeys.Remove(fCodes[i]);
                continue;
            }
            if (behalten != i) {
                fCodes[behalten] = std::move(fCodes[i]);
                fHashes[behalten] = fHashes[i];
            }
            ++behalten;
        }
        fCodes.resize(behalten);
        fHashes.resize(behalten);
    }
    void Remove(const QString &aCode)
    {
        // The key set answers first, so a code that is not held costs no scan of the list.
        if (!Contains(aCode))
            return;
        // Each code is held once.
        const size_t hash = TEdvCodeHash()(aCode);
        for (qsizetype i = 0; i < fCodes.size(); ++i)
            if (fHashes[i] == hash && TEdvCodeEqual()(fCodes[i], aCode)) {
                fCodes.removeAt(i);
                fHashes.removeAt(i);
                break;
            }
        fKeys.Remove(aCode);
    }
    void Clear()
    {
        fCodes.clear();
        fHashes.clear();
        // All three members are reset together so the list and the key set cannot drift apart.
        fKeys = TEdvCodeSet();
    }
    const QStringList &Codes() const { return fCodes; }
    const TEdvCodeSet &Keys() const { return fKeys; }

private:
    QStringList fCodes;
    QList<size_t> fHashes;
    TEdvCodeSet fKeys;
};

// Keeps the order of aCodes and drops a code found in any of the sets; duplicates within aCodes
// are not removed.
QStringList Ohne(const QStringList &aCodes, std::initializer_list<const TEdvCodeSet *> aSets)
{
    QStringList result;
    for (const QString &code : aCodes)
        if (std::none_of(aSets.begin(), aSets.end(), [&code](const TEdvCodeSet *set) { return set->Contains(code); }))
            result.append(code);
    return result;
}

std::array<QString, 3> BeschSlots(const Tgpl6DataKombination &aKombi)
{
    // The slot texts as stored, blank and wildcard slots included; callers filter them.
    return {aKombi.Besch1EDVCode(), aKombi.Besch2EDVCode(), aKombi.Besch3EDVCode()};
}

} // namespace

TKombiPruefung::TKombiPruefung(const Tgpl6DataKombinationsListe &aRegeln, const QString &aGlasEdv,
                               const QString &aAdresse, const QStringList &aBeschEdvCodes, const QString &aFarbEdv,
                               const TKombiRegelIndex *aIndex)
    : fRegeln(aRegeln)
    , fIndex(aIndex)
    , fRoot(aRegeln.Rootgpl6Dataobject())
    , fGlasEdv(aGlasEdv)
    , fAdresse(aAdresse)
    , fFarbEdv(aFarbEdv)
{
    // Without a root every pointer stays null and fCodes empty, and each phase then returns early
    // or finds nothing.
    if (!fRoot)
        return;
    fBeschichtungen = fIndex ? fIndex->Beschichtungen() : nullptr;
    // The own index lives in fEigeneBeschichtungen, so the pointer stays valid as long as the
    // check.
    if (!fBeschichtungen)
        fBeschichtungen = &fEigeneBeschichtungen.emplace(fRoot->Beschichtungsliste());
    // May be null for an unknown lens; Kandidaten then leaves every option list empty.
    fGlas = fRoot->Glasliste().GlasObjectByEdvCode(aGlasEdv, 1);
    // Case-insensitive, so codes that differ only in case count once; the chosen colour's tint is
    // checked like a chosen option.
    TCodeSetNoCase gewaehlt;
    for (const QString &code : aBeschEdvCodes)
        if (!code.isEmpty())
            gewaehlt.insert(code);
    if (!aFarbEdv.isEmpty())
        if (const QString tint = fRoot->Beschichtungsliste().BeschichtungsEdvFromFarbEdv_2(aFarbEdv); !tint.isEmpty())
            gewaehlt.insert(tint);
    fCodes = QStringList(gewaehlt.begin(), gewaehlt.end());
}

TKombiErgebnis TKombiPruefung::Lieferbar(const Tgpl6DataKombinationsListe &aRegeln, const QString &aGlasEdv,
                                         const QString &aAdresse, bool FarbeAusnehmen, bool MitPrismaCylinder,
                                         const TKombiRegelIndex *aIndex)
{
    // No chosen options or colour, so only the option lists of the result carry anything.
    TKombiPruefung pruefung(aRegeln, aGlasEdv, aAdresse, {}, {}, aIndex);
    pruefung.Kandidaten(MitPrismaCylinder);
    pruefung.Regeln(FarbeAusnehmen);
    return pruefung.fErgebnis;
}

TKombiErgebnis TKombiPruefung::Pruefe(const Tgpl6DataKombinationsListe &aRegeln, const QString &aGlasEdv,
                                      const QString &aAdresse, const QStringList &aBeschEdvCodes,
                                      const QString &aFarbEdv, bool aMitPflicht, const TKombiRegelIndex *aIndex)
{
    TKombiPruefung pruefung(aRegeln, aGlasEdv, aAdresse, aBeschEdvCodes, aFarbEdv, aIndex);
    // Prism and cylinder options are always candidates here, and FarbeAusnehmen is off.
    pruefung.Kandidaten(true);
    pruefung.Regeln(false);
    pruefung.VerboteneKombinationen(aMitPflicht);
    pruefung.PaarweiseKonflikte();
    pruefung.Pflichtangaben();
    return pruefung.fErgebnis;
}

TLieferbareFarben TKombiPruefung::Farben(const Tgpl6DataKombinationsListe &aRegeln, const QString &aGlasEdv,
                                         const QString &aAdresse, const QString &aFarbgruppenName,
                                         const TKombiRegelIndex *aIndex)
{
    // FarbeAusnehmen is on, so a rule naming one colour does not put its whole tint into the
    // deliverable options.
    TKombiPruefung pruefung(aRegeln, aGlasEdv, aAdresse, {}, {}, aIndex);
    const Tgpl6Dataobject *root = pruefung.fRoot;
    if (!root)
        return {};
    pruefung.Kandidaten(false);
    pruefung.Regeln(true);
    const TKombiErgebnis &beschichtungen = pruefung.fErgebnis;
    const Tgpl6DataBeschichtungsliste &liste = root->Beschichtungsliste();
    const TEdvCodeSet &tintSet = pruefung.fBeschichtungen->Tints();
    // Keeps only the tints of a coating list and turns them into the colour codes they own.
    const auto farben = [&](const QStringList &aCodes) {
        QStringList nurTints = aCodes;
        nurTints.removeIf([&tintSet](const QString &code) { return !tintSet.Contains(code); });
        QStringList result;
        liste.FarbEDVCodesFromBeschichtungsEDVCodes(nurTints, result);
        return result;
    };
    TLieferbareFarben ergebnis;
    QStringList &f = ergebnis.lieferbar;
    QStringList &e = ergebnis.durchRegelnAusgeschlossen;
    f = farben(beschichtungen.lieferbar);
    e = farben(beschichtungen.durchRegelnAusgeschlossen);
    ergebnis.nichtInProduktgruppe = farben(beschichtungen.nichtInProduktgruppe);
    ergebnis.inkompatibel = farben(beschichtungen.inkompatibel);

    // Moves only a colour present in the source, removing every spelling the code comparison
    // treats as equal and adding it to the target once.
    const auto verschiebe = [](QStringList &aVon, QStringList &aNach, const QString &aFarbe) {
        if (!ContainsEdvCode(aVon, aFarbe))
            return;
        aVon.removeIf([&aFarbe](const QString &code) { return SameEdvCode(code, aFarbe); });
        if (!ContainsEdvCode(aNach, aFarbe))
            aNach.append(aFarbe);
    };
    // Rules run in list order, so a later rule can move a colour back. A permission or "only
    // deliverable with" rule makes its colour deliverable; a prohibition excludes it only when all
    // three coating slots are the full wildcard.
    for (const Tgpl6DataKombination *kombi : pruefung.GlasRegeln()) {
        const QString &farbe = kombi->FarbeEdvCode();
        if (kombi->FarbeIsWildCard() || farbe.trimmed().isEmpty())
            continue;
        if (kombi->Lieferbarkeit() == koLieferbar || kombi->Lieferbarkeit() == koNurLieferbar)
            verschiebe(e, f, farbe);
        else if (kombi->BeschFullWildCardMenge() == 3)
            verschiebe(f, e, farbe);
    }
    // Iterates a copy because verschiebe edits f. If no tint has that name the group is empty and
    // every deliverable colour moves to the excluded list.
    if (!aFarbgruppenName.isEmpty()) {
        QStringList gruppe;
        if (const Tgpl6DataBeschichtung *tint = liste.BeschichtungsObjectByName(aFarbgruppenName, 1, aGlasEdv))
            tint->FarbListe().AlleFarbEdvCodesToStrings(gruppe, true);
        const TEdvCodeSet gruppeSet(gruppe);
        for (const QString &farbe : QStringList(f))
            if (!gruppeSet.Contains(farbe))
                verschiebe(f, e, farbe);
    }
    return ergebnis;
}

TLieferbareFarben TKombiPruefung::FarbNamen(const Tgpl6DataKombinationsListe &aRegeln, const QString &aGlasEdv,
                                            const QString &aAdresse, const QString &aFarbgruppenName,
                                            const TKombiRegelIndex *aIndex)
{
    TLieferbareFarben farben = Farben(aRegeln, aGlasEdv, aAdresse, aFarbgruppenName, aIndex);
    // Each of the four lists is replaced by the names of its colour codes.
    if (const Tgpl6Dataobject *root = aRegeln.Rootgpl6Dataobject())
        for (QStringList *liste :
             {&farben.lieferbar, &farben.durchRegelnAusgeschlossen, &farben.nichtInProduktgruppe, &farben.inkompatibel})
            root->Beschichtungsliste().FarbFarbnamenFromFarbEdvCodes(*liste, *liste);
    return farben;
}

const QList<Tgpl6DataKombination *> &TKombiPruefung::GlasRegeln()
{
    // Filled on the first call and reused by every later phase of this check.
    if (!fGlasRegeln) {
        fGlasRegeln.emplace();
        if (fIndex)
            fIndex->FillKombiListFilterGlas(fGlasEdv, fAdresse, *fGlasRegeln);
        else
            fRegeln.FillKombiListFilterGlas(fGlasEdv, fAdresse, *fGlasRegeln);
    }
    return *fGlasRegeln;
}

void TKombiPruefung::Kandidaten(bool MitPrismaCylinder)
{
    // Other option kinds, and prism or cylinder options unless requested, never become candidates
    // and so land in the incompatible list.
    fTypen = {btEt, btFarbe, BtSonstiges};
    if (MitPrismaCylinder)
        fTypen.Include(btPrismaCylinder);
    if (!fGlas)
        return;
    const Tgpl6DataBeschichtungsliste &beschichtungen = fRoot->Beschichtungsliste();
    fKandidaten = fBeschichtungen->Codes(fTypen, {fGlas->GetMaterial()});
    fKandidaten.removeIf([&](const QString &code) {
        return GlasBeschichtungKonflikt(fGlas, beschichtungen.BeschichtungsObjectByEdvCode(code));
    });
    const TEdvCodeSet kandidatenSet(fKandidaten);
    const QStringList &alle = fBeschichtungen->Codes();
    // Options of every kind that are not candidates count as incompatible. The product group list
    // leaves those out, so a code is in at most one of the two lists.
    fErgebnis.inkompatibel = Ohne(alle, {&kandidatenSet});
    fInkompatibel = TEdvCodeSet(fErgebnis.inkompatibel);
    QStringList ausserhalb;
    fGlas->BeschichtungenNichtInGleicherProduktgruppeEdvCodesToStrings(ausserhalb, alle);
    fErgebnis.nichtInProduktgruppe = Ohne(ausserhalb, {&fInkompatibel});
    fAusserhalb = TEdvCodeSet(fErgebnis.nichtInProduktgruppe);
}

void TKombiPruefung::Regeln(bool FarbeAusnehmen)
{
    if (!fRoot)
        return;
    const Tgpl6DataBeschichtungsliste &beschichtungen = fRoot->Beschichtungsliste();
    // Without a lens the lists stay as Kandidaten left them, but the error marking below still
    // runs.
    if (fGlas) {
        TCodeListe lieferbar(fKandidaten);
        for (const Tgpl6DataKombination *kombi : GlasRegeln()) {
            const std::array<QString, 3> beschCodes = BeschSlots(*kombi);
            // Here a prohibition acts only with the wildcard colour. All three slots full wildcard
            // clears every option; two full wildcards remove the third slot, by pattern when it
            // holds '*'. Other prohibitions are left to VerboteneKombinationen.
            if (kombi->Lieferbarkeit() == koNichtLieferbar) {
                if (!kombi->FarbeIsWildCard())
                    continue;
                if (kombi->BeschFullWildCardMenge() == 3) {
                    lieferbar.Clear();
                } else if (kombi->BeschFullWildCardMenge() == 2) {
                    const QString muster = kombi->FirstBeschEdvOhneFullWildcard();
                    if (muster.contains(u'*'))
                        lieferbar.RemoveIf([&muster](const QString &code) { return EdvPatternMatches(muster, code); });
                    else
                        lieferbar.Remove(muster);
                }
                continue;
            }
            // A permission or "only deliverable with" rule adds its plain slots back, unless any
            // of them is outside the product groups or incompatible; then the whole rule is
            // ignored.
            const bool zaehlt = std::none_of(beschCodes.cbegin(), beschCodes.cend(), [&](const QString &slot) {
                return IsPlainEdvCode(slot) && (fAusserhalb.Contains(slot) || fInkompatibel.Contains(slot));
            });
            if (!zaehlt)
                continue;
            // A rule naming a colour speaks for that colour, not for its whole tint.
            const QString tint = FarbeAusnehmen && IsPlainFarbe(kombi->FarbeEdvCode())
                                     ? beschichtungen.BeschichtungsEdvFromFarbEdv_2(kombi->FarbeEdvCode())
                                     : QString();
            for (const QString &slot : beschCodes)
                if (IsPlainEdvCode(slot) && !(!tint.isEmpty() && SameEdvCode(slot, tint)))
                    lieferbar.Add(slot);
        }
        // Candidates may still lie outside the product groups, so they are taken out again. The
        // rule-excluded list holds the codes of the checked kinds in none of the three other
        // lists.
        fErgebnis.lieferbar = Ohne(lieferbar.Codes(), {&fAusserhalb});
        fErgebnis.durchRegelnAusgeschlossen = Ohne(fBeschichtungen->Codes(fTypen),
                                                   {&lieferbar.Keys(), &fAusserhalb, &fInkompatibel});
    }

    // Any chosen option or tint in one of the three not-deliverable lists is an error.
    fNichtLieferbar = TEdvCodeSet(fErgebnis.NichtLieferbar());
    for (const QString &code : std::as_const(fCodes))
        if (fNichtLieferbar.Contains(code))
            fFehler.insert(code);
    if (!fFarbEdv.isEmpty()) {
        // A separate colour check of the lens without a group name; a chosen colour it does not
        // deliver sets the colour error.
        if (!ContainsEdvCode(Farben(fRegeln, fGlasEdv, fAdresse, QString(), fIndex).lieferbar, fFarbEdv))
            fErgebnis.farbFehler = true;
    }
    FehlerUebernehmen();
}

void TKombiPruefung::VerboteneKombinationen(bool aMitPflicht)
{
    if (!fRoot)
        return;
    const bool farbeNichtLeer = !fFarbEdv.trimmed().isEmpty();
    QList<Tgpl6DataKombination *> regeln = GlasRegeln();
    // A copy, so the cached rule list stays whole for the other phases.
    regeln.removeIf([this](const Tgpl6DataKombination *kombi) { return !kombi->BetrifftAuswahl(fCodes, fFarbEdv); });
    // The rules' codes as one text each, so that a later permission can lift a prohibition.
    TCodeSetNoCase verboteneTexte;
    for (const Tgpl6DataKombination *kombi : std::as_const(regeln)) {
        const std::array<QString, 3> beschCodes = BeschSlots(*kombi);
        const QString &farbe = kombi->FarbeEdvCode();
        const bool passt = kombi->MatchOK(fCodes, fFarbEdv);
        // Without aMitPflicht such a rule takes none of the branches. With it, an exact match
        // means a required option is present and clears errors on its slots; either way its
        // deliverable plain slots become required.
        if (kombi->Lieferbarkeit() == koNurLieferbar && aMitPflicht) {
            if (passt) {
                fPflichtGefunden = true;
                for (const QString &slot : beschCodes)
                    if (IsPlainEdvCode(slot))
                        fFehler.erase(slot);
                if (IsPlainFarbe(farbe))
                    fPflichtFarben.insert(farbe);
            }
            for (const QString &slot : beschCodes)
                if (IsPlainEdvCode(slot) && !fNichtLieferbar.Contains(slot))
                    fPflicht.insert(slot);
        } else if (passt && kombi->Lieferbarkeit() == koNichtLieferbar) {
            // The slot pattern itself becomes the error, and required codes it matches are no
            // longer required.
            for (const QString &slot : beschCodes) {
                if (slot == kBeschWildcard)
                    continue;
                for (const QString &code : std::as_const(fCodes)) {
                    if (!EdvPatternMatches(slot, code))
                        continue;
                    fFehler.insert(slot);
                    std::erase_if(fPflicht, [&slot](const QString &p) { return EdvPatternMatches(slot, p); });
                }
            }
            // A rule naming a colour makes the chosen colour an error and drops it from the
            // required colours.
            if (!farbe.contains(u'*') && farbeNichtLeer) {
                fErgebnis.farbFehler = true;
                fPflichtFarben.erase(farbe);
            }
            verboteneTexte.insert(kombi->BeschEdvCodeToTabString());
        } else if (passt && kombi->Lieferbarkeit() == koLieferbar) {
            // An explicit permission after a prohibition for the same lens lifts its errors.
            for (const QString &slot : beschCodes)
                for (const QString &code : std::as_const(fCodes))
                    if (SameEdvCode(code, slot)) {
                        fFehler.erase(code);
                        verboteneTexte.erase(slot + QStringLiteral("\t\t\t"));
                    }
            // The permission's own text lifts a prohibition with the same sorted codes and colour.
            verboteneTexte.erase(kombi->BeschEdvCodeToTabString());
            if (!farbe.contains(u'*') && farbeNichtLeer)
                fErgebnis.farbFehler = false;
        }
    }
    // A prohibition still standing names at least two options, or an option and a colour.
    for (const QString &text : verboteneTexte) {
        if (text.isEmpty())
            continue;
        // "AR0001\tHC0002" gives the fields AR0001, HC0002, blank, blank, and both codes become
        // errors; "AR0001" alone has neither a second option nor a colour and is skipped.
        QStringList felder = text.split(u'\t');
        while (felder.size() < 4)
            felder.append(QString());
        if (felder[0].isEmpty() || (felder[1].isEmpty() && felder[3].isEmpty()))
            continue;
        for (int i = 0; i < 3; ++i)
            if (!felder[i].isEmpty())
                fFehler.insert(felder[i]);
        if (!felder[3].isEmpty())
            fErgebnis.farbFehler = true;
    }
    FehlerUebernehmen();
}

void TKombiPruefung::PaarweiseKonflikte()
{
    // With fewer than two chosen codes there is no pair to test.
    if (!fRoot || fCodes.size() < 2)
        return;
    const Tgpl6DataBeschichtungsliste &beschichtungen = fRoot->Beschichtungsliste();
    QList<const Tgpl6DataBeschichtung *> eintraege;
    for (const QString &code : std::as_const(fCodes))
        eintraege.append(beschichtungen.BeschichtungsObjectByEdvCode(code));
    // Each pair is tested once: A, B, C give AB, AC and BC. Codes without a catalogue entry are
    // skipped, and both codes of a clashing pair become errors.
    for (qsizetype i = 0; i < fCodes.size(); ++i)
        for (qsizetype j = i + 1; j < fCodes.size(); ++j)
            if (eintraege[i] && eintraege[j] && !eintraege[i]->ZusammenLieferbar(*eintraege[j])) {
                fFehler.insert(fCodes[i]);
                fFehler.insert(fCodes[j]);
            }
    FehlerUebernehmen();
}

void TKombiPruefung::Pflichtangaben()
{
    if (!fRoot)
        return;
    QStringList nichtLieferbarHeute;
    fRoot->Beschichtungsliste().AlleBeschichtungsEdvCodesAusserhalbLieferdatumToStrings(nichtLieferbarHeute, NowDays());
    // Options outside their delivery dates as of today are never required.
    for (const QString &code : std::as_const(nichtLieferbarHeute))
        fPflicht.erase(code);
    // A matched required rule, or no required option left, reports nothing.
    if (fPflichtGefunden || fPflicht.empty())
        return;
    fErgebnis.pflichtBeschichtungen = QStringList(fPflicht.begin(), fPflicht.end());
    // Required colours are only ever noted for a matched required rule, so, as the
    // maker's data has it, this stays empty.
    fErgebnis.pflichtFarben = QStringList(fPflichtFarben.begin(), fPflichtFarben.end());
}

void TKombiPruefung::FehlerUebernehmen()
{
    // Replaces the list, so codes a phase erased from fFehler also leave the result.
    fErgebnis.fehlerCodes = QStringList(fFehler.begin(), fFehler.end());
}
