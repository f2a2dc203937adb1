/*
 * Answers the order entry's catalogue questions. The constructor builds two indexes once: lenses
 * by their case-folded name, and the combination rules. Name lookups use the folded hash and fall
 * back to the catalogue's own search only for names with surrogate pairs. Every combination check
 * goes through Gepruefte, which keeps the last four answers for the current day. Lens and option
 * prices are read from the list purchase price column that EkSpalte names.
 */
#include "entry/katalogabfragen.h"

#include "catalogue/adresse.h"
#include "catalogue/beschichtung.h"
#include "catalogue/glas.h"
#include "catalogue/glaspreis.h"
#include "catalogue/gpl6dataobject.h"
#include "catalogue/kombination.h"
#include "catalogue/preisbezeichnung.h"

#include <algorithm>

namespace {

// Folds each UTF-16 unit on its own, so "Glas" and "GLAS" both give "glas". Units of a surrogate
// pair are left as they are, which is why HatZeichenpaare routes such names elsewhere.
QString Gefaltet(QString aText)
{
    for (QChar &zeichen : aText)
        zeichen = zeichen.toCaseFolded();
    return aText;
}

// Characters beyond the basic plane fold as pairs, which Gefaltet does not see.
bool HatZeichenpaare(const QString &aText)
{
    return std::any_of(aText.cbegin(), aText.cend(), [](QChar zeichen) { return zeichen.isSurrogate(); });
}

} // namespace

TKatalogAbfragen::TKatalogAbfragen(const Tgpl6Dataobject &aKatalog)
    : fKatalog(aKatalog), fRegelIndex(aKatalog.KombinationsListe())
{
    // Empty names are skipped. When two lenses share a folded name, the first in the list is kept,
    // as GlasNachName promises.
    for (Tgpl6DataGlas *glas : aKatalog.Glasliste()) {
        const QString name = Gefaltet(glas->GetBezeichnung(1));
        if (!name.isEmpty() && !fGlaeserNachName.contains(name))
            fGlaeserNachName.insert(name, glas);
    }
}

QString TKatalogAbfragen::Adresse() const
{
    return fKatalog.Adressliste().FirstAdresseCodeSubcodeLand();
}

Tgpl6DataGlas *TKatalogAbfragen::GlasNachName(const QString &aName) const
{
    // A name with characters beyond the basic plane cannot be matched by the unit-wise fold, so
    // the catalogue's own search over name column 1 is used instead.
    if (HatZeichenpaare(aName))
        return fKatalog.Glasliste().GlasObjectByName(aName, 1);
    // An empty name finds no lens, matching the constructor, which never stored one.
    return aName.isEmpty() ? nullptr : fGlaeserNachName.value(Gefaltet(aName));
}

qint32 TKatalogAbfragen::EkSpalte() const
{
    return fKatalog.Preisbezeichnungsliste().PreisbezeichnungIdByPreisFeldtyp(pftListenEk);
}

TKombiErgebnis TKatalogAbfragen::LieferbareBeschichtungen(const QString &aGlasEdv) const
{
    return TKombiPruefung::Lieferbar(fKatalog.KombinationsListe(), aGlasEdv, Adresse(), false, false, &fRegelIndex);
}

TLieferbareFarben TKatalogAbfragen::LieferbareFarben(const QString &aGlasEdv, const QString &aFarbgruppe) const
{
    return TKombiPruefung::FarbNamen(fKatalog.KombinationsListe(), aGlasEdv, Adresse(), aFarbgruppe, &fRegelIndex);
}

TKombiErgebnis TKatalogAbfragen::Pruefe(const QString &aGlasEdv, const QStringList &aBeschEdvCodes,
                                        const QString &aFarbEdv) const
{
    return Gepruefte(aGlasEdv, aBeschEdvCodes, aFarbEdv, true);
}

bool TKatalogAbfragen::Kombinierbar(const QString &aGlasEdv, const QString &aBeschEdvCode) const
{
    const TKombiErgebnis ergebnis = Gepruefte(aGlasEdv, {aBeschEdvCode}, QString(), false);
    // The check runs without a colour and without required items. The option passes only when it
    // yields neither error codes nor required coatings.
    return ergebnis.fehlerCodes.isEmpty() && ergebnis.pflichtBeschichtungen.isEmpty();
}

TKombiErgebnis TKatalogAbfragen::Gepruefte(const QString &aGlasEdv, const QStringList &aBeschEdvCodes,
                                           const QString &aFarbEdv, bool aMitPflicht) const
{
    // Options stop being deliverable at a day's start.
    const QDate heute = QDate::currentDate();
    // A kept answer is reused only for the same day, the same lens, codes, colour and kind of
    // check. The list is kept newest first.
    for (const TPruefung &p : std::as_const(fLetztePruefungen))
        if (p.tag == heute && p.mitPflicht == aMitPflicht && p.glasEdv == aGlasEdv && p.codes == aBeschEdvCodes
            && p.farbEdv == aFarbEdv)
            return p.ergebnis;
    // Enough for the form's two checks and the previous choice of each.
    constexpr qsizetype kBehalten = 4;
    // With four answers kept, the oldest (last) one is dropped before the new answer is prepended.
    // So at most four remain, and first() is the one just computed.
    if (fLetztePruefungen.size() == kBehalten)
        fLetztePruefungen.removeLast();
    fLetztePruefungen.prepend({heute, aGlasEdv, aBeschEdvCodes, aFarbEdv, aMitPflicht,
                               TKombiPruefung::Pruefe(fKatalog.KombinationsListe(), aGlasEdv, Adresse(), aBeschEdvCodes,
                                                      aFarbEdv, aMitPflicht, &fRegelIndex)});
    return fLetztePruefungen.first().ergebnis;
}

double TKatalogAbfragen::Glaspreis(const QString &aGlasEdv, const Tgpl6Durchmesser &aDurchmesser, double aSph,
                                   double aCyl, double aAdd, double aPrisma, bool *aPreisVorhanden) const
{
    // Cleared first, so that an unknown lens leaves the flag false with a price of 0.
    if (aPreisVorhanden)
        *aPreisVorhanden = false;
    Tgpl6DataGlas *glas = fKatalog.Glasliste().GlasObjectByEdvCode(aGlasEdv, 1);
    return glas ? glas->GlasPreisListe().GetGlaspreisByRefra(aDurchmesser, EkSpalte(), 0, aSph, aCyl, aAdd, aPrisma,
                                                             aPreisVorhanden)
                : 0;
}

double TKatalogAbfragen::Beschichtungspreis(const QString &aEdvCode, const QString &aGlasEdv,
                                            Tgpl6BeschichtungSphTor aSt, bool *aPreisVorhanden) const
{
    return fKatalog.Beschichtungsliste().GetBeschichtungspreisMitGlasEdvValue(aEdvCode, aSt, aGlasEdv, EkSpalte(),
                                                                              aPreisVorhanden);
}
