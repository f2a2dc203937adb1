#include "entry/auftrageingabe.h"

#include "app/processobjects.h"
#include "base/noticesandquestions.h"
#include "catalogue/glas.h"
#include "catalogue/gpl6dataobject.h"
#include "entry/auftrageingabeanzeige.h"
#include "orders/kundenauftrag.h"
#include "tracer/activet3.h"
#include "tracer/nxactivet3.h"

namespace {

// The type names each type list offers, after its empty entry.
const QList<std::pair<Tgpl6Material, Tgpl6Einmehrstaerken>> kEinstaerkenTypen{
    {emSilikat, emEinstaerken},    {emSilikat, emOffice}, {emKunststoff, emEinstaerken},
    {emKunststoff, emOffice},      {emTrivex, emEinstaerken}, {emTrivex, emOffice},
};
const QList<std::pair<Tgpl6Material, Tgpl6Einmehrstaerken>> kMehrstaerkenTypen{
    {emSilikat, emBifo},    {emSilikat, emGleitsicht}, {emKunststoff, emBifo},
    {emKunststoff, emGleitsicht}, {emTrivex, emGleitsicht}, {emKunststoff, emOffice},
};

} // namespace

TAuftragEingabe::TAuftragEingabe(const Tgpl6Dataobject &aKatalog, TNoticesAndQuestions &aMeldungen,
                                 std::unique_ptr<TActiveT3> aTracer)
    : fKatalog(aKatalog)
    , fAbfragen(aKatalog)
    , fMeldungen(aMeldungen)
    , nxActiveT31(aTracer ? std::make_unique<TnxActiveT3>(std::move(aTracer))
                          : std::make_unique<TnxActiveT3>(TracerAnschluss()))
{
    FelderAnlegen();
    HandlerAnlegen();
    FormCreate();
}

TAuftragEingabe::~TAuftragEingabe() = default;

