// The selection cascade of the order entry: type list, lens list, the lens change with
// its lists, and what each control's change sets off.

#include "entry/auftrageingabe.h"

#include "base/valuetext.h"
#include "catalogue/beschichtung.h"
#include "catalogue/farbe.h"
#include "catalogue/glas.h"
#include "catalogue/glaswirkung.h"
#include "catalogue/gpl6dataobject.h"
#include "catalogue/lieferbare.h"
#include "catalogue/orderoptions.h"
#include "catalogue/produktgruppe.h"
#include "entry/eingabeeinstellungen.h"
#include "entry/eingabefelder.h"
#include "entry/eintragsindex.h"

namespace {

// The product groups whose lenses take design type, engraving and reading distance.
const QStringList kSonderProduktgruppen{QStringLiteral("Lumetra Smart"), QStringLiteral("Vorantis Smart")};

} // namespace

// Rebuilds the lens list for the chosen type. A named type narrows it to that type's material and
// kind. An empty type offers every material, with single vision or the four multifocal kinds as
// fIsEinstaerken decides. CbGlasChange then runs directly, so the dependent lists follow the new
// list before the full check.
void TAuftragEingabe::CbTypChange()
{
    const QString typ = Text(Felder::CbTyp);
    Tgpl6MaterialSet material;
    Tgpl6EinmehrstaerkenSet einMehr;
    if (!typ.isEmpty()) {
        material = {MaterialFromGlastypName(typ, gtnrMaterialEinMehr, emSilikat)};
        einMehr = {EinMehrstaerkenFromGlastypName(typ, gtnrMaterialEinMehr)};
    } else {
        material = AlleGlasMaterialien;
        einMehr = fIsEinstaerken ? Tgpl6EinmehrstaerkenSet{emEinstaerken}
                                 : Tgpl6EinmehrstaerkenSet{emBifo, emTrifo, emGleitsicht, emOffice};
    }
    QStringList namen;
    // Lenses no longer or not yet delivered are not offered.
    fKatalog.Glasliste().AlleGlasnamenToStrings(namen, true, material, einMehr, true,
                                                fEinstellungen.GlasEdvSperreListe(), Heute(), lgfAlleGlaeser, false,
                                                nullptr, QString());
    ClearBox(Felder::CbGlas);
    FeldRef(Felder::CbGlas).Items = namen;
    CbGlasChange();
    EingabenPruefen(PruefungVoll);
}

// Follows the chosen lens. The type box and code field show it, and the special fields, the
// blocked coatings and the progression box are set from it. The diameter, colour, coating and
// option lists are then rebuilt.
void TAuftragEingabe::CbGlasChange()
{
    const QString glasEdvFeld = Felder::EdGlasEDV;
    if (const Tgpl6DataGlas *glas = GewaehltesGlas()) {
        Select(Felder::CbTyp, GlastypName(glas->fEinMehrstaerken, glas->GetMaterial(), gtnrMaterialEinMehr, 1), true);
        // Left alone while the user types a code there, so EdGlasEDVChange does not have its input
        // replaced.
        if (!Focused(glasEdvFeld))
            SetText(glasEdvFeld, glas->GetEDVCode(1));
        // Read back from the field rather than from the lens, so while the user types, the typed
        // code decides whether the special fields show.
        const QString code = Text(glasEdvFeld);
        bool sonder = false;
        for (const QString &name : kSonderProduktgruppen)
            if (const Tgpl6DataProduktgruppe *gruppe = fKatalog.ProduktgruppenListe().ProduktgruppeObjectByName(name))
                sonder = sonder || gruppe->LieferbareGlaeser().IsGlasEdvCodeLieferbar(code);
        SonderFelderAnzeigen(sonder);
        // Must be set before VergListe and OptionListen below, which leave these coatings out of
        // their lists. The blocked list is split at CRLF, with empty lines dropped.
        fBeschNichtLieferbar = fAbfragen.LieferbareBeschichtungen(glas->GetEDVCode(1)).NichtLieferbar()
                               + fEinstellungen.BeschEdvSperreListe().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        const bool progression = glas->OrderOptions().OptionsMuss().Contains(ooftProgressionslaenge);
        // While hidden, the box keeps its old items, but PruefeKatalog marks it only when it is
        // visible.
        SetVisible(Felder::edCBProgr, progression);
        if (progression)
            ProgressionListe(*glas);
    } else if (!Focused(glasEdvFeld)) {
        SetText(glasEdvFeld, QString());
    }
    DurchmesserListen();
    FarbListe();
    VergListe();
    OptionListen();
    EingabenPruefen(PruefungVoll);
}

