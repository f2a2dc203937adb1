/*
 * Collects a trace that a tracer pushes over a serial port. Beginnen opens and configures the
 * port, Lesen splits the incoming bytes into records at control characters, and JobPruefen hands
 * the gathered records to the base class's Uebernehmen. A job is checked as soon as a job-end byte
 * arrives, and again as a last chance when the single-shot pause timer runs out after the last
 * data. Records holding bytes from 0x7F up are counted instead of kept, so a failure can point at
 * mismatched line settings. Size limits and a lost port end the trace through Fehlschlag.
 */
#include "tracer/seriellertracer.h"

namespace {

// Once a tracer sends, its records follow one another without a pause of seconds.
constexpr int kPauseMs = 3000;

// Record separators: every control character but TAB. Tracers end their records
// with CR, LF or both and frame a job with FS or STX ... GS, ETX or EOT, some with
// RS between records.
bool IstTrenner(uchar aByte)
{
    // TAB is let through, so it stays inside a record. CR LF gives one record, because the second
    // separator finds fSatz already empty.
    return aByte < 0x20 && aByte != '\t';
}

// The ends of a job: GS, ETX, EOT.
bool IstJobende(uchar aByte)
{
    // These bytes are also separators, so the record before them is closed before the job is
    // checked.
    return aByte == 0x1D || aByte == 0x03 || aByte == 0x04;
}

} // namespace

TSeriellerTracer::TSeriellerTracer(QString aGeraet, QObject *parent) : TVcaTracer(parent), fGeraet(std::move(aGeraet))
{
    // Single-shot and restarted after every read, so it fires only after kPauseMs without data,
    // and then checks the job as a last chance.
    fPause.setSingleShot(true);
    fPause.setInterval(kPauseMs);
    connect(&fPause, &QTimer::timeout, this, [this] { JobPruefen(true); });
    connect(&fPort, &QSerialPort::readyRead, this, &TSeriellerTracer::Lesen);
    connect(&fPort, &QSerialPort::errorOccurred, this, &TSeriellerTracer::Portfehler);
}

QString TSeriellerTracer::Geraetename(qint16 aPort)
{
    // Port 0, a negative port or one above 8 gives an empty name, which Beginnen reports as no
    // port set.
    if (aPort < 1 || aPort > 8)
        return {};
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(aPort);
#else
    // Settings count ports from 1 and device names from 0: port 1 is /dev/ttyS0.
    return QStringLiteral("/dev/ttyS%1").arg(aPort - 1);
#endif
}

QString TSeriellerTracer::Geraet() const
{
    // A device given by the link wins over the port number of the settings.
    return fGeraet.isEmpty() ? Geraetename(Port()) : fGeraet;
}

QString TSeriellerTracer::Beginnen()
{
    // The counters and partial records of the previous trace are reset before the port opens, so
    // nothing carries over.
    fSaetze.clear();
    fSatz.clear();
    fEmpfangen = 0;
    fUnlesbar = 0;
    fSatzUnlesbar = false;
    const QString geraet = Geraet();
    if (geraet.isEmpty())
        return QStringLiteral("Es ist keine serielle Schnittstelle für den Tracer eingestellt.");
    fPort.setPortName(geraet);
    // The port is opened read-only; the link never writes to the tracer.
    if (!fPort.open(QIODevice::ReadOnly)) {
        switch (fPort.error()) {
        case QSerialPort::DeviceNotFoundError:
            return QStringLiteral("Die serielle Schnittstelle \"%1\" ist nicht vorhanden.").arg(geraet);
        case QSerialPort::PermissionError:
            return QStringLiteral("Die serielle Schnittstelle \"%1\" ist belegt, oder es fehlt die Berechtigung, "
                                  "sie zu öffnen.")
                .arg(geraet);
        default:
            return QStringLiteral("Die serielle Schnittstelle \"%1\" kann nicht geöffnet werden (%2).")
                .arg(geraet, fPort.errorString());
        }
    }
    // A refused setting leaves the port open here; the base class's Start then calls Beenden,
    // which closes it.
    const QString fehler = Einstellen();
    if (!fehler.isEmpty())
        return fehler;
    // What came before the start belongs to no trace of ours.
    fPort.clear(QSerialPort::Input);
    return {};
}

