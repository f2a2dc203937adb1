// One lens change in the real order entry dialog (the cascade, the widgets shown anew and
// the paint), on the large generated package and on one with twice its lenses and rules.
// The changes go round the lenses with the most rules, one of each material, so that the
// coating lists change with every step. Each change is timed in CPU time of the process's
// one thread; the figures are the minimum over the repetitions of the median and of the
// maximum change. Goal: at most 8 ms, growing no faster than the rules of the chosen lens.

#include "app/directories.h"
#include "app/processobjects.h"
#include "catalogue/adresse.h"
#include "catalogue/glas.h"
#include "catalogue/gpl6data.h"
#include "catalogue/gpl6dataobject.h"
#include "catalogue/kombination.h"
#include "catalogue/sf6import.h"
#include "entry/auftrageingabe.h"
#include "entry/ui/formlyrordereingabe1.h"
#include "orders/kundenauftrag.h"
#include "stillemeldungen.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr double kZielMs = 8;
// Enough changes per repetition for a stable median and a maximum that means something.
constexpr int kWechsel = 60;
constexpr int kWiederholungen = 5;

const QString kPakete[] = {QStringLiteral(LYR_LARGE_CATALOGUE), QStringLiteral(LYR_LARGE_CATALOGUE_X2)};

double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double Median(std::vector<double> aWerte)
{
    std::sort(aWerte.begin(), aWerte.end());
    return aWerte[aWerte.size() / 2];
}

// The dialog on an order without refraction, so that the lens list offers the lenses of
// every material; the round of lenses to choose.
class TFixture
{
public:
    explicit TFixture(const QString &aPaket)
    {
        SetBaseDirArgument(fDir.path());
        fObjects = std::make_unique<TProcessObjects>(Gpl6DataHook());
        Tgpl6Dataobject &katalog = Gpl6Data();
        if (!LoadSf6Package(katalog, aPaket)) {
            std::fprintf(stderr, "Package missing: %s\n", qPrintable(aPaket));
            std::exit(1);
        }
        fAuftrag.SetRVorhanden(true);
        fAuftrag.SetLVorhanden(true);
        fAuftrag.SetKommission(QStringLiteral("Kundin"));
        fAuftrag.SetRDMSlash(QStringLiteral("65"));
        fAuftrag.SetLDMSlash(QStringLiteral("65"));
        fEingabe = std::make_unique<TAuftragEingabe>(katalog, fMeldungen);
        fEingabe->LoadData(fAuftrag);
        fDialog = std::make_unique<TFormLYROrderEingabe1>(*fEingabe);
        fDialog->show();
        QApplication::processEvents();
        fGlasBox = fDialog->findChild<QComboBox *>(QStringLiteral("CbGlas"));
        RundeWaehlen(katalog);
    }

    ~TFixture()
    {
        fDialog.reset();
        fEingabe.reset();
    }

    // Chooses the next lens of the round as a person does in the open list, and lets the
    // window paint what changed. Returns the CPU time in milliseconds.
    double Wechseln()
    {
        fNaechstes = (fNaechstes + 1) % fRunde.size();
        const int index = fGlasBox->findText(fRunde[fNaechstes]->GetBezeichnung(1));
        const double start = CpuMs();
        fGlasBox->setCurrentIndex(index);
        emit fGlasBox->activated(index);
        QApplication::processEvents();
        return CpuMs() - start;
    }

    // One paint of the whole dialog: what any change of its lists costs at most on screen.
    double Malen()
    {
        const double start = CpuMs();
        fDialog->repaint();
        return CpuMs() - start;
    }

    // The most rules any lens of the round has.
    qsizetype RegelnJeGlas = 0;
    qsizetype Regeln = 0;
    QStringList RundenCodes() const
    {
        QStringList codes;
        for (const Tgpl6DataGlas *glas : fRunde)
            codes.append(glas->GetEDVCode(1));
        return codes;
    }

private:
    // Of each material the lens the list offers with the most rules.
    void RundeWaehlen(const Tgpl6Dataobject &aKatalog)
    {
        const QString adresse = aKatalog.Adressliste().FirstAdresseCodeSubcodeLand();
        std::map<int, std::pair<qsizetype, const Tgpl6DataGlas *>> besteJeMaterial;
        QList<Tgpl6DataKombination *> regeln;
        for (int i = 0; i < fGlasBox->count(); ++i) {
            const Tgpl6DataGlas *glas = aKatalog.Glasliste().GlasObjectByName(fGlasBox->itemText(i), 1);
            if (!glas)
                continue;
            aKatalog.KombinationsListe().FillKombiListFilterGlas(glas->GetEDVCode(1), adresse, regeln);
            auto &beste = besteJeMaterial[int(glas->GetMaterial())];
            if (regeln.size() > beste.first)
                beste = {regeln.size(), glas};
        }
        for (const auto &[material, beste] : besteJeMaterial) {
            fRunde.push_back(beste.second);
            RegelnJeGlas = std::max(RegelnJeGlas, beste.first);
        }
        Regeln = aKatalog.KombinationsListe().Count();
        if (fRunde.size() < 2) {
            std::fprintf(stderr, "The lens list offers too few materials\n");
            std::exit(1);
        }
    }

