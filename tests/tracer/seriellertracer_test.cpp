/*
 * Drives the serial tracer link against a pseudo terminal that acts as the tracer, then checks the
 * last event and the decoded shape of each trace. Link builds a TSeriellerTracer with short test
 * timings and wraps it in TnxActiveT3. Tracen starts a trace through RunTrace and has the pseudo
 * terminal send its bytes once the first event arrives. The cases cover record framings and line
 * settings, asymmetric frames, bad transmissions with their reasons, silence and dripping
 * timeouts, a cancel that releases the port, and port-to-device naming. The pseudo terminal's own
 * reading at a wrong rate is checked last.
 */
#include "tracer/seriellertracer.h"

#include "shape/nxlensform.h"
#include "shape/shaperecords.h"
#include "support/ptytracer.h"
#include "tracer/asymmetricframe.h"
#include "tracer/tracerun.h"

#include <gtest/gtest.h>

namespace {

// The link on the pseudo terminal, with short pauses.
std::unique_ptr<TnxActiveT3> Link(const QString &aGeraet, int aWartezeit = 15000, int aPause = 300)
{
    // The link is made alone and handed to TnxActiveT3, which owns it from then on. Pause, report
    // interval and wait are set before the handover. The timeout test shows the unit of the wait:
    // 300 is reported as 1 s and 2000 as 2 s.
    auto link = std::make_unique<TSeriellerTracer>(aGeraet);
    link->SetPause(aPause);
    link->SetMeldeabstand(50);
    link->SetWartezeit(aWartezeit);
    return std::make_unique<TnxActiveT3>(std::move(link));
}

// These are the default line settings for Tracen. Only the rate field is read by name here. The
// pseudo terminal must run at the same rate, or the link reads garbage, as the 19200 case of
// BadTransmissionsFailWithTheReason shows.
const TTracerSettings Settings9600{201, 0, 9600, 8, 0, 0, 0};

// Runs a trace; the tracer sends aDaten once the link waits for it.
TEvents Tracen(TnxActiveT3 &aTracer, TPtyTracer &aGeraet, const QByteArray &aDaten,
               const TTracerSettings &aSettings = Settings9600)
{
    // gesendet keeps the data from going out twice if event 1 comes again. The callback runs
    // inside RunTrace's event loop, after StartTrace has returned, so the link is already waiting
    // when the bytes arrive.
    bool gesendet = false;
    return RunTrace(aTracer, aSettings, [&](qint16 no, const QString &) {
        // Event 1 is the first event the link raises, even when the tracer stays silent, so
        // sending here means the link is already listening.
        if (no == 1 && !gesendet) {
            gesendet = true;
            aGeraet.Senden(aDaten);
        }
    });
}

QByteArray Job()
{
    // The 400 radii are also the count named by the half-way failure ("393 von 400 Radien"). The
    // 2500 reappears in the collect test at offset 12 of the 128-format data.
    return VcaJob("RL", EllipseRadii(400, 2500, 1800));
}

} // namespace

// However a tracer frames its records, the trace completes with the shape.
TEST(TSeriellerTracer, CollectsThePushedRecordsWhateverTheirFraming)
{
    // Each copy recodes the line ends of the same job as LF only, CR only, or the RS control
    // character. Only the framing then differs between the cases.
    QByteArray nurLf = Job();
    nurLf.replace("\r\n", "\n");
    QByteArray nurCr = Job();
    nurCr.replace("\r\n", "\r");
    QByteArray rs = Job();
    rs.replace("\r\n", "\x1e");
    // Each case pairs a framing with its own rate and line settings. The pseudo terminal runs at
    // that same rate, so the bytes stay readable.
    const struct
    {
        const char *fall;
        QByteArray daten;
        TTracerSettings settings;
    } faelle[] = {
        {"FS ... GS", "\x1c" + Job() + "\x1d", Settings9600},
        {"STX ... ETX, LF, XON/XOFF", "\x02" + nurLf + "\x03", {201, 0, 4800, 8, 0, 0, 3}},
        {"CR, EOT, RTS/CTS", nurCr + "\x04", {201, 0, 19200, 8, 1, 2, 2}},
        {"RS between records, no end: the pause ends the job", rs, {201, 0, 115200, 8, 0, 1, 1}},
    };
    // Each case gets a fresh pseudo terminal and link, so no buffered bytes or state carry over to
    // the next case.
    for (const auto &f : faelle) {
        TPtyTracer geraet(f.settings.rate);
        auto tracer = Link(geraet.Geraet());
        const TEvents events = Tracen(*tracer, geraet, f.daten, f.settings);
        // ASSERT ends the test at the first framing that fails, because the shape checks below
        // would only repeat that failure.
        ASSERT_EQ(events.last().first, kTraceEventFertig) << f.fall << ": " << events.last().second.toStdString();
        // Once the tracer sends, nobody waits for it any more.
        const qsizetype sendet = events.indexOf(std::pair<qint16, QString>(2, "Der Tracer sendet Daten"));
        ASSERT_GE(sendet, 1) << f.fall;
        // Index sendet is the data event and sendet + 1 is the last one, so exactly one event, the
        // final one, follows the data.
        EXPECT_EQ(events.size(), sendet + 2) << f.fall;
        TnxLensForm form;
        // The data is read back through TnxLensForm with the matching type, so the checks cover
        // decoding as well as reception.
        form.Tracerdata() = tracer->Tracerdata128();
        form.SetDataType(nxlfdtVardo128);
        EXPECT_DOUBLE_EQ(form.BoxbreiteMM(), 50.0) << f.fall;
        EXPECT_DOUBLE_EQ(form.AzgMM(), 18.0) << f.fall;
        // Bytes 12 to 15 of the 128-format data carry the 2500 given to EllipseRadii.
        EXPECT_EQ(tracer->Tracerdata128().mid(12, 4), "2500") << f.fall;
        EXPECT_TRUE(tracer->TracerdataNidek().startsWith("HBOX=50.00;50.00\r\n")) << f.fall;
    }
}

