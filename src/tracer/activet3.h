#pragma once
// The tracer control: a frame tracer, or its stand-in, that takes the connection
// settings, traces on Start and reports its progress through trace events.

#include <QByteArray>
#include <QObject>
#include <QString>

// Event 8: a note the user must read before the shape is used (the traced sides
// differ, say); the order entry shows it when the trace is complete.
constexpr qint16 kTraceEventHinweis = 8;
// Event 9: the trace is complete and its data can be fetched.
constexpr qint16 kTraceEventFertig = 9;
// The error numbers: the data of a trace cannot be read; no shape arrived in
// time; no tracer answers; the user cancelled the trace.
constexpr qint16 kTraceEventDatenFehler = -997;
constexpr qint16 kTraceEventZeitueberschreitung = -998;
constexpr qint16 kTraceEventKeinTracer = -999;
constexpr qint16 kTraceEventAbgebrochen = -1000;

// Numbers below -996 are errors; all others but 9 report progress.
constexpr bool IsTraceError(qint16 aEventNo)
{
    return aEventNo < -996;
}

class TActiveT3 : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The connection settings; the type as its code, the port 1 to 8 for the
    // serial ports (0 for none). Virtual, as a device may act on each one.
    qint16 TracerTyp() const { return fTracerTyp; }
    virtual void SetTracerTyp(qint16 aValue) { fTracerTyp = aValue; }
    qint16 Port() const { return fPort; }
    virtual void SetPort(qint16 aValue) { fPort = aValue; }
    qint32 Rate() const { return fRate; }
    virtual void SetRate(qint32 aValue) { fRate = aValue; }
    qint16 CharLength() const { return fCharLength; }
    virtual void SetCharLength(qint16 aValue) { fCharLength = aValue; }
    qint16 Parity() const { return fParity; }
    virtual void SetParity(qint16 aValue) { fParity = aValue; }
    qint16 StopLength() const { return fStopLength; }
    virtual void SetStopLength(qint16 aValue) { fStopLength = aValue; }
    qint16 FlowCtrl() const { return fFlowCtrl; }
    virtual void SetFlowCtrl(qint16 aValue) { fFlowCtrl = aValue; }

    // Begins a trace. Its events arrive later through the event loop, as from a
    // device, never inside Start.
    virtual void Start() = 0;
    // Ends a running trace with event kTraceEventAbgebrochen, later through the event
    // loop as every event. Nothing happens when no trace runs, nor with a control
    // whose trace cannot be stopped.
    virtual void Cancel() {}
    // The last trace's shape in a format named by a tracer code: format 0 as text
    // of one character per byte, every other format as hexadecimal pairs, each
    // byte XOR-ed with its 1-based position.
    virtual QString GetData(qint16 aFormat) = 0;

signals:
    void TraceEvent(qint16 aEventNo, const QString &aEventText);

protected:
    // A shape as GetData answers: format 0 one character per byte, every other
    // format masked hexadecimal pairs.
    static QString DataText(qint16 aFormat, const QByteArray &aBytes);
    // The text of event kTraceEventAbgebrochen.
    static QString CancelText();

private:
    qint16 fTracerTyp = 0;
    qint16 fPort = 0;
    qint32 fRate = 0;
    qint16 fCharLength = 0;
    qint16 fParity = 0;
    qint16 fStopLength = 0;
    qint16 fFlowCtrl = 0;
};
