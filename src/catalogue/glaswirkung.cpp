/*
 * Describes one power range of a lens (sphere, cylinder, addition and prism limits, delivery data,
 * main and smaller diameters) and a list of such ranges that answers questions about a refraction
 * or a diameter. The list's methods walk every range and ask each one through SphCylImWirkbereich,
 * FillDurchmesserArray or IsAdresseGueltig, so the range's rules decide every list answer. A range
 * finds its lens through two parents: its list, then the lens. Smaller diameters are not stored;
 * they are derived each time from the main diameter, the smallest diameter and the step between
 * them.
 */
#include "catalogue/glaswirkung.h"

#include "catalogue/adresse.h"
#include "catalogue/edvcode.h"
#include "catalogue/gpl6text.h"

#include <algorithm>

namespace {
// Slack for comparing cylinder, addition and prism with their bounds; a cylinder above -0.001 is
// treated as plus cylinder and not transposed.
constexpr double CylToleranz = 0.001;
constexpr double RasterSchritt = 0.25;
// Grid walks stop within this of the upper bound, so that sums of 0.25 steps
// that miss the bound by rounding still reach it.
constexpr double RasterToleranz = 1e-9;
} // namespace

Tgpl6DataGlasWirkung::Tgpl6DataGlasWirkung(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    // Sets every field to its default so a new range starts out empty.
    ClearData(false);
}

Tgpl6DataGlasWirkung::~Tgpl6DataGlasWirkung() = default;

void Tgpl6DataGlasWirkung::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
    fPrismaBis = 0;
    fsphVon = fsphbis = 0;
    fAddBis = fCylVon = fAddVon = fCylBis = 0;
    fAddStufe = as025;
    fLagerglas = fRabattfaehig = false;
    fLieferbarBis = fLieferbarAb = 0;
    fSchichtCode3.clear();
    fSchichtCode2.clear();
    fSchichtCode1.clear();
    fSchichtCode5.clear();
    fSchichtCode4.clear();
    FLieferbereichIndex = 0;
    fLieferzeit = 0;
    fDM = {};
    fCylWirkVon = fCylWirkBis = 0;
    fSchichtImPreis = fDFUERabatt = fOnlinebestellung = fMarkiert = false;
    fListColor = clWhite;
    fKleinsterDM = {};
    fAbstufungZumKleinstenDM = 0;
    fCylStufe = fSphStufe = as025;
    fUngueltigeAdressenEdvCodes.clear();
    fKleinsteDezentration = 0;
}

void Tgpl6DataGlasWirkung::SetSphVonBis(double aVon, double aBis)
{
    // Stored as given, while cylinder and addition bounds below are put in order.
    fsphVon = aVon;
    fsphbis = aBis;
}

void Tgpl6DataGlasWirkung::SetCylVonBis(double aVon, double aBis)
{
    // Either order gives the same range: (0, -2) and (-2, 0) both store -2 ... 0.
    fCylVon = std::min(aVon, aBis);
    fCylBis = std::max(aVon, aBis);
}

void Tgpl6DataGlasWirkung::SetAddVonBis(double aVon, double aBis)
{
    fAddVon = std::min(aVon, aBis);
    fAddBis = std::max(aVon, aBis);
}

Tgpl6DataGlas *Tgpl6DataGlasWirkung::ParentGlas() const
{
    // Null unless the parent is a range list whose own parent is a lens.
    const auto *liste = dynamic_cast<const Tgpl6DataGlasWirkungsListe *>(Parent());
    return liste ? dynamic_cast<Tgpl6DataGlas *>(liste->Parent()) : nullptr;
}

double Tgpl6DataGlasWirkung::SphVonInklCylWirk(double aCyl) const
{
    // fCylWirkVon is a percentage of the cylinder: sphVon -6, fCylWirkVon 50, cylinder 2 gives -6
    // - 1 = -7.
    return fsphVon - fCylWirkVon / 100.0 * aCyl;
}

double Tgpl6DataGlasWirkung::SphBisInklCylWirk(double aCyl) const
{
    return fsphbis - fCylWirkBis / 100.0 * aCyl;
}

