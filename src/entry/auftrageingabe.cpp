/*
 * Builds the order entry form out of named fields, wires their change handlers, and opens, edits
 * and confirms one customer order. The constructor creates every field first, then attaches
 * handlers by field name, then reads the settings and runs a full check; handlers and checks look
 * fields up by name, so that order is required. AuftragBearbeiten locks the order, loads it, shows
 * the form through a TAuftragEingabeAnzeige and saves only a confirmed form. The chosen lens is
 * cached in fGlasWahl and looked up again only when the lens list or its text changes.
 * SetIsEinstaerken swaps the type list and restarts the cascade.
 */
#include "entry/auftrageingabe.h"

#include "base/noticesandquestions.h"
#include "catalogue/glas.h"
#include "catalogue/gpl6dataobject.h"
#include "entry/auftrageingabeanzeige.h"
#include "entry/eingabeeinstellungen.h"
#include "entry/eingabefelder.h"
#include "orders/kundenauftrag.h"
#include "tracer/activet3.h"
#include "tracer/nxactivet3.h"

namespace {

// The type names each type list offers, after its empty entry.
const QList<std::pair<Tgpl6Material, Tgpl6Einmehrstaerken>> kEinstaerkenTypen{
    {emSilikat, emEinstaerken}, {emSilikat, emOffice},     {emKunststoff, emEinstaerken},
    {emKunststoff, emOffice},   {emTrivex, emEinstaerken}, {emTrivex, emOffice},
};
// The pairs are listed in the order their names appear in CbTyp, after the empty first item that
// SetIsEinstaerken adds.
const QList<std::pair<Tgpl6Material, Tgpl6Einmehrstaerken>> kMehrstaerkenTypen{
    {emSilikat, emBifo},          {emSilikat, emGleitsicht}, {emKunststoff, emBifo},
    {emKunststoff, emGleitsicht}, {emTrivex, emGleitsicht},  {emKunststoff, emOffice},
};

} // namespace

// TracerAnschluss() reads fEinstellungen from within the initializer list. That works because
// fEinstellungen is declared before nxActiveT31 and is already bound. When aTracer is given, it is
// wrapped as it is and the settings are not consulted.
TAuftragEingabe::TAuftragEingabe(const Tgpl6Dataobject &aKatalog, const TEingabeEinstellungen &aEinstellungen,
                                 TNoticesAndQuestions &aMeldungen, std::unique_ptr<TActiveT3> aTracer)
    : fKatalog(aKatalog)
    , fEinstellungen(aEinstellungen)
    , fAbfragen(aKatalog)
    , fMeldungen(aMeldungen)
    , nxActiveT31(aTracer ? std::make_unique<TnxActiveT3>(std::move(aTracer))
                          : std::make_unique<TnxActiveT3>(TracerAnschluss()))
{
    // Fields must exist before HandlerAnlegen attaches handlers to them by name, and FormCreate's
    // full check reads them, so these three calls keep this order.
    FelderAnlegen();
    HandlerAnlegen();
    FormCreate();
}

TAuftragEingabe::~TAuftragEingabe() = default;

