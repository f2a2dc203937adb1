/*
 * Stores a lens's prices as a dense table. Each row is keyed by diameter, sphere group, cylinder
 * group and delivery range, and each column by a price designation ID. A cell holds whole cents,
 * an empty marker, or a marker that sends the reader to a side map for values with any other
 * source. Tgpl6DataGlasPreis objects each view one cell; Objekt makes them on first request and
 * keeps them per cell, and they read and write through the list on every call. Bulk import goes
 * through SetPreiszeile, and lookups by power go through ZelleByRefra, which maps sphere and
 * cylinder to the first fitting group.
 */
#include "catalogue/glaspreis.h"

#include "base/valuetext.h"
#include "catalogue/adresse.h"
#include "catalogue/beschichtung.h"
#include "catalogue/formel.h"
#include "catalogue/glas.h"
#include "catalogue/glaswirkung.h"
#include "catalogue/gpl6dataobject.h"
#include "catalogue/lieferbereichsbezeichnung.h"
#include "catalogue/preisbezeichnung.h"
#include "catalogue/preisgruppen.h"
#include "catalogue/preisquelle.h"
#include "catalogue/prismencylinder.h"

#include <algorithm>
#include <cmath>

namespace {

// The cents of a price when they give back exactly that double, as the package's
// hundredths do; none for anything else, which is kept beside the table.
std::optional<qint32> Cents(double aPreis)
{
    // Two billion hundredths keeps the cents inside qint32. The negated test also turns away NaN
    // and infinities, because every comparison with NaN is false.
    const double hundertfach = aPreis * 100.0;
    if (!(std::abs(hundertfach) < 2.0e9))
        return std::nullopt;
    // Rounded half away from zero; which way a half goes does not matter, as only a
    // value that gives the price back exactly is taken.
    const auto wert = qint32(hundertfach + (hundertfach < 0 ? -0.5 : 0.5));
    const double zurueck = double(wert) / 100.0;
    // Only a round trip that gives back the same double is accepted. 12.5 gives 1250 and reads
    // back as 12.5. 12.345 gives 1234 or 1235, and neither returns 12.345. The sign test sends
    // -0.0 aside, because 0 would read back as +0.0.
    if (zurueck != aPreis || std::signbit(zurueck) != std::signbit(aPreis))
        return std::nullopt;
    return wert;
}

} // namespace

// Each object names one cell by its row key and price ID. The sphere group, cylinder group,
// delivery range and diameter are stored alongside them, while the price itself lives only in the
// list's table.
Tgpl6DataGlasPreis::Tgpl6DataGlasPreis(Tgpl6DataGlasPreisListe &aListe, quint64 aZeile, qint32 aSphGruppe,
                                       qint32 aCylGruppe, qint32 aLieferbereich, qint32 aId,
                                       const Tgpl6Durchmesser &aDurchmesser)
    : TCustomgpl6Object(aListe.Rootgpl6Dataobject(), &aListe)
    , fZeile(aZeile)
    , fCylGruppe(aCylGruppe)
    , fSphGruppe(aSphGruppe)
    , fPreisBezeichnungsID(aId)
    , FLieferbereichsindex(aLieferbereich)
    , FDurchmesser(aDurchmesser)
{
}

Tgpl6DataGlasPreis::~Tgpl6DataGlasPreis() = default;

Tgpl6DataGlasPreisListe &Tgpl6DataGlasPreis::Liste() const
{
    // The constructor passes the price list as parent, which is why this cast to the list holds.
    return *static_cast<Tgpl6DataGlasPreisListe *>(Parent());
}

TGpl6PreisquelleTyp Tgpl6DataGlasPreis::Preisquelle() const
{
    return Liste().Inhalt(fZeile, fPreisBezeichnungsID).quelle;
}

void Tgpl6DataGlasPreis::SetPreisquelle(TGpl6PreisquelleTyp aValue)
{
    // Reads the cell first so that the price is kept and only the source changes. SetInhalt does
    // nothing when the row or column no longer exists.
    Tgpl6DataGlasPreisListe::TSonderwert inhalt = Liste().Inhalt(fZeile, fPreisBezeichnungsID);
    inhalt.quelle = aValue;
    Liste().SetInhalt(fZeile, fPreisBezeichnungsID, inhalt);
}

double Tgpl6DataGlasPreis::Preis() const
{
    return Liste().Inhalt(fZeile, fPreisBezeichnungsID).preis;
}

