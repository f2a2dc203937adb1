// The check of the powers and axes of the order entry: powers beyond everything the
// chosen lens is delivered in, powers off the steps of its power ranges, and axes no
// one prescribes.

#include "entry/auftrageingabe.h"

#include "base/valuetext.h"
#include "catalogue/glas.h"
#include "catalogue/glaswirkung.h"
#include "entry/eingabefelder.h"

#include <algorithm>
#include <cmath>

namespace {

// The catalogue compares cylinders and additions with this tolerance.
constexpr double kToleranz = 0.001;

// The hull of the bounds of several ranges; empty until one is taken in.
struct THuelle
{
    double von = 0;
    double bis = -1;

    bool Leer() const { return von > bis; }
    void Aufnehmen(double aVon, double aBis)
    {
        von = Leer() ? aVon : std::min(von, aVon);
        bis = Leer() ? aBis : std::max(bis, aBis);
    }
    bool Ausserhalb(double aWert, double aToleranz) const
    {
        return !Leer() && (aWert < von - aToleranz || aWert > bis + aToleranz);
    }
};

double Schrittweite(Tgpl6WirkAddStufe aStufe)
{
    switch (aStufe) {
    case as100:
        return 1;
    case as050:
        return 0.5;
    case as0125:
        return 0.125;
    case as001:
        return 0.01;
    case as025:
        break;
    }
    return 0.25;
}

// The edits show two decimals, so an eighth is on its grid when it is within half
// of the last digit shown.
bool AufRaster(double aWert, double aSchritt)
{
    return std::fabs(aWert - std::round(aWert / aSchritt) * aSchritt) <= 0.005 + 1e-9;
}

// The reasons against one side's sphere, cylinder and addition with this lens; empty
// where the catalogue has nothing against the value.
struct TGruende
{
    QString sph, cyl, add;
};

TGruende Lieferpruefung(const Tgpl6DataGlas &aGlas, const TEingabeFeld &aSph, const TEingabeFeld &aCyl,
                        const TEingabeFeld &aAdd)
{
    const double sph = aSph.Value();
    const double cyl = aCyl.Value();
    const double add = aAdd.Value();
    // The ranges hold cylinders in plus form and the sphere of that form.
    const bool minus = cyl < -kToleranz;
    const double plusCyl = std::fabs(cyl);
    const double verschiebung = (minus ? cyl : 0) + (aGlas.fHauptschnittInklAdd ? add : 0);

    THuelle adds, cyls, sphs;
    QList<const Tgpl6DataGlasWirkung *> alle, haltend;
    for (const Tgpl6DataGlasWirkung *w : aGlas.WirkungsListe()) {
        alle.append(w);
        // Each bound is asked of the ranges that hold the values before it.
        adds.Aufnehmen(w->fAddVon, w->fAddBis);
        if (add < w->fAddVon - kToleranz || add > w->fAddBis + kToleranz)
            continue;
        cyls.Aufnehmen(w->fCylVon, w->fCylBis);
        if (plusCyl < w->fCylVon - kToleranz || plusCyl > w->fCylBis + kToleranz)
            continue;
        const double von = w->SphVonInklCylWirk(plusCyl) - verschiebung;
        const double bis = w->SphBisInklCylWirk(plusCyl) - verschiebung;
        if (von <= bis)
            sphs.Aufnehmen(von, bis);
        if (w->SphCylImWirkbereich(sph, cyl, add))
            haltend.append(w);
    }

    const auto ausserhalb = [](const TEingabeFeld &aFeld, double aWert, double aVon, double aBis) {
        return QStringLiteral("%1 %2 liegt außerhalb des Lieferbereichs dieses Glases (%3 bis %4)")
            .arg(aFeld.Beschriftung, aFeld.Grundtext(aWert), aFeld.Grundtext(aVon), aFeld.Grundtext(aBis));
    };
    TGruende gruende;
    if (adds.Ausserhalb(add, kToleranz))
        gruende.add = ausserhalb(aAdd, add, adds.von, adds.bis);
    // A minus cylinder is told its range in minus form.
    if (cyls.Ausserhalb(plusCyl, kToleranz))
        gruende.cyl = minus ? ausserhalb(aCyl, cyl, 0.0 - cyls.bis, 0.0 - cyls.von)
                            : ausserhalb(aCyl, cyl, cyls.von, cyls.bis);
    // The catalogue bounds the sphere exactly; this only keeps rounding from moving a bound.
    if (sphs.Ausserhalb(sph, 1e-9))
        gruende.sph = ausserhalb(aSph, sph, sphs.von, sphs.bis);

    // The steps of the ranges that hold the refraction; of all ranges when none does.
    const QList<const Tgpl6DataGlasWirkung *> &raster = haltend.isEmpty() ? alle : haltend;
    const auto schritt = [&](QString &aGrund, const TEingabeFeld &aFeld, double aWert,
                             Tgpl6WirkAddStufe Tgpl6DataGlasWirkung::*aStufe) {
        if (!aGrund.isEmpty())
            return;
        QList<double> schritte;
        for (const Tgpl6DataGlasWirkung *w : raster)
            schritte.append(Schrittweite(w->*aStufe));
        // A lens without ranges: the usual quarters.
        if (schritte.isEmpty())
            schritte.append(0.25);
        if (std::none_of(schritte.cbegin(), schritte.cend(), [&](double s) { return AufRaster(aWert, s); }))
            aGrund = aFeld.Schrittgrund(*std::min_element(schritte.cbegin(), schritte.cend()));
    };
    schritt(gruende.sph, aSph, sph, &Tgpl6DataGlasWirkung::fSphStufe);
    schritt(gruende.cyl, aCyl, cyl, &Tgpl6DataGlasWirkung::fCylStufe);
    schritt(gruende.add, aAdd, add, &Tgpl6DataGlasWirkung::fAddStufe);
    return gruende;
}

} // namespace

void TAuftragEingabe::PruefeWerte()
{
    // The code is what the maker receives, so its lens decides.
    const Tgpl6DataGlas *glas = GlasDesCodes();
    for (const Felder::TSeite &seite : Felder::Seiten) {
        const QString &sph = seite.Sph;
        const QString &cyl = seite.Cyl;
        const QString &add = seite.Add;
        const TGruende gruende = glas ? Lieferpruefung(*glas, Feld(sph), Feld(cyl), Feld(add)) : TGruende();
        // The lens's reason is the narrower one; the edit's own limits hold without a lens.
        const std::pair<QString, QString> felder[] = {{sph, gruende.sph}, {cyl, gruende.cyl}, {add, gruende.add}};
        for (const auto &[feld, grund] : felder) {
            const QString text = grund.isEmpty() ? Feld(feld).Bereichsgrund() : grund;
            SetMarkiert(feld, !text.isEmpty(), text);
        }

        const QString &achse = seite.Achse;
        const double wert = Value(achse);
        SetMarkiert(achse, wert < 0 || wert > 180 || wert != std::round(wert),
                    QStringLiteral("Die Achse muss eine ganze Zahl von 0 bis 180 sein"));
    }
}
