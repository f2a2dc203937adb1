/*
 * Models combination rules between a lens code, three coating codes and a colour code, each with a
 * deliverability. Fields may hold the full wildcards "******" and "***". Setters call Changed,
 * which has the owning Tgpl6DataKombinationsListe re-sort itself by an upper-cased fixed-width
 * key. ChangeCode switches re-sorting off for bulk renames and sorts once afterwards. The list
 * filters rules by lens pattern, address and selection, and leaves the availability and test
 * results to TKombiPruefung, copying them into the caller's output lists.
 */
#include "catalogue/kombination.h"

#include "base/exceptions.h"
#include "catalogue/adresse.h"
#include "catalogue/beschichtung.h"
#include "catalogue/edvcode.h"
#include "catalogue/glas.h"
#include "catalogue/gpl6dataobject.h"
#include "catalogue/kombipruefung.h"
#include "catalogue/lieferbare.h"

#include <algorithm>
#include <charconv>
#include <utility>

// Full wildcards sized to the six-character lens and coating fields and the three-character colour
// field; ClearData puts them in every code slot.
static const QString kBeschWildcard = QStringLiteral("******");
static const QString kFarbWildcard = QStringLiteral("***");

Tgpl6DataKombination::Tgpl6DataKombination(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

Tgpl6DataKombination::~Tgpl6DataKombination() = default;

void Tgpl6DataKombination::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
    // A cleared rule is not deliverable and has full wildcards everywhere, which BetrifftAuswahl
    // treats as a ban on everything.
    fLieferbarkeit = koNichtLieferbar;
    fGlasEDVCode = kBeschWildcard;
    fBesch1EDVCode = kBeschWildcard;
    fBesch2EDVCode = kBeschWildcard;
    fBesch3EDVCode = kBeschWildcard;
    fFarbeEdvCode = kFarbWildcard;
    fMarkiert = false;
    fUngueltigeAdressenEdvCodes.clear();
}

// Returns a reference, so the getter and setters share one index check; an index other than 1, 2
// or 3 goes to RaiseIndexError with aContext naming the caller.
QString &Tgpl6DataKombination::BeschSlot(int aIndex, const QString &aContext)
{
    switch (aIndex) {
    case 1:
        return fBesch1EDVCode;
    case 2:
        return fBesch2EDVCode;
    case 3:
        return fBesch3EDVCode;
    default:
        RaiseIndexError(aIndex, aContext, QStringLiteral("aIndex"));
    }
}

QString Tgpl6DataKombination::GetBeschEdvCode(int aIndex) const
{
    // The const_cast only reuses the slot lookup; the slot is read and returned by value.
    return const_cast<Tgpl6DataKombination *>(this)->BeschSlot(aIndex,
                                                               QStringLiteral("Tgpl6DataKombination.GetBeschEdvCode"));
}

void Tgpl6DataKombination::Changed()
{
    // Only a rule whose parent is a combination list triggers a resort, and Resort itself does
    // nothing while resorting is off.
    if (auto *liste = dynamic_cast<Tgpl6DataKombinationsListe *>(Parent()))
        liste->Resort();
}

void Tgpl6DataKombination::SetLieferbarkeit(Tgpl6Kombination aValue)
{
    fLieferbarkeit = aValue;
    Changed();
}

void Tgpl6DataKombination::SetGlasEDVCode(const QString &aValue)
{
    fGlasEDVCode = aValue;
    Changed();
}

void Tgpl6DataKombination::SetBesch1EDVCode(const QString &aValue)
{
    SetBeschEdvCode(1, aValue);
}
void Tgpl6DataKombination::SetBesch2EDVCode(const QString &aValue)
{
    SetBeschEdvCode(2, aValue);
}
void Tgpl6DataKombination::SetBesch3EDVCode(const QString &aValue)
{
    SetBeschEdvCode(3, aValue);
}

void Tgpl6DataKombination::SetBeschEdvCode(int aIndex, const QString &aValue)
{
    BeschSlot(aIndex, QStringLiteral("Tgpl6DataKombination.SetBeschEdvCode")) = aValue;
    Changed();
}