void TAuftragEingabe::FelderAnlegen()
{
    // Number fields start showing 0 in their own format rather than empty. The lambda returns the
    // new field, so a caller can set further properties, as the loops below do.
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
    edit(Felder::EdKommission);
    // Both sides start as ordered; LoadData overwrites them from the order.
    Neu(Felder::ChkRGlasVorhanden, TFeldArt::Haken).Checked = true;
    Neu(Felder::ChkLGlasVorhanden, TFeldArt::Haken).Checked = true;
    for (const Felder::TSeite &seite : Felder::Seiten) {
        TEingabeFeld &sphaere = zahl(seite.Sph, -50, 50, 2, true, TFeldArt::Dioptrie);
        sphaere.PlusZeigen = true;
        sphaere.Beschriftung = QStringLiteral("Sphäre");
    }
    for (const Felder::TSeite &seite : Felder::Seiten) {
        TEingabeFeld &zylinder = zahl(seite.Cyl, -20, 20, 2, true, TFeldArt::Dioptrie);
        zylinder.PlusZeigen = true;
        zylinder.Beschriftung = QStringLiteral("Zylinder");
    }
    for (const Felder::TSeite &seite : Felder::Seiten)
        zahl(seite.Achse, 0, 360, 0, true).MaxLength = 3;
    for (const Felder::TSeite &seite : Felder::Seiten) {
        TEingabeFeld &addition = zahl(seite.Add, 0, 6, 2, true, TFeldArt::Dioptrie);
        addition.Virtelschritte = true;
        addition.Beschriftung = QStringLiteral("Addition");
    }
    // Both prism fields follow the preset's maximum: a prism the maker refuses on
    // one side is refused on the other as well.
    const double maxPrisma = fEinstellungen.MaxPrisma();
    for (const Felder::TSeite &seite : Felder::Seiten)
        zahl(seite.Prisma, 0, maxPrisma, 2, true);
    for (const Felder::TSeite &seite : Felder::Seiten)
        zahl(seite.Basis, 0, 360, 0, true);
    for (const Felder::TSeite &seite : Felder::Seiten)
        zahl(seite.Pd, 0, 99.75, 1, false);
    for (const Felder::TSeite &seite : Felder::Seiten)
        zahl(seite.Hoehe, 0, 99.75, 1, false);
    auswahl(Felder::CbTyp);
    auswahl(Felder::CbGlas);
    // Lens codes are limited to six characters and upper case, as the engraving is to three below.
    TEingabeFeld &glasEdv = edit(Felder::EdGlasEDV, 6);
    glasEdv.UpperCase = true;
    auswahl(Felder::CbDMR);
    auswahl(Felder::CbDML);
    auswahl(Felder::CbFarbe).Sorted = true;
    edit(Felder::EdFarbeEDV, 6);
    auswahl(Felder::CbVerg).Sorted = true;
    edit(Felder::EdVergEDV, 3);
    // Each of the three option rows gets a sorted name list, a three-character code field and a
    // value from -99.9 to 99.9, all named by Felder with the row's number.
    for (int nr = 1; nr <= 3; ++nr) {
        auswahl(Felder::OptionName(nr)).Sorted = true;
        edit(Felder::OptionEdv(nr), 3);
        zahl(Felder::OptionWert(nr), -99.9, 99.9, 1, false);
    }
    edit(Felder::EdKommentar);
    // Plausible frame measures; a value outside them shows the error colour.
    zahl(Felder::EdFassungsscheibenwinkel, 0, 40, 1, true);
    zahl(Felder::EdFassungsvorneigung, -10, 40, 1, true);
    zahl(Felder::EdHSA, 0, 40, 1, true);
    zahl(Felder::edBoxBreite1, 0, 99.9, 1, false);
    zahl(Felder::edBoxhoehe1, 0, 99.9, 1, false);
    zahl(Felder::edAZG1, 0, 99.9, 1, false);
    // The progression list offers fixed lengths and starts hidden; LoadData may set a text outside
    // these items.
    TEingabeFeld &progression = auswahl(Felder::edCBProgr,
                                        {QStringLiteral("0"), QStringLiteral("12"), QStringLiteral("14"),
                                         QStringLiteral("16"), QStringLiteral("18")});
    progression.MaxLength = 2;
    progression.Visible = false;
    auswahl(Felder::edCBDesigntyp,
            {QString(), QStringLiteral("Universell"), QStringLiteral("Ferne"), QStringLiteral("Nähe")});
    TEingabeFeld &gravur = edit(Felder::edGravur, 3);
    gravur.UpperCase = true;
    zahl(Felder::edRD, 0, 999.9, 1, false);
    // This call must follow the creation of the design type, engraving and reading distance
    // fields, since it addresses all three by name; they start disabled.
    SonderFelderAnzeigen(false);
    Neu(Felder::PanelBitteWaehlenSie, TFeldArt::Tafel).Visible = false;
    Neu(Felder::PanelAusblenden, TFeldArt::Tafel).Visible = false;
    // The third argument places ChkLo2 on PanelAusblenden, the hidden panel created just before.
    Neu(Felder::ChkLo2, TFeldArt::Haken, Felder::PanelAusblenden);

    // Page "Bemerkung".
    Neu(Felder::MemoEigeneBemerkungen, TFeldArt::Memo);

    // Page "Fernranden".
    Neu(Felder::ChkFertigrandung, TFeldArt::Haken);
    zahl(Felder::edPDR3, 0, 99.75, 2, false);
    zahl(Felder::edPDL3, 0, 99.75, 2, false);
    zahl(Felder::edHoeheR3, 0, 99.75, 2, false);
    zahl(Felder::edHoeheL3, 0, 99.75, 2, false);
    zahl(Felder::edBoxBreite, 0, 99.9, 1, false);
    zahl(Felder::edBoxHoehe, 0, 99.9, 1, false);
    zahl(Felder::EdAzg, 0, 99.9, 1, false);
    QStringList fassungstypen;
    FassungstypTexteToStrings(fassungstypen);
    auswahl(Felder::CbFassungstyp, fassungstypen);
    Neu(Felder::ChkFacettePoliert, TFeldArt::Haken);
    zahl(Felder::EdMindestranddicke, 0, 99.9, 1, false);
    Neu(Felder::btnStartTracing, TFeldArt::Knopf).Text = QStringLiteral("Tracevorgang starten...");
    // Shown while a trace runs.
    TEingabeFeld &abbrechen = Neu(Felder::btnStopTracing, TFeldArt::Knopf);
    abbrechen.Text = QStringLiteral("Tracevorgang abbrechen");
    abbrechen.Visible = false;
    Neu(Felder::MemoTracerDialog, TFeldArt::Memo).Visible = false;
    // Runs after all remote-edging fields and both trace buttons exist, so they start disabled
    // until EnDisable(true).
    EnDisable(false);

    // The prices; until loading the sums show that they hold no number yet.
    Neu(Felder::PreisR, TFeldArt::Beschriftung).Text = QStringLiteral("0.00");
    Neu(Felder::PreisL, TFeldArt::Beschriftung).Text = QStringLiteral("0.00");
    // The item labels show a dash rather than a price until prices are loaded.
    for (const QString &name : {Felder::lBeschRL, Felder::lfarbeRL, Felder::lOpt1RL, Felder::lOpt2RL, Felder::lOpt3RL})
        Neu(name, TFeldArt::Beschriftung).Text = QStringLiteral("-");
    Neu(Felder::labGesPreisRL, TFeldArt::Beschriftung).Text = QStringLiteral("0.00");
    Neu(Felder::LabMinDmR, TFeldArt::Beschriftung);
    Neu(Felder::LabMinDmL, TFeldArt::Beschriftung);
    // This label sits on PanelBitteWaehlenSie, which starts hidden.
    Neu(Felder::LabBitteWaehlenSie, TFeldArt::Beschriftung, Felder::PanelBitteWaehlenSie).Text = QStringLiteral(
        "Achtung...");
    Neu(Felder::BtnOK, TFeldArt::Knopf).Text = QStringLiteral("OK");
}

