// Remote edging in the order entry: tracing, the tracer's events and the traced shape
// kept with the order.

#include "support/eingabefixture.h"

#include "app/processobjects.h"
#include "base/rounding.h"
#include "base/valuetext.h"
#include "entry/eingabefelder.h"
#include "shape/shaperecords.h"
#include "support/ptytracer.h"
#include "support/qtprinters.h"
#include "support/testfiles.h"
#include "tracer/nxactivet3.h"
#include "tracer/simulatedtracer.h"

#include <QDir>
#include <QFile>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using TAsked = TScriptedNoticesAndQuestions::TAsked;

// Starts a trace on the remote-edging page and lets the event loop run until it ends.
void Tracen(TAuftragEingabe &aEingabe)
{
    // Checking remote edging first makes the start button usable. A failure stops only this
    // helper, and the caller goes on with its checks.
    ASSERT_TRUE(aEingabe.Klicken(Felder::ChkFertigrandung));
    ASSERT_TRUE(aEingabe.Klicken(Felder::btnStartTracing));
    // A trace that started shows the tracer's messages until it ends.
    if (!aEingabe.Sichtbar(Felder::MemoTracerDialog))
        return;
    EXPECT_FALSE(aEingabe.Enabled(Felder::btnStartTracing));
    QEventLoop warten;
    // The start button becomes enabled again only when the trace has ended. The callback checks
    // this on each tracer event and leaves the local loop.
    aEingabe.OnTracerEreignis = [&] {
        if (aEingabe.Enabled(Felder::btnStartTracing))
            warten.quit();
    };
    // Only a guard against a trace that never ends.
    QTimer::singleShot(10000, &warten, [&] {
        ADD_FAILURE() << "the trace did not end";
        warten.quit();
    });
    warten.exec();
    // The callback refers to the local loop, so it is cleared before the loop goes out of scope.
    aEingabe.OnTracerEreignis = nullptr;
}

// Runs aSenden once, when the started trace first says that it waits.
void BeimWartenSenden(TAuftragEingabe &aEingabe, std::function<void()> aSenden)
{
    // std::exchange returns the old flag and sets it, so aSenden runs only on the first event 1,
    // even if the tracer reports waiting again. The connection has no context object, so it lasts
    // as long as the tracer.
    QObject::connect(&aEingabe.Tracer(), &TnxActiveT3::TraceEvent,
                     [gesendet = false, senden = std::move(aSenden)](qint16 no) mutable {
                         if (no == 1 && !std::exchange(gesendet, true))
                             senden();
                     });
}

// Fills both sides, the lens code, the diameters, the pupillary distances, the heights and a metal
// frame type, which are the values the remote-edging tests start from.
void Fernrandauftrag(TLYROrderKundenAuftrag &a)
{
    a.SetRVorhanden(true);
    a.SetLVorhanden(true);
    a.SetKommission(QStringLiteral("Fassung"));
    a.SetGlasEDV(QStringLiteral("EK15"));
    a.SetRDMSlash(QStringLiteral("70"));
    a.SetLDMSlash(QStringLiteral("70"));
    a.SetRPd(32);
    a.SetLPd(31);
    a.SetRHoehe(20);
    a.SetLHoehe(20);
    a.SetFassungstyp(LYRoFtMetall);
}

} // namespace

