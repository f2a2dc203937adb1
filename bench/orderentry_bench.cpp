// One lens change in the real order entry dialog (the cascade, the widgets shown anew and
// the paint), on the large generated package and on twice it: the same lenses with the
// same rules, among twice as many lenses, prices and rules. The changes go round the lenses
// the dialog's list offers with the most rules, one of each material, so that the coating
// lists change with every step. Each change is timed in CPU time of the process's one
// thread; the repetitions of both catalogues run interleaved, and the figures are the
// minimum over them of the median and of the maximum change.
// Goal: at most 8 ms, growing no faster than the rules of the chosen lens.

#include "app/directories.h"
#include "app/processobjects.h"
#include "catalogue/adresse.h"
#include "catalogue/glas.h"
#include "catalogue/gpl6data.h"
#include "catalogue/gpl6dataobject.h"
#include "catalogue/kombination.h"
#include "catalogue/sf6import.h"
#include "entry/auftrageingabe.h"
#include "entry/eingabefelder.h"
#include "entry/inieingabeeinstellungen.h"
#include "entry/ui/formlyrordereingabe1.h"
#include "goalline.h"
#include "orders/kundenauftrag.h"
#include "stillemeldungen.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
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

// The workstation's settings for every dialog: a base directory of its own.
struct TUmgebung
{
    TUmgebung()
    {
        SetBaseDirArgument(fDir.path());
        fObjects = std::make_unique<TProcessObjects>(Gpl6DataHook());
    }
    QTemporaryDir fDir;
    std::unique_ptr<TProcessObjects> fObjects;
};