// The sides of a job are mirror images: the right one is the shape, the left one
// when it comes alone, and a left that is no mirror of the right is named.
TEST(TSeriellerTracer, TakesTheRightSideOfAFrameNarrowerOnTheNasalSide)
{
    // Each asymmetric job is framed FS ... GS, as in the first case, at 115200.
    const TTracerSettings settings{201, 0, 115200, 8, 0, 0, 0};
    for (const TAsymmetricJob &f : AsymmetricJobs()) {
        TPtyTracer geraet(settings.rate);
        auto tracer = Link(geraet.Geraet());
        const TEvents events = Tracen(*tracer, geraet, "\x1c" + f.job + "\x1d", settings);
        // ExpectAsymmetricTrace checks the events and the 128-format data against what the job
        // expects.
        ExpectAsymmetricTrace(f, events, tracer->Tracerdata128());
    }
}

// What a tracer sends that makes no shape ends the trace with the reason.
TEST(TSeriellerTracer, BadTransmissionsFailWithTheReason)
{
    const QByteArray job = Job();
    // (i * 73 + 41) % 256 gives a fixed byte sequence: i = 0 gives 41 and i = 1 gives 114. Every
    // run therefore sends the same 600 bytes.
    QByteArray rauschen;
    for (int i = 0; i < 600; ++i)
        rauschen.append(char((i * 73 + 41) % 256));
    const struct
    {
        const char *fall;
        QByteArray daten;
        // tracerBaud sets only the pseudo terminal's rate. Tracen always gives the link
        // Settings9600, so any other value makes the link read at the wrong rate.
        int tracerBaud;
        // text must be a prefix of the last event's text. For the half job it names the bytes
        // received, job.size() / 2, and the 393 radii that half holds. 5000 characters without an
        // end exceed the 4096 limit, and 300 KiB exceeds the 256 KiB limit.
        QString text;
    } faelle[] = {
        {"garbage", rauschen, 9600, QStringLiteral("Die Daten des Tracers sind unlesbar")},
        {"the tracer sends at another rate", job, 19200, QStringLiteral("Die Daten des Tracers sind unlesbar")},
        {"stops half-way", job.left(job.size() / 2), 9600,
         QStringLiteral("Die Übertragung des Tracers ist unvollständig (%1 Bytes empfangen). Die rechte Form ist "
                        "unvollständig: 393 von 400 Radien.")
             .arg(job.size() / 2)},
        {"an endless record", QByteArray(5000, '7'), 9600,
         QStringLiteral("Der Tracer sendet einen Datensatz ohne Ende (mehr als 4096 Zeichen).")},
        {"an endless job", QByteArray(300 * 1024, '\n'), 9600,
         QStringLiteral("Der Tracer hat mehr als 256 KiB gesendet; das ist kein Tracerauftrag.")},
    };
    for (const auto &f : faelle) {
        TPtyTracer geraet(f.tracerBaud);
        auto tracer = Link(geraet.Geraet());
        const TEvents events = Tracen(*tracer, geraet, f.daten);
        EXPECT_EQ(events.last().first, kTraceEventDatenFehler) << f.fall;
        EXPECT_TRUE(events.last().second.startsWith(f.text)) << f.fall << ": " << events.last().second.toStdString();
        // A failed trace leaves no 128-format data behind.
        EXPECT_TRUE(tracer->Tracerdata128().isEmpty()) << f.fall;
    }
}

