// One evaluation of the order entry after a field change, on a catalogue of the large
// package's shape: deliverable options and colours for the lens with the most rules, the
// combination test with three options and a colour, the lens price and four option prices.

#include "catalogue/adresse.h"
#include "catalogue/beschichtung.h"
#include "catalogue/beschichtungspreis.h"
#include "catalogue/farbe.h"
#include "catalogue/glas.h"
#include "catalogue/glaspreis.h"
#include "catalogue/glaswirkung.h"
#include "catalogue/gpl6dataobject.h"
#include "catalogue/kombination.h"
#include "catalogue/lieferbare.h"
#include "catalogue/preisbezeichnung.h"
#include "catalogue/preisgruppen.h"
#include "catalogue/produktgruppe.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <random>

namespace {

const QString W6 = QStringLiteral("******");

// 1,000 lenses with 30 power ranges and 300 price cells each, 600 options (every 20th a
// tint with five colours) with two prices each, the nine surcharge entries, three product
// groups and 5,000 rules, as the large benchmark package holds them.
void BuildCatalogue(Tgpl6Dataobject &aRoot)
{
    std::mt19937 rng(20240102);
    const auto zufall = [&rng](int n) { return int(rng() % unsigned(n)); };
    aRoot.ClearData(true);
    Tgpl6DataAdresse *adresse = aRoot.Adressliste().AddAdresse();
    adresse->fHerstellerCode = QStringLiteral("LYR");
    adresse->fLand = QStringLiteral("DE");
    const qint32 ek = aRoot.Preisbezeichnungsliste().PreisbezeichnungIdByPreisFeldtyp(pftListenEk);

    const QStringList gruppenNamen{QStringLiteral("Basis"), QStringLiteral("Komfort"), QStringLiteral("Premium")};
    QList<Tgpl6DataProduktgruppe *> gruppen;
    for (const QString &name : gruppenNamen) {
        Tgpl6DataProduktgruppe *gruppe = aRoot.ProduktgruppenListe().AddProduktgruppe();
        gruppe->fBezeichnung = name;
        gruppen.append(gruppe);
    }
    const Tgpl6Material materialien[] = {emSilikat, emKunststoff, emPolycarbonat, emTrivex};
    const Tgpl6Durchmesser durchmesser[] = {{60, 0, false}, {65, 0, false}, {70, 0, false}};
    QStringList glasCodes;
    for (int n = 0; n < 1000; ++n) {
        Tgpl6DataGlas *glas = aRoot.Glasliste().AddGlas();
        const QString code = QStringLiteral("L%1").arg(n + 1, 4, 10, QLatin1Char('0'));
        glasCodes.append(code);
        glas->SetEdvCode(1, code);
        glas->fEinMehrstaerken = Tgpl6Einmehrstaerken(n % 5);
        glas->fSf6Material = materialien[(n / 5) % 4];
        for (int g = 0; g < 3; ++g)
            if (g != n % 3)
                gruppen[g]->LieferbareGlaeser().SetGlasEDVCodeLieferbar(code, false);
        for (const Tgpl6Durchmesser &dm : durchmesser)
            for (int band = 0; band < 10; ++band) {
                Tgpl6DataGlasWirkung *w = glas->WirkungsListe().AddWirkung();
                w->fDM = dm;
                w->SetSphVonBis(-12 + band * 2, -10.25 + band * 2);
                w->SetCylVonBis(0, 4);
                w->fPrismaBis = 3;
                w->fKleinsterDM = {50, 0, false};
                w->fAbstufungZumKleinstenDM = 5;
            }
        for (int g : {2, 4, 6, 8, 10, 12, 14, 16, 18, 20})
            glas->Preisgruppen().SetSph(g, true);
        for (int g : {1, 2, 3, 4, 6})
            glas->Preisgruppen().SetCyl(g, true);
        const int basis = 20 + zufall(180);
        for (const Tgpl6Durchmesser &dm : durchmesser)
            for (int s = 2; s <= 20; s += 2)
                for (int c : {1, 2, 3, 4, 6})
                    for (int bereich : {0, 1})
                        if (Tgpl6DataGlasPreis *p = glas->GlasPreisListe().GetGlaspreis(s, c, true, bereich, ek, dm))
                            p->SetPreis(basis + s * 2 + c * 3 + bereich * 10);
    }
    aRoot.Glasliste().ReorgMaterialEigenschaften();

    QStringList beschCodes;
    for (int n = 0; n < 600; ++n) {
        Tgpl6DataBeschichtung *b = aRoot.Beschichtungsliste().AddBeschichtung();
        const QString code = QStringLiteral("C%1").arg(n + 1, 4, 10, QLatin1Char('0'));
        beschCodes.append(code);
        b->SetEdvCode(1, code);
        b->SetBezeichnung(1, QStringLiteral("Beschichtung %1").arg(n + 1));
        b->fMaterialSet = AlleGlasMaterialien;
        b->fEntspiegelung = Tgpl6Entspiegelung((n % 4) == 0 ? 0 : (n % 4) + 1);
        b->SetSpHTorEgal(false);
        b->SetEinMehrEgal(false);
        Tgpl6DataBeschichtungspreisListe &preise = b->BeschichtungsPreisListe();
        for (Tgpl6Material m : materialien)
            preise.GetBeschichtungspreis(bstEgal, bemEgal, true, QString(), ek, m)->SetPreis(5 + zufall(75));
        for (Tgpl6Material m : {emKunststoff, emTrivex})
            preise.GetBeschichtungspreis(bstTorisch, bemMehrstaerken, true, QString(), ek, m)->SetPreis(5 + zufall(75));
        if (n % 20 == 0) {
            b->fFarbe = faFarbe;
            for (int c = 0; c < 5; ++c) {
                Tgpl6DataFarbe *farbe = b->FarbListe().AddFarbe();
                farbe->SetEdvCode(1, QStringLiteral("F%1").arg(c, 2, 10, QLatin1Char('0')));
                farbe->SetBezeichnung(1, QStringLiteral("Farbe %1").arg(c));
            }
        }
    }
    for (const QString &code : Tgpl6DataBeschichtungsliste::PrismaCylinderCodes())
        aRoot.Beschichtungsliste().BeschichtungsObjectByEdvCode(code)->BeschichtungsPreisListe()
            .GetBeschichtungspreis(bstEgal, bemEgal, true, QString(), ek, emKunststoff)->SetPreis(10);

    Tgpl6DataKombinationsListe &regeln = aRoot.KombinationsListe();
    regeln.SetEnableResort(false);
    const Tgpl6Kombination arten[] = {koNichtLieferbar, koLieferbar, koNurLieferbar};
    for (int n = 0; n < 5000; ++n) {
        QString glas = glasCodes[zufall(glasCodes.size())];
        if (n % 10 == 0)
            glas = glas.left(3) + QStringLiteral("***");
        QString besch = beschCodes[zufall(beschCodes.size())];
        if (n % 7 == 0)
            besch = besch.left(3) + QLatin1Char('*');
        regeln.SetKombi(glas, besch, arten[n % 3], QStringLiteral("***"), W6, W6);
    }
    regeln.SetEnableResort(true);
}

struct TFixture
{
    TFixture()
    {
        BuildCatalogue(root);
        adresse = root.Adressliste().FirstAdresseCodeSubcodeLand();
        ek = root.Preisbezeichnungsliste().PreisbezeichnungIdByPreisFeldtyp(pftListenEk);
        qsizetype meiste = -1;
        QList<Tgpl6DataKombination *> regeln;
        for (const Tgpl6DataGlas *glas : root.Glasliste()) {
            root.KombinationsListe().FillKombiListFilterGlas(glas->GetEDVCode(1), adresse, regeln);
            if (regeln.size() > meiste) {
                meiste = regeln.size();
                glasEdv = glas->GetEDVCode(1);
            }
        }
        regelAnzahl = meiste;
        QStringList lieferbar, farben;
        root.KombinationsListe().LieferbareBeschichtungsEDV(glasEdv, adresse, false, false, nullptr, nullptr, nullptr,
                                                           &lieferbar);
        root.KombinationsListe().LieferbareFarbEDV(glasEdv, adresse, QString(), nullptr, nullptr, nullptr, &farben);
        gewaehlt = lieferbar.mid(0, 3);
        farbe = farben.value(0);
    }

