#pragma once
// The tracer link over a serial port: the tracer pushes a trace as VCA records
// when its send button is pressed; the link collects them until the job ends.

#include "tracer/vcatracer.h"

#include <QSerialPort>

class TSeriellerTracer : public TVcaTracer
{
    Q_OBJECT

public:
    // aGeraet names the port's device (such as /dev/ttyUSB0) in place of the port
    // number the settings pass; empty: the port number decides.
    explicit TSeriellerTracer(QString aGeraet, QObject *parent = nullptr);

    // The device of port 1 to 8 on this platform; empty for any other number.
    static QString Geraetename(qint16 aPort);

    // How long the tracer may pause once it has begun to send, in milliseconds.
    void SetPause(int aMilliseconds) { fPause.setInterval(aMilliseconds); }

    // Bounds of what one job may send; beyond them the trace fails.
    static constexpr qsizetype kMaxSatzlaenge = 4096;
    static constexpr qsizetype kMaxJobBytes = 256 * 1024;

protected:
    QString Beginnen() override;
    void Beenden() override;
    QString Wartetext() const override;
    QString Zeitueberschreitungstext() const override;

private:
    QString Geraet() const;
    // Port settings as the tracer settings give them; the reason when one is refused.
    QString Einstellen();
    void Lesen();
    void SatzBeenden();
    // At an end of a job or of the pause: the job is complete, or it fails when
    // aLetzteChance (nothing more will come).
    void JobPruefen(bool aLetzteChance);
    void Portfehler(QSerialPort::SerialPortError aFehler);

    QString fGeraet;
    QSerialPort fPort;
    QTimer fPause;
    QStringList fSaetze;
    QByteArray fSatz;
    qsizetype fEmpfangen = 0;
    // Records that held bytes no text record has: a wrong rate, data length or parity.
    int fUnlesbar = 0;
    bool fSatzUnlesbar = false;
};
