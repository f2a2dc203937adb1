// Loading a customer order into the order entry and saving the entry back into it.

#include "entry/auftrageingabe.h"

#include "base/noticesandquestions.h"
#include "base/rounding.h"
#include "base/valuetext.h"
#include "catalogue/beschichtung.h"
#include "catalogue/farbe.h"
#include "catalogue/glas.h"
#include "catalogue/gpl6dataobject.h"
#include "entry/eingabefelder.h"
#include "orders/glasangaben.h"
#include "orders/kundenauftrag.h"

#include <array>
#include <tuple>
#include <utility>

namespace {

// The eyes of an order with the controls of their side.
std::array<std::pair<const Felder::TSeite *, const TLYROrderAuge *>, 2> Seiten(const TLYROrderKundenAuftrag &a)
{
    // Right comes first, then left. The pointers refer into the order and the field tables, so the
    // result serves only while the order lives.
    return {{{&Felder::Rechts, &a.Rechts()}, {&Felder::Links, &a.Links()}}};
}

using A = TLYROrderKundenAuftrag;

} // namespace

// The steps follow the cascade: type, lens, diameters, coatings, then prices, remote edging, shape
// and the free texts. One full check at the end sees all of them, and only then is the state
// remembered.
void TAuftragEingabe::LoadData(TLYROrderKundenAuftrag &a)
{
    // Starts from the single-vision list, so the later switch rebuilds the type list only when the
    // order carries an addition on either side.
    SetIsEinstaerken(true);

    SetText(Felder::EdKommission, a.Kommission());
    for (const auto &[seite, auge] : Seiten(a)) {
        SetValue(seite->Sph, auge->Sph);
        SetValue(seite->Cyl, auge->Cyl);
        SetValue(seite->Achse, auge->Achse);
        SetValue(seite->Add, auge->Add);
    }
    // For example, RAdd 2.00 and LAdd 0 give false, so the multifocal types are offered.
    SetIsEinstaerken(IsZeroValue(a.RAdd()) && IsZeroValue(a.LAdd()));
    for (const auto &[seite, auge] : Seiten(a)) {
        SetValue(seite->Prisma, auge->Prisma);
        SetValue(seite->Basis, auge->Basis);
        SetValue(seite->Pd, auge->Pd);
        SetValue(seite->Hoehe, auge->Hoehe);
    }

    // Without any refraction the type stays open, so every lens of the list is offered.
    const bool ohneRefraktion = IsZeroValue(a.RSph()) && IsZeroValue(a.LSph()) && IsZeroValue(a.RCyl())
                                && IsZeroValue(a.LCyl()) && IsZeroValue(a.RAdd()) && IsZeroValue(a.LAdd());
    const Tgpl6DataGlasliste &glaeser = fKatalog.Glasliste();
    // With any nonzero value, the type is taken from the material and single- or multi-vision of
    // the stored lens code, not from the stored lens name.
    Select(Felder::CbTyp,
           ohneRefraktion ? QString()
                          : GlastypName(glaeser.EinMehrstaerkenFromGlasEdv(a.GlasEDV()),
                                        glaeser.MaterialFromGlasEdv(a.GlasEDV()), gtnrMaterialEinMehr, 1),
           true);
    // Fills the lens list for that type, which the lens selection below needs.
    CbTypChange();

    Select(Felder::CbGlas, GlasnameAusKatalog(a, &fKatalog), false);
    SetText(Felder::EdGlasEDV, a.GlasEDV());
    // Runs the code's part of the cascade with false, as loading rather than user input.
    EdGlasEDVChange(false);
    // A code whose lens the catalogue no longer offers stays in sight, so that the
    // check can say why.
    if (!GewaehltesGlas())
        SetText(Felder::EdGlasEDV, a.GlasEDV());

    // The stored left diameter stays, also where it differs from the right one.
    Select(Felder::CbDMR, a.RDMSlash(), true);
    Select(Felder::CbDML, a.LDMSlash(), true);
    // false keeps the left diameter just selected instead of taking the right one over it.
    CbDMRChange(false);
    CbDMLChange();

    // Colour and coating are set by name and by code with no call of their change methods here;
    // the full check at the end evaluates them.
    Select(Felder::CbFarbe, a.FarbName(), true);
    SetText(Felder::EdFarbeEDV, a.FarbEDV());
    Select(Felder::CbVerg, a.VergName(), true);
    SetText(Felder::EdVergEDV, a.VergEDV());
    SetChecked(Felder::ChkLo2, a.Lo2());
    const std::array<std::tuple<QString, QString, double>, 3> optionen{
        {{a.Option1Name(), a.Option1Edv(), a.Option1Wert()},
         {a.Option2Name(), a.Option2Edv(), a.Option2Wert()},
         {a.Option3Name(), a.Option3Edv(), a.Option3Wert()}}};
    for (int nr = 1; nr <= 3; ++nr) {
        const auto &[name, edv, wert] = optionen[nr - 1];
        Select(Felder::OptionName(nr), name, true);
        SetText(Felder::OptionEdv(nr), edv);
        SetValue(Felder::OptionWert(nr), wert);
    }

    SetChecked(Felder::ChkRGlasVorhanden, a.RVorhanden());
    SetChecked(Felder::ChkLGlasVorhanden, a.LVorhanden());

    PreiseLaden(a);

    SetChecked(Felder::ChkFertigrandung, a.Fertigrandung());
    // The remote-edging page gets the eye values too. The first-page PD and heights are then set
    // once more, so they end with each eye's stored values.
    SetValue(Felder::edPDR3, a.RPd());
    SetValue(Felder::edPDL3, a.LPd());
    SetValue(Felder::edHoeheR3, a.RHoehe());
    SetValue(Felder::edHoeheL3, a.LHoehe());
    for (const auto &[seite, auge] : Seiten(a)) {
        SetValue(seite->Pd, auge->Pd);
        SetValue(seite->Hoehe, auge->Hoehe);
    }
    // Box width, height and AZG go to both pages with the same stored value.
    SetValue(Felder::edBoxBreite, a.ScheibenBreite());
    SetValue(Felder::edBoxBreite1, a.ScheibenBreite());
    SetValue(Felder::edBoxHoehe, a.ScheibenHoehe());
    SetValue(Felder::edBoxhoehe1, a.ScheibenHoehe());
    SetValue(Felder::EdAzg, a.AZG());
    SetValue(Felder::edAZG1, a.AZG());
    Select(Felder::CbFassungstyp, a.FassungstypStr(), false);
    // Runs the frame type's change once, after the type is selected and before the polish check
    // mark is set.
    CbFassungstypChange();
    SetChecked(Felder::ChkFacettePoliert, a.GlasPoliert());
    SetValue(Felder::EdMindestranddicke, a.Mindestranddicke());

    // Both hex strings go into fnxLensForm, but only the 128 one decides bTracerdaten, so a detail
    // string alone counts as no shape data.
    fnxLensForm.SetTracerdataHexString(a.Tracerdata128());
    fnxLensForm.SetDataType(nxlfdtVardo128);
    fnxLensForm.SetTracerdataDetailHexString(a.TracerdataNidek());
    bTracerdaten = !a.Tracerdata128().isEmpty();
    // The minimum diameters belong to the shape just loaded.
    FormAktualisieren();

    SetValue(Felder::EdFassungsscheibenwinkel, a.Fassungsscheibenwinkel());
    SetValue(Felder::EdFassungsvorneigung, a.Fassungsvorneigung());
    SetValue(Felder::EdHSA, a.HSA());
    Select(Felder::edCBDesigntyp, a.Designtyp(), false);
    SetText(Felder::edGravur, a.Gravur());
    SetValue(Felder::edRD, a.ReadDistance());
    // A stored length the lens does not offer stays, so that the check can mark it.
    if (a.Progression() != 0)
        FeldRef(Felder::edCBProgr).Text = QString::number(a.Progression());
    else
        Select(Felder::edCBProgr, QStringLiteral("0"), false);
    SetText(Felder::EdKommentar, a.Kommentar());
    SetText(Felder::MemoEigeneBemerkungen, a.Notiz());

    // The state is remembered only after the full check, so Geaendert compares against the form as
    // loaded and checked.
    EingabenPruefen(PruefungVoll);
    StandMerken();
}