// pruefung builds one handler per mode, so each field below runs EingabenPruefen with the mode it
// was given here.
void TAuftragEingabe::HandlerAnlegen()
{
    const auto pruefung = [this](int aModus) { return [this, aModus] { EingabenPruefen(aModus); }; };

    OnChange(Felder::CbTyp, [this] { CbTypChange(); });
    OnChange(Felder::CbGlas, [this] { CbGlasChange(); });
    // The user's handlers pass true. LoadData calls EdGlasEDVChange(false) and CbDMRChange(false)
    // itself, so loading takes the other branch.
    OnChange(Felder::EdGlasEDV, [this] { EdGlasEDVChange(true); });
    OnChange(Felder::CbDMR, [this] { CbDMRChange(true); });
    OnChange(Felder::CbDML, [this] { CbDMLChange(); });
    OnChange(Felder::CbFarbe, [this] { CbFarbeChange(); });
    OnChange(Felder::EdFarbeEDV, [this] { EdFarbeEDVChange(); });
    OnChange(Felder::CbVerg, [this] { CbVergChange(); });
    OnChange(Felder::EdVergEDV, [this] { EdVergEDVChange(); });
    for (int nr = 1; nr <= 3; ++nr) {
        OnChange(Felder::OptionName(nr), [this, nr] { CbOptionNameChange(nr); });
        OnChange(Felder::OptionEdv(nr), [this, nr] { EdOptionEdvChange(nr); });
    }
    // All six refraction fields share one handler, which needs no side.
    for (const QString &name :
         {Felder::EdSphR, Felder::EdSphL, Felder::EdCylR, Felder::EdCylL, Felder::EdPrismaR, Felder::EdPrismaL})
        OnChange(name, [this] { RefraktionChange(); });
    OnChange(Felder::EdAddR, [this] { AdditionChange(true); });
    OnChange(Felder::EdAddL, [this] { AdditionChange(false); });
    OnChange(Felder::EdKommission, pruefung(PruefungVoll));
    // Comment and engraving run only the text check and the OK evaluation, not a whole
    // EingabenPruefen pass.
    for (const QString &name : {Felder::EdKommentar, Felder::edGravur}) {
        OnChange(name, [this] {
            PruefeHerstellertexte();
            OkAuswerten();
        });
    }
    OnChange(Felder::edCBProgr, pruefung(PruefungVoll));
    // Every edit that can show the error colour by itself re-evaluates the OK
    // button, so that a wrong axis, base or frame measure cannot be confirmed.
    for (const QString &name : {Felder::EdFassungsscheibenwinkel, Felder::EdFassungsvorneigung, Felder::EdHSA,
                                Felder::EdAchseR, Felder::EdAchseL, Felder::EdBasisR, Felder::EdBasisL})
        OnChange(name, pruefung(PruefungAuswertung));
    OnChange(Felder::ChkRGlasVorhanden, [this] { ChkGlasVorhandenClick(); });
    OnChange(Felder::ChkLGlasVorhanden, [this] { ChkGlasVorhandenClick(); });
    // Each pair couples a first-page field with its remote-edging twin. The names are copied into
    // the lambdas because this list is destroyed when HandlerAnlegen returns.
    const QList<std::pair<QString, QString>> pdHoehe{{Felder::EdPdR, Felder::edPDR3},
                                                     {Felder::EdPdL, Felder::edPDL3},
                                                     {Felder::EdHoeheR, Felder::edHoeheR3},
                                                     {Felder::EdHoeheL, Felder::edHoeheL3}};
    for (const auto &paar : pdHoehe) {
        const QString erste = paar.first, fern = paar.second;
        OnChange(erste, [this, erste, fern] { PdHoeheChange(erste, fern); });
        OnChange(fern, [this, fern, erste] { FernrandenPdHoeheChange(fern, erste); });
    }
    // The box measures are coupled the same way, first page against remote-edging page.
    const QList<std::pair<QString, QString>> box{{Felder::edBoxBreite1, Felder::edBoxBreite},
                                                 {Felder::edBoxhoehe1, Felder::edBoxHoehe},
                                                 {Felder::edAZG1, Felder::EdAzg}};
    for (const auto &paar : box) {
        const QString erste = paar.first, fern = paar.second;
        OnChange(erste, [this, erste, fern] { ErsteSeiteBoxChange(erste, fern); });
        OnChange(fern, [this, fern, erste] { FernrandenBoxChange(fern, erste); });
    }
    OnChange(Felder::edRD, [this] { FormAktualisieren(); });
    OnChange(Felder::CbFassungstyp, [this] { CbFassungstypChange(); });
    OnChange(Felder::ChkFertigrandung, [this] { ChkFertigrandungClick(); });
    OnChange(Felder::btnStartTracing, [this] { btnStartTracingClick(); });
    OnChange(Felder::btnStopTracing, [this] { nxActiveT31->CancelTrace(); });
    // The tracer itself is the connection's context, so Qt removes the connection when the tracer
    // is destroyed, which happens along with this form, since the form owns it.
    QObject::connect(nxActiveT31.get(), &TnxActiveT3::TraceEvent, nxActiveT31.get(),
                     [this](qint16 aEventNo, const QString &aEventText) {
                         nxActiveT31TraceEvent(aEventNo, aEventText);
                     });
}

