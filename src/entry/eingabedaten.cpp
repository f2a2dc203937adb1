// Loading a customer order into the order entry and saving the entry back into it.

#include "entry/auftrageingabe.h"

#include "base/noticesandquestions.h"
#include "base/rounding.h"
#include "base/valuetext.h"
#include "catalogue/beschichtung.h"
#include "catalogue/farbe.h"
#include "catalogue/glas.h"
#include "catalogue/gpl6dataobject.h"
#include "orders/kundenauftrag.h"

#include <array>
#include <tuple>
#include <utility>

namespace {

// The eyes of an order with the letter their fields end in.
std::array<std::pair<const char *, const TLYROrderAuge *>, 2> Seiten(const TLYROrderKundenAuftrag &a)
{
    return {{{"R", &a.Rechts()}, {"L", &a.Links()}}};
}

using A = TLYROrderKundenAuftrag;

QString Name(const char *aFeld, const char *aSeite)
{
    return QLatin1String(aFeld) + QLatin1String(aSeite);
}

} // namespace

void TAuftragEingabe::LoadData(TLYROrderKundenAuftrag &a)
{
    SetIsEinstaerken(true);

    SetText(QStringLiteral("EdKommission"), a.Kommission());
    for (const auto &[seite, auge] : Seiten(a)) {
        SetValue(Name("EdSph", seite), auge->Sph);
        SetValue(Name("EdCyl", seite), auge->Cyl);
        SetValue(Name("EdAchse", seite), auge->Achse);
        SetValue(Name("EdAdd", seite), auge->Add);
    }
    SetIsEinstaerken(IsZeroValue(a.RAdd()) && IsZeroValue(a.LAdd()));
    for (const auto &[seite, auge] : Seiten(a)) {
        SetValue(Name("EdPrisma", seite), auge->Prisma);
        SetValue(Name("EdBasis", seite), auge->Basis);
        SetValue(Name("EdPd", seite), auge->Pd);
        SetValue(Name("EdHoehe", seite), auge->Hoehe);
    }

    // Without any refraction the type stays open, so every lens of the list is offered.
    const bool ohneRefraktion = IsZeroValue(a.RSph()) && IsZeroValue(a.LSph()) && IsZeroValue(a.RCyl())
                                && IsZeroValue(a.LCyl()) && IsZeroValue(a.RAdd()) && IsZeroValue(a.LAdd());
    const Tgpl6DataGlasliste &glaeser = fKatalog.Glasliste();
    Select(QStringLiteral("CbTyp"),
           ohneRefraktion ? QString()
                          : GlastypName(glaeser.EinMehrstaerkenFromGlasEdv(a.GlasEDV()),
                                        glaeser.MaterialFromGlasEdv(a.GlasEDV()), gtnrMaterialEinMehr, 1),
           true);
    CbTypChange();

    Select(QStringLiteral("CbGlas"), a.GetGlasName(), false);
    SetText(QStringLiteral("EdGlasEDV"), a.GlasEDV());
    EdGlasEDVChange(false);
    // A code whose lens the catalogue no longer offers stays in sight, so that the
    // check can say why.
    if (!GewaehltesGlas())
        SetText(QStringLiteral("EdGlasEDV"), a.GlasEDV());

    // The stored left diameter stays, also where it differs from the right one.
    Select(QStringLiteral("CbDMR"), a.RDMSlash(), true);
    Select(QStringLiteral("CbDML"), a.LDMSlash(), true);
    CbDMRChange(false);
    CbDMLChange();

    Select(QStringLiteral("CbFarbe"), a.FarbName(), true);
    SetText(QStringLiteral("EdFarbeEDV"), a.FarbEDV());
    Select(QStringLiteral("CbVerg"), a.VergName(), true);
    SetText(QStringLiteral("EdVergEDV"), a.VergEDV());
    SetChecked(QStringLiteral("ChkLo2"), a.Lo2());
    const std::array<std::tuple<QString, QString, double>, 3> optionen{{{a.Option1Name(), a.Option1Edv(), a.Option1Wert()},
                                                                        {a.Option2Name(), a.Option2Edv(), a.Option2Wert()},
                                                                        {a.Option3Name(), a.Option3Edv(), a.Option3Wert()}}};
    for (int nr = 1; nr <= 3; ++nr) {
        const auto &[name, edv, wert] = optionen[nr - 1];
        Select(QStringLiteral("CbOption%1Name").arg(nr), name, true);
        SetText(QStringLiteral("EdOption%1Edv").arg(nr), edv);
        SetValue(QStringLiteral("EdOption%1Wert").arg(nr), wert);
    }

    SetChecked(QStringLiteral("ChkRGlasVorhanden"), a.RVorhanden());
    SetChecked(QStringLiteral("ChkLGlasVorhanden"), a.LVorhanden());

    PreiseLaden(a);

    SetChecked(QStringLiteral("ChkFertigrandung"), a.Fertigrandung());
    SetValue(QStringLiteral("edPDR3"), a.RPd());
    SetValue(QStringLiteral("edPDL3"), a.LPd());
    SetValue(QStringLiteral("edHoeheR3"), a.RHoehe());
    SetValue(QStringLiteral("edHoeheL3"), a.LHoehe());
    for (const auto &[seite, auge] : Seiten(a)) {
        SetValue(Name("EdPd", seite), auge->Pd);
        SetValue(Name("EdHoehe", seite), auge->Hoehe);
    }
    SetValue(QStringLiteral("edBoxBreite"), a.ScheibenBreite());
    SetValue(QStringLiteral("edBoxBreite1"), a.ScheibenBreite());
    SetValue(QStringLiteral("edBoxHoehe"), a.ScheibenHoehe());
    SetValue(QStringLiteral("edBoxhoehe1"), a.ScheibenHoehe());
    SetValue(QStringLiteral("EdAzg"), a.AZG());
    SetValue(QStringLiteral("edAZG1"), a.AZG());
    Select(QStringLiteral("CbFassungstyp"), a.FassungstypStr(), false);
    CbFassungstypChange();
    SetChecked(QStringLiteral("ChkFacettePoliert"), a.GlasPoliert());
    SetValue(QStringLiteral("EdMindestranddicke"), a.Mindestranddicke());

    fnxLensForm.SetTracerdataHexString(a.Tracerdata128());
    fnxLensForm.SetDataType(nxlfdtVardo128);
    fnxLensForm.SetTracerdataDetailHexString(a.TracerdataNidek());
    bTracerdaten = !a.Tracerdata128().isEmpty();
    // The minimum diameters belong to the shape just loaded.
    FormAktualisieren();

    SetValue(QStringLiteral("EdFassungsscheibenwinkel"), a.Fassungsscheibenwinkel());
    SetValue(QStringLiteral("EdFassungsvorneigung"), a.Fassungsvorneigung());
    SetValue(QStringLiteral("EdHSA"), a.HSA());
    Select(QStringLiteral("edCBDesigntyp"), a.Designtyp(), false);
    SetText(QStringLiteral("edGravur"), a.Gravur());
    SetValue(QStringLiteral("edRD"), a.ReadDistance());
    // A stored length the lens does not offer stays, so that the check can mark it.
    if (a.Progression() != 0)
        FeldRef(QStringLiteral("edCBProgr")).Text = QString::number(a.Progression());
    else
        Select(QStringLiteral("edCBProgr"), QStringLiteral("0"), false);
    SetText(QStringLiteral("EdKommentar"), a.Kommentar());
    SetText(QStringLiteral("MemoEigeneBemerkungen"), a.Notiz());

    EingabenPruefen(PruefungVoll);
    StandMerken();
}