TEST_F(EingabeTest, TracingNeedsATracerTypeAndAPort)
{
    const struct
    {
        qint64 typ;
        qint64 port;
    } faelle[] = {{0, 1}, {10, 0}, {200, 1}, {201, 0}}; // the job folder link without its folder; serial without port
    for (const auto &f : faelle) {
        fEinstellungen.tracer.Typ = f.typ;
        fEinstellungen.tracer.ComPort = f.port;
        TLYROrderKundenAuftrag a;
        Fernrandauftrag(a);
        TAuftragEingabe &e = Geladen(a);
        Tracen(e);
        EXPECT_FALSE(e.Checked(Felder::ChkFertigrandung)) << f.typ << f.port;
        EXPECT_FALSE(e.Enabled(Felder::btnStartTracing)) << f.typ << f.port;
        // value(0) gives an empty entry when nothing was asked, so the comparison fails instead of
        // reading past the end. The size check then rules out further messages.
        EXPECT_EQ(fMeldungen.Asked().value(0),
                  (TAsked{TScriptedNoticesAndQuestions::Info,
                          QStringLiteral("Der Tracer wurde nicht oder falsch konfiguriert\r\n\r\n"
                                         "Bitte verwenden Sie den Menüpunkt \"Auftrag -> Einstellungen...\"\r\n\r\n"
                                         "um die Konfiguration anzupassen.")}));
        ASSERT_EQ(fMeldungen.Asked().size(), 1);
        // Messages are reset for each case, so value(0) is always the current case's message.
        fMeldungen = TScriptedNoticesAndQuestions();
    }
}

// Minimum diameters belong to a traced shape; without one there are none to show.
TEST_F(EingabeTest, WithoutAShapeNoMinimumDiameterIsShown)
{
    TLYROrderKundenAuftrag a;
    Fernrandauftrag(a);
    TAuftragEingabe &e = Geladen(a);
    ASSERT_TRUE(e.Klicken(Felder::ChkFertigrandung));
    // Typing a pupillary distance recalculates the page, yet the minimum-diameter labels still
    // stay empty.
    ASSERT_TRUE(e.Tippen(Felder::edPDR3, QStringLiteral("30")));
    EXPECT_EQ(e.Text(Felder::LabMinDmR), QString());
    EXPECT_EQ(e.Text(Felder::LabMinDmL), QString());
}

// The settings choose the link: a job folder below the base directory, or a serial
// device named in place of a port; the trace fills the remote-edging page.
TEST_F(EingabeTest, TheSettingsChooseTheTracerLink)
{
    // Both links receive the same job, so both cases must give the same box width and distance.
    const QByteArray job = VcaJob("RL", EllipseRadii(400, 2500, 1800));
    TPtyTracer geraet;
    const struct
    {
        const char *fall;
        std::function<void()> einstellen;
        std::function<void()> senden;
    } faelle[] = {
        {"job folder",
         [&] {
             fEinstellungen.tracer.Typ = 200;
             fEinstellungen.tracer.Jobordner = Path(QStringLiteral("Jobs"));
             ASSERT_TRUE(QDir(Path(".")).mkpath(QStringLiteral("Jobs")));
         },
         [&] { WriteFileBytes(Path(QStringLiteral("Jobs/auftrag.vca")), job); }},
        {"serial device",
         [&] {
             fEinstellungen.tracer.Typ = 201;
             fEinstellungen.tracer.ComPort = 0;
             fEinstellungen.tracer.Rate = 9600;
             fEinstellungen.tracer.Geraet = geraet.Geraet();
         },
         [&] { geraet.Senden("\x1c" + job + "\x1d"); }},
    };
    for (const auto &f : faelle) {
        // The settings object is shared, so each case must set every value its link reads.
        f.einstellen();
        TLYROrderKundenAuftrag a;
        Fernrandauftrag(a);
        TAuftragEingabe &e = Geladen(a);
        BeimWartenSenden(e, f.senden);
        Tracen(e);
        EXPECT_TRUE(fMeldungen.Asked().isEmpty()) << f.fall;
        EXPECT_TRUE(e.Tracerdaten()) << f.fall;
        EXPECT_EQ(e.Text(Felder::edBoxBreite), QStringLiteral("50.0")) << f.fall;
        EXPECT_EQ(e.Text(Felder::EdAzg), QStringLiteral("18.0")) << f.fall;
    }
    // After the job is read it is moved into a done folder below the job folder.
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("Jobs/done/auftrag.vca"))));
}

