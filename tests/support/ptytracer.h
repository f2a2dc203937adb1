#pragma once
// A tracer of our own at the far end of a pseudo terminal: the link opens Geraet()
// as its serial port, and what the tracer sends arrives there as on a real line.
// The line's rate is the receiver's setting; when it differs from the tracer's,
// each byte is read as a UART at that rate samples the tracer's bits.

#include <QByteArray>
#include <QString>
#include <QTimer>

class TPtyTracer
{
public:
    explicit TPtyTracer(int aBaud = 9600);
    ~TPtyTracer();
    TPtyTracer(const TPtyTracer &) = delete;
    TPtyTracer &operator=(const TPtyTracer &) = delete;

    QString Geraet() const { return fGeraet; }
    // Sends aBytes as the tracer does, read at the rate the receiver has set now;
    // they go out from the event loop as the line takes them.
    void Senden(const QByteArray &aBytes);
    // Sends aBytes one at a time, aAbstandMs apart, as a tracer that stalls mid-job.
    void Troepfeln(const QByteArray &aBytes, int aAbstandMs);
    bool Gesendet() const { return fAusstehend.isEmpty(); }

    // What a receiver at aEmpfaengerBaud reads of aBytes sent at aSenderBaud
    // (8 data bits, no parity, 1 stop bit); a frame without its stop bit reads as 0.
    static QByteArray Empfangen(const QByteArray &aBytes, int aSenderBaud, int aEmpfaengerBaud);

private:
    void Schreiben();
    void Einreihen(const QByteArray &aBytes);

    int fBaud;
    QByteArray fAusstehend;
    // Bytes per write: 0 for as many as the line takes.
    qsizetype fJeSchreiben = 0;
    QTimer fSchreiber;
    int fMaster = -1;
    QString fGeraet;
};
