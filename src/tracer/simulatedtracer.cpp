/*
 * Plays back a recorded shape as a tracer control. Start reads the recording file at once and
 * queues the events, and a repeating timer emits one event per tick until the queue is empty. The
 * record reaches fRecord, and with it GetData, only when the completion event is emitted, so data
 * fetched earlier is empty. Cancel replaces what is left of the queue with a single cancel event.
 */
#include "tracer/simulatedtracer.h"

#include "base/regularfile.h"

namespace {

// A complete record of 128 radii behind the box width, height and distance.
constexpr int kRecordLength = 524;

} // namespace

TSimulatedTracer::TSimulatedTracer(QString aFileName, QObject *parent)
    : TActiveT3(parent), fFileName(std::move(aFileName))
{
    // 300 ms between events, so the four events of a good recording take about 1.2 s.
    fTimer.setInterval(300);
    connect(&fTimer, &QTimer::timeout, this, &TSimulatedTracer::NextEvent);
}

void TSimulatedTracer::Start()
{
    fRecord.clear();
    fPendingRecord.clear();
    const QString error = ReadRecord(fPendingRecord);
    if (!error.isEmpty()) {
        // A bad recording queues only the error event, so the trace ends on the first tick without
        // data.
        fPendingEvents = {{kTraceEventKeinTracer, error}};
    } else {
        fPendingEvents = {
            {1, QStringLiteral("Simulation: Verbindung zum Tracer hergestellt")},
            {2, QStringLiteral("Simulation: Fassung wird abgetastet")},
            {3, QStringLiteral("Simulation: Daten werden übertragen")},
            {kTraceEventFertig, QStringLiteral("Simulation: Tracevorgang abgeschlossen")},
        };
    }
    fTimer.start();
}

QString TSimulatedTracer::ReadRecord(QByteArray &aRecord) const
{
    switch (ReadRegularFile(fFileName, aRecord)) {
    case rfRead:
        break;
    case rfMissing:
        return QStringLiteral("Die Trace-Aufzeichnung \"%1\" wurde nicht gefunden.").arg(fFileName);
    default:
        return QStringLiteral("Die Trace-Aufzeichnung \"%1\" kann nicht gelesen werden.").arg(fFileName);
    }
    // Trailing line breaks are stripped before the length check, so 524 characters followed by a
    // newline pass.
    while (aRecord.endsWith('\r') || aRecord.endsWith('\n'))
        aRecord.chop(1);
    if (aRecord.size() < kRecordLength) {
        const QString error = QStringLiteral("Die Trace-Aufzeichnung \"%1\" enthält keine vollständige "
                                             "Form (%2 statt %3 Zeichen).")
                                  .arg(fFileName)
                                  .arg(aRecord.size())
                                  .arg(kRecordLength);
        // A short record is cleared, so the caller gets no partial shape.
        aRecord.clear();
        return error;
    }
    return {};
}

void TSimulatedTracer::NextEvent()
{
    if (fPendingEvents.isEmpty()) {
        fTimer.stop();
        return;
    }
    const auto [eventNo, eventText] = fPendingEvents.takeFirst();
    // Stops the timer as the last event goes out rather than one tick later.
    if (fPendingEvents.isEmpty())
        fTimer.stop();
    if (eventNo == kTraceEventFertig)
        fRecord = fPendingRecord;
    emit TraceEvent(eventNo, eventText);
}

void TSimulatedTracer::Cancel()
{
    // The events still to come give way to the cancel's.
    if (fPendingEvents.isEmpty())
        return;
    // An empty queue means no trace runs and nothing is emitted; otherwise the cancel event
    // follows on the next tick.
    fPendingEvents = {{kTraceEventAbgebrochen, CancelText()}};
}

QString TSimulatedTracer::GetData(qint16 aFormat)
{
    return DataText(aFormat, fRecord);
}