    Tgpl6Dataobject root;
    QString adresse;
    QString glasEdv;
    qint32 ek = 0;
    qsizetype regelAnzahl = 0;
    QStringList gewaehlt;
    QString farbe;
};

TFixture &Fixture()
{
    static TFixture fixture;
    return fixture;
}

void BM_OrderEntryEvaluation(benchmark::State &state)
{
    TFixture &f = Fixture();
    const Tgpl6DataKombinationsListe &regeln = f.root.KombinationsListe();
    const Tgpl6DataBeschichtungsliste &beschichtungen = f.root.Beschichtungsliste();
    Tgpl6DataGlas *glas = f.root.Glasliste().GlasObjectByEdvCode(f.glasEdv, 1);
    const Tgpl6Durchmesser dm{65, 0, false};
    for (auto _ : state) {
        QStringList inkompatibel, ausserhalb, ausgeschlossen, lieferbar;
        regeln.LieferbareBeschichtungsEDV(f.glasEdv, f.adresse, false, false, &inkompatibel, &ausserhalb,
                                          &ausgeschlossen, &lieferbar);
        QStringList fs, fg, fe, ff;
        regeln.LieferbareFarbEDV(f.glasEdv, f.adresse, QString(), &fs, &fg, &fe, &ff);
        QStringList pflichtFarben, pflicht, fehler;
        bool farbFehler = false;
        const int anzahl = regeln.TestKombi_2(f.glasEdv, f.adresse, &pflichtFarben, farbFehler, f.farbe, &pflicht,
                                              fehler, f.gewaehlt);
        double preis = glas->GlasPreisListe().GetGlaspreisByRefra(dm, f.ek, 0, -3.25, -1.5, 0, 2);
        for (const QString &code :
             {f.gewaehlt.value(0), f.gewaehlt.value(1), f.gewaehlt.value(2), QStringLiteral("P1")})
            preis += beschichtungen.GetBeschichtungspreisMitGlasEdvValue(code, bstTorisch, f.glasEdv, f.ek);
        benchmark::DoNotOptimize(anzahl);
        benchmark::DoNotOptimize(preis);
        benchmark::DoNotOptimize(lieferbar.size() + ff.size());
    }
    state.counters["rules_for_lens"] = double(f.regelAnzahl);
    state.counters["deliverable"] = double(f.gewaehlt.size());
    state.SetLabel(QStringLiteral("lens %1, target below 5 ms").arg(f.glasEdv).toStdString());
}
BENCHMARK(BM_OrderEntryEvaluation)->Unit(benchmark::kMillisecond);

// The parts of one evaluation, to see where its time goes.
void BM_LieferbareBeschichtungen(benchmark::State &state)
{
    TFixture &f = Fixture();
    for (auto _ : state) {
        QStringList inkompatibel, ausserhalb, ausgeschlossen, lieferbar;
        f.root.KombinationsListe().LieferbareBeschichtungsEDV(f.glasEdv, f.adresse, false, false, &inkompatibel,
                                                              &ausserhalb, &ausgeschlossen, &lieferbar);
        benchmark::DoNotOptimize(lieferbar.size());
    }
}
BENCHMARK(BM_LieferbareBeschichtungen)->Unit(benchmark::kMillisecond);

void BM_FillKombiListFilterGlas(benchmark::State &state)
{
    TFixture &f = Fixture();
    QList<Tgpl6DataKombination *> regeln;
    for (auto _ : state) {
        f.root.KombinationsListe().FillKombiListFilterGlas(f.glasEdv, f.adresse, regeln);
        benchmark::DoNotOptimize(regeln.size());
    }
}
BENCHMARK(BM_FillKombiListFilterGlas)->Unit(benchmark::kMillisecond);

void BM_AusserhalbProduktgruppe(benchmark::State &state)
{
    TFixture &f = Fixture();
    const Tgpl6DataGlas *glas = f.root.Glasliste().GlasObjectByEdvCode(f.glasEdv, 1);
    for (auto _ : state) {
        QStringList codes;
        glas->BeschichtungenNichtInGleicherProduktgruppeEdvCodesToStrings(codes);
        benchmark::DoNotOptimize(codes.size());
    }
}
BENCHMARK(BM_AusserhalbProduktgruppe)->Unit(benchmark::kMillisecond);

void BM_AlleBeschichtungsEdvCodes(benchmark::State &state)
{
    TFixture &f = Fixture();
    for (auto _ : state) {
        QStringList codes;
        f.root.Beschichtungsliste().AlleBeschichtungsEdvCodesToStrings(codes);
        benchmark::DoNotOptimize(codes.size());
    }
}
BENCHMARK(BM_AlleBeschichtungsEdvCodes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
