/*
 * Plays a serial device on the master side of a pseudo terminal. Senden and Troepfeln queue bytes
 * through Einreihen, and a timer drains the queue with non-blocking writes in Schreiben. Before
 * queueing, Einreihen reads the input speed the program has set on the line. When that speed
 * differs from the tracer's own rate, it queues what Empfangen decodes instead of the bytes
 * themselves.
 */
#include "support/ptytracer.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

// Maps termios speed constants to bits per second; any other setting gives 0.
int Baud(speed_t aSpeed)
{
    switch (aSpeed) {
    case B1200:
        return 1200;
    case B2400:
        return 2400;
    case B4800:
        return 4800;
    case B9600:
        return 9600;
    case B19200:
        return 19200;
    case B38400:
        return 38400;
    case B57600:
        return 57600;
    case B115200:
        return 115200;
    default:
        return 0;
    }
}

} // namespace

TPtyTracer::TPtyTracer(int aBaud) : fBaud(aBaud)
{
    fSchreiber.setInterval(1);
    QObject::connect(&fSchreiber, &QTimer::timeout, [this] { Schreiben(); });
    // Non-blocking, so a full line makes write fail with EAGAIN instead of stalling the event
    // loop; grantpt and unlockpt must succeed before the slave that ptsname names can be opened.
    fMaster = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fMaster < 0 || grantpt(fMaster) != 0 || unlockpt(fMaster) != 0) {
        ADD_FAILURE() << "no pseudo terminal: " << errno;
        return;
    }
    fGeraet = QString::fromLocal8Bit(ptsname(fMaster));
}

TPtyTracer::~TPtyTracer()
{
    if (fMaster >= 0)
        close(fMaster);
}

void TPtyTracer::Senden(const QByteArray &aBytes)
{
    fJeSchreiben = 0;
    fSchreiber.setInterval(1);
    Einreihen(aBytes);
}

void TPtyTracer::Troepfeln(const QByteArray &aBytes, int aAbstandMs)
{
    fJeSchreiben = 1;
    fSchreiber.setInterval(aAbstandMs);
    Einreihen(aBytes);
}

void TPtyTracer::Einreihen(const QByteArray &aBytes)
{
    // The master reads the settings of the terminal the link has opened.
    termios line{};
    ASSERT_EQ(tcgetattr(fMaster, &line), 0);
    // Read on every call, so a rate the program changes between two sends applies to the later
    // one.
    const int empfaenger = Baud(cfgetispeed(&line));
    fAusstehend += empfaenger == fBaud ? aBytes : Empfangen(aBytes, fBaud, empfaenger);
    fSchreiber.start();
}

void TPtyTracer::Schreiben()
{
    // A full line takes the rest once the link has read.
    const qsizetype anzahl = fJeSchreiben > 0 ? std::min(fJeSchreiben, fAusstehend.size()) : fAusstehend.size();
    const ssize_t n = write(fMaster, fAusstehend.constData(), size_t(anzahl));
    if (n > 0)
        fAusstehend.remove(0, n);
    else if (errno != EAGAIN)
        ADD_FAILURE() << "the pseudo terminal takes nothing: " << errno;
    if ((n < 0 && errno != EAGAIN) || fAusstehend.isEmpty())
        fSchreiber.stop();
}

QByteArray TPtyTracer::Empfangen(const QByteArray &aBytes, int aSenderBaud, int aEmpfaengerBaud)
{
    // The line level in steps of 1/16 of the sender's bit: idle high, a start bit low,
    // 8 data bits from the lowest, a stop bit high.
    constexpr int kTeile = 16;
    std::vector<bool> pegel;
    for (const char zeichen : aBytes) {
        const auto byte = uchar(zeichen);
        std::vector<bool> bits{false};
        for (int i = 0; i < 8; ++i)
            bits.push_back((byte >> i) & 1);
        bits.push_back(true);
        for (const bool bit : bits)
            pegel.insert(pegel.end(), kTeile, bit);
    }
    pegel.insert(pegel.end(), 12 * kTeile, true);

    // The receiver waits for a falling edge, then samples the middle of each of its bits.
    const double bitlaenge = double(kTeile) * aSenderBaud / aEmpfaengerBaud;
    QByteArray gelesen;
    size_t t = 0;
    while (t < pegel.size()) {
        if (pegel[t]) {
            ++t;
            continue;
        }
        const auto probe = [&](int aBit) {
            const size_t stelle = t + size_t((aBit + 0.5) * bitlaenge);
            // Samples past the end read as idle high.
            return stelle >= pegel.size() || pegel[stelle];
        };
        uchar byte = 0;
        for (int i = 0; i < 8; ++i)
            byte |= uchar(probe(1 + i) ? 1 << i : 0);
        gelesen.append(probe(9) ? char(byte) : '\0');
        // This lands in the middle of the stop bit; the loop then skips high steps up to the next
        // start bit.
        t += size_t(9.5 * bitlaenge);
    }
    return gelesen;
}