// The settings are copied once here; the screen resolutions later serve drawing the shape. The
// full check then gives the empty form its marks and OK state before any order is loaded.
void TAuftragEingabe::FormCreate()
{
    fAutoKommission = fEinstellungen.AutoKommission();
    fBildschirmResppcX = fEinstellungen.BildschirmResppcX();
    fBildschirmResppcY = fEinstellungen.BildschirmResppcY();
    EingabenPruefen(PruefungVoll);
}

// When the order is locked elsewhere, the user sees the order's stated reason and nothing is
// loaded.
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
    // The OK button is read only after the dialog returned true, so a display that confirms while
    // OK is disabled still counts as not confirmed.
    const bool bestaetigt = aAnzeige.ModalZeigen(*this) && Enabled(Felder::BtnOK);
    if (bestaetigt) {
        // An order number of 0 is logged as newly created and any other as edited. The entry is
        // added before SaveData writes the form.
        aAuftrag.AddToProtokoll(aAuftrag.AuftragsNr() != 0 ? QStringLiteral("Auftrag bearbeitet")
                                                           : QStringLiteral("Auftrag neu angelegt"));
        SaveData(aAuftrag);
    }
    return bestaetigt;
}

Tgpl6DataGlas *TAuftragEingabe::GewaehltesGlas() const
{
    return GlasWahl().glas;
}

