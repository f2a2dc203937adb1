#include "edifact/edifactdateierstellen.h"

#include "app/processobjects.h"
#include "orders/kundenauftrag.h"
#include "orders/kundenauftragliste.h"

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
    return {};
}

void AddKundenAuftrag(TEdifactObj &aEdifact, const TLYROrderKundenAuftrag &o)
{
    TedifactRedData red;
    // Any centration or box value asks for thickness reduction; the test is for
    // exactly 0 as the maker's system decides it.
    if (o.Fertigrandung())
        red.Ausfuehrung = ediRedAusFormrandung;
    else if (o.RPd() != 0 || o.LPd() != 0 || o.RHoehe() != 0 || o.LHoehe() != 0 || o.ScheibenBreite() != 0
             || o.ScheibenHoehe() != 0 || o.AZG() != 0)
        red.Ausfuehrung = ediRedAusDickenreduktion;
    red.AZG = o.AZG();
    red.FormScheibenHoehe = o.ScheibenHoehe();
    red.FormScheibenBreite = o.ScheibenBreite();

    const TEdifactLYRIDVDaten idv{o.Progression(), o.Inset(), o.Designtyp().left(10), o.ReadDistance(),
                                  o.Gravur().left(3)};
    const TEdifactFassungsdaten fassung = EdifactFassungsdaten(o.Fassungstyp(), o.GlasPoliert());

    // The maker's fields are shifted against the order's: the coating travels as
    // the first option, options 1 and 2 as the second and third, option 3 as a
    // production note of the right lens only.
    aEdifact.AddEdifactAuftrag(
        o.Kommission(), o.RVorhanden(), o.RSph(), o.RCyl(), o.RAchse(), o.RAdd(), o.RPrisma(), o.RBasis(), 0, 0,
        o.LVorhanden(), o.LSph(), o.LCyl(), o.LAchse(), o.LAdd(), o.LPrisma(), o.LBasis(), 0, 0, o.GlasEDV(),
        o.RDM().FixedText(), o.LDM().FixedText(), o.FarbEDV(), o.VergEDV(), o.Option1Edv(), o.Option2Edv(),
        o.Option3Edv(), QString(), QString(), QString(), 0, o.Kommentar(), o.RPd(), o.LPd(), o.HSA(), 0,
        o.Fassungsvorneigung(), o.Fassungsscheibenwinkel(), 0, o.DurchbiegungWert(), red, o.RHoehe(),
        o.LHoehe(), idv, fassung.Facettencode, fassung.Fassungscode, 0, QString(), ediTrkNDK3D,
        o.TracerdataNidek(), 1, o.AuftragsNr());
}

std::unique_ptr<TEdifactObj> EdifactAusAuftraegen(const QList<const TLYROrderKundenAuftrag *> &aAuftraege,
                                                  TDateTime aZeit)
{
    auto edifact = std::make_unique<TEdifactObj>(aZeit);
    edifact->SetKundennummerOptiker(IniG().Optiker_KdNr());
    edifact->SetBestellPasswort(IniG().Optiker_Passwort());
    edifact->SetOhneIltSegment(false);
    for (const TLYROrderKundenAuftrag *auftrag : aAuftraege)
        AddKundenAuftrag(*edifact, *auftrag);
    return edifact;
}

std::unique_ptr<TEdifactObj> EdifactAusAuftraegen(const TLYROrderKundenauftragListe &aAuftraege, TDateTime aZeit)
{
    QList<const TLYROrderKundenAuftrag *> auftraege;
    for (int i = 0; i < aAuftraege.Count(); ++i)
        // An order its store no longer holds is not sent.
        if (const TLYROrderKundenAuftrag *auftrag = aAuftraege.Auftrag(i))
            auftraege.append(auftrag);
    return EdifactAusAuftraegen(auftraege, aZeit);
}

void EdifactDateiErstellen(const QString &aFileName, const TLYROrderKundenauftragListe &aAuftraege,
                           TDateTime aZeit)
{
    EdifactAusAuftraegen(aAuftraege, aZeit)->CreateEdifactFile(aFileName);
}

int EdifactGlasAnzahl(const TEdifactObj &aEdifact)
{
    int n = 0;
    for (int i = 0; i < aEdifact.Count(); ++i) {
        const TEdifactAuftragObj *auftrag = aEdifact.EdifaktauftragFromIndex(i);
        n += int(!auftrag->R.GlasEDV.isEmpty()) + int(!auftrag->L.GlasEDV.isEmpty());
    }
    return n;
}