void TAuftragEingabe::FelderAnlegen()
{
    const auto zahl = [this](const QString &aName, double aMin, double aMax, int aDecimals, bool aEigeneFehlerfarbe,
                             TFeldArt aArt = TFeldArt::Zahl) -> TEingabeFeld & {
        TEingabeFeld &feld = Neu(aName, aArt);
        feld.Minvalue = aMin;
        feld.Maxvalue = aMax;
        feld.Decimals = aDecimals;
        feld.EigeneFehlerfarbe = aEigeneFehlerfarbe;
        feld.Text = feld.Formatiert(0);
        return feld;
    };
    const auto auswahl = [this](const QString &aName, const QStringList &aItems = {}) -> TEingabeFeld & {
        TEingabeFeld &feld = Neu(aName, TFeldArt::Auswahl);
        feld.Items = aItems;
        return feld;
    };
    const auto edit = [this](const QString &aName, int aMaxLength = 0) -> TEingabeFeld & {
        TEingabeFeld &feld = Neu(aName, TFeldArt::Edit);
        feld.MaxLength = aMaxLength;
        return feld;
    };

    // Page "Auftrag".
    edit(QStringLiteral("EdKommission"));
    Neu(QStringLiteral("ChkRGlasVorhanden"), TFeldArt::Haken).Checked = true;
    Neu(QStringLiteral("ChkLGlasVorhanden"), TFeldArt::Haken).Checked = true;
    for (const QString &seite : {QStringLiteral("R"), QStringLiteral("L")}) {
        TEingabeFeld &sphaere = zahl(QStringLiteral("EdSph") + seite, -50, 50, 2, true, TFeldArt::Dioptrie);
        sphaere.PlusZeigen = true;
        sphaere.Beschriftung = QStringLiteral("Sphäre");
    }
    for (const QString &seite : {QStringLiteral("R"), QStringLiteral("L")}) {
        TEingabeFeld &zylinder = zahl(QStringLiteral("EdCyl") + seite, -20, 20, 2, true, TFeldArt::Dioptrie);
        zylinder.PlusZeigen = true;
        zylinder.Beschriftung = QStringLiteral("Zylinder");
    }
    for (const QString &seite : {QStringLiteral("R"), QStringLiteral("L")})
        zahl(QStringLiteral("EdAchse") + seite, 0, 360, 0, true).MaxLength = 3;
    for (const QString &seite : {QStringLiteral("R"), QStringLiteral("L")}) {
        TEingabeFeld &addition = zahl(QStringLiteral("EdAdd") + seite, 0, 6, 2, true, TFeldArt::Dioptrie);
        addition.Virtelschritte = true;
        addition.Beschriftung = QStringLiteral("Addition");
    }
    // Both prism fields follow the preset's maximum: a prism the maker refuses on
    // one side is refused on the other as well.
    IniPreset().LoadData();
    const double maxPrisma = IniPreset().MaxPrisma();
    for (const QString &seite : {QStringLiteral("R"), QStringLiteral("L")})
        zahl(QStringLiteral("EdPrisma") + seite, 0, maxPrisma, 2, true);
    for (const QString &seite : {QStringLiteral("R"), QStringLiteral("L")})
        zahl(QStringLiteral("EdBasis") + seite, 0, 360, 0, true);
    for (const QString &seite : {QStringLiteral("R"), QStringLiteral("L")})
        zahl(QStringLiteral("EdPd") + seite, 0, 99.75, 1, false);
    for (const QString &seite : {QStringLiteral("R"), QStringLiteral("L")})
        zahl(QStringLiteral("EdHoehe") + seite, 0, 99.75, 1, false);
    auswahl(QStringLiteral("CbTyp"));
    auswahl(QStringLiteral("CbGlas"));
    TEingabeFeld &glasEdv = edit(QStringLiteral("EdGlasEDV"), 6);
    glasEdv.UpperCase = true;
    auswahl(QStringLiteral("CbDMR"));
    auswahl(QStringLiteral("CbDML"));
    auswahl(QStringLiteral("CbFarbe")).Sorted = true;
    edit(QStringLiteral("EdFarbeEDV"), 6);
    auswahl(QStringLiteral("CbVerg")).Sorted = true;
    edit(QStringLiteral("EdVergEDV"), 3);
    for (int nr = 1; nr <= 3; ++nr) {
        auswahl(QStringLiteral("CbOption%1Name").arg(nr)).Sorted = true;
        edit(QStringLiteral("EdOption%1Edv").arg(nr), 3);
        zahl(QStringLiteral("EdOption%1Wert").arg(nr), -99.9, 99.9, 1, false);
    }
    edit(QStringLiteral("EdKommentar"));
    // Plausible frame measures; a value outside them shows the error colour.
    zahl(QStringLiteral("EdFassungsscheibenwinkel"), 0, 40, 1, true);
    zahl(QStringLiteral("EdFassungsvorneigung"), -10, 40, 1, true);
    zahl(QStringLiteral("EdHSA"), 0, 40, 1, true);
    zahl(QStringLiteral("edBoxBreite1"), 0, 99.9, 1, false);
    zahl(QStringLiteral("edBoxhoehe1"), 0, 99.9, 1, false);
    zahl(QStringLiteral("edAZG1"), 0, 99.9, 1, false);
    TEingabeFeld &progression = auswahl(QStringLiteral("edCBProgr"),
                                        {QStringLiteral("0"), QStringLiteral("12"), QStringLiteral("14"),
                                         QStringLiteral("16"), QStringLiteral("18")});
    progression.MaxLength = 2;
    progression.Visible = false;
    auswahl(QStringLiteral("edCBDesigntyp"),
            {QString(), QStringLiteral("Universell"), QStringLiteral("Ferne"), QStringLiteral("Nähe")});
    TEingabeFeld &gravur = edit(QStringLiteral("edGravur"), 3);
    gravur.UpperCase = true;
    zahl(QStringLiteral("edRD"), 0, 999.9, 1, false);
    SonderFelderAnzeigen(false);
    Neu(QStringLiteral("PanelBitteWaehlenSie"), TFeldArt::Tafel).Visible = false;
    Neu(QStringLiteral("PanelAusblenden"), TFeldArt::Tafel).Visible = false;
    Neu(QStringLiteral("ChkLo2"), TFeldArt::Haken, QStringLiteral("PanelAusblenden"));

    // Page "Bemerkung".
    Neu(QStringLiteral("MemoEigeneBemerkungen"), TFeldArt::Memo);

    // Page "Fernranden".
    Neu(QStringLiteral("ChkFertigrandung"), TFeldArt::Haken);
    zahl(QStringLiteral("edPDR3"), 0, 99.75, 2, false);
    zahl(QStringLiteral("edPDL3"), 0, 99.75, 2, false);
    zahl(QStringLiteral("edHoeheR3"), 0, 99.75, 2, false);
    zahl(QStringLiteral("edHoeheL3"), 0, 99.75, 2, false);
    zahl(QStringLiteral("edBoxBreite"), 0, 99.9, 1, false);
    zahl(QStringLiteral("edBoxHoehe"), 0, 99.9, 1, false);
    zahl(QStringLiteral("EdAzg"), 0, 99.9, 1, false);
    QStringList fassungstypen;
    FassungstypTexteToStrings(fassungstypen);
    auswahl(QStringLiteral("CbFassungstyp"), fassungstypen);
    Neu(QStringLiteral("ChkFacettePoliert"), TFeldArt::Haken);
    zahl(QStringLiteral("EdMindestranddicke"), 0, 99.9, 1, false);
    Neu(QStringLiteral("btnStartTracing"), TFeldArt::Knopf).Text = QStringLiteral("Tracevorgang starten...");
    // Shown while a trace runs.
    TEingabeFeld &abbrechen = Neu(QStringLiteral("btnStopTracing"), TFeldArt::Knopf);
    abbrechen.Text = QStringLiteral("Tracevorgang abbrechen");
    abbrechen.Visible = false;
    Neu(QStringLiteral("MemoTracerDialog"), TFeldArt::Memo).Visible = false;
    EnDisable(false);

    // The prices; until loading the sums show that they hold no number yet.
    Neu(QStringLiteral("PreisR"), TFeldArt::Beschriftung).Text = QStringLiteral("0.00");
    Neu(QStringLiteral("PreisL"), TFeldArt::Beschriftung).Text = QStringLiteral("0.00");
    for (const char *name : {"lBeschRL", "lfarbeRL", "lOpt1RL", "lOpt2RL", "lOpt3RL"})
        Neu(QLatin1String(name), TFeldArt::Beschriftung).Text = QStringLiteral("-");
    Neu(QStringLiteral("labGesPreisRL"), TFeldArt::Beschriftung).Text = QStringLiteral("0.00");
    Neu(QStringLiteral("LabMinDmR"), TFeldArt::Beschriftung);
    Neu(QStringLiteral("LabMinDmL"), TFeldArt::Beschriftung);
    Neu(QStringLiteral("LabBitteWaehlenSie"), TFeldArt::Beschriftung, QStringLiteral("PanelBitteWaehlenSie")).Text =
        QStringLiteral("Achtung...");
    Neu(QStringLiteral("BtnOK"), TFeldArt::Knopf).Text = QStringLiteral("OK");
}

