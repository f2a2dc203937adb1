/*
 * Tests TnxActiveT3, which passes connection settings to a TActiveT3 control, forwards its trace
 * events and, once a trace completes, fetches and decodes the data of every format. A recording
 * subclass of the control logs each setter, Start and GetData call and answers GetData from a
 * table. Events emitted on the control reach the wrapper, which stores the data and emits its own
 * TraceEvent; each one is captured together with the 128-point data of that moment. Format 0
 * decodes as the low byte of each character, and other formats as hex pairs XOR-ed with their
 * position counted from 1.
 */
#include "tracer/nxactivet3.h"

#include "base/exceptions.h"

#include <QMap>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// A control that records what it is told and answers data requests from a table.
class TRecordingControl : public TActiveT3
{
public:
    // Each setter records first and then calls the base, so the control also keeps the value that
    // the getters read later.
    void SetTracerTyp(qint16 v) override
    {
        Record("TracerTyp", v);
        TActiveT3::SetTracerTyp(v);
    }
    void SetPort(qint16 v) override
    {
        Record("Port", v);
        TActiveT3::SetPort(v);
    }
    void SetRate(qint32 v) override
    {
        Record("Rate", v);
        TActiveT3::SetRate(v);
    }
    void SetCharLength(qint16 v) override
    {
        Record("CharLength", v);
        TActiveT3::SetCharLength(v);
    }
    void SetParity(qint16 v) override
    {
        Record("Parity", v);
        TActiveT3::SetParity(v);
    }
    void SetStopLength(qint16 v) override
    {
        Record("StopLength", v);
        TActiveT3::SetStopLength(v);
    }
    void SetFlowCtrl(qint16 v) override
    {
        Record("FlowCtrl", v);
        TActiveT3::SetFlowCtrl(v);
    }
    // Start only records and starts no trace, so every event comes from an emit in the test.
    void Start() override { calls << QStringLiteral("Start"); }
    QString GetData(qint16 aFormat) override
    {
        Record("GetData", aFormat);
        // A format missing from the table is answered with an empty string.
        return data.value(aFormat);
    }

    QStringList calls;
    QMap<qint16, QString> data;

private:
    // Values are written as decimal, e.g. "Rate 19200".
    void Record(const char *name, qint32 value) { calls << QStringLiteral("%1 %2").arg(name).arg(value); }
};

struct TReceived
{
    qint16 eventNo;
    QString text;
    QByteArray tracerdata128; // as it was when the event arrived
};

// A tracer on a recording control, and the events it passes on.
struct TTracerOnRecorder
{
    // control is declared before tracer, so it is set before tracer takes ownership of the same
    // object; the raw pointer is only a view into it.
    TTracerOnRecorder() : control(new TRecordingControl), tracer(std::unique_ptr<TActiveT3>(control))
    {
        // Tracerdata128 is read inside the slot, so it shows what the wrapper had stored when it
        // emitted, not what it holds later.
        QObject::connect(&tracer, &TnxActiveT3::TraceEvent, [this](qint16 no, const QString &text) {
            received.append({no, text, tracer.Tracerdata128()});
        });
    }

    TRecordingControl *control;
    TnxActiveT3 tracer;
    QList<TReceived> received;
};

} // namespace

TEST(TnxActiveT3, DecodesDataByFormat)
{
    // Pairs 1 to 255 of "00" give their position; pair 256 XORs with 0, pair 257 with 1 again.
    QByteArray wrapped;
    // The position key wraps at 256, so the expected bytes are 1 to 255, then 0xFF and 0x00.
    for (int i = 1; i <= 255; ++i)
        wrapped.append(char(i));
    wrapped.append(char(0xFF)).append('\0');
    // Worked cases: under format 10, "313233" is 0x31^1, 0x32^2, 0x33^3, all 0x30, giving "000";
    // "4a4B" gives 0x4B and 0x49, so both letter cases are accepted; under format 0, U+0141 keeps
    // only 0x41.
    const struct
    {
        qint16 format;
        QString text;
        QByteArray bytes;
    } cases[] = {
        // Format 0: the low byte of every character, digits and blanks as they are.
        {0, QStringLiteral("5000 38"), "5000 38"},
        {0, QString(QChar(0x141)) + QChar(0xFF) + QChar(0x20AC), "\x41\xFF\xAC"},
        {0, {}, {}},
        // Other formats: each pair XOR-ed with its position from 1.
        {10, QStringLiteral("313233"), "000"},
        {35, QStringLiteral("4a4B"), "\x4B\x49"},
        {100, QStringLiteral("31323"), "00"}, // odd last character ignored
        {37, QStringLiteral("3"), {}},
        {1024, {}, {}},
        {10, QStringLiteral("00").repeated(255) + QStringLiteral("FF01"), wrapped},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TnxActiveT3::DecodeData(c.format, c.text), c.bytes)
            << c.format << " " << c.text.left(20).toStdString();
}

// Any pair that is not two hex digits, including a blank, a non-ASCII letter or a line break,
// throws EConvertError naming that pair.
TEST(TnxActiveT3, UndecodablePairIsAConversionError)
{
    const struct
    {
        QString text;
        const char *pair;
    } cases[] = {
        {QStringLiteral("31G2"), "G2"},
        {QStringLiteral("3 33"), "3 "},
        {QStringLiteral("31é1"), "é1"},
        {QStringLiteral("31\r\n"), "\r\n"},
    };
    for (const auto &c : cases) {
        try {
            // DecodeData is static, so the exception comes from decoding alone with no control
            // involved.
            TnxActiveT3::DecodeData(10, c.text);
            ADD_FAILURE() << "no error for " << c.pair;
        } catch (const EConvertError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("TnxActiveT3.GetData -> '%1' ist kein gültiger Hexadezimalwert")
                                       .arg(QString::fromUtf8(c.pair)));
        }
    }
}