void Tgpl6DataKombination::SetFarbeEdvCode(const QString &aValue)
{
    fFarbeEdvCode = aValue;
    Changed();
}

// Only spaces are trimmed, e.g. "AR  " gives "AR" and "   " gives an empty text.
static QString WithoutTrailingBlanks(const QString &aText)
{
    qsizetype n = aText.size();
    while (n > 0 && aText.at(n - 1) == u' ')
        --n;
    return aText.left(n);
}

// Counts coating slots that are empty or hold only blanks; a wildcard slot is not counted.
int Tgpl6DataKombination::LeerEdvCount() const
{
    int n = 0;
    for (const QString *slot : {&fBesch1EDVCode, &fBesch2EDVCode, &fBesch3EDVCode})
        n += WithoutTrailingBlanks(*slot).isEmpty() ? 1 : 0;
    return n;
}

// Only the exact six-star text counts, so a partial pattern such as "AR****" does not.
int Tgpl6DataKombination::BeschFullWildCardMenge() const
{
    int n = 0;
    for (const QString *slot : {&fBesch1EDVCode, &fBesch2EDVCode, &fBesch3EDVCode})
        n += *slot == kBeschWildcard ? 1 : 0;
    return n;
}

// Returns the first slot that is not the full wildcard, which may itself be empty; returns an
// empty text if all three are wildcards.
QString Tgpl6DataKombination::FirstBeschEdvOhneFullWildcard() const
{
    for (const QString *slot : {&fBesch1EDVCode, &fBesch2EDVCode, &fBesch3EDVCode})
        if (*slot != kBeschWildcard)
            return *slot;
    return QString();
}

bool Tgpl6DataKombination::MatchOK(const QStringList &aBeschEdvCodes, const QString &aFarbEdv) const
{
    const int leer = LeerEdvCount();
    const qsizetype anzahl = aBeschEdvCodes.size();
    // A rule with k empty slots accepts at most 3−k selected coatings; e.g. two empty slots and
    // two selected codes give false. With no empty slot, any number is accepted.
    if ((leer == 1 && anzahl > 2) || (leer == 2 && anzahl > 1) || (leer == 3 && anzahl > 0))
        return false;
    const QString *slotCodes[] = {&fBesch1EDVCode, &fBesch2EDVCode, &fBesch3EDVCode};
    for (int i = 0; i < 3; ++i) {
        // The last `leer` beschCodes are the empty ones and need no code.
        if (i >= 3 - leer)
            continue;
        // Each non-empty slot needs at least one selected code matching its pattern; one code may
        // satisfy several slots.
        bool satisfied = false;
        for (const QString &code : aBeschEdvCodes)
            satisfied = satisfied || EdvPatternMatches(*slotCodes[i], code);
        if (!satisfied)
            return false;
    }
    // The colour pattern is checked only after every coating slot is satisfied.
    return EdvPatternMatches(fFarbeEdvCode, aFarbEdv);
}

bool Tgpl6DataKombination::BetrifftAuswahl(const QStringList &aBeschEdvCodes, const QString &aFarbEdv) const
{
    // A rule concerns any selection when it is koNurLieferbar, or when it bans everything (not
    // deliverable, all three coatings and the colour full wildcards); otherwise its patterns must
    // match.
    const bool alleVerboten = fLieferbarkeit == koNichtLieferbar && BeschFullWildCardMenge() == 3 && FarbeIsWildCard();
    return fLieferbarkeit == koNurLieferbar || alleVerboten || MatchOK(aBeschEdvCodes, aFarbEdv);
}

QString Tgpl6DataKombination::BeschEdvCodeToTabString() const
{
    QStringList codes;
    for (const QString *slot : {&fBesch1EDVCode, &fBesch2EDVCode, &fBesch3EDVCode})
        if (!slot->isEmpty() && !slot->contains(u'*') && !ContainsEdvCode(codes, *slot))
            codes.append(*slot);
    std::sort(codes.begin(), codes.end(), TCodeLessNoCase());
    // Pads to three coating columns so the colour always lands in the fourth; e.g. slots
    // "HC2","AR1","******" with colour "***" give "AR1\tHC2\t\t", and trimming the tabs leaves
    // "AR1\tHC2".
    while (codes.size() < 3)
        codes.append(QString());
    QString text;
    for (const QString &code : codes)
        text += code + QLatin1Char('\t');
    if (!fFarbeEdvCode.contains(u'*'))
        text += fFarbeEdvCode;
    while (text.endsWith(u'\t'))
        text.chop(1);
    return text;
}

