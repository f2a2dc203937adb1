/*
 * Turns customer orders into the EDIFACT interchange and writes or counts it. EdifactAusAuftraegen
 * creates one builder with the shop's customer number and password, switches the ILT component on,
 * and passes each order in turn to AddKundenAuftrag. AddKundenAuftrag copies one order into a
 * TEdifactAuftragObj, taking the frame codes from EdifactFassungsdaten and the per-side values
 * from its glas lambda. EdifactDateiErstellen builds the interchange and writes it.
 * EdifactGlasAnzahl counts the lens groups that the built interchange will hold.
 */
#include "edifact/edifactdateierstellen.h"

#include "edifact/optikerzugang.h"
#include "orders/kundenauftrag.h"
#include "orders/kundenauftragliste.h"

// Only Nylor and rimless frames look at aPoliert. For example, LYRoFtRandlos with aPoliert true
// gives ediFasFacRandlos with ediFasFcFlachfacettePoliert.
TEdifactFassungsdaten EdifactFassungsdaten(TLYROrderFassungstyp aFassungstyp, bool aPoliert)
{
    switch (aFassungstyp) {
    case LYRoFtMetall:
        return {ediFasFacMetall, ediFasFcSpitzFacetteAutomatisch};
    case LYRoFtCell:
        return {ediFasFacCell, ediFasFcSpitzFacetteAutomatisch};
    // Nylor frames are sent as rimless with a grooved facet.
    case LYRoFtNylor:
        return {ediFasFacRandlos, aPoliert ? ediFasFcFlachfacetteGerilltPoliert : ediFasFcFlachfacetteGerillt};
    case LYRoFtRandlos:
        return {ediFasFacRandlos, aPoliert ? ediFasFcFlachfacettePoliert : ediFasFcFlachfacette};
    case LYRoFtNichtDefiniert:
        break;
    }
    // LYRoFtNichtDefiniert, and any value the switch does not list, returns both codes as not
    // defined.
    return {};
}

void AddKundenAuftrag(TEdifactObj &aEdifact, const TLYROrderKundenAuftrag &o)
{
    // A finished edge takes precedence over thickness reduction. When neither applies, Ausfuehrung
    // keeps its default value.
    TedifactRedData red;
    // Any centration or box value asks for thickness reduction; the test is for
    // exactly 0 as the maker's system decides it.
    if (o.Fertigrandung())
        red.Ausfuehrung = ediRedAusFormrandung;
    else if (o.RPd() != 0 || o.LPd() != 0 || o.RHoehe() != 0 || o.LHoehe() != 0 || o.ScheibenBreite() != 0
             || o.ScheibenHoehe() != 0 || o.AZG() != 0)
        red.Ausfuehrung = ediRedAusDickenreduktion;
    // AZG and the form size are copied even when no reduction was chosen.
    red.AZG = o.AZG();
    red.FormScheibenHoehe = o.ScheibenHoehe();
    red.FormScheibenBreite = o.ScheibenBreite();

    // The IDV data belongs to the whole order, not to one side. The design type is cut to 10
    // characters and the engraving to 3, so a 12-character design type keeps only its first 10.
    const TEdifactLYRIDVDaten idv{o.Progression(), o.Inset(), o.Designtyp().left(10), o.ReadDistance(),
                                  o.Gravur().left(3)};
    const TEdifactFassungsdaten fassung = EdifactFassungsdaten(o.Fassungstyp(), o.GlasPoliert());

    // The maker's fields are shifted against the order's: the coating travels as
    // the first option, options 1 and 2 as the second and third, option 3 as a
    // production note of the right lens only. A side receives values only when ordered.
    const auto glas = [&](const TLYROrderAuge &aAuge, const Tgpl6Durchmesser &aDurchmesser,
                          const QString &aProduktionshinweis3) {
        // The default object of an unordered side has an empty GlasEDV. AddGlasToStrings therefore
        // writes nothing for it, and EdifactGlasAnzahl does not count it.
        if (!aAuge.Vorhanden)
            return TEdifactGlasObj();
        // Both sides share the product, colour, coating and option codes. Only the eye values, the
        // diameter and production note 3 differ between them. The tracer identifier is ediTrkNDK3D
        // even when the tracer data is empty.
        return TEdifactGlasObj{.AuftragsNummer = o.AuftragsNr(),
                               .Kommission = o.Kommission(),
                               .Sph = aAuge.Sph,
                               .cyl = aAuge.Cyl,
                               .achse = aAuge.Achse,
                               .add = aAuge.Add,
                               .prisma1 = aAuge.Prisma,
                               .basis1 = aAuge.Basis,
                               .PD = aAuge.Pd,
                               .GlasEDV = o.GlasEDV(),
                               .Durchmesser = aDurchmesser.FixedText(),
                               .FarbeEDV = o.FarbEDV(),
                               .ET1EDV = o.VergEDV(),
                               .ET2EDV = o.Option1Edv(),
                               .Option3Edv = o.Option2Edv(),
                               .ProduktionsHinweis3 = aProduktionshinweis3,
                               .Kommentar = o.Kommentar(),
                               .Red = red,
                               .RedFormDurchblicksHoehe = aAuge.Hoehe,
                               .FasFacettencode = fassung.Facettencode,
                               .FasFassungscode = fassung.Fassungscode,
                               .HSA = o.HSA(),
                               .FassungsVorneigung = o.Fassungsvorneigung(),
                               .FassungsscheibenWinkel = o.Fassungsscheibenwinkel(),
                               .DurchbiegungWert = o.DurchbiegungWert(),
                               .FrmTracerKennung = ediTrkNDK3D,
                               .FrmTracerdaten = o.TracerdataNidek()};
    };
    // Skipping the order here stops an order with no lens from adding an empty order group.
    if (!o.RVorhanden() && !o.LVorhanden())
        return;
    // Only the right lens receives Option3Edv as production note 3; the left one gets an empty
    // string.
    aEdifact.AddEdifactAuftrag(
        std::make_unique<TEdifactAuftragObj>(TEdifactAuftragObj{.R = glas(o.Rechts(), o.RDM(), o.Option3Edv()),
                                                                .L = glas(o.Links(), o.LDM(), QString()),
                                                                .LYRIDVDaten = idv}));
}