bool Tgpl6DataGlasWirkung::SphCylImWirkbereich(double aSph, double aCyl, double aAdd) const
{
    // Minus cylinder goes to plus form: sphere -1, cylinder -2 becomes sphere -3, cylinder 2, so
    // the bounds are always compared in plus-cylinder form.
    if (aCyl < -CylToleranz) {
        aSph += aCyl;
        aCyl = -aCyl;
    }
    // For a lens whose main section includes the addition, sphere plus addition is what must fall
    // within the range.
    if (const Tgpl6DataGlas *glas = ParentGlas(); glas && glas->fHauptschnittInklAdd)
        aSph += aAdd;
    return SphVonInklCylWirk(aCyl) <= aSph && aSph <= SphBisInklCylWirk(aCyl) && fCylVon <= aCyl + CylToleranz
           && fCylBis >= aCyl - CylToleranz;
}

bool Tgpl6DataGlasWirkung::SphCylRangeImWirkbereich(double aSphVon, double aCylVon, double aSphBis, double aCylBis,
                                                    double aAdd) const
{
    // Bounds may come in either order.
    if (aSphVon > aSphBis)
        std::swap(aSphVon, aSphBis);
    if (aCylVon > aCylBis)
        std::swap(aCylVon, aCylBis);
    // Counted steps, so the grid points do not drift by summed rounding errors.
    for (int i = 0; aSphVon + i * RasterSchritt <= aSphBis + RasterToleranz; ++i)
        for (int j = 0; aCylVon + j * RasterSchritt <= aCylBis + RasterToleranz; ++j)
            if (SphCylImWirkbereich(aSphVon + i * RasterSchritt, aCylVon + j * RasterSchritt, aAdd))
                return true;
    return false;
}

QList<Tgpl6Durchmesser> Tgpl6DataGlasWirkung::FillDurchmesserArray(bool aMitHauptdurchmesser) const
{
    QList<Tgpl6Durchmesser> result;
    // With step s at 0 or below only the main diameter can be returned. Example: main 70/75,
    // smallest 60, step 5 gives 65/70 and 60/65, then 70/75 last when asked for; a dm2 of 0 stays
    // 0.
    const qint32 s = fAbstufungZumKleinstenDM;
    if (s > 0)
        for (qint32 c = fDM.dm1 - s; c >= fKleinsterDM.dm1; c -= s)
            result.append({c, fDM.dm2 != 0 ? fDM.dm2 + c - fDM.dm1 : 0, fDM.elliptisch});
    if (aMitHauptdurchmesser)
        result.append(fDM);
    return result;
}

bool Tgpl6DataGlasWirkung::IsKleinererDurchmesser(const Tgpl6Durchmesser &aDurchmesser) const
{
    // The main diameter itself does not count as smaller.
    return FillDurchmesserArray(false).contains(aDurchmesser);
}

bool Tgpl6DataGlasWirkung::IsAdresseGueltig(const QString &aAdressKey) const
{
    return !ContainsEdvCode(fUngueltigeAdressenEdvCodes, aAdressKey);
}

void Tgpl6DataGlasWirkungsListe::GlasDruchmesserToStrings(QStringList &aStrings, const Tgpl6DataAdresse *aDataAdresse,
                                                          bool aMitKleinereDurchmesser, bool MitLeerZeile,
                                                          bool RefradatenVerwenden, double aSph, double aCyl,
                                                          double aAdd, double aprisma, bool aBasiskurveVerwenden,
                                                          double aBasiskurve) const
{
    Q_UNUSED(aBasiskurveVerwenden);
    Q_UNUSED(aBasiskurve);
    QStringList sortiert;
    // Keeps the list sorted by collated text and drops text that compares equal to an entry
    // already there.
    auto add = [&sortiert](const QString &aText) {
        const auto it = std::lower_bound(sortiert.begin(), sortiert.end(), aText,
                                         [](const QString &a, const QString &b) {
                                             return CompareTextCollated(a, b) < 0;
                                         });
        if (it == sortiert.end() || CompareTextCollated(*it, aText) != 0)
            sortiert.insert(it, aText);
    };
    if (MitLeerZeile)
        add(QString());
    const QString adressKey = aDataAdresse ? aDataAdresse->HerstellerCodeSubCodeLand(QString()) : QString();
    // Transposed here already, so SphCylImWirkbereich gets a plus cylinder; this also holds for
    // the addition and prism tests below.
    if (aCyl < 0) {
        aSph += aCyl;
        aCyl = -aCyl;
    }
    for (const Tgpl6DataGlasWirkung *wirkung : *this) {
        // The address filter applies only when an address is given.
        if (aDataAdresse && !wirkung->IsAdresseGueltig(adressKey))
            continue;
        // With refraction data a range counts only when it covers sphere and cylinder and its
        // addition and prism bounds admit the values, each with the tolerance.
        if (RefradatenVerwenden
            && !(wirkung->SphCylImWirkbereich(aSph, aCyl, aAdd) && aAdd >= wirkung->fAddVon - CylToleranz
                 && aAdd <= wirkung->fAddBis + CylToleranz && aprisma <= wirkung->fPrismaBis + CylToleranz))
            continue;
        for (const Tgpl6Durchmesser &dm : wirkung->FillDurchmesserArray(true))
            if (aMitKleinereDurchmesser || dm == wirkung->fDM)
                add(dm.DisplayText());
    }
    // Replaces whatever aStrings held.
    aStrings = sortiert;
}