void Tgpl6DataGlasPreis::SetPreis(double aValue)
{
    // Setting a price always makes it a local price, whatever source the cell had before. A value
    // that fits in whole cents goes back into the table itself.
    Liste().SetInhalt(fZeile, fPreisBezeichnungsID, {aValue, pqtLokalerPreis});
}

Tgpl6DataFormelLokalGlas &Tgpl6DataGlasPreis::LokaleFormel() const
{
    // The local formula object is made on first use and then kept for as long as this price object
    // lives. The const_cast is there so that this object can be its parent.
    if (!fLokaleFormel)
        fLokaleFormel = std::make_unique<Tgpl6DataFormelLokalGlas>(Rootgpl6Dataobject(),
                                                                   const_cast<Tgpl6DataGlasPreis *>(this));
    return *fLokaleFormel;
}

int Tgpl6DataGlasPreis::GetPreis(double &aPreis, bool clearRekursionsliste) const
{
    const Tgpl6DataGlasPreisListe::TSonderwert inhalt = Liste().Inhalt(fZeile, fPreisBezeichnungsID);
    // EvaluatePreis does the work of evaluating the source and also receives this object.
    // clearRekursionsliste is handed through unchanged.
    return EvaluatePreis(this, inhalt.quelle, inhalt.preis, aPreis, clearRekursionsliste);
}

double Tgpl6DataGlasPreis::GetPreis_2() const
{
    // A missing price reads as 0, so callers cannot tell "no price" from a zero price here.
    // PreisWennVorhanden tells the two apart.
    return PreisWennVorhanden().value_or(0);
}

std::optional<double> Tgpl6DataGlasPreis::PreisWennVorhanden() const
{
    const Tgpl6DataGlasPreisListe::TSonderwert inhalt = Liste().Inhalt(fZeile, fPreisBezeichnungsID);
    return ::PreisWennVorhanden(this, inhalt.quelle, inhalt.preis);
}

Tgpl6DataGlas *Tgpl6DataGlasPreis::ParentGlas() const
{
    return Liste().ParentGlas();
}

QString Tgpl6DataGlasPreis::ParentGlasEdvCode() const
{
    const Tgpl6DataGlas *glas = ParentGlas();
    // Empty when the price list does not hang under a lens.
    return glas ? glas->GetEDVCode(1) : QString();
}

TGlaspreisAnlagepruefung::TGlaspreisAnlagepruefung(const Tgpl6Dataobject &aRoot)
{
    for (const Tgpl6DataLieferbereichsbezeichnung *lb : aRoot.LieferbereichsListe())
        fLieferbereiche.push_back(lb->fId);
    for (const Tgpl6DataPreisbezeichnung *pb : aRoot.Preisbezeichnungsliste())
        fPreisIds.push_back(pb->fId);
}