// With aMitSender the change comes from the field itself and counts only while the field has
// focus. Text set by code, as in CbGlasChange, therefore does not select a lens again.
void TAuftragEingabe::EdGlasEDVChange(bool aMitSender)
{
    if (aMitSender && !Focused(Felder::EdGlasEDV))
        return;
    const QString code = Text(Felder::EdGlasEDV);
    // The catalogue ignores trailing blanks in codes, so the block list does too.
    QString gesperrt = code;
    while (gesperrt.endsWith(QLatin1Char(' ')))
        gesperrt.chop(1);
    // A blocked code selects the empty name, so no lens name is selected.
    const QString name = fEinstellungen.GlasEdvGesperrt(gesperrt) ? QString()
                                                                  : fKatalog.Glasliste().GlasnameByEdvCode(code);
    Select(Felder::CbGlas, name, true);
    CbGlasChange();
}

// DurchmesserListen passes true, so after a refill the left diameter takes the right one's text.
// CbDMLChange then prices and checks, and this method does both again after it.
void TAuftragEingabe::CbDMRChange(bool aLinksUebernehmen)
{
    if (aLinksUebernehmen)
        FeldRef(Felder::CbDML).Text = Text(Felder::CbDMR);
    CbDMLChange();
    ShowGlassPriceEK();
    EingabenPruefen(PruefungVoll);
}

void TAuftragEingabe::CbDMLChange()
{
    ShowGlassPriceEK();
    EingabenPruefen(PruefungVoll);
}

void TAuftragEingabe::CbFarbeChange()
{
    // A name the list does not offer gives no code; the check marks it.
    const Tgpl6DataFarbe *farbe = fKatalog.Beschichtungsliste().FarbObjectFromFarbNamen(
        Feld(Felder::CbFarbe).Eintrag().value_or(QString()));
    SetText(Felder::EdFarbeEDV, farbe ? farbe->GetEDVCode(1) : QString());
    // The check runs first, so the total shown by ShowGlassPriceEK reads the marks for the new
    // colour. Where pricing comes first, the check's own GesamtpreisZeigen updates the total.
    EingabenPruefen(PruefungVoll);
    ShowGlassPriceEK();
}

void TAuftragEingabe::EdFarbeEDVChange()
{
    if (!Focused(Felder::EdFarbeEDV))
        return;
    Select(Felder::CbFarbe, fKatalog.Beschichtungsliste().FarbFarbnamenFromFarbEdvCode(Text(Felder::EdFarbeEDV)), true);
    ShowGlassPriceEK();
    EingabenPruefen(PruefungVoll);
}

void TAuftragEingabe::CbVergChange()
{
    SetText(Felder::EdVergEDV, CodeDesEintrags(Felder::CbVerg));
    EingabenPruefen(PruefungVoll);
    ShowGlassPriceEK();
}

void TAuftragEingabe::EdVergEDVChange()
{
    if (!Focused(Felder::EdVergEDV))
        return;
    // Writes the box's text rather than selecting an item, so the catalogue's name shows even when
    // the list does not offer it. PruefeKatalog then compares name and code.
    FeldRef(Felder::CbVerg).Text = fKatalog.Beschichtungsliste().BeschichtungsNameByEdvCode(Text(Felder::EdVergEDV));
    ShowGlassPriceEK();
    EingabenPruefen(PruefungVoll);
}

void TAuftragEingabe::CbOptionNameChange(int aNr)
{
    SetText(Felder::OptionEdv(aNr), CodeDesEintrags(Felder::OptionName(aNr)));
    ShowGlassPriceEK();
    EingabenPruefen(PruefungVoll);
}

QString TAuftragEingabe::CodeDesEintrags(const QString &aBox) const
{
    const QString name = Feld(aBox).Eintrag().value_or(QString());
    return name.isEmpty() ? QString() : fKatalog.Beschichtungsliste().BeschichtungsEdvCodeByName(name);
}

void TAuftragEingabe::EdOptionEdvChange(int aNr)
{
    const QString edv = Felder::OptionEdv(aNr);
    if (!Focused(edv))
        return;
    FeldRef(Felder::OptionName(aNr)).Text = fKatalog.Beschichtungsliste().BeschichtungsNameByEdvCode(Text(edv));
    ShowGlassPriceEK();
    EingabenPruefen(PruefungVoll);
}

void TAuftragEingabe::RefraktionChange()
{
    // Diameters depend on sphere, cylinder, addition and prism, so their lists follow each
    // refraction change once a lens code exists. Only the value checks run.
    if (!Text(Felder::EdGlasEDV).isEmpty())
        DurchmesserListen();
    EingabenPruefen(PruefungAuswertung);
}

void TAuftragEingabe::AdditionChange(bool aRechts)
{
    if (!Text(Felder::EdGlasEDV).isEmpty())
        DurchmesserListen();
    // A change on the right is copied to the left. Both additions zero, e.g. R 0.00 and L 0.00,
    // make the order single vision, which the type list uses when no type is chosen. R 2.00 sets L
    // to 2.00 and makes it multifocal.
    if (aRechts)
        SetValue(Felder::EdAddL, Value(Felder::EdAddR));
    SetIsEinstaerken(IsZeroValue(Value(Felder::EdAddR)) && IsZeroValue(Value(Felder::EdAddL)));
    EingabenPruefen(PruefungAuswertung);
}