bool Tgpl6DataKombination::IsAdresseCodeSubcodeGueltig(const QString &aAdresse, bool aCheck) const
{
    // No address means no restriction by address.
    if (aAdresse.isEmpty())
        return true;
    // Codes listed as invalid are rejected even when aCheck is false.
    if (ContainsEdvCode(fUngueltigeAdressenEdvCodes, aAdresse))
        return false;
    const Tgpl6Dataobject *root = Rootgpl6Dataobject();
    if (!aCheck || !root)
        return true;
    const Tgpl6DataAdresse *adresse = nullptr;
    // There is no break, so when several addresses give the same text the last one is used; if
    // none is found, codes are only checked for existing in the lens and coating lists.
    for (const Tgpl6DataAdresse *kandidat : root->Adressliste())
        if (kandidat->HerstellerCodeSubCodeLand(QString()) == aAdresse)
            adresse = kandidat;
    // A plain lens code must exist in the lens list and, if an address was found, be deliverable
    // there; codes IsPlainEdvCode rejects are not checked.
    if (IsPlainEdvCode(fGlasEDVCode)
        && (!root->Glasliste().GlasObjectByEdvCode(fGlasEDVCode, 1)
            || (adresse && !adresse->LieferbareGlaeser().IsGlasEdvCodeLieferbar(fGlasEDVCode))))
        return false;
    for (const QString *slot : {&fBesch1EDVCode, &fBesch2EDVCode, &fBesch3EDVCode})
        if (IsPlainEdvCode(*slot)
            && (!root->Beschichtungsliste().BeschichtungsObjectByEdvCode(*slot)
                || (adresse && !adresse->LieferbareBeschichtungen().IsBeschichtungsEdvCodeLieferbar(*slot))))
            return false;
    return true;
}

// aText cut or filled with blanks to aWidth characters, written at aZiel; gives the end.
static QChar *PutFixed(QChar *aZiel, const QString &aText, qsizetype aWidth, bool aUpper)
{
    // E.g. "AR1" at width 6 becomes "AR1" plus three blanks, and "ABCDEFG" becomes "ABCDEF";
    // fill_n returns the position after the padding.
    const qsizetype n = qMin(aText.size(), aWidth);
    const QChar *text = aText.constData();
    for (qsizetype i = 0; i < n; ++i)
        *aZiel++ = aUpper ? AsciiUpper(text[i]) : text[i];
    return std::fill_n(aZiel, aWidth - n, QChar(u' '));
}

QString Tgpl6DataKombination::MakeSortString(bool aUpper) const
{
    // Written in place into one string: the rules are sorted by it on every resort.
    char ziffern[3];
    // Deliverability is written in decimal digits between the lens and coating fields, so rules
    // order by lens code first, then deliverability, coatings and colour.
    const char *ende = std::to_chars(ziffern, ziffern + sizeof ziffern, unsigned(fLieferbarkeit)).ptr;
    const qsizetype stellen = ende - ziffern;
    // Every character is written below: 6 + digits + 18 + 3, e.g. 28 for a one-digit
    // deliverability, so none stays uninitialised.
    QString s(6 + stellen + 6 + 6 + 6 + 3, Qt::Uninitialized);
    QChar *p = PutFixed(s.data(), fGlasEDVCode, 6, aUpper);
    for (const char *z = ziffern; z != ende; ++z)
        *p++ = QLatin1Char(*z);
    p = PutFixed(p, fBesch1EDVCode, 6, aUpper);
    p = PutFixed(p, fBesch2EDVCode, 6, aUpper);
    p = PutFixed(p, fBesch3EDVCode, 6, aUpper);
    PutFixed(p, fFarbeEdvCode, 3, aUpper);
    return s;
}