TEST(TSeriellerTracer, ATracerThatSendsNothingTimesOut)
{
    TPtyTracer geraet;
    // A wait of 300 with no data gives the message for 1 s.
    auto tracer = Link(geraet.Geraet(), 300);
    // No callback is given, so nothing is ever sent and only the link's own events arrive.
    const TEvents events = RunTrace(*tracer, Settings9600);
    EXPECT_EQ(events.first().first, 1);
    EXPECT_EQ(
        events.last(),
        (std::pair<qint16, QString>(
            kTraceEventZeitueberschreitung,
            QStringLiteral("Der Tracer an \"%1\" hat innerhalb von 1 s keine Daten gesendet.").arg(geraet.Geraet()))));
}

// A tracer that sends a byte now and then, each well within the pause, cannot hold
// the trace open: the overall limit stays once data began.
TEST(TSeriellerTracer, ATracerThatDripsTimesOutAsWell)
{
    TPtyTracer geraet;
    // The pause of 20000 is far above the wait of 2000, so only the overall wait can end this
    // trace.
    auto tracer = Link(geraet.Geraet(), 2000, 20000);
    const QByteArray job = Job();
    bool gesendet = false;
    const TEvents events = RunTrace(*tracer, Settings9600, [&](qint16 no, const QString &) {
        if (no == 1 && !gesendet) {
            gesendet = true;
            // The job goes out piece by piece with the argument 50, once only thanks to gesendet.
            geraet.Troepfeln(job, 50);
        }
    });
    // Data did begin, so the timeout seen below is the overall limit and not the wait for the
    // first byte.
    EXPECT_TRUE(events.contains(std::pair<qint16, QString>(2, "Der Tracer sendet Daten")));
    EXPECT_EQ(events.last().first, kTraceEventZeitueberschreitung);
    EXPECT_TRUE(events.last().second.startsWith(
        QStringLiteral("Der Tracer an \"%1\" hat seinen Auftrag nicht innerhalb von 2 s vollständig gesendet (")
            .arg(geraet.Geraet())))
        << events.last().second.toStdString();
    EXPECT_FALSE(geraet.Gesendet());
    EXPECT_TRUE(tracer->Tracerdata128().isEmpty());
}

TEST(TSeriellerTracer, CancelClosesThePort)
{
    TPtyTracer geraet;
    auto tracer = Link(geraet.Geraet());
    const TEvents events = RunTrace(*tracer, Settings9600, [&](qint16 no, const QString &) {
        // The cancel is called from inside the first event's handler, while the loop is running.
        if (no == 1)
            tracer->CancelTrace();
    });
    EXPECT_EQ(events.last(),
              (std::pair<qint16, QString>(kTraceEventAbgebrochen, "Der Tracevorgang wurde abgebrochen.")));
    // Closed: another program may open the port now.
    QSerialPort port(geraet.Geraet());
    // A second open of the same device succeeds only after the link has let go of it.
    EXPECT_TRUE(port.open(QIODevice::ReadOnly)) << port.errorString().toStdString();
}

TEST(TSeriellerTracer, PortsAndTheirDevices)
{
    const struct
    {
        QString geraet;
        qint16 port;
        QString text;
    } faelle[] = {
        {QString(), 0, QStringLiteral("Es ist keine serielle Schnittstelle für den Tracer eingestellt.")},
        {QStringLiteral("/dev/lyr-kein-tracer"), 1,
         QStringLiteral("Die serielle Schnittstelle \"/dev/lyr-kein-tracer\" ist nicht vorhanden.")},
    };
    for (const auto &f : faelle) {
        auto tracer = Link(f.geraet);
        // Each case yields exactly one event, kTraceEventKeinTracer, with its reason. An empty
        // device gives one reason and a device path that does not exist gives another.
        EXPECT_EQ(RunTrace(*tracer, {201, f.port, 9600, 8, 0, 0, 0}), TEvents({{kTraceEventKeinTracer, f.text}}));
    }
    // Port 1 maps to ttyS0 and port 8 to ttyS7, so port n names /dev/ttyS(n-1). Port 9 gives an
    // empty name.
    EXPECT_EQ(TSeriellerTracer::Geraetename(1), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(TSeriellerTracer::Geraetename(8), QStringLiteral("/dev/ttyS7"));
    EXPECT_EQ(TSeriellerTracer::Geraetename(9), QString());
}

// A receiver at the sender's rate reads what was sent; at another rate, garbage.
TEST(TPtyTracer, TheLineReadsAsAUartWould)
{
    const QByteArray text = "HBOX=50.00;50.00\r\n";
    // At equal rates Empfangen returns the text unchanged. At half or double the rate it garbles
    // the text so that "HBOX" does not survive.
    EXPECT_EQ(TPtyTracer::Empfangen(text, 9600, 9600), text);
    for (const int baud : {4800, 19200}) {
        const QByteArray gelesen = TPtyTracer::Empfangen(text, 9600, baud);
        EXPECT_NE(gelesen, text) << baud;
        EXPECT_FALSE(gelesen.contains("HBOX")) << baud;
    }
}
