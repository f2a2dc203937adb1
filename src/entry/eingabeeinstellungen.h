#pragma once
// The settings the order entry reads, each at the moment it needs it: the maker's
// limits and lock lists, the shop's and the workstation's choices, the tracer link.

#include <QString>

// The workstation's tracer as configured.
struct TTracerEinstellungen
{
    qint64 Typ = 0;
    qint64 ComPort = 0;
    qint64 Rate = 0;
    qint64 CharLength = 0;
    qint64 Parity = 0;
    qint64 StopLength = 0;
    qint64 FlowCtrl = 0;
    // A recorded shape played back in place of a device; empty for none.
    QString Simulation;
    // A serial device in place of the port number.
    QString Geraet;
    // The folder the tracer writes its job files into.
    QString Jobordner;
};

class TEingabeEinstellungen
{
public:
    virtual ~TEingabeEinstellungen() = default;

    // The largest prism the maker makes.
    virtual double MaxPrisma() const = 0;
    // Lens and coating codes the maker does not take, entries separated by CR LF.
    virtual QString GlasEdvSperreListe() const = 0;
    virtual QString BeschEdvSperreListe() const = 0;
    virtual bool GlasEdvGesperrt(const QString &aEdv) const = 0;
    // A new order takes its number as its commission.
    virtual bool AutoKommission() const = 0;
    // Screen pixels per centimetre.
    virtual double BildschirmResppcX() const = 0;
    virtual double BildschirmResppcY() const = 0;
    virtual TTracerEinstellungen Tracer() const = 0;
};
