/*
 * Wraps a tracer control chosen from the connection settings and decodes its data. ControlFor
 * picks a simulation when one is named, and otherwise a job-folder, serial or no-tracer control by
 * type code. StartTrace copies all settings onto the control before Start. The control's events
 * are relayed to the owner; on completion, FetchData first fills the five byte buffers.
 */
#include "tracer/nxactivet3.h"

#include "base/exceptions.h"
#include "base/stringhelpers.h"
#include "base/textcodec.h"
#include "tracer/jobordnertracer.h"
#include "tracer/keintracer.h"
#include "tracer/seriellertracer.h"
#include "tracer/simulatedtracer.h"

namespace {

std::unique_ptr<TActiveT3> ControlFor(const TTracerAnschluss &aAnschluss)
{
    if (!aAnschluss.simulation.isEmpty())
        return std::make_unique<TSimulatedTracer>(aAnschluss.simulation);
    switch (TracerTypeFromCode(aAnschluss.tracerTyp)) {
    case nxVatTtVcaJobordner:
        return std::make_unique<TJobordnerTracer>(aAnschluss.jobordner);
    case nxVatTtVcaSeriell:
        return std::make_unique<TSeriellerTracer>(aAnschluss.geraet);
    default:
        return std::make_unique<TKeinTracer>();
    }
}

} // namespace

TnxActiveT3::TnxActiveT3(const TTracerAnschluss &aAnschluss, QObject *parent)
    : TnxActiveT3(ControlFor(aAnschluss), parent)
{
}

TnxActiveT3::TnxActiveT3(std::unique_ptr<TActiveT3> aControl, QObject *parent)
    : QObject(parent), fControl(std::move(aControl))
{
    connect(fControl.get(), &TActiveT3::TraceEvent, this, &TnxActiveT3::ControlTraceEvent);
}

TnxActiveT3::~TnxActiveT3() = default;

void TnxActiveT3::StartTrace(const TTracerSettings &aSettings)
{
    fControl->SetTracerTyp(aSettings.tracerTyp);
    fControl->SetPort(aSettings.port);
    fControl->SetRate(aSettings.rate);
    fControl->SetCharLength(aSettings.charLength);
    fControl->SetParity(aSettings.parity);
    fControl->SetStopLength(aSettings.stopLength);
    fControl->SetFlowCtrl(aSettings.flowCtrl);
    fControl->Start();
}

// Changing the type drops any data fetched for the previous type.
void TnxActiveT3::SetTracerdataTracer(TnxVardoActiveTTracertype aValue)
{
    FTracerdataTracer = aValue;
    fTracerdata.clear();
}

// Reverses TActiveT3::DataText. Format 0 keeps the low byte of each character. Other formats are
// read as hex pairs, and each byte is XOR-ed again with its 1-based position: "40" at position 1
// gives 0x40 ^ 0x01 = 0x41.
QByteArray TnxActiveT3::DecodeData(qint16 aFormat, const QString &aText)
{
    QByteArray bytes;
    if (aFormat == 0) {
        bytes.reserve(aText.size());
        for (const QChar c : aText)
            bytes.append(char(c.unicode() & 0xFF));
        return bytes;
    }
    bytes = HexPairsToBytes(EncodeAnsi(aText), QStringLiteral("TnxActiveT3.GetData"));
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(bytes[i] ^ char((i + 1) & 0xFF));
    return bytes;
}

void TnxActiveT3::FetchData()
{
    // The buffers are filled in order. If a conversion throws partway through, the earlier buffers
    // already hold new data, which is why the handler clears all five.
    const std::pair<qint16, QByteArray *> requests[] = {
        {0, &fTracerdata128},
        {10, &fTracerdataNidek},
        {35, &fTracerdataMo1},
        {100, &fTracerDataOMA},
        {TracerTypeCode(FTracerdataTracer), &fTracerdata},
    };
    for (const auto &[format, stream] : requests)
        *stream = DecodeData(format, fControl->GetData(format));
}

void TnxActiveT3::ControlTraceEvent(qint16 aEventNo, const QString &aEventText)
{
    if (aEventNo == kTraceEventFertig) {
        // An exception must not leave through the event loop; the owner hears of
        // the failure as of any other trace error, and no half trace stays.
        try {
            FetchData();
        } catch (const EConvertError &e) {
            for (QByteArray *stream :
                 {&fTracerdata128, &fTracerdataNidek, &fTracerdataMo1, &fTracerDataOMA, &fTracerdata})
                stream->clear();
            emit TraceEvent(kTraceEventDatenFehler,
                            QStringLiteral("Die Daten des Tracers sind fehlerhaft: ") + e.message());
            return;
        }
    }
    // Every other event, including completion after a successful fetch, is passed on unchanged, so
    // the owner can read the buffers once it hears kTraceEventFertig.
    emit TraceEvent(aEventNo, aEventText);
}