    QTemporaryDir fDir;
    std::unique_ptr<TProcessObjects> fObjects;
    std::vector<const Tgpl6DataGlas *> fRunde;
    std::size_t fNaechstes = 0;
    TStilleMeldungen fMeldungen;
    TLYROrderKundenAuftrag fAuftrag;
    std::unique_ptr<TAuftragEingabe> fEingabe;
    std::unique_ptr<TFormLYROrderEingabe1> fDialog;
    QComboBox *fGlasBox = nullptr;
};

// One catalogue at a time: each holds a few hundred megabytes. Freed before the
// application object, which its windows need.
std::unique_ptr<TFixture> gFixture;
int gGeladen = -1;

TFixture &Fixture(int aPaket)
{
    if (gGeladen != aPaket) {
        gFixture.reset();
        gFixture = std::make_unique<TFixture>(kPakete[aPaket]);
        gGeladen = aPaket;
    }
    return *gFixture;
}

struct TErgebnis
{
    double median = INFINITY;
    double maximum = INFINITY;
    double malen = INFINITY;
    qsizetype regelnJeGlas = 0;
    qsizetype regeln = 0;
};
std::map<int, TErgebnis> gErgebnisse;

void BM_LensChangeInDialog(benchmark::State &state)
{
    const int paket = int(state.range(0));
    TFixture &f = Fixture(paket);
    // The first round fills caches that every later change finds.
    for (int i = 0; i < 4; ++i)
        f.Wechseln();
    std::vector<double> zeiten;
    for (auto _ : state) {
        const double ms = f.Wechseln();
        zeiten.push_back(ms);
        state.SetIterationTime(ms / 1e3);
    }
    std::vector<double> malen;
    for (int i = 0; i < 5; ++i)
        malen.push_back(f.Malen());
    TErgebnis &e = gErgebnisse[paket];
    e.median = std::min(e.median, Median(zeiten));
    e.maximum = std::min(e.maximum, *std::max_element(zeiten.begin(), zeiten.end()));
    e.malen = std::min(e.malen, Median(malen));
    e.regelnJeGlas = f.RegelnJeGlas;
    e.regeln = f.Regeln;
    state.counters["rules_for_lens"] = double(f.RegelnJeGlas);
    state.counters["rules"] = double(f.Regeln);
    state.SetLabel(f.RundenCodes().join(u' ').toStdString());
}
BENCHMARK(BM_LensChangeInDialog)
    ->DenseRange(0, 1)
    ->Iterations(kWechsel)
    ->Repetitions(kWiederholungen)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// One measure in milliseconds against one full paint of the dialog.
void Zeile(const char *aMass, double aMs, double aMalenMs)
{
    std::printf("%-44s %6.2f ms  baseline %6.2f ms (one full paint)  ratio %5.2f  goal <= %.0f ms  %s\n", aMass,
                aMs, aMalenMs, aMs / aMalenMs, kZielMs, aMs <= kZielMs ? "ok" : "MISSED");
}

void Bericht()
{
    const TErgebnis &einfach = gErgebnisse[0];
    const TErgebnis &doppelt = gErgebnisse[1];
    std::printf("\nOrder entry, one lens change in the dialog, CPU time (minimum of %d repetitions of %d changes)\n",
                kWiederholungen, kWechsel);
    std::printf("large catalogue: %lld rules, at most %lld for a lens of the round; twice: %lld rules, at most %lld\n",
                (long long)einfach.regeln, (long long)einfach.regelnJeGlas, (long long)doppelt.regeln,
                (long long)doppelt.regelnJeGlas);
    Zeile("lens change, large catalogue, median", einfach.median, einfach.malen);
    Zeile("lens change, large catalogue, maximum", einfach.maximum, einfach.malen);
    Zeile("lens change, twice the catalogue, median", doppelt.median, doppelt.malen);
    Zeile("lens change, twice the catalogue, maximum", doppelt.maximum, doppelt.malen);
    // The growth of the median against the growth of the rules the chosen lens has.
    const double wachstum = doppelt.median / einfach.median;
    const double regelWachstum = double(doppelt.regelnJeGlas) / double(einfach.regelnJeGlas);
    std::printf("%-44s %6.2f x   baseline %6.2f x  (rules of the lens)  ratio %5.2f  goal <= 1.00   %s\n",
                "growth with twice the catalogue", wachstum, regelWachstum, wachstum / regelWachstum,
                wachstum <= regelWachstum ? "ok" : "MISSED");
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    gFixture.reset();
    if (gErgebnisse.size() == 2)
        Bericht();
    benchmark::Shutdown();
    return 0;
}