TLYROrderAuge TAuftragEingabe::AugeSpeichern(bool aBestellt, const char *aSeite) const
{
    // A side not ordered keeps no refraction.
    if (!aBestellt)
        return {};
    const auto wert = [&](const char *aFeld) { return Value(Name(aFeld, aSeite)); };
    const auto ganz = [&](const char *aFeld) { return qint32(RoundHalfEven(wert(aFeld))); };
    return {.Vorhanden = true,
            .Sph = wert("EdSph"),
            .Cyl = wert("EdCyl"),
            .Achse = ganz("EdAchse"),
            .Add = wert("EdAdd"),
            .Prisma = wert("EdPrisma"),
            .Basis = ganz("EdBasis"),
            .Pd = wert("EdPd"),
            .Hoehe = wert("EdHoehe")};
}

void TAuftragEingabe::SaveData(TLYROrderKundenAuftrag &a)
{
    a.SetKommission(Text(QStringLiteral("EdKommission")));
    const bool rechts = Checked(QStringLiteral("ChkRGlasVorhanden"));
    const bool links = Checked(QStringLiteral("ChkLGlasVorhanden"));
    a.Rechts() = AugeSpeichern(rechts, "R");
    a.Links() = AugeSpeichern(links, "L");

    // Names in the spelling of the list, codes in that of the catalogue: the maker
    // compares codes as they are written.
    const auto name = [&](const QString &aBox) { return Feld(aBox).Eintrag().value_or(Text(aBox)); };
    const Tgpl6DataBeschichtungsliste &beschichtungen = fKatalog.Beschichtungsliste();
    const auto beschichtung = [&](const QString &aCodeFeld) {
        const Tgpl6DataBeschichtung *eintrag = beschichtungen.BeschichtungsObjectByEdvCode(Text(aCodeFeld));
        return eintrag ? eintrag->GetEDVCode(1) : Text(aCodeFeld);
    };
    const Tgpl6DataGlas *glas = GlasDesCodes();
    a.SetGlasName(name(QStringLiteral("CbGlas")));
    a.SetGlasEDV(glas ? glas->GetEDVCode(1) : Text(QStringLiteral("EdGlasEDV")));
    a.SetRDMSlash(rechts ? Text(QStringLiteral("CbDMR")) : QString());
    a.SetLDMSlash(links ? Text(QStringLiteral("CbDML")) : QString());

    const Tgpl6DataFarbe *farbe = beschichtungen.FarbObjectFromFarbEdv(Text(QStringLiteral("EdFarbeEDV")));
    a.SetFarbName(name(QStringLiteral("CbFarbe")));
    a.SetFarbEDV(farbe ? farbe->GetEDVCode(1) : Text(QStringLiteral("EdFarbeEDV")));
    a.SetVergName(name(QStringLiteral("CbVerg")));
    a.SetVergEDV(beschichtung(QStringLiteral("EdVergEDV")));
    a.SetLo2(Checked(QStringLiteral("ChkLo2")));
    const auto option = [&](int aNr, void (A::*aName)(const QString &), void (A::*aEdv)(const QString &),
                            void (A::*aWert)(const double &)) {
        (a.*aName)(name(QStringLiteral("CbOption%1Name").arg(aNr)));
        (a.*aEdv)(beschichtung(QStringLiteral("EdOption%1Edv").arg(aNr)));
        const QString wertFeld = QStringLiteral("EdOption%1Wert").arg(aNr);
        (a.*aWert)(Feld(wertFeld).Visible ? Value(wertFeld) : 0.0);
    };
    option(1, &A::SetOption1Name, &A::SetOption1Edv, &A::SetOption1Wert);
    option(2, &A::SetOption2Name, &A::SetOption2Edv, &A::SetOption2Wert);
    option(3, &A::SetOption3Name, &A::SetOption3Edv, &A::SetOption3Wert);

    a.SetFassungsscheibenwinkel(Value(QStringLiteral("EdFassungsscheibenwinkel")));
    a.SetFassungsvorneigung(Value(QStringLiteral("EdFassungsvorneigung")));
    a.SetHSA(Value(QStringLiteral("EdHSA")));

    if (Checked(QStringLiteral("ChkFertigrandung"))) {
        a.SetFertigrandung(true);
        a.SetRPd(Value(QStringLiteral("edPDR3")));
        a.SetLPd(Value(QStringLiteral("edPDL3")));
        a.SetRHoehe(Value(QStringLiteral("edHoeheR3")));
        a.SetLHoehe(Value(QStringLiteral("edHoeheL3")));
        a.SetScheibenBreite(Value(QStringLiteral("edBoxBreite")));
        a.SetScheibenHoehe(Value(QStringLiteral("edBoxHoehe")));
        a.SetMindestranddicke(Value(QStringLiteral("EdMindestranddicke")));
        a.SetAZG(Value(QStringLiteral("EdAzg")));
        a.SetFassungstypStr(name(QStringLiteral("CbFassungstyp")));
        a.SetGlasPoliert(Checked(QStringLiteral("ChkFacettePoliert")));
        a.SetTracerdata128(fnxLensForm.TracerdataHexString());
        a.SetTracerdataNidek(fnxLensForm.TracerdataDetailHexString());
    } else {
        a.SetFertigrandung(false);
        a.SetAZG(0);
        a.SetFassungstyp(LYRoFtNichtDefiniert);
        a.SetGlasPoliert(false);
        a.SetTracerdata128(QString());
        a.SetTracerdataNidek(QString());
        // A box measure of 0 on the first page leaves the stored one.
        const auto behalten = [&](const char *aFeld, void (A::*aSetzen)(const double &)) {
            const double v = Value(QLatin1String(aFeld));
            if (!IsZeroValue(v))
                (a.*aSetzen)(v);
        };
        behalten("edBoxBreite1", &A::SetScheibenBreite);
        behalten("edBoxhoehe1", &A::SetScheibenHoehe);
        behalten("edAZG1", &A::SetAZG);
    }

    a.SetKommentar(Text(QStringLiteral("EdKommentar")));
    PreiseSpeichern(a);
    if (Enabled(QStringLiteral("edCBDesigntyp"))) {
        a.SetDesigntyp(Text(QStringLiteral("edCBDesigntyp")));
        a.SetReadDistance(Value(QStringLiteral("edRD")));
        a.SetGravur(Text(QStringLiteral("edGravur")));
    }
    a.SetInset(0);
    a.SetProgression(qint32(ParseInteger(Text(QStringLiteral("edCBProgr")))));
    a.SetBestellStatus(LYROrderKaBsWirdBestellt);
    a.SetNotiz(Text(QStringLiteral("MemoEigeneBemerkungen")));

    if (a.CheckPlusMinusCylinder())
        fMeldungen.Inform(
            QStringLiteral("Die Refraktionswerte wurden von Minus-Zylinder nach Plus-Zylinder umgerechnet."));
}