TEST(TnxActiveT3, PassesTheSettingsInTheirOrderThenStarts)
{
    TTracerOnRecorder t;
    // The seven values reach the setters in a fixed order, from tracer type to flow control, with
    // Start last; starting passes no event on.
    t.tracer.StartTrace({37, 3, 19200, 7, 2, 1, 3});
    EXPECT_EQ(t.control->calls, QStringList({"TracerTyp 37", "Port 3", "Rate 19200", "CharLength 7", "Parity 2",
                                             "StopLength 1", "FlowCtrl 3", "Start"}));
    EXPECT_EQ(t.control->TracerTyp(), 37);
    EXPECT_EQ(t.control->Rate(), 19200);
    EXPECT_EQ(t.control->FlowCtrl(), 3);
    EXPECT_TRUE(t.received.isEmpty());
}

TEST(TnxActiveT3, CompleteTraceFetchesEveryFormatBeforePassingTheEventOn)
{
    TTracerOnRecorder t;
    // With the Tess type, Tracerdata becomes the format-37 data: "747677" gives 0x74^1, 0x76^2,
    // 0x77^3, that is "utt".
    t.tracer.SetTracerdataTracer(nxVatTtEssilorTess);
    t.control->data = {{0, QStringLiteral("5200 380")},
                       {10, QStringLiteral("4F")},
                       {35, QStringLiteral("4C4F")},
                       {100, QStringLiteral("4C4C4C")},
                       {37, QStringLiteral("747677")}};

    emit t.control->TraceEvent(2, QStringLiteral("abtasten"));
    EXPECT_TRUE(t.control->calls.isEmpty()) << "progress fetches nothing";
    // Completion fetches formats 0, 10, 35, 100 and 37 in that order before forwarding, which is
    // why the second received event already carries "5200 380". Decoded: "4F" is "N", "4C4F" is
    // "MM", "4C4C4C" is "MNO".
    emit t.control->TraceEvent(kTraceEventFertig, QStringLiteral("fertig"));

    EXPECT_EQ(t.control->calls, QStringList({"GetData 0", "GetData 10", "GetData 35", "GetData 100", "GetData 37"}));
    ASSERT_EQ(t.received.size(), 2);
    EXPECT_EQ(t.received[0].eventNo, 2);
    EXPECT_EQ(t.received[0].text, QStringLiteral("abtasten"));
    EXPECT_EQ(t.received[1].eventNo, kTraceEventFertig);
    EXPECT_EQ(t.received[1].text, QStringLiteral("fertig"));
    EXPECT_EQ(t.received[1].tracerdata128, QByteArray("5200 380"));
    EXPECT_EQ(t.tracer.TracerdataNidek(), QByteArray("N"));
    EXPECT_EQ(t.tracer.TracerdataMo1(), QByteArray("MM"));
    EXPECT_EQ(t.tracer.TracerDataOMA(), QByteArray("MNO"));
    EXPECT_EQ(t.tracer.Tracerdata(), QByteArray("utt"));

    // Choosing another type drops only the data of the type before.
    t.tracer.SetTracerdataTracer(nxVatTtNidek);
    EXPECT_TRUE(t.tracer.Tracerdata().isEmpty());
    EXPECT_EQ(t.tracer.Tracerdata128(), QByteArray("5200 380"));
}

TEST(TnxActiveT3, ErrorEventsPassUnchanged)
{
    TTracerOnRecorder t;
    // An error number is forwarded as it came and fetches nothing; IsTraceError holds for -998 and
    // -997 but not for -996.
    emit t.control->TraceEvent(-998, QStringLiteral("Zeitüberschreitung"));
    ASSERT_EQ(t.received.size(), 1);
    EXPECT_EQ(t.received[0].eventNo, -998);
    EXPECT_EQ(t.received[0].text, QStringLiteral("Zeitüberschreitung"));
    EXPECT_TRUE(IsTraceError(-998));
    EXPECT_TRUE(IsTraceError(-997));
    EXPECT_FALSE(IsTraceError(-996));
    EXPECT_TRUE(t.control->calls.isEmpty());
}

TEST(TnxActiveT3, UnreadableDataBecomesAnErrorEventAndLeavesNoHalfTrace)
{
    TTracerOnRecorder t;
    t.control->data = {{0, QStringLiteral("alt")}};
    // A first completed trace stores "alt" as 128-point data, so the next step can show that it
    // does not survive a failed fetch.
    emit t.control->TraceEvent(kTraceEventFertig, QString());
    ASSERT_EQ(t.tracer.Tracerdata128(), QByteArray("alt"));

    // "ZZ" in format 35 fails after formats 0 and 10 have decoded; the completion turns into
    // kTraceEventDatenFehler carrying the conversion message, and neither the new nor the earlier
    // data remains.
    t.control->data = {{0, QStringLiteral("neu")}, {10, QStringLiteral("4F")}, {35, QStringLiteral("4CZZ")}};
    emit t.control->TraceEvent(kTraceEventFertig, QStringLiteral("fertig"));
    ASSERT_EQ(t.received.size(), 2);
    EXPECT_EQ(t.received[1].eventNo, kTraceEventDatenFehler);
    EXPECT_TRUE(IsTraceError(t.received[1].eventNo));
    EXPECT_EQ(t.received[1].text, QStringLiteral("Die Daten des Tracers sind fehlerhaft: "
                                                 "TnxActiveT3.GetData -> 'ZZ' ist kein gültiger Hexadezimalwert"));
    EXPECT_TRUE(t.tracer.Tracerdata128().isEmpty());
    EXPECT_TRUE(t.tracer.TracerdataNidek().isEmpty());
}
