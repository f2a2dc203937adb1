/*
 * Runs the wait for a tracer job shared by the VCA links. Start clears the data, calls the
 * subclass's Beginnen and arms an overall time-out and a repeating progress report. The run
 * counter fLauf moves on every start and stop: events sent through Melden are queued and dropped
 * if it moved meanwhile. Enden emits directly, at most once per run, because it clears fLaeuft
 * first. Anhalten stops the timers and calls Beenden, so every way a trace ends releases the link.
 */
#include "tracer/vcatracer.h"

#include "shape/vcaform.h"

namespace {

// A tracer is traced and its send button pressed within a few minutes.
constexpr int kWartezeitMs = 180000;
// The progress text with the remaining seconds is repeated every 5 s while waiting.
constexpr int kMeldeabstandMs = 5000;

} // namespace

TVcaTracer::TVcaTracer(QObject *parent) : TActiveT3(parent)
{
    fWartezeit.setSingleShot(true);
    fWartezeit.setInterval(kWartezeitMs);
    fMelder.setInterval(kMeldeabstandMs);
    connect(&fWartezeit, &QTimer::timeout, this,
            [this] { Fehlschlag(kTraceEventZeitueberschreitung, Zeitueberschreitungstext()); });
    connect(&fMelder, &QTimer::timeout, this, [this] { Fortschritt(1, Wartetext()); });
}

void TVcaTracer::Start()
{
    // A running trace stops without an event; its queued events are dropped because Anhalten moves
    // fLauf.
    if (fLaeuft)
        Anhalten();
    fRecord.clear();
    fDetail.clear();
    // Also drops a cancel or error event still queued from before this start.
    ++fLauf;
    const QString fehler = Beginnen();
    if (!fehler.isEmpty()) {
        // Beenden runs even though the wait never began, so a half-opened link is released. The
        // error is queued, so listeners get it after Start returns.
        Beenden();
        Melden(kTraceEventKeinTracer, fehler);
        return;
    }
    fLaeuft = true;
    fWartezeit.start();
    fMelder.start();
    Melden(1, Wartetext());
}

void TVcaTracer::Cancel()
{
    if (!fLaeuft)
        return;
    Anhalten();
    // The event of the cancel belongs to the new state, not to the trace it ended.
    Melden(kTraceEventAbgebrochen, CancelText());
}

QString TVcaTracer::GetData(qint16 aFormat)
{
    // For example, format 0 gets the 128-point record and format 3 the job's shape records.
    return DataText(aFormat, aFormat == 0 ? fRecord : fDetail);
}

void TVcaTracer::Fortschritt(qint16 aEventNo, const QString &aText)
{
    if (fLaeuft)
        emit TraceEvent(aEventNo, aText);
}

void TVcaTracer::Fehlschlag(qint16 aEventNo, const QString &aText)
{
    Enden(aEventNo, aText);
}

int TVcaTracer::Restsekunden() const
{
    // When the timer is not running, the full interval counts. Rounding goes up: 1001 ms left
    // gives 2 s, and 180000 ms gives 180 s.
    const int rest = fWartezeit.isActive() ? fWartezeit.remainingTime() : fWartezeit.interval();
    return (rest + 999) / 1000;
}

QString TVcaTracer::Uebernehmen(const QStringList &aZeilen)
{
    const TVcaForm form = TVcaForm::Lesen(aZeilen);
    QString fehler = form.Mangel(true);
    // Both checks run before anything is stored, so a failed job leaves fRecord and fDetail
    // unchanged.
    if (!fehler.isEmpty())
        return fehler;
    const QByteArray record = form.Vardo128Record(fehler);
    if (!fehler.isEmpty())
        return fehler;
    fRecord = record;
    fDetail = form.Formdatensaetze();
    const QString hinweis = form.Seitenhinweis();
    if (!hinweis.isEmpty())
        Fortschritt(kTraceEventHinweis, hinweis);
    return {};
}

void TVcaTracer::Abschliessen(const QString &aText)
{
    Enden(kTraceEventFertig, aText);
}

void TVcaTracer::Enden(qint16 aEventNo, const QString &aText)
{
    // A second end of the same run, such as the time-out after the job was taken, is ignored.
    if (!fLaeuft)
        return;
    Anhalten();
    emit TraceEvent(aEventNo, aText);
}

void TVcaTracer::Anhalten()
{
    fLaeuft = false;
    // Invalidates every event that Melden queued for this run.
    ++fLauf;
    fWartezeit.stop();
    fMelder.stop();
    Beenden();
}

void TVcaTracer::Melden(qint16 aEventNo, const QString &aText)
{
    // The counter is captured when the event is queued; a later Anhalten or Start changes fLauf,
    // and the event is dropped.
    QTimer::singleShot(0, this, [this, lauf = fLauf, aEventNo, aText] {
        if (lauf == fLauf)
            emit TraceEvent(aEventNo, aText);
    });
}
