/*
 * Sets up order-entry tests. SetUp resets the process objects and the settings and assembles a
 * small SF6 catalogue in the package builder. That catalogue is loaded into Gpl6Data only when the
 * first form is made, and only once per test. Forms work on that data with the fixture's settings
 * and recorded messages. Bearbeiten runs AuftragBearbeiten with a display whose modal step calls
 * the test's steps. Helpers build typical orders and turn a form's state into text for failure
 * messages.
 */
#include "support/eingabefixture.h"

#include "app/processobjects.h"
#include "catalogue/gpl6data.h"
#include "catalogue/sf6import.h"
#include "orders/orderenums.h"
#include "shape/nxlensform.h"
#include "shape/shaperecords.h"
#include "support/cataloguefixtures.h"

namespace {

// A display whose modal step runs the test's function; the function's result is the dialog's
// answer.
class TSchritte : public TAuftragEingabeAnzeige
{
public:
    explicit TSchritte(const std::function<bool(TAuftragEingabe &)> &aSchritte) : fSchritte(aSchritte) {}
    bool ModalZeigen(TAuftragEingabe &aEingabe) override { return fSchritte(aEingabe); }

private:
    // Only a reference is held, so the function must outlive this object; Bearbeiten keeps both
    // alive for the length of one call.
    const std::function<bool(TAuftragEingabe &)> &fSchritte;
};

Sf6Line Bereich(const char *aCode, const char *aDm, int aSphVon, int aSphBis, int aAddVon, int aAddBis)
{
    // Cylinder runs from 0 to 400, column 36 is set to 400, and the addition range goes at columns
    // 40 and 44; single-vision lines pass 0 and 0.
    return LensRangeLine(aCode, aDm, aSphVon, aSphBis, 0, 400).Put(36, 400, 4).Put(40, aAddVon, 4).Put(44, aAddBis, 4);
}

} // namespace

void EingabeTest::SetUp()
{
    TempBaseDirTest::SetUp();
    // The previous objects are destroyed before new ones are made, so the two never exist side by
    // side.
    fObjects.reset();
    fObjects = std::make_unique<TProcessObjects>(Gpl6DataHook());
    // Each test starts from fresh settings, then sets the fixture's two deviations from the
    // defaults.
    fEinstellungen = TEingabeEinstellungenImSpeicher();
    fEinstellungen.glasSperre = {QStringLiteral("EX15")};
    fEinstellungen.maxPrisma = 10;

    const QString lensType = QStringLiteral("LensType.Dat");
    const QString lensRange = QStringLiteral("LensRange.Dat");
    const QString lensPrice = QStringLiteral("LensPrice.Dat");
    const QString options = QStringLiteral("Options.Dat");
    AddMakerHead(fPaket)
        .Add(lensType, LensTypeLine("EK15", "Einstärken 1.5", emEinstaerken, emKunststoff))
        .Add(lensType, LensTypeLine("EG15", "Einstärken Glas", emEinstaerken, emSilikat))
        .Add(lensType, LensTypeLine("EX15", "Einstärken gesperrt", emEinstaerken, emKunststoff))
        .Add(lensType, LensTypeLine("GL16", "Gleitsicht 1.6", emGleitsicht, emKunststoff))
        .Add(lensRange, Bereich("EK15", "70   ", -600, 600, 0, 0).Put(107, "60  ").Put(111, 5, 2))
        .Add(lensRange, Bereich("EK15", "6570 ", -600, 400, 0, 0))
        .Add(lensRange, Bereich("EG15", "65   ", -400, 400, 0, 0))
        .Add(lensRange, Bereich("EX15", "65   ", -400, 400, 0, 0))
        .Add(lensRange, Bereich("GL16", "70   ", -600, 600, 75, 350))
        .Add(options, OptionLine("ET1", "Einfachentspiegelung", "1111", eteinfachEt))
        .Add(options, OptionLine("SETA", "Superentspiegelung Zirkon", "1111", etSuperET))
        .Add(options, OptionLine("SETB", "Superentspiegelung Aqua", "1111", etSuperET))
        .Add(options, OptionLine("A01", "Abweichender Durchmesser"))
        .Add(options, OptionLine("A03", "Abweichende Durchbiegung"))
        .Add(options, OptionLine("EXP", "Express"))
        .Add(options, OptionLine("TF", "Tönung", "1111", etkeine, faFarbe))
        .Add(QStringLiteral("OptionsColor.Dat"), ColourLine("GR", "TF", "Grau"))
        .Add(QStringLiteral("OptionsColor.Dat"), ColourLine("BR", "TF", "Braun"))
        .Add(QStringLiteral("OptionsPrice.Dat"), OptionPriceLine("ET1", "", bstEgal, bemEgal, "1111", {1250}))
        .Add(QStringLiteral("OptionsPrice.Dat"), OptionPriceLine("TF", "", bstEgal, bemEgal, "1111", {500}))
        .Add(QStringLiteral("Combination.Dat"), CombinationLine("GL16", koNurLieferbar, "SETA"))
        .Add(QStringLiteral("Combination.Dat"), CombinationLine("GL16", koNurLieferbar, "SETB"))
        .Add(QStringLiteral("OrderOptions.Dat"), OrderOptionLine(0, "GL16", ooftProgressionslaenge, 1))
        .Add(QStringLiteral("OrderOptionsRange.Dat"),
             OrderOptionRangeLine(0, "GL16", ooftProgressionslaenge, 1400, 1800, 200));
    // Prices cover every sphere and cylinder group pair (2, 4, 6 by 2, 4) for both EK15 diameters
    // and for GL16, which makes 18 lines.
    for (int sph : {2, 4, 6})
        for (int cyl : {2, 4}) {
            fPaket.Add(lensPrice, LensPriceLine("EK15", "70   ", sph, cyl, 0, {5000}));
            fPaket.Add(lensPrice, LensPriceLine("EK15", "6570 ", sph, cyl, 0, {5500}));
            fPaket.Add(lensPrice, LensPriceLine("GL16", "70   ", sph, cyl, 0, {9000}));
        }
}

