#pragma once
// Runs a trace in the event loop until it is complete or has failed.

#include "tracer/nxactivet3.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using TEvents = QList<std::pair<qint16, QString>>;

// Starts a trace and lets the event loop run until it ends; aOnEvent sees every
// event as it arrives. Nothing may arrive inside the start itself.
inline TEvents RunTrace(TnxActiveT3 &aTracer, const TTracerSettings &aSettings = {10, 1, 9600, 8, 0, 0, 0},
                        const std::function<void(qint16, const QString &)> &aOnEvent = {})
{
    TEvents events;
    QEventLoop loop;
    QObject::connect(&aTracer, &TnxActiveT3::TraceEvent, &loop, [&](qint16 no, const QString &text) {
        events.append({no, text});
        if (aOnEvent)
            aOnEvent(no, text);
        if (no == kTraceEventFertig || IsTraceError(no))
            loop.quit();
    });
    aTracer.StartTrace(aSettings);
    EXPECT_TRUE(events.isEmpty()) << "an event arrived inside Start";
    // Only a guard against a trace that never ends.
    QTimer::singleShot(20000, &loop, [&] {
        ADD_FAILURE() << "the trace did not end";
        loop.quit();
    });
    loop.exec();
    // Nothing follows the last event.
    QCoreApplication::processEvents();
    return events;
}