void TAuftragEingabe::HandlerAnlegen()
{
    const auto pruefung = [this](int aModus) { return [this, aModus] { EingabenPruefen(aModus); }; };

    OnChange(QStringLiteral("CbTyp"), [this] { CbTypChange(); });
    OnChange(QStringLiteral("CbGlas"), [this] { CbGlasChange(); });
    OnChange(QStringLiteral("EdGlasEDV"), [this] { EdGlasEDVChange(true); });
    OnChange(QStringLiteral("CbDMR"), [this] { CbDMRChange(true); });
    OnChange(QStringLiteral("CbDML"), [this] { CbDMLChange(); });
    OnChange(QStringLiteral("CbFarbe"), [this] { CbFarbeChange(); });
    OnChange(QStringLiteral("EdFarbeEDV"), [this] { EdFarbeEDVChange(); });
    OnChange(QStringLiteral("CbVerg"), [this] { CbVergChange(); });
    OnChange(QStringLiteral("EdVergEDV"), [this] { EdVergEDVChange(); });
    for (int nr = 1; nr <= 3; ++nr) {
        OnChange(QStringLiteral("CbOption%1Name").arg(nr), [this, nr] { CbOptionNameChange(nr); });
        OnChange(QStringLiteral("EdOption%1Edv").arg(nr), [this, nr] { EdOptionEdvChange(nr); });
    }
    for (const char *name : {"EdSphR", "EdSphL", "EdCylR", "EdCylL", "EdPrismaR", "EdPrismaL"})
        OnChange(QLatin1String(name), [this] { RefraktionChange(); });
    OnChange(QStringLiteral("EdAddR"), [this] { AdditionChange(true); });
    OnChange(QStringLiteral("EdAddL"), [this] { AdditionChange(false); });
    OnChange(QStringLiteral("EdKommission"), pruefung(PruefungVoll));
    for (const char *name : {"EdKommentar", "edGravur"}) {
        OnChange(QLatin1String(name), [this] {
            PruefeHerstellertexte();
            OkAuswerten();
        });
    }
    OnChange(QStringLiteral("edCBProgr"), pruefung(PruefungVoll));
    // Every edit that can show the error colour by itself re-evaluates the OK
    // button, so that a wrong axis, base or frame measure cannot be confirmed.
    for (const char *name : {"EdFassungsscheibenwinkel", "EdFassungsvorneigung", "EdHSA", "EdAchseR", "EdAchseL",
                             "EdBasisR", "EdBasisL"})
        OnChange(QLatin1String(name), pruefung(PruefungAuswertung));
    OnChange(QStringLiteral("ChkRGlasVorhanden"), [this] { ChkGlasVorhandenClick(); });
    OnChange(QStringLiteral("ChkLGlasVorhanden"), [this] { ChkGlasVorhandenClick(); });
    const QList<std::pair<QString, QString>> pdHoehe{{QStringLiteral("EdPdR"), QStringLiteral("edPDR3")},
                                                     {QStringLiteral("EdPdL"), QStringLiteral("edPDL3")},
                                                     {QStringLiteral("EdHoeheR"), QStringLiteral("edHoeheR3")},
                                                     {QStringLiteral("EdHoeheL"), QStringLiteral("edHoeheL3")}};
    for (const auto &paar : pdHoehe) {
        const QString erste = paar.first, fern = paar.second;
        OnChange(erste, [this, erste, fern] { PdHoeheChange(erste, fern); });
        OnChange(fern, [this, fern, erste] { FernrandenPdHoeheChange(fern, erste); });
    }
    const QList<std::pair<QString, QString>> box{{QStringLiteral("edBoxBreite1"), QStringLiteral("edBoxBreite")},
                                                 {QStringLiteral("edBoxhoehe1"), QStringLiteral("edBoxHoehe")},
                                                 {QStringLiteral("edAZG1"), QStringLiteral("EdAzg")}};
    for (const auto &paar : box) {
        const QString erste = paar.first, fern = paar.second;
        OnChange(erste, [this, erste, fern] { ErsteSeiteBoxChange(erste, fern); });
        OnChange(fern, [this, fern, erste] { FernrandenBoxChange(fern, erste); });
    }
    OnChange(QStringLiteral("edRD"), [this] { FormAktualisieren(); });
    OnChange(QStringLiteral("CbFassungstyp"), [this] { CbFassungstypChange(); });
    OnChange(QStringLiteral("ChkFertigrandung"), [this] { ChkFertigrandungClick(); });
    OnChange(QStringLiteral("btnStartTracing"), [this] { btnStartTracingClick(); });
    OnChange(QStringLiteral("btnStopTracing"), [this] { nxActiveT31->CancelTrace(); });
    QObject::connect(nxActiveT31.get(), &TnxActiveT3::TraceEvent, nxActiveT31.get(),
                     [this](qint16 aEventNo, const QString &aEventText) {
                         nxActiveT31TraceEvent(aEventNo, aEventText);
                     });
}

