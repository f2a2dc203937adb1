/*
 * Plays a recorded shape file back as a trace and checks what TnxActiveT3 reports. Simulation
 * builds a TSimulatedTracer with no pause between events, and RunTrace drives it through the event
 * loop. Progress events must come before any data, and the shape arrives with the final event in
 * every format. A new start or a cancel replaces the events still pending. Missing, unreadable or
 * short recordings end with one error event. The simulation path in the settings resolves below
 * the base directory, and the demo base directory plays its frame.
 */
#include "tracer/simulatedtracer.h"

#include "app/processobjects.h"
#include "shape/nxlensform.h"
#include "shape/shaperecords.h"
#include "support/tempbasedir.h"
#include "support/testfiles.h"
#include "tracer/nxactivet3.h"
#include "tracer/tracerun.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Plays aFileName back without a pause between the events.
std::unique_ptr<TActiveT3> Simulation(const QString &aFileName)
{
    auto simulation = std::make_unique<TSimulatedTracer>(aFileName);
    // An interval of 0 keeps the runs fast, because the order of the events is what is checked,
    // not their timing.
    simulation->SetEventInterval(0);
    return simulation;
}

QByteArray SquareRecord()
{
    // The 5000, 3800 and 1800 come back from TnxLensForm as 50.0, 38.0 and 18.0 mm in the first
    // test.
    return VardoRecord(5000, 3800, 1800, VardoSquareRadii(1500));
}

} // namespace

TEST(TSimulatedTracer, PlaysTheRecordingBackAfterSomeProgress)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("form.txt"));
    // A trailing CRLF is written here and none in the next tests, so a line end after the record
    // must not disturb playback.
    WriteFileBytes(file, SquareRecord() + "\r\n");
    TnxActiveT3 tracer(Simulation(file));
    QList<QByteArray> dataDuringProgress;
    // This handler is on the control object, not the wrapper. It decodes GetData(0) at each
    // non-final event to show that no data is handed out early.
    QObject::connect(&tracer.Control(), &TActiveT3::TraceEvent, [&](qint16 no) {
        if (no != kTraceEventFertig)
            dataDuringProgress.append(TnxActiveT3::DecodeData(0, tracer.Control().GetData(0)));
    });

    const TEvents events = RunTrace(tracer);
    ASSERT_GE(events.size(), 2);
    // Every event but the last must be neither final nor an error, and each must carry text.
    for (qsizetype i = 0; i + 1 < events.size(); ++i) {
        EXPECT_NE(events[i].first, kTraceEventFertig);
        EXPECT_FALSE(IsTraceError(events[i].first)) << events[i].second.toStdString();
        EXPECT_FALSE(events[i].second.isEmpty());
        // The indexes line up only while each control event reaches RunTrace as exactly one event.
        EXPECT_TRUE(dataDuringProgress[i].isEmpty()) << "data before the trace is complete";
    }
    EXPECT_EQ(events.last().first, kTraceEventFertig);

    // Every format carries the recording, through the device's encoding.
    EXPECT_EQ(tracer.Tracerdata128(), SquareRecord());
    EXPECT_EQ(tracer.TracerdataNidek(), SquareRecord());
    EXPECT_EQ(tracer.TracerdataMo1(), SquareRecord());
    EXPECT_EQ(tracer.TracerDataOMA(), SquareRecord());
    TnxLensForm form;
    form.Tracerdata() = tracer.Tracerdata128();
    form.SetDataType(nxlfdtVardo128);
    EXPECT_DOUBLE_EQ(form.BoxbreiteMM(), 50.0);
    EXPECT_DOUBLE_EQ(form.BoxHoeheMM(), 38.0);
    EXPECT_DOUBLE_EQ(form.AzgMM(), 18.0);

    // A second trace plays the same sequence again.
    EXPECT_EQ(RunTrace(tracer), events);
}

TEST(TSimulatedTracer, NewStartDropsTheEventsOfTheOneBefore)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("form.txt"));
    WriteFileBytes(file, SquareRecord());
    TnxActiveT3 once(Simulation(file));
    const TEvents single = RunTrace(once);

    TnxActiveT3 twice(Simulation(file));
    TEvents events;
    QObject::connect(&twice, &TnxActiveT3::TraceEvent, [&](qint16 no, const QString &text) {
        events.append({no, text});
    });
    // The first start is never waited for, and RunTrace starts again at once. Its pending events
    // must therefore vanish.
    twice.StartTrace({});
    EXPECT_EQ(RunTrace(twice), single);
    // This handler was connected before both starts, yet it sees exactly one run's events.
    EXPECT_EQ(events, single);
}

TEST(TSimulatedTracer, CancelTakesThePlaceOfWhatIsLeft)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("form.txt"));
    WriteFileBytes(file, SquareRecord());
    TnxActiveT3 tracer(Simulation(file));
    const TEvents events = RunTrace(tracer, {}, [&](qint16 no, const QString &) {
        if (no == 1)
            tracer.CancelTrace();
    });
    // There are two events: event 1, whose handler cancels, and the cancel event in place of the
    // remaining progress.
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events.last(),
              (std::pair<qint16, QString>(kTraceEventAbgebrochen, "Der Tracevorgang wurde abgebrochen.")));
    EXPECT_TRUE(tracer.Tracerdata128().isEmpty());
}