QString TSeriellerTracer::Einstellen()
{
    // Codes of the settings: parity 1 is odd, 2 even, anything else none; a rate of 0 or less
    // falls back to 9600; data length 7 gives 7 bits, any other value 8.
    const auto paritaet = Parity() == 1   ? QSerialPort::OddParity
                          : Parity() == 2 ? QSerialPort::EvenParity
                                          : QSerialPort::NoParity;
    // The && chain stops at the first setter that fails, so errorString still names that failure
    // in the message.
    bool ok = fPort.setBaudRate(Rate() > 0 ? Rate() : 9600)
              && fPort.setDataBits(CharLength() == 7 ? QSerialPort::Data7 : QSerialPort::Data8)
              && fPort.setParity(paritaet);
    // 1.5 stop bits exist on Windows only; elsewhere 2 come nearest, and a receiver
    // reads the one as the other.
    if (ok && StopLength() == 1 && !fPort.setStopBits(QSerialPort::OneAndHalfStop)) {
        // Clears the error of the refused 1.5 setting so it does not linger when 2 stop bits are
        // accepted.
        fPort.clearError();
        ok = fPort.setStopBits(QSerialPort::TwoStop);
    } else if (ok && StopLength() != 1) {
        // Stop length 2 gives two stop bits; 0 or any other value gives one.
        ok = fPort.setStopBits(StopLength() == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    }
    // DTR/DSR is no flow control of the port's driver: DTR on tells the tracer we listen.
    if (ok) {
        // Code 2 is RTS/CTS and 3 is XON/XOFF; 1 and every other code leave the driver's flow
        // control off.
        ok = fPort.setFlowControl(FlowCtrl() == 2   ? QSerialPort::HardwareControl
                                  : FlowCtrl() == 3 ? QSerialPort::SoftwareControl
                                                    : QSerialPort::NoFlowControl);
    }
    // A refused DTR does not fail the trace; its error is cleared and the port is used as it is.
    if (ok && FlowCtrl() == 1 && !fPort.setDataTerminalReady(true))
        fPort.clearError();
    if (!ok)
        return QStringLiteral("Die serielle Schnittstelle \"%1\" nimmt die eingestellten Werte nicht an (%2).")
            .arg(Geraet(), fPort.errorString());
    return {};
}

void TSeriellerTracer::Beenden()
{
    fPause.stop();
    if (fPort.isOpen())
        fPort.close();
}

QString TSeriellerTracer::Wartetext() const
{
    return QStringLiteral("Warte auf die Daten des Tracers an \"%1\" (noch %2 s)").arg(Geraet()).arg(Restsekunden());
}

QString TSeriellerTracer::Zeitueberschreitungstext() const
{
    // Bytes received means the tracer was still sending when the overall wait ran out, so the
    // message gives the count.
    if (fEmpfangen > 0)
        return QStringLiteral("Der Tracer an \"%1\" hat seinen Auftrag nicht innerhalb von %2 s vollständig gesendet "
                              "(%3 Bytes empfangen).")
            .arg(Geraet())
            .arg(Wartesekunden())
            .arg(fEmpfangen);
    return QStringLiteral("Der Tracer an \"%1\" hat innerhalb von %2 s keine Daten gesendet.")
        .arg(Geraet())
        .arg(Wartesekunden());
}

void TSeriellerTracer::Lesen()
{
    const QByteArray daten = fPort.readAll();
    // Bytes that arrive outside a running trace are read and dropped, so they never reach the next
    // trace.
    if (daten.isEmpty() || !Laeuft())
        return;
    // The first bytes of a trace stop the waiting reports and announce the sending once.
    if (fEmpfangen == 0) {
        WartemeldungenAnhalten();
        Fortschritt(2, QStringLiteral("Der Tracer sendet Daten"));
    }
    fEmpfangen += daten.size();
    // Counted for the whole chunk before it is split, so a job over 256 KiB fails even when its
    // records are short.
    if (fEmpfangen > kMaxJobBytes) {
        Fehlschlag(kTraceEventDatenFehler,
                   QStringLiteral("Der Tracer hat mehr als %1 KiB gesendet; das ist kein Tracerauftrag.")
                       .arg(kMaxJobBytes / 1024));
        return;
    }
    bool jobende = false;
    for (const char zeichen : daten) {
        const auto byte = uchar(zeichen);
        if (IstTrenner(byte)) {
            SatzBeenden();
            // Every separator closes the current record, but only a job-end byte marks the job for
            // checking, and that check waits until the whole chunk is split.
            jobende = jobende || IstJobende(byte);
            continue;
        }
        // VCA records are ASCII text; anything else comes from a line set up unlike the tracer.
        if (byte >= 0x7F)
            fSatzUnlesbar = true;
        fSatz.append(zeichen);
        // Bounds a record that never gets a separator; the job limit alone would allow up to 256
        // KiB in one record.
        if (fSatz.size() > kMaxSatzlaenge) {
            Fehlschlag(kTraceEventDatenFehler,
                       QStringLiteral("Der Tracer sendet einen Datensatz ohne Ende (mehr als %1 Zeichen).")
                           .arg(kMaxSatzlaenge));
            return;
        }
    }
    // Checked after the loop, so records that follow the job end in the same read are taken too.
    if (jobende)
        JobPruefen(false);
    // Laeuft is false once the job was taken or a failure ended the trace; otherwise every chunk
    // restarts the pause.
    if (Laeuft())
        fPause.start();
}

void TSeriellerTracer::SatzBeenden()
{
    // An unreadable record is only counted, and an empty one is dropped. Latin-1 turns each byte
    // into one character.
    if (fSatzUnlesbar)
        ++fUnlesbar;
    else if (!fSatz.isEmpty())
        fSaetze.append(QString::fromLatin1(fSatz));
    fSatz.clear();
    fSatzUnlesbar = false;
}

void TSeriellerTracer::JobPruefen(bool aLetzteChance)
{
    // A last record without its terminator counts once nothing more comes.
    if (aLetzteChance)
        SatzBeenden();
    // Uebernehmen stores nothing on error, so a job end that comes too early just waits for more
    // data until the pause ends.
    const QString fehler = Uebernehmen(fSaetze);
    if (fehler.isEmpty()) {
        Abschliessen(QStringLiteral("Tracevorgang abgeschlossen (%1 Bytes empfangen)").arg(fEmpfangen));
        return;
    }
    if (!aLetzteChance)
        return;
    // Garbled records point at the line settings, so their count is reported in place of the
    // reason Uebernehmen gave.
    if (fUnlesbar > 0) {
        Fehlschlag(kTraceEventDatenFehler,
                   QStringLiteral("Die Daten des Tracers sind unlesbar (%1 gestörte Datensätze). Bitte "
                                  "Übertragungsrate, Datenlänge, Parität und Stoplänge mit dem Tracer vergleichen.")
                       .arg(fUnlesbar));
    } else {
        Fehlschlag(kTraceEventDatenFehler,
                   QStringLiteral("Die Übertragung des Tracers ist unvollständig (%1 Bytes empfangen). %2")
                       .arg(fEmpfangen)
                       .arg(fehler));
    }
}

void TSeriellerTracer::Portfehler(QSerialPort::SerialPortError aFehler)
{
    // Errors outside a running trace, such as those raised while Beginnen opens and sets the port,
    // are ignored here, and so are error kinds other than these two.
    if (!Laeuft() || (aFehler != QSerialPort::ResourceError && aFehler != QSerialPort::ReadError))
        return;
    Fehlschlag(kTraceEventKeinTracer, QStringLiteral("Die Verbindung zum Tracer an \"%1\" ist unterbrochen (%2).")
                                          .arg(Geraet(), fPort.errorString()));
}