// Setting the flag to false makes every lens's FTX segment carry the ILT component. The
// constructor's default is true. Each pointer is dereferenced, so none may be null.
std::unique_ptr<TEdifactObj> EdifactAusAuftraegen(const QList<const TLYROrderKundenAuftrag *> &aAuftraege,
                                                  const TOptikerZugang &aOptiker, TDateTime aZeit)
{
    // aZeit becomes both the message reference and the dates in the header segments.
    auto edifact = std::make_unique<TEdifactObj>(aZeit);
    edifact->SetKundennummerOptiker(aOptiker.KdNr());
    edifact->SetBestellPasswort(aOptiker.Passwort());
    edifact->SetOhneIltSegment(false);
    for (const TLYROrderKundenAuftrag *auftrag : aAuftraege)
        AddKundenAuftrag(*edifact, *auftrag);
    return edifact;
}

std::unique_ptr<TEdifactObj> EdifactAusAuftraegen(const TLYROrderKundenauftragListe &aAuftraege,
                                                  const TOptikerZugang &aOptiker, TDateTime aZeit)
{
    QList<const TLYROrderKundenAuftrag *> auftraege;
    // An index whose order is missing returns null and is skipped, so the indices are not
    // renumbered.
    for (int i = 0; i < aAuftraege.Count(); ++i)
        // An order its store no longer holds is not sent.
        if (const TLYROrderKundenAuftrag *auftrag = aAuftraege.Auftrag(i))
            auftraege.append(auftrag);
    return EdifactAusAuftraegen(auftraege, aOptiker, aZeit);
}

void EdifactDateiErstellen(const QString &aFileName, const TLYROrderKundenauftragListe &aAuftraege,
                           const TOptikerZugang &aOptiker, TDateTime aZeit)
{
    // The builder is a temporary and is destroyed after writing. A write error propagates to the
    // caller.
    EdifactAusAuftraegen(aAuftraege, aOptiker, aZeit)->CreateEdifactFile(aFileName);
}

// The count matches the groups AddGlasToStrings writes, one for each side with a product code. For
// example, an order with a right product code and an unordered left side counts 1.
int EdifactGlasAnzahl(const TEdifactObj &aEdifact)
{
    int n = 0;
    for (int i = 0; i < aEdifact.Count(); ++i) {
        // The index is always within Count, so the pointer is never null.
        const TEdifactAuftragObj *auftrag = aEdifact.EdifaktauftragFromIndex(i);
        n += int(!auftrag->R.GlasEDV.isEmpty()) + int(!auftrag->L.GlasEDV.isEmpty());
    }
    return n;
}