// The dialog on a catalogue, for an order without refraction, so that the lens list offers
// the lenses of every material; the round of lenses to choose.
class TFixture
{
public:
    // aKatalog is loaded from aPaket. Without aRunde the round is chosen from the list.
    TFixture(Tgpl6Dataobject &aKatalog, const QString &aPaket, const QStringList &aRunde)
    {
        if (!LoadSf6Package(aKatalog, aPaket)) {
            std::fprintf(stderr, "Package missing: %s\n", qPrintable(aPaket));
            std::exit(1);
        }
        fAuftrag.SetRVorhanden(true);
        fAuftrag.SetLVorhanden(true);
        fAuftrag.SetKommission(QStringLiteral("Kundin"));
        fAuftrag.SetRDMSlash(QStringLiteral("65"));
        fAuftrag.SetLDMSlash(QStringLiteral("65"));
        fEingabe = std::make_unique<TAuftragEingabe>(aKatalog, fEinstellungen, fMeldungen);
        fEingabe->LoadData(fAuftrag);
        fDialog = std::make_unique<TFormLYROrderEingabe1>(*fEingabe);
        fDialog->show();
        QApplication::processEvents();
        fGlasBox = fDialog->findChild<QComboBox *>(Felder::CbGlas);
        RundeWaehlen(aKatalog, aRunde);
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

    QStringList RundenCodes() const
    {
        QStringList codes;
        for (const Tgpl6DataGlas *glas : fRunde)
            codes.append(glas->GetEDVCode(1));
        return codes;
    }
    // The rules a lens of the round has, on average, and the rules of the catalogue.
    double RegelnJeGlas = 0;
    qsizetype Regeln = 0;

private:
    // Of each material the lens the list offers with the most rules, or the lenses of aCodes.
    void RundeWaehlen(const Tgpl6Dataobject &aKatalog, const QStringList &aCodes)
    {
        const QString adresse = aKatalog.Adressliste().FirstAdresseCodeSubcodeLand();
        const auto regeln = [&](const Tgpl6DataGlas *aGlas) {
            QList<Tgpl6DataKombination *> liste;
            aKatalog.KombinationsListe().FillKombiListFilterGlas(aGlas->GetEDVCode(1), adresse, liste);
            return liste.size();
        };
        if (aCodes.isEmpty()) {
            std::map<int, std::pair<qsizetype, const Tgpl6DataGlas *>> besteJeMaterial;
            for (int i = 0; i < fGlasBox->count(); ++i) {
                const Tgpl6DataGlas *glas = aKatalog.Glasliste().GlasObjectByName(fGlasBox->itemText(i), 1);
                auto &beste = besteJeMaterial[int(glas ? glas->GetMaterial() : 0)];
                if (glas && regeln(glas) > beste.first)
                    beste = {regeln(glas), glas};
            }
            for (const auto &[material, beste] : besteJeMaterial)
                if (beste.second)
                    fRunde.push_back(beste.second);
        } else {
            for (const QString &code : aCodes)
                fRunde.push_back(aKatalog.Glasliste().GlasObjectByEdvCode(code, 1));
        }
        for (const Tgpl6DataGlas *glas : fRunde) {
            if (!glas || fGlasBox->findText(glas->GetBezeichnung(1)) < 0) {
                std::fprintf(stderr, "A lens of the round is not offered\n");
                std::exit(1);
            }
            RegelnJeGlas += double(regeln(glas)) / double(fRunde.size());
        }
        Regeln = aKatalog.KombinationsListe().Count();
        if (fRunde.size() < 2) {
            std::fprintf(stderr, "The lens list offers too few materials\n");
            std::exit(1);
        }
    }

    std::vector<const Tgpl6DataGlas *> fRunde;
    std::size_t fNaechstes = 0;
    TStilleMeldungen fMeldungen;
    const TIniEingabeEinstellungen fEinstellungen{};
    TLYROrderKundenAuftrag fAuftrag;
    std::unique_ptr<TAuftragEingabe> fEingabe;
    std::unique_ptr<TFormLYROrderEingabe1> fDialog;
    QComboBox *fGlasBox = nullptr;
};

// Both dialogs stay open, so that the repetitions can take turns. Freed before the
// application object, which their windows need.
struct TFixtures
{
    TUmgebung umgebung;
    Tgpl6Dataobject doppelt;
    std::array<std::unique_ptr<TFixture>, 2> dialoge;
};
std::unique_ptr<TFixtures> gFixtures;

TFixture &Fixture(int aPaket)
{
    if (!gFixtures) {
        gFixtures = std::make_unique<TFixtures>();
        auto &dialoge = gFixtures->dialoge;
        dialoge[0] = std::make_unique<TFixture>(Gpl6Data(), kPakete[0], QStringList());
        dialoge[1] = std::make_unique<TFixture>(gFixtures->doppelt, kPakete[1], dialoge[0]->RundenCodes());
    }
    return *gFixtures->dialoge[std::size_t(aPaket)];
}

struct TErgebnis
{
    double median = INFINITY;
    double maximum = INFINITY;
    double malen = INFINITY;
    std::vector<double> mediane;
    double regelnJeGlas = 0;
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
    e.mediane.push_back(Median(zeiten));
    e.median = std::min(e.median, e.mediane.back());
    e.maximum = std::min(e.maximum, *std::max_element(zeiten.begin(), zeiten.end()));
    e.malen = std::min(e.malen, Median(malen));
    e.regelnJeGlas = f.RegelnJeGlas;
    e.regeln = f.Regeln;
    state.counters["rules_for_lens"] = f.RegelnJeGlas;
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
    PrintFigureGoal({aMass, aMs, "ms", aMalenMs, "one full paint"}, kZielMs);
}

// How far the repetitions' medians lie above their minimum, relative to it.
double Streuung(const TErgebnis &aErgebnis)
{
    return Median(aErgebnis.mediane) / aErgebnis.median - 1;
}

void Bericht()
{
    const TErgebnis &einfach = gErgebnisse[0];
    const TErgebnis &doppelt = gErgebnisse[1];
    std::printf("\nOrder entry, one lens change in the dialog, CPU time (minimum of %d repetitions of %d changes)\n",
                kWiederholungen, kWechsel);
    std::printf("large catalogue: %lld rules, %.1f for a lens of the round; twice: %lld rules, %.1f\n",
                (long long)einfach.regeln, einfach.regelnJeGlas, (long long)doppelt.regeln, doppelt.regelnJeGlas);
    Zeile("lens change, large catalogue, median", einfach.median, einfach.malen);
    Zeile("lens change, large catalogue, maximum", einfach.maximum, einfach.malen);
    Zeile("lens change, twice the catalogue, median", doppelt.median, doppelt.malen);
    Zeile("lens change, twice the catalogue, maximum", doppelt.maximum, doppelt.malen);
    // The growth of the median against the growth of the rules the chosen lenses have. Two
    // figures of one cost differ by the measurement's spread, which the verdict allows.
    const double wachstum = doppelt.median / einfach.median;
    const double regelWachstum = doppelt.regelnJeGlas / einfach.regelnJeGlas;
    const double streuung = std::max(Streuung(einfach), Streuung(doppelt));
    PrintRatioGoal({"growth with twice the catalogue", wachstum, "x", regelWachstum, "rules of the lens"}, 1.0,
                   streuung);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The catalogues' repetitions take turns, so that a busy spell of the machine falls on both.
    std::vector<char *> argumente(argv, argv + argc);
    char abwechselnd[] = "--benchmark_enable_random_interleaving=true";
    argumente.insert(argumente.begin() + 1, abwechselnd);
    int anzahl = int(argumente.size());
    benchmark::Initialize(&anzahl, argumente.data());
    benchmark::RunSpecifiedBenchmarks();
    gFixtures.reset();
    if (gErgebnisse.size() == 2)
        Bericht();
    benchmark::Shutdown();
    return 0;
}