void TAuftragEingabe::ChkGlasVorhandenClick()
{
    // The check runs first because it shows or hides each side's fields. Prices are redone only
    // while either box has focus, as after the user's own click.
    EingabenPruefen(PruefungVoll);
    if (Focused(Felder::ChkRGlasVorhanden) || Focused(Felder::ChkLGlasVorhanden))
        ShowGlassPriceEK();
}

void TAuftragEingabe::DurchmesserListen()
{
    const Tgpl6DataGlas *glas = GewaehltesGlas();
    for (const Felder::TSeite &seite : Felder::Seiten) {
        QStringList durchmesser;
        if (glas)
            glas->WirkungsListe().GlasDruchmesserToStrings(durchmesser, nullptr, true, false, true, Value(seite.Sph),
                                                           Value(seite.Cyl), Value(seite.Add), Value(seite.Prisma));
        // What the user typed stays.
        FeldRef(seite.DM).Items = durchmesser;
    }
    CbDMRChange(true);
    CbDMLChange();
}

void TAuftragEingabe::FarbListe()
{
    const QString box = Felder::CbFarbe;
    ClearBox(box);
    QStringList namen;
    if (GewaehltesGlas())
        namen = fAbfragen.LieferbareFarben(Text(Felder::EdGlasEDV)).lieferbar;
    // The empty item is appended so that no colour can be chosen. Without a lens it is the only
    // item.
    FeldRef(box).AddItems(namen << QString());
}

namespace {

// Fills the emptied box with the names of the coatings of one kind for the lens's material,
// without those not deliverable with it (in any letter case), and the empty item, as
// AddItems places them.
void BeschichtungsListeFuellen(TEingabeFeld &aBox, const TBeschichtungsIndex &aBeschichtungen,
                               const Tgpl6DataGlas &aGlas, Tgpl6FormelBeschichtungsTyp aTyp,
                               const QStringList &aNichtLieferbar)
{
    QStringList codes = aBeschichtungen.Codes({aTyp}, {aGlas.GetMaterial(), emegal});
    TEintragsIndex nichtLieferbar;
    codes.removeIf([&](const QString &code) { return nichtLieferbar.IndexOf(aNichtLieferbar, code) >= 0; });
    aBox.Items = aBox.Sorted ? aBeschichtungen.NamenSortiert(codes) : aBeschichtungen.Namen(codes);
    aBox.AddItem(QString());
}

} // namespace

void TAuftragEingabe::VergListe()
{
    const QString box = Felder::CbVerg;
    ClearBox(box);
    if (const Tgpl6DataGlas *glas = GewaehltesGlas())
        BeschichtungsListeFuellen(FeldRef(box), fAbfragen.Beschichtungen(), *glas, btEt, fBeschNichtLieferbar);
    // CbVergChange writes the code of whatever the refilled box shows, then runs check and price.
    // The code field is emptied afterwards, so it is empty after every refill.
    CbVergChange();
    SetText(Felder::EdVergEDV, QString());
}

void TAuftragEingabe::OptionListen()
{
    const QString box = Felder::CbOption1Name;
    ClearBox(box);
    if (const Tgpl6DataGlas *glas = GewaehltesGlas())
        BeschichtungsListeFuellen(FeldRef(box), fAbfragen.Beschichtungen(), *glas, BtSonstiges, fBeschNichtLieferbar);
    // All three option boxes share one list, which PruefeKatalog relies on when it remembers the
    // last list it searched.
    FeldRef(Felder::CbOption2Name).Items = Feld(box).Items;
    FeldRef(Felder::CbOption3Name).Items = Feld(box).Items;
}

void TAuftragEingabe::ProgressionListe(const Tgpl6DataGlas &aGlas)
{
    const Tgpl6DataOrderOptionsRange &bereich = aGlas.OrderOptions().OrderOptionsRange();
    const qint64 min = qint64(bereich.GetMinValue(ooftProgressionslaenge));
    const qint64 max = qint64(bereich.GetMaxValue(ooftProgressionslaenge));
    const qint64 stufe = qint64(bereich.GetStufeValue(ooftProgressionslaenge));
    if (min == 0 || max == 0)
        return;
    TEingabeFeld &box = FeldRef(Felder::edCBProgr);
    box.Items.clear();
    // Bounds and step are cut to whole numbers, and a zero minimum or maximum leaves the box as it
    // was. E.g. min 14, max 20, step 2 gives 14, 16, 18, 20, and max 19 gives 14, 16, 18. A
    // maximum below the minimum leaves the list empty.
    if (max >= min) {
        // Without a step forward, or with a range of one length, only the minimum is offered.
        if (stufe <= 0)
            box.Items.append(QString::number(min));
        else
            for (qint64 wert = min; wert <= max; wert += stufe)
                box.Items.append(QString::number(wert));
    }
    // The first item becomes the text, or the text is empty when the list is.
    box.Text = box.Items.value(0);
}