TEST(TSimulatedTracer, UnusableRecordingEndsWithAnErrorEvent)
{
    QTemporaryDir dir;
    const QString shortFile = dir.filePath(QStringLiteral("kurz.txt"));
    // The file has 523 characters, one short of the 524 the message names. The trailing blank
    // lines do not count toward the record.
    WriteFileBytes(shortFile, SquareRecord().left(523) + "\r\n\r\n");
    const QString missing = dir.filePath(QStringLiteral("fehlt.txt"));
    const QString folder = dir.filePath(QStringLiteral("ordner"));
    // The directory exists but cannot be read as a file, which gives the second message.
    QDir().mkpath(folder);
    const struct
    {
        QString file;
        QString text;
    } cases[] = {
        {missing, QStringLiteral("Die Trace-Aufzeichnung \"%1\" wurde nicht gefunden.").arg(missing)},
        {folder, QStringLiteral("Die Trace-Aufzeichnung \"%1\" kann nicht gelesen werden.").arg(folder)},
        {shortFile, QStringLiteral("Die Trace-Aufzeichnung \"%1\" enthält keine vollständige Form "
                                   "(523 statt 524 Zeichen).")
                        .arg(shortFile)},
    };
    for (const auto &c : cases) {
        TnxActiveT3 tracer(Simulation(c.file));
        // Each failure is a single kTraceEventKeinTracer event, the same event a missing tracer
        // gives.
        EXPECT_EQ(RunTrace(tracer), TEvents({{kTraceEventKeinTracer, c.text}}));
        EXPECT_TRUE(tracer.Tracerdata128().isEmpty());
    }
}

TEST(TKeinTracer, StartEndsWithTheErrorEvent)
{
    // A default TTracerAnschluss has an empty simulation and leads to the no-tracer message.
    TnxActiveT3 tracer{TTracerAnschluss{}};
    EXPECT_EQ(RunTrace(tracer), TEvents({{kTraceEventKeinTracer, QStringLiteral("Es ist kein Tracer verfügbar.")}}));
    EXPECT_TRUE(IsTraceError(kTraceEventKeinTracer));
    EXPECT_TRUE(tracer.Tracerdata128().isEmpty());
}

using TracerSettingsTest = TempBaseDirTest;

TEST_F(TracerSettingsTest, SimulationFileLiesBelowTheBaseDirectory)
{
    const struct
    {
        QString stored;
        QString read;
    } cases[] = {
        {QString(), QString()},
        {QStringLiteral("Frames/form.txt"), Path("Frames/form.txt")},
        {QStringLiteral("/srv/aufzeichnung/form.txt"), QStringLiteral("/srv/aufzeichnung/form.txt")},
    };
    for (const auto &c : cases) {
        // A relative stored path is read back joined to the base directory through Path. An
        // absolute path comes back unchanged and an empty one stays empty.
        IniL().SetTracer_Simulation(c.stored);
        EXPECT_EQ(IniL().Tracer_Simulation(), c.read) << c.stored.toStdString();
    }
}

// The demo base directory lets a person try tracing: a tracer is configured and
// its simulation plays a frame back.
TEST_F(TracerSettingsTest, DemoPlaysItsRecordedFrame)
{
    const QString demo = QStringLiteral(LYR_SOURCE_DIR "/demo/");
    // Only the ini is copied first. Its simulation path then tells which recording to copy.
    WriteFile("LYROrderL.ini", ReadFileBytes(demo + "LYROrderL.ini"));
    const QString recording = IniL().Tracer_Simulation();
    ASSERT_TRUE(recording.startsWith(Path(QString())));
    // mid removes the base directory prefix, and the rest of the path is looked up in the demo
    // sources.
    WriteFileBytes(recording, ReadFileBytes(demo + recording.mid(Path(QString()).size())));

    EXPECT_NE(TracerTypeFromCode(IniL().TracerTyp()), nxVatTtKeinTracer);
    EXPECT_NE(IniL().Tracer_ComPort(), 0);
    TnxActiveT3 tracer(TTracerAnschluss{.simulation = recording});
    // The settings name a simulation, so the control is a TSimulatedTracer. A reference
    // dynamic_cast throws std::bad_cast otherwise.
    dynamic_cast<TSimulatedTracer &>(tracer.Control()).SetEventInterval(0);
    const TEvents events = RunTrace(tracer);
    ASSERT_FALSE(events.isEmpty());
    EXPECT_EQ(events.last().first, kTraceEventFertig) << events.last().second.toStdString();

    TnxLensForm form;
    form.Tracerdata() = tracer.Tracerdata128();
    form.SetDataType(nxlfdtVardo128);
    // MinDmRechts depends on these two centring values, which the expectation below assumes.
    form.SetPdRechts(35);
    form.SetHoeheRechts(19);
    EXPECT_DOUBLE_EQ(form.BoxbreiteMM(), 52.0);
    EXPECT_DOUBLE_EQ(form.BoxHoeheMM(), 38.0);
    EXPECT_DOUBLE_EQ(form.AzgMM(), 18.0);
    // Centred on the box, the farthest point is a corner of the rounded frame.
    EXPECT_NEAR(form.MinDmRechts(), 2 * 26.62, 0.01);
}