TLYROrderAuge TAuftragEingabe::AugeSpeichern(bool aBestellt, const Felder::TSeite &aSeite) const
{
    // A side not ordered keeps no refraction.
    if (!aBestellt)
        return {};
    const auto ganz = [&](const QString &aFeld) { return qint32(RoundHalfEven(Value(aFeld))); };
    return {.Sph = Value(aSeite.Sph),
            .Cyl = Value(aSeite.Cyl),
            .Add = Value(aSeite.Add),
            .Prisma = Value(aSeite.Prisma),
            .Pd = Value(aSeite.Pd),
            .Hoehe = Value(aSeite.Hoehe),
            .Achse = ganz(aSeite.Achse),
            .Basis = ganz(aSeite.Basis),
            .Vorhanden = true};
}

void TAuftragEingabe::SaveData(TLYROrderKundenAuftrag &a)
{
    a.SetKommission(Text(Felder::EdKommission));
    const bool rechts = Checked(Felder::ChkRGlasVorhanden);
    const bool links = Checked(Felder::ChkLGlasVorhanden);
    // The check marks decide which sides carry values, and the diameters below follow them too.
    a.Rechts() = AugeSpeichern(rechts, Felder::Rechts);
    a.Links() = AugeSpeichern(links, Felder::Links);

    // Names in the spelling of the list, codes in that of the catalogue: the maker
    // compares codes as they are written.
    const auto name = [&](const QString &aBox) { return Feld(aBox).Eintrag().value_or(Text(aBox)); };
    const Tgpl6DataBeschichtungsliste &beschichtungen = fKatalog.Beschichtungsliste();
    const auto beschichtung = [&](const QString &aCodeFeld) {
        const Tgpl6DataBeschichtung *eintrag = beschichtungen.BeschichtungsObjectByEdvCode(Text(aCodeFeld));
        return eintrag ? eintrag->GetEDVCode(1) : Text(aCodeFeld);
    };
    const Tgpl6DataGlas *glas = GlasDesCodes();
    a.SetGlasName(name(Felder::CbGlas));
    // Lens and colour codes follow the same rule through their own catalogue lookups.
    a.SetGlasEDV(glas ? glas->GetEDVCode(1) : Text(Felder::EdGlasEDV));
    a.SetRDMSlash(rechts ? Text(Felder::CbDMR) : QString());
    a.SetLDMSlash(links ? Text(Felder::CbDML) : QString());

    const Tgpl6DataFarbe *farbe = beschichtungen.FarbObjectFromFarbEdv(Text(Felder::EdFarbeEDV));
    a.SetFarbName(name(Felder::CbFarbe));
    a.SetFarbEDV(farbe ? farbe->GetEDVCode(1) : Text(Felder::EdFarbeEDV));
    a.SetVergName(name(Felder::CbVerg));
    a.SetVergEDV(beschichtung(Felder::EdVergEDV));
    a.SetLo2(Checked(Felder::ChkLo2));
    // Member-function pointers let one lambda fill any of the three option slots. A hidden value
    // field saves 0, whatever it holds.
    const auto option = [&](int aNr, void (A::*aName)(QString), void (A::*aEdv)(QString), void (A::*aWert)(double)) {
        (a.*aName)(name(Felder::OptionName(aNr)));
        (a.*aEdv)(beschichtung(Felder::OptionEdv(aNr)));
        const QString wertFeld = Felder::OptionWert(aNr);
        (a.*aWert)(Feld(wertFeld).Visible ? Value(wertFeld) : 0.0);
    };
    option(1, &A::SetOption1Name, &A::SetOption1Edv, &A::SetOption1Wert);
    option(2, &A::SetOption2Name, &A::SetOption2Edv, &A::SetOption2Wert);
    option(3, &A::SetOption3Name, &A::SetOption3Edv, &A::SetOption3Wert);

    a.SetFassungsscheibenwinkel(Value(Felder::EdFassungsscheibenwinkel));
    a.SetFassungsvorneigung(Value(Felder::EdFassungsvorneigung));
    a.SetHSA(Value(Felder::EdHSA));

    // With remote edging, every measure comes from the remote-edging page along with the shape.
    // Without it, the shape and frame data are cleared.
    if (Checked(Felder::ChkFertigrandung)) {
        a.SetFertigrandung(true);
        a.SetRPd(Value(Felder::edPDR3));
        a.SetLPd(Value(Felder::edPDL3));
        a.SetRHoehe(Value(Felder::edHoeheR3));
        a.SetLHoehe(Value(Felder::edHoeheL3));
        a.SetScheibenBreite(Value(Felder::edBoxBreite));
        a.SetScheibenHoehe(Value(Felder::edBoxHoehe));
        a.SetMindestranddicke(Value(Felder::EdMindestranddicke));
        a.SetAZG(Value(Felder::EdAzg));
        a.SetFassungstypStr(name(Felder::CbFassungstyp));
        a.SetGlasPoliert(Checked(Felder::ChkFacettePoliert));
        a.SetTracerdata128(fnxLensForm.TracerdataHexString());
        a.SetTracerdataNidek(fnxLensForm.TracerdataDetailHexString());
    } else {
        a.SetFertigrandung(false);
        // AZG is cleared first; behalten below writes it back only when edAZG1 holds a nonzero
        // value.
        a.SetAZG(0);
        a.SetFassungstyp(LYRoFtNichtDefiniert);
        a.SetGlasPoliert(false);
        a.SetTracerdata128(QString());
        a.SetTracerdataNidek(QString());
        // A box measure of 0 on the first page leaves the stored one.
        const auto behalten = [&](const QString &aFeld, void (A::*aSetzen)(double)) {
            const double v = Value(aFeld);
            if (!IsZeroValue(v))
                (a.*aSetzen)(v);
        };
        behalten(Felder::edBoxBreite1, &A::SetScheibenBreite);
        behalten(Felder::edBoxhoehe1, &A::SetScheibenHoehe);
        behalten(Felder::edAZG1, &A::SetAZG);
    }

    a.SetKommentar(Text(Felder::EdKommentar));
    PreiseSpeichern(a);
    // Design type, reading distance and engraving are written only while enabled; otherwise the
    // order keeps its stored values.
    if (Enabled(Felder::edCBDesigntyp)) {
        a.SetDesigntyp(Text(Felder::edCBDesigntyp));
        a.SetReadDistance(Value(Felder::edRD));
        a.SetGravur(Text(Felder::edGravur));
    }
    // Inset is always saved as 0, and the progression text is parsed as an integer.
    a.SetInset(0);
    a.SetProgression(qint32(ParseInteger(Text(Felder::edCBProgr))));
    // Sets status LYROrderKaBsWirdBestellt on every save, whatever it was before.
    a.SetBestellStatus(LYROrderKaBsWirdBestellt);
    a.SetNotiz(Text(Felder::MemoEigeneBemerkungen));

    // Runs last, on the values just saved; when it returns true, the user is told of the cylinder
    // conversion.
    if (a.CheckPlusMinusCylinder())
        fMeldungen.Inform(
            QStringLiteral("Die Refraktionswerte wurden von Minus-Zylinder nach Plus-Zylinder umgerechnet."));
}