// The cache sits in the mutable fGlasWahl so this const getter can refresh it. The returned
// reference points into that cache, and its contents change when a later call sees another text or
// list.
const TAuftragEingabe::TGlasWahl &TAuftragEingabe::GlasWahl() const
{
    const TEingabeFeld &box = Feld(Felder::CbGlas);
    // The lists are shared copies: comparing an unchanged one costs nothing.
    if (!fGlasWahl || fGlasWahl->text != box.Text || fGlasWahl->items != box.Items) {
        const std::optional<QString> eintrag = box.Eintrag();
        // Only a lens the list offers is chosen, not any lens of that name in the catalogue.
        fGlasWahl = TGlasWahl{box.Items, box.Text, eintrag, fAbfragen.GlasNachName(eintrag.value_or(QString()))};
    }
    return *fGlasWahl;
}

// Looks up the code typed in EdGlasEDV independently of what CbGlas names, so the two can
// disagree.
Tgpl6DataGlas *TAuftragEingabe::GlasDesCodes() const
{
    return fKatalog.Glasliste().GlasObjectByEdvCode(Text(Felder::EdGlasEDV), 1);
}

TDateTime TAuftragEingabe::Heute()
{
    // The day alone: a lens delivered until today still is on its last day.
    return DaysFromDate(QDate::currentDate());
}

// The type list is rebuilt only when the value changes: an empty item, then one name per pair,
// which makes seven items for either list. CbTypChange then lets the lists below follow the new
// types.
void TAuftragEingabe::SetIsEinstaerken(bool aValue)
{
    if (aValue != fIsEinstaerken) {
        fIsEinstaerken = aValue;
        QStringList typen{QString()};
        for (const auto &[material, typ] : fIsEinstaerken ? kEinstaerkenTypen : kMehrstaerkenTypen)
            typen.append(GlastypName(typ, material, gtnrMaterialEinMehr, 1));
        ClearBox(Felder::CbTyp);
        FeldRef(Felder::CbTyp).Items = typen;
        CbTypChange();
    }
    // Runs on every call, also when the value stayed the same.
    EingabenPruefen(PruefungVoll);
}

// Enables or disables the three fields; their visibility is left as it is.
void TAuftragEingabe::SonderFelderAnzeigen(bool aShow)
{
    for (const QString &name : {Felder::edCBDesigntyp, Felder::edGravur, Felder::edRD})
        SetEnabled(name, aShow);
}