QString Tgpl6DataKombination::SortString() const
{
    // Keeps the codes' case; SortKey upper-cases ASCII letters so case does not affect the order.
    return MakeSortString(false);
}

QString Tgpl6DataKombination::SortKey() const
{
    return MakeSortString(true);
}

Tgpl6DataKombinationsListe::Tgpl6DataKombinationsListe(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : Tgpl6ObjectList(aRootgpl6Dataobject, aParent)
{
}

// The coating parameters come in the order 1, 3, 2 after deliverability and colour. Fields are
// written directly, skipping Changed, so the list is sorted only once; the returned pointer, not
// an index, identifies the new rule after sorting.
Tgpl6DataKombination *Tgpl6DataKombinationsListe::SetKombi(const QString &aGlasEdv, const QString &aBesch1Edv,
                                                           Tgpl6Kombination aLieferbarkeit, const QString &aFarbEdv,
                                                           const QString &aBesch3Edv, const QString &aBesch2Edv)
{
    Tgpl6DataKombination *kombi = AddKombination();
    kombi->fGlasEDVCode = aGlasEdv;
    kombi->fBesch1EDVCode = aBesch1Edv;
    kombi->fBesch2EDVCode = aBesch2Edv;
    kombi->fBesch3EDVCode = aBesch3Edv;
    kombi->fFarbeEdvCode = aFarbEdv;
    kombi->fLieferbarkeit = aLieferbarkeit;
    Resort();
    return kombi;
}

void Tgpl6DataKombinationsListe::SetEnableResort(bool aValue)
{
    // Switching resorting back on sorts at once, so changes made while it was off are put in
    // order.
    FEnableResort = aValue;
    if (aValue)
        Resort();
}

void Tgpl6DataKombinationsListe::Resort(bool doTempEnableResort)
{
    // doTempEnableResort forces one sort even while resorting is off; an empty list is never
    // sorted.
    if ((!FEnableResort && !doTempEnableResort) || Count() == 0)
        return;
    // Keys made once, upper-cased, so the comparison is a plain one.
    SortByKey(
        [](const TCustomgpl6Object *aKombi) { return static_cast<const Tgpl6DataKombination *>(aKombi)->SortKey(); });
}

template<class Change>
void Tgpl6DataKombinationsListe::ChangeCode(const QString &aAlt, const QString &aNeu, Change change)
{
    // A rename to the same code does nothing.
    if (SameEdvCode(aAlt, aNeu))
        return;
    // Resorting is off during the loop and the previous setting is restored afterwards;
    // SetEnableResort then sorts once, but only if resorting was on before.
    const bool enableResort = FEnableResort;
    FEnableResort = false;
    for (Tgpl6DataKombination *kombi : *this)
        change(kombi);
    SetEnableResort(enableResort);
}

void Tgpl6DataKombinationsListe::ChangeGlasEDVCode(const QString &aAlt, const QString &aNeu)
{
    ChangeCode(aAlt, aNeu, [&](Tgpl6DataKombination *kombi) {
        if (SameEdvCode(kombi->fGlasEDVCode, aAlt))
            kombi->fGlasEDVCode = aNeu;
    });
}

void Tgpl6DataKombinationsListe::ChangeBeschEDVCode(const QString &aAlt, const QString &aNeu)
{
    ChangeCode(aAlt, aNeu, [&](Tgpl6DataKombination *kombi) {
        // Every slot holding the old code is renamed, so a rule listing it twice changes both.
        for (QString *slot : {&kombi->fBesch1EDVCode, &kombi->fBesch2EDVCode, &kombi->fBesch3EDVCode})
            if (SameEdvCode(*slot, aAlt))
                *slot = aNeu;
    });
}

void Tgpl6DataKombinationsListe::ChangeFarbEDVCode(const QString &aAlt, const QString &aNeu)
{
    ChangeCode(aAlt, aNeu, [&](Tgpl6DataKombination *kombi) {
        if (SameEdvCode(kombi->fFarbeEdvCode, aAlt))
            kombi->fFarbeEdvCode = aNeu;
    });
}

void Tgpl6DataKombinationsListe::DelKombiBesch(const QString &aBeschEdv)
{
    // Empty codes and patterns are ignored, so a wildcard cannot delete many rules at once.
    if (aBeschEdv.isEmpty() || aBeschEdv.contains(u'*'))
        return;
    // Walks backwards so Delete(i) never shifts a rule that has not been visited yet.
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        const Tgpl6DataKombination *kombi = Item(i);
        if (SameEdvCode(kombi->Besch1EDVCode(), aBeschEdv) || SameEdvCode(kombi->Besch2EDVCode(), aBeschEdv)
            || SameEdvCode(kombi->Besch3EDVCode(), aBeschEdv))
            Delete(i);
    }
}