Tgpl6DataGlasPreisListe::Tgpl6DataGlasPreisListe(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : fRootgpl6Dataobject(aRootgpl6Dataobject), fParent(aParent)
{
}

Tgpl6DataGlasPreisListe::~Tgpl6DataGlasPreisListe() = default;

Tgpl6DataGlas *Tgpl6DataGlasPreisListe::ParentGlas() const
{
    // dynamic_cast gives null when the list's parent is not a lens, and ParentGlasEdvCode and the
    // ByRefra lookups rely on that null.
    return dynamic_cast<Tgpl6DataGlas *>(Parent());
}

void Tgpl6DataGlasPreisListe::ClearData(bool InitData)
{
    Q_UNUSED(InitData);
    // fObjekte owns the cell objects, so clearing it destroys every object that Objekt or
    // GetGlaspreis has handed out. fAnzahl is reset below to match.
    fObjekte.clear();
    fSonderwerte.clear();
    // Released, not only emptied: a cleared catalogue gives its memory back.
    std::vector<Tgpl6Durchmesser>().swap(fDurchmesser);
    std::vector<qint32>().swap(fSpalten);
    std::vector<quint64>().swap(fSchluessel);
    std::vector<qint32>().swap(fWerte);
    fAnzahl = 0;
}

void Tgpl6DataGlasPreisListe::ReserveZeilen(qsizetype aWeitere)
{
    // At least doubled, as appending would: a lens whose lines come in many short runs
    // must not copy its table once a run.
    const std::size_t noetig = fSchluessel.size() + std::size_t(aWeitere);
    // Example: with 1000 rows at a capacity of 1000 and 10 more rows wanted, room is made for 2000
    // rows. fWerte is reserved for that many rows times the column count, counting at least one
    // column so that a table whose columns come later still gets room.
    if (noetig <= fSchluessel.capacity())
        return;
    const std::size_t zeilen = std::max(noetig, 2 * fSchluessel.capacity());
    fSchluessel.reserve(zeilen);
    fWerte.reserve(zeilen * std::max<std::size_t>(fSpalten.size(), 1));
}

void Tgpl6DataGlasPreisListe::ShrinkToFit()
{
    // Gives back the spare room left by the doubling in ReserveZeilen.
    fSchluessel.shrink_to_fit();
    fWerte.shrink_to_fit();
}

std::optional<quint64> Tgpl6DataGlasPreisListe::ZeilenSchluessel(qint32 aSphGruppe, qint32 aCylGruppe,
                                                                 qint32 aLieferbereich,
                                                                 const Tgpl6Durchmesser &aDurchmesser) const
{
    // A diameter not yet in fDurchmesser has no row, so no key is made. Objekt reads the diameter
    // back as a position in this vector, not as the diameter value itself.
    const auto dm = std::find(fDurchmesser.cbegin(), fDurchmesser.cend(), aDurchmesser);
    if (dm == fDurchmesser.cend())
        return std::nullopt;
    return ZeilenSchluessel(std::size_t(dm - fDurchmesser.cbegin()), aSphGruppe, aCylGruppe, aLieferbereich);
}

std::optional<std::size_t> Tgpl6DataGlasPreisListe::DurchmesserPosition(const Tgpl6Durchmesser &aDurchmesser, bool aNeu)
{
    // fDurchmesser is only appended to here and only emptied by ClearData, so a position stored in
    // a row key stays valid.
    const auto dm = std::find(fDurchmesser.cbegin(), fDurchmesser.cend(), aDurchmesser);
    if (dm != fDurchmesser.cend())
        return std::size_t(dm - fDurchmesser.cbegin());
    // Sixteen bits of the key; a package's two-digit diameters give far fewer.
    if (!aNeu || fDurchmesser.size() >= 0xFFFF)
        return std::nullopt;
    fDurchmesser.push_back(aDurchmesser);
    return fDurchmesser.size() - 1;
}

std::optional<std::size_t> Tgpl6DataGlasPreisListe::Spalte(qint32 aId) const
{
    // Columns are price designation IDs, in the order in which they were first created.
    const auto it = std::find(fSpalten.cbegin(), fSpalten.cend(), aId);
    if (it == fSpalten.cend())
        return std::nullopt;
    return std::size_t(it - fSpalten.cbegin());
}

std::size_t Tgpl6DataGlasPreisListe::SpalteAnlegen(qint32 aId, std::size_t aVermutet)
{
    // The import names the columns in the same order on every line.
    if (aVermutet < fSpalten.size() && fSpalten[aVermutet] == aId)
        return aVermutet;
    if (const std::optional<std::size_t> spalte = Spalte(aId))
        return *spalte;
    // A new column widens every row; a package's columns all come with its first line.
    const std::size_t alt = fSpalten.size();
    // Example: 2 rows of 3 columns become 2 rows of 4. Row 1 moves from positions 3..5 to
    // positions 4..6, and its new fourth cell stays kLeer. Existing columns keep their positions,
    // and the new column is always last.
    std::vector<qint32> werte(fSchluessel.size() * (alt + 1), kLeer);
    for (std::size_t z = 0; z < fSchluessel.size(); ++z)
        std::copy_n(fWerte.cbegin() + std::ptrdiff_t(z * alt), alt, werte.begin() + std::ptrdiff_t(z * (alt + 1)));
    fWerte = std::move(werte);
    fSpalten.push_back(aId);
    return alt;
}

std::optional<std::size_t> Tgpl6DataGlasPreisListe::Zeile(quint64 aSchluessel) const
{
    // ZeileAnlegen and SetPreiszeile keep fSchluessel ascending, which is what makes this binary
    // search valid.
    const auto it = std::lower_bound(fSchluessel.cbegin(), fSchluessel.cend(), aSchluessel);
    if (it == fSchluessel.cend() || *it != aSchluessel)
        return std::nullopt;
    return std::size_t(it - fSchluessel.cbegin());
}

std::size_t Tgpl6DataGlasPreisListe::ZeileAnlegen(quint64 aSchluessel)
{
    const auto it = std::lower_bound(fSchluessel.cbegin(), fSchluessel.cend(), aSchluessel);
    const auto zeile = std::size_t(it - fSchluessel.cbegin());
    if (it != fSchluessel.cend() && *it == aSchluessel)
        return zeile;
    // The new key goes where it sorts, and an empty row is inserted at the same row position in
    // fWerte. Every later row shifts up by one, so a TOrt held across this call may now point at a
    // different row.
    fSchluessel.insert(it, aSchluessel);
    fWerte.insert(fWerte.cbegin() + std::ptrdiff_t(zeile * fSpalten.size()), fSpalten.size(), kLeer);
    return zeile;
}

bool Tgpl6DataGlasPreisListe::Erlaubt(qint32 aSphGruppe, qint32 aCylGruppe, qint32 aLieferbereich, qint32 aId,
                                      const TGlaspreisAnlagepruefung *aPruefung) const
{
    const Tgpl6Dataobject *root = Rootgpl6Dataobject();
    // A cell may only be made when both groups are set in the price groups and the delivery range
    // and price ID exist, either in the snapshot or in the catalogue's lists.
    if (!fPreisgruppen || !root || !fPreisgruppen->GetSph(aSphGruppe) || !fPreisgruppen->GetCyl(aCylGruppe))
        return false;
    return aPruefung ? aPruefung->Erlaubt(aLieferbereich, aId)
                     : root->LieferbereichsListe().ObjectById(aLieferbereich)
                           && root->Preisbezeichnungsliste().PreisbezeichnungObjectById(aId);
}

std::optional<Tgpl6DataGlasPreisListe::TOrt> Tgpl6DataGlasPreisListe::Zelle(qint32 aSphGruppe, qint32 aCylGruppe,
                                                                            bool aCreate, qint32 aLieferbereich,
                                                                            qint32 aId,
                                                                            const Tgpl6Durchmesser &aDurchmesser,
                                                                            const TGlaspreisAnlagepruefung *aPruefung)
{
    const std::optional<quint64> schluessel = ZeilenSchluessel(aSphGruppe, aCylGruppe, aLieferbereich, aDurchmesser);
    const std::optional<std::size_t> zeile = schluessel ? Zeile(*schluessel) : std::nullopt;
    const std::optional<std::size_t> spalte = Spalte(aId);
    // An existing row and column whose cell is kLeer count as absent, so the creation path below
    // fills that cell.
    if (zeile && spalte && Wert(*zeile, *spalte) != kLeer)
        return TOrt{*zeile, *spalte};
    if (!aCreate || !Erlaubt(aSphGruppe, aCylGruppe, aLieferbereich, aId, aPruefung))
        return std::nullopt;
    // A cell made on demand holds no price until one is set.
    const std::optional<quint64> neu = ZeilenSchluessel(aSphGruppe, aCylGruppe, aLieferbereich, aDurchmesser, true);
    if (!neu)
        return std::nullopt;
    const std::size_t neueSpalte = SpalteAnlegen(aId);
    const TOrt ort{ZeileAnlegen(*neu), neueSpalte};
    // From here on the cell counts as filled: fAnzahl goes up and a default TSonderwert becomes
    // its content, so a later Zelle finds it.
    SetInhalt(ort, TSonderwert{});
    return ort;
}

Tgpl6DataGlasPreis *Tgpl6DataGlasPreisListe::Objekt(TOrt aOrt) const
{
    // The object for a cell is made on first request and kept in fObjekte, so later calls return
    // the same pointer. The constructor call reads the row key from the top down: diameter
    // position (16 bits), sphere group and cylinder group (8 bits each), and delivery range (low
    // 32 bits).
    const TZellenSchluessel schluessel{fSchluessel[aOrt.zeile], fSpalten[aOrt.spalte]};
    std::unique_ptr<Tgpl6DataGlasPreis> &objekt = fObjekte[schluessel];
    if (!objekt) {
        const quint64 k = schluessel.first;
        objekt.reset(new Tgpl6DataGlasPreis(const_cast<Tgpl6DataGlasPreisListe &>(*this), k, qint32(k >> 40 & 0xFF),
                                            qint32(k >> 32 & 0xFF), qint32(quint32(k)), schluessel.second,
                                            fDurchmesser[std::size_t(k >> 48)]));
    }
    return objekt.get();
}

Tgpl6DataGlasPreisListe::TSonderwert Tgpl6DataGlasPreisListe::Inhalt(quint64 aZeile, qint32 aId) const
{
    const std::optional<std::size_t> zeile = Zeile(aZeile);
    const std::optional<std::size_t> spalte = Spalte(aId);
    const qint32 wert = zeile && spalte ? Wert(*zeile, *spalte) : kLeer;
    if (wert == kLeer)
        return {};
    // Every cell marked kSonderwert has its entry in fSonderwerte, and SetInhalt keeps it that
    // way. at() relies on that rule.
    if (wert == kSonderwert)
        return fSonderwerte.at({aZeile, aId});
    // A plain table value holds the cents of a local price, so 1250 reads as 12.5.
    return {double(wert) / 100.0, pqtLokalerPreis};
}

void Tgpl6DataGlasPreisListe::SetInhalt(quint64 aZeile, qint32 aId, TSonderwert aInhalt)
{
    const std::optional<std::size_t> zeile = Zeile(aZeile);
    const std::optional<std::size_t> spalte = Spalte(aId);
    // A missing row or column is left alone, because this overload never creates one.
    if (zeile && spalte)
        SetInhalt(TOrt{*zeile, *spalte}, aInhalt);
}

void Tgpl6DataGlasPreisListe::SetInhalt(TOrt aOrt, TSonderwert aInhalt)
{
    qint32 &wert = Wert(aOrt.zeile, aOrt.spalte);
    if (wert == kLeer)
        ++fAnzahl;
    const TZellenSchluessel schluessel{fSchluessel[aOrt.zeile], fSpalten[aOrt.spalte]};
    // Only a local price can live in the table as cents. Any other source, or a price such as
    // 12.345 that Cents rejects, goes to fSonderwerte, and the cell is marked kSonderwert.
    const std::optional<qint32> cents = aInhalt.quelle == pqtLokalerPreis ? Cents(aInhalt.preis) : std::nullopt;
    if (cents) {
        // Erasing here keeps the side map limited to exactly the cells marked kSonderwert.
        if (wert == kSonderwert)
            fSonderwerte.erase(schluessel);
        wert = *cents;
    } else {
        fSonderwerte[schluessel] = aInhalt;
        wert = kSonderwert;
    }
}

std::optional<double> Tgpl6DataGlasPreisListe::PreisWennVorhanden(TOrt aOrt) const
{
    const qint32 wert = Wert(aOrt.zeile, aOrt.spalte);
    // A cents value is read straight from the table. Only special cells need the cell's object.
    if (wert != kSonderwert)
        return double(wert) / 100.0;
    // Formula sources are evaluated on the cell's object, as the recursion check needs one.
    return Objekt(aOrt)->PreisWennVorhanden();
}

Tgpl6DataGlasPreis *Tgpl6DataGlasPreisListe::GetGlaspreis(qint32 aSphGruppe, qint32 aCylGruppe, bool aCreate,
                                                          qint32 aLieferbereich, qint32 aId,
                                                          const Tgpl6Durchmesser &aDurchmesser,
                                                          const TGlaspreisAnlagepruefung *aPruefung)
{
    const std::optional<TOrt> ort = Zelle(aSphGruppe, aCylGruppe, aCreate, aLieferbereich, aId, aDurchmesser,
                                          aPruefung);
    // Returns the cell's object, made on demand. It is null when the cell is missing and either
    // aCreate is false or creation is not allowed.
    return ort ? Objekt(*ort) : nullptr;
}

void Tgpl6DataGlasPreisListe::SetPreiszeile(qint32 aSphGruppe, qint32 aCylGruppe, qint32 aLieferbereich,
                                            const Tgpl6Durchmesser &aDurchmesser,
                                            std::span<const TGlaspreisangabe> aPreise,
                                            const TGlaspreisAnlagepruefung &aPruefung)
{
    // The conditions of Erlaubt, the groups and the delivery range tested once for the line.
    if (aPreise.empty() || !fPreisgruppen || !Rootgpl6Dataobject() || !fPreisgruppen->GetSph(aSphGruppe)
        || !fPreisgruppen->GetCyl(aCylGruppe) || !aPruefung.LieferbereichErlaubt(aLieferbereich))
        return;
    // Lines that fail the checks above are dropped without notice. When ZeileAnhaengen takes the
    // whole line, nothing more is done here.
    const std::optional<quint64> schluessel = ZeilenSchluessel(aSphGruppe, aCylGruppe, aLieferbereich, aDurchmesser,
                                                               true);
    if (!schluessel || ZeileAnhaengen(*schluessel, aPreise))
        return;
    // The import names the columns in the same order on every line.
    std::size_t spalte = 0;
    std::optional<std::size_t> zeile;
    for (const auto &[id, preis, angegebeneCents] : aPreise) {
        // The hint is the previous column plus one. When a line lists its IDs in the table's
        // column order, every lookup hits the hint at once. Otherwise SpalteAnlegen searches for
        // the column or adds it.
        spalte = SpalteAnlegen(id, spalte);
        if (!zeile) {
            // Lines in key order append; others are put in their place.
            if (fSchluessel.empty() || fSchluessel.back() < *schluessel) {
                // Appending keeps fSchluessel ascending only because the new key is larger than
                // the last one. The new row is as wide as the columns known so far, and columns
                // added later by SpalteAnlegen widen it again.
                fSchluessel.push_back(*schluessel);
                fWerte.resize(fWerte.size() + fSpalten.size(), kLeer);
                zeile = fSchluessel.size() - 1;
            } else {
                zeile = ZeileAnlegen(*schluessel);
            }
        }
        qint32 &wert = Wert(*zeile, spalte);
        // Cents given by the import are taken as they are. Otherwise the double is converted, and
        // a price without exact cents takes the SetInhalt path into fSonderwerte.
        const std::optional<qint32> cents = angegebeneCents ? angegebeneCents : Cents(preis);
        // A cell already marked kSonderwert must go through SetInhalt, so that its side entry is
        // erased.
        if (cents && wert != kSonderwert) {
            // The common case, without the bookkeeping of SetInhalt.
            fAnzahl += wert == kLeer ? 1 : 0;
            wert = *cents;
        } else {
            SetInhalt(TOrt{*zeile, spalte},
                      {angegebeneCents ? double(*angegebeneCents) / 100.0 : preis, pqtLokalerPreis});
        }
        ++spalte;
    }
}

bool Tgpl6DataGlasPreisListe::Remove(Tgpl6DataGlasPreis *aObject)
{
    // Only an object of this very list is accepted. A cell that is already empty counts as removed
    // and gives false.
    if (!aObject || &aObject->Liste() != this)
        return false;
    const TZellenSchluessel schluessel{aObject->fZeile, aObject->fPreisBezeichnungsID};
    const std::optional<std::size_t> zeile = Zeile(schluessel.first);
    const std::optional<std::size_t> spalte = Spalte(schluessel.second);
    if (!zeile || !spalte || Wert(*zeile, *spalte) == kLeer)
        return false;
    Wert(*zeile, *spalte) = kLeer;
    --fAnzahl;
    fSonderwerte.erase(schluessel);
    // fObjekte owns the cell objects. When aObject is the object Objekt made for this cell,
    // erasing it destroys aObject, and the caller must not use it after a true return.
    fObjekte.erase(schluessel);
    return true;
}

void Tgpl6DataGlasPreisListe::ClearFixPreise(qint32 aId)
{
    const std::optional<std::size_t> spalte = Spalte(aId);
    if (!spalte)
        return;
    for (std::size_t z = 0; z < fSchluessel.size(); ++z) {
        // Only local prices are changed, and they become global formula prices. The old value is
        // kept as the price, and because the source is no longer local, SetInhalt moves the cell
        // into fSonderwerte.
        const TSonderwert inhalt = Inhalt(fSchluessel[z], aId);
        if (Wert(z, *spalte) != kLeer && inhalt.quelle == pqtLokalerPreis)
            SetInhalt(TOrt{z, *spalte}, {inhalt.preis, pqtGlobaleFormel});
    }
}

void Tgpl6DataGlasPreisListe::DeletePreisBezeichnung(qint32 aId)
{
    const std::optional<std::size_t> spalte = Spalte(aId);
    if (!spalte)
        return;
    const std::size_t alt = fSpalten.size();
    std::vector<qint32> werte;
    // Rebuilds the table row by row without the dropped column. With 3 columns and column 1
    // dropped, row z keeps its cells 0 and 2 as its new cells 0 and 1. Filled cells of the dropped
    // column are taken off fAnzahl.
    werte.reserve(fSchluessel.size() * (alt - 1));
    for (std::size_t z = 0; z < fSchluessel.size(); ++z)
        for (std::size_t s = 0; s < alt; ++s) {
            if (s != *spalte)
                werte.push_back(Wert(z, s));
            else if (Wert(z, s) != kLeer)
                --fAnzahl;
        }
    fWerte = std::move(werte);
    fSpalten.erase(fSpalten.cbegin() + std::ptrdiff_t(*spalte));
    // The side values and cell objects of that ID go too, and any pointers to those objects die
    // with them.
    std::erase_if(fSonderwerte, [aId](const auto &eintrag) { return eintrag.first.second == aId; });
    std::erase_if(fObjekte, [aId](const auto &eintrag) { return eintrag.first.second == aId; });
}

Tgpl6DataGlasPreisListe::const_iterator::const_iterator(const Tgpl6DataGlasPreisListe *aListe, std::size_t aPosition)
    : fListe(aListe), fPosition(aPosition)
{
    // Skips empty cells at once, so the iterator only ever rests on filled cells.
    UeberspringeLeere();
}

void Tgpl6DataGlasPreisListe::const_iterator::UeberspringeLeere()
{
    while (fPosition < fListe->fWerte.size() && fListe->fWerte[fPosition] == kLeer)
        ++fPosition;
}

Tgpl6DataGlasPreis *Tgpl6DataGlasPreisListe::const_iterator::operator*() const
{
    const std::size_t spalten = fListe->fSpalten.size();
    // fWerte is stored row by row, so the flat position splits into row and column by the column
    // count. Dereferencing makes the cell's object if it does not exist yet.
    return fListe->Objekt(TOrt{fPosition / spalten, fPosition % spalten});
}

Tgpl6DataGlasPreisListe::const_iterator &Tgpl6DataGlasPreisListe::const_iterator::operator++()
{
    ++fPosition;
    UeberspringeLeere();
    return *this;
}

// A smaller diameter is priced as the main diameter it is cut from.
static Tgpl6Durchmesser PreisDurchmesser(const Tgpl6DataGlas *aGlas, const Tgpl6Durchmesser &aDurchmesser)
{
    if (aGlas && aGlas->WirkungsListe().IsKleinererDurchmesser(aDurchmesser))
        return aGlas->WirkungsListe().HauptDurchmesserFromKleinerenDurchmesser(aDurchmesser);
    return aDurchmesser;
}

double Tgpl6DataGlasPreisListe::GetGlaspreisValue(qint32 aSphGruppe, qint32 aCylGruppe, bool aCreate,
                                                  qint32 aLieferbereich, qint32 aId,
                                                  const Tgpl6Durchmesser &aDurchmesser)
{
    const Tgpl6Durchmesser durchmesser = PreisDurchmesser(ParentGlas(), aDurchmesser);
    // A diameter whose first value is 0 has no price.
    if (durchmesser.dm1 == 0)
        return 0;
    const Tgpl6DataGlasPreis *preis = GetGlaspreis(aSphGruppe, aCylGruppe, aCreate, aLieferbereich, aId, durchmesser);
    // Gives 0 both when there is no cell and when the price is zero.
    return preis ? preis->GetPreis_2() : 0;
}

Tgpl6DataGlasPreis *Tgpl6DataGlasPreisListe::GetGlaspreisObjectByRefra(const Tgpl6Durchmesser &aDurchmesser, qint32 aId,
                                                                       qint32 aLieferbereich, double aSph, double aCyl,
                                                                       double aAdd)
{
    const std::optional<TOrt> ort = ZelleByRefra(aDurchmesser, aId, aLieferbereich, aSph, aCyl, aAdd);
    // Uses aDurchmesser as given, without mapping a smaller diameter to its main one as
    // GetGlaspreisByRefra does.
    return ort ? Objekt(*ort) : nullptr;
}

std::optional<Tgpl6DataGlasPreisListe::TOrt> Tgpl6DataGlasPreisListe::ZelleByRefra(const Tgpl6Durchmesser &aDurchmesser,
                                                                                   qint32 aId, qint32 aLieferbereich,
                                                                                   double aSph, double aCyl,
                                                                                   double aAdd)
{
    const Tgpl6DataGlas *glas = ParentGlas();
    const Tgpl6Dataobject *root = Rootgpl6Dataobject();
    if (!glas || !root || !fPreisgruppen)
        return std::nullopt;
    // The maker defines prices for one cylinder form; without an address its default (plus) holds.
    const Tgpl6DataAdresse *adresse = root->Adressliste().FirstAdresseObject();
    const bool cylinderPlus = adresse ? adresse->fPreisdefinitionCylinderPlus : true;
    // Example with plus cylinder: sph -2.00 cyl -1.00 becomes sph -3.00 cyl +1.00, the same power
    // written in the other cylinder form.
    if ((cylinderPlus && aCyl < 0) || (!cylinderPlus && aCyl > 0)) {
        aSph += aCyl;
        aCyl = -aCyl;
    }
    constexpr double Toleranz = 0.0001;
    int sphGruppe = -1;
    // A sphere group is found only when the lens is deliverable in this diameter and power;
    // otherwise sphGruppe stays -1 and no cell comes back. The first set group not below |sph|
    // wins, within the tolerance. With groups 0 to 3 set, |sph| 2.5 gives group 3, and 2.00004
    // gives group 2.
    if (glas->WirkungsListe().GlasdurchmesserLieferbar(aDurchmesser, aSph, aCyl, aAdd, 0))
        for (int g = 0; g <= Tgpl6DataPreisgruppen::MaxGruppe && sphGruppe < 0; ++g)
            if (fPreisgruppen->GetSph(g) && std::abs(aSph) - Toleranz <= g)
                sphGruppe = g;
    int cylGruppe = -1;
    // The cylinder group follows the same rule, but without the deliverability check.
    for (int g = 0; g <= Tgpl6DataPreisgruppen::MaxCylGruppe && cylGruppe < 0; ++g)
        if (fPreisgruppen->GetCyl(g) && std::abs(aCyl) - Toleranz <= g)
            cylGruppe = g;
    if (sphGruppe < 0 || cylGruppe < 0)
        return std::nullopt;
    // Creation is allowed here, and it is checked against the catalogue's lists because no
    // snapshot is passed.
    return Zelle(sphGruppe, cylGruppe, true, aLieferbereich, aId, aDurchmesser, nullptr);
}

double Tgpl6DataGlasPreisListe::GetGlaspreisByRefra(const Tgpl6Durchmesser &aDurchmesser, qint32 aId,
                                                    qint32 aLieferbereich, double aSph, double aCyl, double aAdd,
                                                    double aPrisma, bool *aPreisVorhanden)
{
    // Cleared first, so that every early return leaves it false.
    if (aPreisVorhanden)
        *aPreisVorhanden = false;
    const Tgpl6DataGlas *glas = ParentGlas();
    const Tgpl6Dataobject *root = Rootgpl6Dataobject();
    if (!glas || !root)
        return 0;
    const Tgpl6Durchmesser durchmesser = PreisDurchmesser(glas, aDurchmesser);
    const Tgpl6DataPrismenCylinder &grenzen = root->PrismenCylinder();
    const Tgpl6DataBeschichtungsliste &beschichtungen = root->Beschichtungsliste();
    const QString glasEdv = glas->GetEDVCode(1);

    std::optional<TOrt> eintrag;
    if (durchmesser.dm1 != 0)
        eintrag = ZelleByRefra(durchmesser, aId, aLieferbereich, aSph, aCyl, aAdd);
    double zuschlag = 0;
    if (!eintrag && glas->WirkungsListe().GlasdurchmesserLieferbar(durchmesser, aSph, aCyl, aAdd, 0)) {
        // A cylinder beyond the price table: the base price at ZB plus a cylinder surcharge.
        const double basisCyl = aCyl < 0 ? -grenzen.fZB : grenzen.fZB;
        // The base cylinder keeps the sign of the real one, so ZelleByRefra transposes it in the
        // same way.
        eintrag = ZelleByRefra(durchmesser, aId, aLieferbereich, aSph, basisCyl, aAdd);
        const double cyl = std::abs(aCyl);
        // The surcharge code follows |cyl|: below fZG1 gives Z1, below fZG2 gives Z2, and anything
        // else gives Z3. With fZG1 at 4 and fZG2 at 6, a cylinder of -5 takes Z2.
        const QString code = cyl < grenzen.fZG1   ? QStringLiteral("Z1")
                             : cyl < grenzen.fZG2 ? QStringLiteral("Z2")
                                                  : QStringLiteral("Z3");
        zuschlag = beschichtungen.GetBeschichtungspreisMitGlasEdvValue(code, bstEgal, glasEdv, aId);
    }
    if (!eintrag)
        return 0;
    const std::optional<double> basis = PreisWennVorhanden(*eintrag);
    // Reports only whether the base cell had a price. Cylinder and prism surcharges do not count.
    if (aPreisVorhanden)
        *aPreisVorhanden = basis.has_value();
    double preis = basis.value_or(0) + zuschlag;
    // A prism adds its group's option price unless the lens has the prism included. Whether the
    // option is priced as spherical or toric depends on whether the cylinder is zero.
    if (!IsZeroValue(aPrisma) && !glas->fPrismaInkl) {
        const QString code = grenzen.GruppenEdvFromPrismenwert(aPrisma);
        const Tgpl6BeschichtungSphTor st = IsZeroValue(aCyl) ? bstSphaerisch : bstTorisch;
        preis += beschichtungen.GetBeschichtungspreisMitGlasEdvValue(code, st, glasEdv, aId);
    }
    return preis;
}