void TAuftragEingabe::FormCreate()
{
    fAutoKommission = IniG().Vorgabe_AutoKommission();
    fBildschirmResppcX = IniL().BildschirmResppcX();
    fBildschirmResppcY = IniL().BildschirmResppcY();
    EingabenPruefen(PruefungVoll);
}

bool TAuftragEingabe::AuftragBearbeiten(TLYROrderKundenAuftrag &aAuftrag, TAuftragEingabeAnzeige &aAnzeige)
{
    if (!aAuftrag.LYRXmlLockFile()) {
        fMeldungen.Inform(aAuftrag.LYRXmlSperrGrund());
        return false;
    }
    // The lock goes with the form, however it ends.
    const std::unique_ptr<TLYROrderKundenAuftrag, void (*)(TLYROrderKundenAuftrag *)> sperre(
        &aAuftrag, [](TLYROrderKundenAuftrag *a) { a->LYRXmlUnlockfile(); });
    LoadData(aAuftrag);
    const bool bestaetigt = aAnzeige.ModalZeigen(*this) && Enabled(QStringLiteral("BtnOK"));
    if (bestaetigt) {
        aAuftrag.AddToProtokoll(aAuftrag.AuftragsNr() != 0 ? QStringLiteral("Auftrag bearbeitet")
                                                           : QStringLiteral("Auftrag neu angelegt"));
        SaveData(aAuftrag);
    }
    return bestaetigt;
}

Tgpl6DataGlas *TAuftragEingabe::GewaehltesGlas() const
{
    // Only a lens the list offers is chosen, not any lens of that name in the catalogue.
    return fKatalog.Glasliste().GlasObjectByName(Feld(QStringLiteral("CbGlas")).Eintrag().value_or(QString()), 1);
}

Tgpl6DataGlas *TAuftragEingabe::GlasDesCodes() const
{
    return fKatalog.Glasliste().GlasObjectByEdvCode(Text(QStringLiteral("EdGlasEDV")), 1);
}

TDateTime TAuftragEingabe::Heute()
{
    // The day alone: a lens delivered until today still is on its last day.
    return DaysFromDate(QDate::currentDate());
}

void TAuftragEingabe::SetIsEinstaerken(bool aValue)
{
    if (aValue != fIsEinstaerken) {
        fIsEinstaerken = aValue;
        QStringList typen{QString()};
        for (const auto &[material, typ] : fIsEinstaerken ? kEinstaerkenTypen : kMehrstaerkenTypen)
            typen.append(GlastypName(typ, material, gtnrMaterialEinMehr, 1));
        ClearBox(QStringLiteral("CbTyp"));
        FeldRef(QStringLiteral("CbTyp")).Items = typen;
        CbTypChange();
    }
    EingabenPruefen(PruefungVoll);
}

void TAuftragEingabe::SonderFelderAnzeigen(bool aShow)
{
    for (const char *name : {"edCBDesigntyp", "edGravur", "edRD"})
        SetEnabled(QLatin1String(name), aShow);
}