namespace {

// A null output means the caller does not want that list.
void Setze(QStringList *aAusgabe, const QStringList &aCodes)
{
    if (aAusgabe)
        *aAusgabe = aCodes;
}

void SetzeFarben(const TLieferbareFarben &aFarben, QStringList *aSystemAusgeschlossen,
                 QStringList *aGruppeAusgeschlossen, QStringList *aRegelAusgeschlossen, QStringList *aLieferbar)
{
    Setze(aLieferbar, aFarben.lieferbar);
    Setze(aRegelAusgeschlossen, aFarben.durchRegelnAusgeschlossen);
    Setze(aGruppeAusgeschlossen, aFarben.nichtInProduktgruppe);
    // The "system excluded" output receives the incompatible colours.
    Setze(aSystemAusgeschlossen, aFarben.inkompatibel);
}

} // namespace

void Tgpl6DataKombinationsListe::FillKombiListFilterGlas(const QString &aGlasEdv, const QString &aAdresse,
                                                         QList<Tgpl6DataKombination *> &aListe) const
{
    // The output is cleared first, so it holds only the rules of this call.
    aListe.clear();
    for (Tgpl6DataKombination *kombi : *this)
        if (EdvPatternMatches(kombi->fGlasEDVCode, aGlasEdv) && kombi->IsAdresseCodeSubcodeGueltig(aAdresse))
            aListe.append(kombi);
}

void Tgpl6DataKombinationsListe::FillKombiListFilterGlasBesch(const QString &aGlasEdv,
                                                              const QStringList &aBeschEdvCodes,
                                                              QList<Tgpl6DataKombination *> &aListe,
                                                              const QString &aAdresse, const QString &aFarbEdv) const
{
    // Narrows the lens and address filter to rules that concern the given coatings and colour.
    FillKombiListFilterGlas(aGlasEdv, aAdresse, aListe);
    aListe.removeIf(
        [&](const Tgpl6DataKombination *kombi) { return !kombi->BetrifftAuswahl(aBeschEdvCodes, aFarbEdv); });
}

void Tgpl6DataKombinationsListe::LieferbareBeschichtungsEDV(const QString &aGlasEdv, const QString &aAdresse,
                                                            bool FarbeAusnehmen, bool MitPrismaCylinder,
                                                            QStringList *aInkompatibel,
                                                            QStringList *aNichtInProduktgruppe,
                                                            QStringList *aDurchRegelnAusgeschlossen,
                                                            QStringList *aLieferbar) const
{
    // Both coating queries run the same TKombiPruefung::Lieferbar; the _2 form merges the three
    // excluded groups through NichtLieferbar.
    const TKombiErgebnis ergebnis = TKombiPruefung::Lieferbar(*this, aGlasEdv, aAdresse, FarbeAusnehmen,
                                                              MitPrismaCylinder);
    Setze(aInkompatibel, ergebnis.inkompatibel);
    Setze(aNichtInProduktgruppe, ergebnis.nichtInProduktgruppe);
    Setze(aDurchRegelnAusgeschlossen, ergebnis.durchRegelnAusgeschlossen);
    Setze(aLieferbar, ergebnis.lieferbar);
}

