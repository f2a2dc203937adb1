#pragma once
// The order entry's tracer: starts a trace with the local settings and, when it is
// complete, fetches the shape in the formats the program keeps.

#include "tracer/activet3.h"
#include "tracer/tracertype.h"

#include <QByteArray>
#include <QObject>
#include <memory>

// Where the workstation's tracer is found: the type (its code) chooses the link, a
// recorded shape to play back stands in for any of them.
struct TTracerAnschluss
{
    qint16 tracerTyp = 0;
    QString simulation;
    QString jobordner;
    // A serial device in place of the port number.
    QString geraet;
};

// The connection settings of [Tracer], the type as its control code.
struct TTracerSettings
{
    qint16 tracerTyp = 0;
    qint16 port = 0;
    qint32 rate = 0;
    qint16 charLength = 0;
    qint16 parity = 0;
    qint16 stopLength = 0;
    qint16 flowCtrl = 0;
};

class TnxActiveT3 : public QObject
{
    Q_OBJECT

public:
    // The link aAnschluss names; without one no tracer answers.
    explicit TnxActiveT3(const TTracerAnschluss &aAnschluss, QObject *parent = nullptr);
    explicit TnxActiveT3(std::unique_ptr<TActiveT3> aControl, QObject *parent = nullptr);
    ~TnxActiveT3() override;

    TActiveT3 &Control() { return *fControl; }

    // Passes the settings to the control in their fixed order, then starts it.
    void StartTrace(const TTracerSettings &aSettings);
    // Ends a running trace with event kTraceEventAbgebrochen.
    void CancelTrace() { fControl->Cancel(); }

    // The last complete trace, one stream per format.
    const QByteArray &Tracerdata128() const { return fTracerdata128; }
    const QByteArray &TracerdataNidek() const { return fTracerdataNidek; }
    const QByteArray &TracerdataMo1() const { return fTracerdataMo1; }
    const QByteArray &TracerDataOMA() const { return fTracerDataOMA; }
    // In the format of TracerdataTracer.
    const QByteArray &Tracerdata() const { return fTracerdata; }

    TnxVardoActiveTTracertype TracerdataTracer() const { return FTracerdataTracer; }
    // Empties Tracerdata, which belonged to the type before.
    void SetTracerdataTracer(TnxVardoActiveTTracertype aValue);

    // The bytes of a data text of the control: format 0 as the low byte of each
    // character; any other as hexadecimal pairs, pair i (from 1) XOR-ed with i, an
    // odd last character ignored. An undecodable pair raises EConvertError.
    static QByteArray DecodeData(qint16 aFormat, const QString &aText);

signals:
    // Every event of the control, passed on after the data of event 9 was fetched.
    // Data that cannot be read turns event 9 into error event -997 with the reason.
    void TraceEvent(qint16 aEventNo, const QString &aEventText);

private:
    void ControlTraceEvent(qint16 aEventNo, const QString &aEventText);
    void FetchData();

    std::unique_ptr<TActiveT3> fControl;
    QByteArray fTracerdata128;
    QByteArray fTracerdataNidek;
    QByteArray fTracerdataMo1;
    QByteArray fTracerDataOMA;
    QByteArray fTracerdata;
    TnxVardoActiveTTracertype FTracerdataTracer = nxVatTtKeinTracer;
};