// The log closes with the trace, so a note of sides that differ is said once more;
// a trace whose sides agree says nothing.
TEST_F(EingabeTest, ANoteOfTheTraceIsShownWhenItCompletes)
{
    fEinstellungen.tracer.Typ = 200;
    fEinstellungen.tracer.Jobordner = Path(QStringLiteral("Jobs"));
    ASSERT_TRUE(QDir(Path(".")).mkpath(QStringLiteral("Jobs")));
    // In the first case the left side is the right side mirrored, so the sides agree. In the
    // second case the left side is listed exactly like the right one, and the note reports a
    // difference of up to 4,00 mm.
    const QList<int> rechts = LopsidedRadii(400, 2200, 2600, 1800);
    const struct
    {
        const char *fall;
        QList<int> links;
        bool hinweis;
    } faelle[] = {
        {"mirror images", LopsidedRadii(400, 2600, 2200, 1800), false},
        {"the left listed like the right", rechts, true},
    };
    for (const auto &f : faelle) {
        TLYROrderKundenAuftrag a;
        Fernrandauftrag(a);
        TAuftragEingabe &e = Geladen(a);
        BeimWartenSenden(e, [&] {
            WriteFileBytes(Path(QStringLiteral("Jobs/%1.vca").arg(f.hinweis)), VcaJobOfSides(rechts, f.links));
        });
        // Only the messages added by this trace are compared, so the earlier case's messages do
        // not count.
        const qsizetype vorher = fMeldungen.Asked().size();
        Tracen(e);
        EXPECT_TRUE(e.Tracerdaten()) << f.fall;
        const QList<TAsked> erwartet{
            {TScriptedNoticesAndQuestions::Info, QStringLiteral("Rechte und linke Form weichen um bis zu 4,00 mm "
                                                                "voneinander ab; verwendet wird die rechte Form.")}};
        EXPECT_EQ(fMeldungen.Asked().mid(vorher), f.hinweis ? erwartet : QList<TAsked>{}) << f.fall;
    }
}

// A trace that waits for its job can be cancelled; that needs no message.
TEST_F(EingabeTest, ATraceCanBeCancelled)
{
    fEinstellungen.tracer.Typ = 200;
    fEinstellungen.tracer.Jobordner = Path(QStringLiteral("Jobs"));
    ASSERT_TRUE(QDir(Path(".")).mkpath(QStringLiteral("Jobs")));
    TLYROrderKundenAuftrag a;
    Fernrandauftrag(a);
    TAuftragEingabe &e = Geladen(a);
    EXPECT_FALSE(e.Sichtbar(Felder::btnStopTracing));
    ASSERT_TRUE(e.Klicken(Felder::ChkFertigrandung));
    ASSERT_TRUE(e.Klicken(Felder::btnStartTracing));
    // The stop button is shown only while a trace waits. Clicking it ends the trace with the
    // cancel code in the log.
    EXPECT_TRUE(e.Sichtbar(Felder::btnStopTracing));
    ASSERT_TRUE(e.Klicken(Felder::btnStopTracing));
    QEventLoop warten;
    e.OnTracerEreignis = [&] {
        if (e.Enabled(Felder::btnStartTracing))
            warten.quit();
    };
    // This wait has no timeout, so a cancel that never ends the trace keeps the test waiting.
    warten.exec();
    e.OnTracerEreignis = nullptr;
    EXPECT_TRUE(fMeldungen.Asked().isEmpty());
    EXPECT_TRUE(
        e.Text(Felder::MemoTracerDialog).endsWith(QStringLiteral("-1000    Der Tracevorgang wurde abgebrochen.\r\n")));
    EXPECT_FALSE(e.Sichtbar(Felder::btnStopTracing));
    EXPECT_FALSE(e.Tracerdaten());
}