void Tgpl6DataKombinationsListe::LieferbareBeschichtungsEDV_2(const QString &aGlasEdv, const QString &aAdresse,
                                                              bool FarbeAusnehmen, bool MitPrismaCylinder,
                                                              QStringList *aNichtLieferbar,
                                                              QStringList *aLieferbar) const
{
    const TKombiErgebnis ergebnis = TKombiPruefung::Lieferbar(*this, aGlasEdv, aAdresse, FarbeAusnehmen,
                                                              MitPrismaCylinder);
    Setze(aNichtLieferbar, ergebnis.NichtLieferbar());
    Setze(aLieferbar, ergebnis.lieferbar);
}

void Tgpl6DataKombinationsListe::LieferbareFarbEDV(const QString &aGlasEdv, const QString &aAdresse,
                                                   const QString &aFarbgruppenName, QStringList *aSystemAusgeschlossen,
                                                   QStringList *aGruppeAusgeschlossen,
                                                   QStringList *aRegelAusgeschlossen, QStringList *aLieferbar) const
{
    SetzeFarben(TKombiPruefung::Farben(*this, aGlasEdv, aAdresse, aFarbgruppenName), aSystemAusgeschlossen,
                aGruppeAusgeschlossen, aRegelAusgeschlossen, aLieferbar);
}

void Tgpl6DataKombinationsListe::LieferbareFarbNamen(const QString &aGlasEdv, const QString &aAdresse,
                                                     const QString &aFarbgruppenName,
                                                     QStringList *aSystemAusgeschlossen,
                                                     QStringList *aGruppeAusgeschlossen,
                                                     QStringList *aRegelAusgeschlossen, QStringList *aLieferbar) const
{
    SetzeFarben(TKombiPruefung::FarbNamen(*this, aGlasEdv, aAdresse, aFarbgruppenName), aSystemAusgeschlossen,
                aGruppeAusgeschlossen, aRegelAusgeschlossen, aLieferbar);
}

int Tgpl6DataKombinationsListe::TestKombi_2(const QString &aGlasEdv, const QString &aAdresse,
                                            QStringList *aPflichtFarben, bool &aFarbFehler, const QString &aFarbEdv,
                                            QStringList *aPflichtBeschichtungen, QStringList &aFehlerCodes,
                                            const QStringList &aBeschEdvCodes) const
{
    // Required coatings are only asked of Pruefe when the caller passes a list for them.
    const TKombiErgebnis ergebnis = TKombiPruefung::Pruefe(*this, aGlasEdv, aAdresse, aBeschEdvCodes, aFarbEdv,
                                                           aPflichtBeschichtungen != nullptr);
    // The result counts the problems, e.g. one error code, two required coatings and one required
    // colour with aPflichtFarben null give 3.
    aFarbFehler = ergebnis.farbFehler;
    aFehlerCodes = ergebnis.fehlerCodes;
    Setze(aPflichtBeschichtungen, ergebnis.pflichtBeschichtungen);
    Setze(aPflichtFarben, ergebnis.pflichtFarben);
    // Required colours count only for a caller that asks for them.
    return int(ergebnis.fehlerCodes.size() + ergebnis.pflichtBeschichtungen.size()
               + (aPflichtFarben ? ergebnis.pflichtFarben.size() : 0));
}

int Tgpl6DataKombinationsListe::TestKombi(const QString &aGlasEdv, const QString &aBesch1, const QString &aBesch2,
                                          const QString &aBesch3, const QString &aBesch4, const QString &aBesch5,
                                          const QString &aBesch6, const QString &aAdresse,
                                          const QString &aFarbEdv) const
{
    // Empty coating arguments are skipped, e.g. only aBesch1 and aBesch3 set give two codes.
    QStringList codes;
    for (const QString *code : {&aBesch1, &aBesch2, &aBesch3, &aBesch4, &aBesch5, &aBesch6})
        if (!code->isEmpty())
            codes.append(*code);
    QStringList fehler;
    bool farbFehler = false;
    // Null is passed for both required lists, so required colours are not counted and Pruefe is
    // not asked for required coatings.
    return TestKombi_2(aGlasEdv, aAdresse, nullptr, farbFehler, aFarbEdv, nullptr, fehler, codes);
}
