/*
 * Each Start posts a kTraceEventKeinTracer error through a zero-delay timer; GetData always
 * returns empty.
 */
#include "tracer/keintracer.h"

#include <QTimer>

void TKeinTracer::Start()
{
    QTimer::singleShot(0, this, [this] {
        emit TraceEvent(kTraceEventKeinTracer, QStringLiteral("Es ist kein Tracer verfügbar."));
    });
}

QString TKeinTracer::GetData(qint16)
{
    return {};
}