TEST_F(EingabeTest, WithoutADeviceTheTraceEndsWithAnError)
{
    fEinstellungen.tracer.Typ = 10;
    fEinstellungen.tracer.ComPort = 1;
    TLYROrderKundenAuftrag a;
    Fernrandauftrag(a);
    TAuftragEingabe &e = Geladen(a);
    Tracen(e);
    EXPECT_EQ(fMeldungen.Asked(),
              QList<TAsked>({{TScriptedNoticesAndQuestions::Info, QStringLiteral("Fehler beim Tracevorgang: -999   "
                                                                                 "Es ist kein Tracer verfügbar.")}}));
    EXPECT_EQ(e.Text(Felder::MemoTracerDialog), QStringLiteral("-999    Es ist kein Tracer verfügbar.\r\n"));
    EXPECT_FALSE(e.Sichtbar(Felder::MemoTracerDialog));
    EXPECT_TRUE(e.Enabled(Felder::btnStartTracing));
    // Unlike a rejected configuration, a missing device leaves remote edging checked and the start
    // button enabled, so the person can try again. The log is kept but hidden.
    EXPECT_TRUE(e.Checked(Felder::ChkFertigrandung));
    EXPECT_FALSE(e.Tracerdaten());
}

TEST_F(EingabeTest, ATracedShapeSetsTheBoxAndStaysWithTheOrder)
{
    fEinstellungen.tracer.Typ = 10;
    fEinstellungen.tracer.ComPort = 1;
    const QString aufzeichnung = Path(QStringLiteral("Frames/quadrat.txt"));
    WriteFile(QStringLiteral("Frames/quadrat.txt"), VardoRecord(5000, 3800, 1800, VardoSquareRadii(1500)));
    auto simulation = std::make_unique<TSimulatedTracer>(aufzeichnung);
    // With an interval of zero, the recorded events follow each other without delay.
    simulation->SetEventInterval(0);

    TLYROrderKundenAuftrag a;
    Fernrandauftrag(a);
    int neuZuZeichnen = 0;
    // The form takes ownership of the simulated tracer.
    TAuftragEingabe &e = Formular(std::move(simulation));
    e.OnFormNeuZeichnen = [&] { ++neuZuZeichnen; };
    e.LoadData(a);
    // The counter is reset after loading, so only redraws caused by the trace are counted.
    neuZuZeichnen = 0;
    Tracen(e);
    EXPECT_TRUE(fMeldungen.Asked().isEmpty());
    EXPECT_TRUE(e.Tracerdaten());
    EXPECT_GT(neuZuZeichnen, 0);
    EXPECT_EQ(e.Text(Felder::edBoxBreite), QStringLiteral("50.0"));
    EXPECT_EQ(e.Text(Felder::edBoxHoehe), QStringLiteral("38.0"));
    EXPECT_EQ(e.Text(Felder::EdAzg), QStringLiteral("18.0"));
    const QString minDmR = e.Text(Felder::LabMinDmR);
    // The label shows the right minimum diameter raised by 0.5 and rounded half to even to a whole
    // number; for example, 44.3 becomes 44.8 and is shown as "45".
    EXPECT_EQ(minDmR, FormatFixed(RoundHalfEven(e.LensForm().MinDmRechts() + 0.5), 0));
    EXPECT_TRUE(e.Enabled(Felder::BtnOK)) << Zustand(e);

    // Saving must keep remote edging, the box width, the distance, the frame type and the traced
    // shape data.
    e.SaveData(a);
    EXPECT_TRUE(a.Fertigrandung());
    EXPECT_EQ(a.ScheibenBreite(), 50);
    EXPECT_EQ(a.AZG(), 18);
    EXPECT_EQ(a.FassungstypStr(), QStringLiteral("Metall"));
    EXPECT_FALSE(a.Tracerdata128().isEmpty());

    // Opened again, the shape and its minimum diameters are back.
    TAuftragEingabe &wieder = Geladen(a);
    EXPECT_TRUE(wieder.Tracerdaten());
    EXPECT_EQ(wieder.Text(Felder::LabMinDmR), minDmR);
    EXPECT_TRUE(wieder.Enabled(Felder::edBoxBreite));
}