void EingabeTest::TearDown()
{
    // The form is destroyed before the base class's TearDown runs.
    fFormular.reset();
    TempBaseDirTest::TearDown();
}

void EingabeTest::KatalogLaden()
{
    // Later forms reuse the data already loaded, so lines added to Paket() after the first form
    // are not read.
    if (fKatalogGeladen)
        return;
    // On failure ASSERT_TRUE returns from this function and leaves fKatalogGeladen false.
    ASSERT_TRUE(LoadSf6Package(Gpl6Data(), fPaket.Write()));
    fKatalogGeladen = true;
}

TAuftragEingabe &EingabeTest::Formular(std::unique_ptr<TActiveT3> aTracer)
{
    KatalogLaden();
    // An earlier form is destroyed here, so a reference to it a test still holds must no longer be
    // used.
    fFormular = std::make_unique<TAuftragEingabe>(Gpl6Data(), fEinstellungen, fMeldungen, std::move(aTracer));
    return *fFormular;
}

TAuftragEingabe &EingabeTest::Geladen(TLYROrderKundenAuftrag &aAuftrag)
{
    TAuftragEingabe &eingabe = Formular();
    eingabe.LoadData(aAuftrag);
    return eingabe;
}

bool EingabeTest::Bearbeiten(TLYROrderKundenAuftrag &aAuftrag, const std::function<bool(TAuftragEingabe &)> &aSchritte)
{
    // The display lives on the stack only during AuftragBearbeiten, which covers the reference it
    // holds to aSchritte.
    TSchritte anzeige(aSchritte);
    return Formular().AuftragBearbeiten(aAuftrag, anzeige);
}

std::unique_ptr<TLYROrderKundenAuftrag> NeuerAuftrag()
{
    auto auftrag = std::make_unique<TLYROrderKundenAuftrag>();
    auftrag->SetRVorhanden(true);
    auftrag->SetLVorhanden(true);
    return auftrag;
}

std::unique_ptr<TLYROrderKundenAuftrag> Einstaerkenauftrag()
{
    auto a = NeuerAuftrag();
    a->SetKommission(QStringLiteral("Schneider"));
    a->SetGlasEDV(QStringLiteral("EK15"));
    a->SetRSph(-2);
    a->SetLSph(-2);
    a->SetRDMSlash(QStringLiteral("70"));
    a->SetLDMSlash(QStringLiteral("70"));
    return a;
}

void FassungAngeben(TLYROrderKundenAuftrag &a)
{
    TnxLensForm form;
    // The box is 50 x 38 with an 18 bridge and radii from VardoSquareRadii(1500); the form is
    // marked as Vardo 128 data before it is turned into hex.
    form.Tracerdata() = VardoRecord(5000, 3800, 1800, VardoSquareRadii(1500));
    form.SetDataType(nxlfdtVardo128);
    a.SetTracerdata128(form.TracerdataHexString());
    a.SetScheibenBreite(50);
    a.SetScheibenHoehe(38);
    a.SetAZG(18);
    a.SetFassungstyp(LYRoFtMetall);
    a.SetRPd(32);
    a.SetLPd(31);
    a.SetRHoehe(20);
    a.SetLHoehe(20);
}

std::string Zustand(const TAuftragEingabe &aEingabe)
{
    QStringList zeilen;
    // Controls are listed in FeldNamen order, one line each for those hidden, disabled or marked,
    // such as "name=text hidden,disabled".
    for (const QString &name : aEingabe.FeldNamen()) {
        QStringList zustand;
        if (!aEingabe.Sichtbar(name))
            zustand << QStringLiteral("hidden");
        if (!aEingabe.Enabled(name))
            zustand << QStringLiteral("disabled");
        if (aEingabe.Markiert(name))
            zustand << QStringLiteral("marked");
        if (!zustand.isEmpty())
            zeilen << name + QLatin1Char('=') + aEingabe.Text(name) + QLatin1Char(' ') + zustand.join(u',');
    }
    return zeilen.join(u'\n').toStdString();
}
