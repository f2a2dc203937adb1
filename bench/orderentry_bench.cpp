// The order entry on the imported large generated package, through the form's
// behaviour: a user choosing the lens with the most rules in CbGlas (the whole
// cascade: lists, checks, prices) and one keystroke in EdKommission (the full check).
// Target: each below 16 ms, one frame.

#include "app/directories.h"
#include "app/processobjects.h"
#include "catalogue/adresse.h"
#include "catalogue/glas.h"
#include "catalogue/gpl6data.h"
#include "catalogue/gpl6dataobject.h"
#include "catalogue/kombination.h"
#include "catalogue/sf6import.h"
#include "entry/auftrageingabe.h"
#include "entry/inieingabeeinstellungen.h"
#include "orders/kundenauftrag.h"
#include "stillemeldungen.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

const QString kPackage = QStringLiteral(LYR_LARGE_CATALOGUE);

// A form with an order for the lens that has the most rules.
struct TFixture
{
    TFixture()
    {
        SetBaseDirArgument(fDir.path());
        objects = std::make_unique<TProcessObjects>(Gpl6DataHook());
        Tgpl6Dataobject &katalog = Gpl6Data();
        if (!LoadSf6Package(katalog, kPackage)) {
            std::fprintf(stderr, "Package missing: %s\n", qPrintable(kPackage));
            std::exit(1);
        }
        const QString adresse = katalog.Adressliste().FirstAdresseCodeSubcodeLand();
        QList<Tgpl6DataKombination *> regeln;
        for (const Tgpl6DataGlas *glas : katalog.Glasliste()) {
            katalog.KombinationsListe().FillKombiListFilterGlas(glas->GetEDVCode(1), adresse, regeln);
            if (regeln.size() > regelAnzahl) {
                regelAnzahl = regeln.size();
                glas_ = glas;
            }
        }
        auftrag.SetRVorhanden(true);
        auftrag.SetLVorhanden(true);
        auftrag.SetKommission(QStringLiteral("Kundin"));
        auftrag.SetGlasEDV(glas_->GetEDVCode(1));
        auftrag.SetRSph(-3.25);
        auftrag.SetLSph(-2.75);
        auftrag.SetRCyl(-1.5);
        // An addition the lens takes, so that its diameters and price are found.
        if (glas_->fEinMehrstaerken != emEinstaerken) {
            auftrag.SetRAdd(2);
            auftrag.SetLAdd(2);
        }
        auftrag.SetRDMSlash(QStringLiteral("65"));
        auftrag.SetLDMSlash(QStringLiteral("65"));
        eingabe = std::make_unique<TAuftragEingabe>(katalog, einstellungen, meldungen);
        eingabe->LoadData(auftrag);
    }

    QTemporaryDir fDir;
    std::unique_ptr<TProcessObjects> objects;
    const Tgpl6DataGlas *glas_ = nullptr;
    qsizetype regelAnzahl = -1;
    TStilleMeldungen meldungen;
    const TIniEingabeEinstellungen einstellungen;
    TLYROrderKundenAuftrag auftrag;
    std::unique_ptr<TAuftragEingabe> eingabe;
};

TFixture &Fixture()
{
    static TFixture fixture;
    return fixture;
}

void BM_CbGlasChange(benchmark::State &state)
{
    TFixture &f = Fixture();
    const QString name = f.glas_->GetBezeichnung(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(f.eingabe->Auswaehlen(QStringLiteral("CbGlas"), name));
    state.counters["rules_for_lens"] = double(f.regelAnzahl);
    state.counters["coatings"] = double(f.eingabe->Feld(QStringLiteral("CbVerg")).Items.size());
    state.counters["options"] = double(f.eingabe->Feld(QStringLiteral("CbOption1Name")).Items.size());
    state.SetLabel(QStringLiteral("lens %1, price %2, target below 16 ms")
                       .arg(f.glas_->GetEDVCode(1), f.eingabe->Text(QStringLiteral("labGesPreisRL")))
                       .toStdString());
}
BENCHMARK(BM_CbGlasChange)->Unit(benchmark::kMillisecond);

void BM_EdKommissionKeystroke(benchmark::State &state)
{
    TFixture &f = Fixture();
    const QString feld = QStringLiteral("EdKommission");
    const QString ohne = f.eingabe->Text(feld);
    const QString mit = ohne + QLatin1Char('x');
    bool lang = false;
    for (auto _ : state) {
        lang = !lang;
        benchmark::DoNotOptimize(f.eingabe->Eingeben(feld, lang ? mit : ohne));
    }
    state.counters["rules_for_lens"] = double(f.regelAnzahl);
    state.SetLabel("target below 16 ms");
}
BENCHMARK(BM_EdKommissionKeystroke)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
