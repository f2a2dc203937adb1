/*
 * Tests TStartupSequence::Run, which reports each step's text through a splash callback, makes the
 * base directory current and loads the LYR-DE.ZIP catalogue into Gpl6Data. It then imports and
 * reads the orders into fSpeicher, may delete orders older than 90 days and reads the orders
 * again. The fixture builds new process objects for each test and restores the current directory
 * in TearDown, since Run changes it. A missing base directory stops Run after its first step.
 */
#include "workflow/startupsequence.h"

#include "app/directories.h"
#include "app/processobjects.h"
#include "catalogue/gpl6data.h"
#include "catalogue/glas.h"
#include "catalogue/gpl6dataobject.h"
#include "orders/auftragsspeicher.h"
#include "orders/kundenauftrag.h"
#include "support/autodeletevorgabenimspeicher.h"
#include "support/cataloguefixtures.h"
#include "support/qtprinters.h"
#include "support/scriptednoticesandquestions.h"
#include "support/tempbasedir.h"

#include <QDir>
#include <QDirIterator>
#include <gtest/gtest.h>

namespace {
const QString kKeinKatalog = QStringLiteral("Glasdaten konnten nicht geladen werden");

class StartupSequenceTest : public TempBaseDirTest
{
protected:
    void SetUp() override
    {
        TempBaseDirTest::SetUp();
        // The program's objects, with the catalogue the start-up fills.
        fObjects.reset();
        fObjects = std::make_unique<TProcessObjects>(Gpl6DataHook());
        // Run makes the base directory current; TearDown puts this saved directory back.
        fOldCurrent = QDir::currentPath();
    }
    void TearDown() override
    {
        QDir::setCurrent(fOldCurrent);
        TempBaseDirTest::TearDown();
    }

    void WritePackage()
    {
        // One maker head and one lens type line, so the loaded Glasliste holds one lens.
        TSf6PackageBuilder package;
        AddMakerHead(package);
        package.Add(QStringLiteral("LensType.Dat"), LensTypeLine("EG15", "Einstärken", emEinstaerken, emKunststoff));
        package.Write(Path(QStringLiteral("Data/LYR-DE.ZIP")));
    }

    QStringList Run(bool aExpected = true)
    {
        QStringList texts;
        // The callback collects the splash texts in call order.
        TStartupSequence startup(fNotices, fAutodelete, [&texts](const QString &text) { texts << text; });
        EXPECT_EQ(startup.Run(fSpeicher, fHeute), aExpected);
        return texts;
    }

    TLYROrderAuftragsspeicher fSpeicher;
    TScriptedNoticesAndQuestions fNotices;
    TAutodeleteVorgabenImSpeicher fAutodelete;
    QString fOldCurrent;
    // A fixed today keeps the age of the saved orders independent of the clock.
    TDateTime fHeute = DaysFromDateTime(QDateTime(QDate(2026, 12, 13), QTime(8, 0)));
};
} // namespace

TEST_F(StartupSequenceTest, StepsRunInTheirOrderAndTellTheSplash)
{
    WritePackage();
    SaveOrder(1001);
    // Arrived long ago: the clean-up takes it.
    SaveOrder(1002, LYROrderKaBsVorhanden);
    // Created two days and ordered one day before fHeute, this order survives the clean-up.
    SaveOrder(1003, LYROrderKaBsVorhanden, [this](TLYROrderKundenAuftrag &a) {
        a.SetErstelltAm(fHeute - 2);
        a.SetBestelltAm(fHeute - 1);
    });
    // With wochentag 0, this Run includes the clean-up step.
    fAutodelete.wochentag = 0;

    EXPECT_EQ(Run(), (QStringList{QStringLiteral("Initialisieren"), QStringLiteral("Datenbank laden"),
                                  QStringLiteral("Aufträge werden importiert"), QStringLiteral("Aufträge einlesen"),
                                  QStringLiteral("Lösche Aufträge, die älter sind als 90 Tage. Bitte warten..."),
                                  QStringLiteral("Aufträge erneut einlesen")}));
    EXPECT_TRUE(fNotices.Asked().isEmpty());
    EXPECT_EQ(QDir::currentPath(), QDir(BaseDir()).canonicalPath());
    EXPECT_EQ(Gpl6Data().Glasliste().Count(), 1);
    // Orders 1001 and 1003 remain; the clean-up removed 1002.
    EXPECT_EQ(fSpeicher.AuftragListeAlleAuftraege.Count(), 2);
    EXPECT_EQ(fSpeicher.Auftrag(1002), nullptr);
}

TEST_F(StartupSequenceTest, AMissingOrDamagedCatalogueIsToldAndTheOrdersStillCome)
{
    SaveOrder(1001);
    // A null array writes no package, leaving the catalogue missing; the second pass writes a file
    // that is not a ZIP.
    for (const QByteArray &package : {QByteArray(), QByteArray("kein ZIP")}) {
        if (!package.isNull())
            WriteFile(QStringLiteral("Data/LYR-DE.ZIP"), package);
        TScriptedNoticesAndQuestions notices;
        // An empty callback is accepted in place of the splash.
        TStartupSequence startup(notices, fAutodelete, {});
        EXPECT_TRUE(startup.Run(fSpeicher, fHeute));
        EXPECT_FALSE(startup.KatalogGeladen());
        EXPECT_EQ(notices.Asked(),
                  (QList<TScriptedNoticesAndQuestions::TAsked>{{TScriptedNoticesAndQuestions::Info, kKeinKatalog}}));
        // The order saved earlier still reaches the list of orders to place.
        EXPECT_EQ(fSpeicher.AuftragListeZuBestellen.Count(), 1);
    }
}

TEST_F(StartupSequenceTest, AMissingBaseDirIsToldAndNoFileIsCreated)
{
    const QString missing = Path(QStringLiteral("gibtesnicht"));
    // An existing directory gives an empty message; a missing path and a plain file each give
    // their own text.
    EXPECT_TRUE(TStartupSequence::BaseDirFehler(Path(QString())).isEmpty());
    const QString fehler = TStartupSequence::BaseDirFehler(missing);
    EXPECT_TRUE(fehler.contains(QStringLiteral("Das Basisverzeichnis \"%1\" wurde nicht gefunden.").arg(missing)))
        << fehler.toStdString();
    WriteFile(QStringLiteral("datei"), "x");
    EXPECT_TRUE(
        TStartupSequence::BaseDirFehler(Path(QStringLiteral("datei"))).contains(QStringLiteral("kein Verzeichnis")));

    // With a missing base directory, Run fails after Initialisieren and shows exactly the
    // BaseDirFehler text. It creates no directory and leaves the current directory unchanged.
    SetBaseDirArgument(missing);
    EXPECT_EQ(Run(false), QStringList{QStringLiteral("Initialisieren")});
    ASSERT_EQ(fNotices.Asked().size(), 1);
    EXPECT_EQ(fNotices.Asked()[0].Text, fehler);
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_EQ(QDir::currentPath(), fOldCurrent);
}