bool Tgpl6DataGlasWirkungsListe::GlasdurchmesserLieferbar(const Tgpl6Durchmesser &aDurchmesser, double aSph,
                                                          double aCyl, double aAdd, double aprisma) const
{
    QStringList durchmesser;
    // Smaller diameters included, no empty line, refraction used, no address filter; the diameter
    // is then matched by its display text, ignoring case.
    GlasDruchmesserToStrings(durchmesser, nullptr, true, false, true, aSph, aCyl, aAdd, aprisma);
    return durchmesser.contains(aDurchmesser.DisplayText(), Qt::CaseInsensitive);
}

bool Tgpl6DataGlasWirkungsListe::IsKleinererDurchmesser(const Tgpl6Durchmesser &aDurchmesser) const
{
    bool kleiner = false;
    for (const Tgpl6DataGlasWirkung *wirkung : *this) {
        // A diameter that is some range's main diameter is never smaller, even when another range
        // derives it.
        if (wirkung->fDM == aDurchmesser)
            return false;
        kleiner = kleiner || wirkung->IsKleinererDurchmesser(aDurchmesser);
    }
    return kleiner;
}

Tgpl6Durchmesser Tgpl6DataGlasWirkungsListe::HauptDurchmesserFromKleinerenDurchmesser(
    const Tgpl6Durchmesser &aDurchmesser) const
{
    for (const Tgpl6DataGlasWirkung *wirkung : *this)
        if (wirkung->fDM == aDurchmesser)
            return aDurchmesser;
    // Reached only when no range has it as main diameter; the first range that derives it decides,
    // and a diameter no range derives gives a default diameter.
    for (const Tgpl6DataGlasWirkung *wirkung : *this)
        if (wirkung->IsKleinererDurchmesser(aDurchmesser))
            return wirkung->fDM;
    return {};
}

bool Tgpl6DataGlasWirkungsListe::KeinWirkungsbereichBonusfaehig() const
{
    for (const Tgpl6DataGlasWirkung *wirkung : *this)
        if (wirkung->fRabattfaehig)
            return false;
    return true;
}

bool Tgpl6DataGlasWirkungsListe::WirkungBonusfaehig(const Tgpl6Durchmesser &aDurchmesser, double aSphVon,
                                                    double aCylVon, double aSphBis, double aCylBis) const
{
    // True also for an empty list, as no range then fails.
    bool alle = true;
    for (const Tgpl6DataGlasWirkung *wirkung : *this)
        alle = alle && wirkung->fRabattfaehig;
    if (alle)
        return true;
    if (KeinWirkungsbereichBonusfaehig())
        return false;
    for (const Tgpl6DataGlasWirkung *wirkung : *this) {
        if (!(wirkung->fDM == aDurchmesser))
            continue;
        // The sphere span is tested as given and mirrored in sign, with addition 0. A range of
        // another main diameter is ignored, so a diameter that no range has as main diameter gives
        // true.
        const bool imBereich = wirkung->SphCylRangeImWirkbereich(aSphVon, aCylVon, aSphBis, aCylBis, 0)
                               || wirkung->SphCylRangeImWirkbereich(-aSphVon, aCylVon, -aSphBis, aCylBis, 0);
        if (imBereich && !wirkung->fRabattfaehig)
            return false;
    }
    return true;
}
