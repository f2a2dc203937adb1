#pragma once
// A tracer control that plays a recorded shape back, for trying tracing without a
// device: a few progress events, then event 9, each a moment after the last.

#include "tracer/activet3.h"

#include <QByteArray>
#include <QList>
#include <QTimer>
#include <utility>

class TSimulatedTracer : public TActiveT3
{
    Q_OBJECT

public:
    // aFileName holds one shape in the 128-point record layout of the lens shape
    // (at least 524 characters; line breaks at its end are dropped).
    explicit TSimulatedTracer(QString aFileName, QObject *parent = nullptr);

    // The pause before each event, in milliseconds.
    void SetEventInterval(int aMilliseconds) { fTimer.setInterval(aMilliseconds); }

    // Reads the recording; an unusable one ends the trace with an error event.
    // A new start drops the events of the one before.
    void Start() override;
    void Cancel() override;
    // The recording is the only shape the simulation knows: it answers every
    // format with it, empty until the trace is complete.
    QString GetData(qint16 aFormat) override;

private:
    void NextEvent();
    // The recording, or the error text when it cannot be used.
    QString ReadRecord(QByteArray &aRecord) const;

    QString fFileName;
    QByteArray fRecord;
    QByteArray fPendingRecord;
    QList<std::pair<qint16, QString>> fPendingEvents;
    QTimer fTimer;
};
