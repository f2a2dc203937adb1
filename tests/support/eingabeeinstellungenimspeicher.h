/*
 * Keeps the order entry's settings in public fields, so a test sets a value directly and the
 * overrides return it.
 */
#pragma once
// The order entry's settings in memory, for tests that are not about the settings files.

#include "entry/eingabeeinstellungen.h"

#include <QStringList>

struct TEingabeEinstellungenImSpeicher : TEingabeEinstellungen
{
    double MaxPrisma() const override { return maxPrisma; }
    // Both blocking lists are joined with CR LF, one code per line.
    QString GlasEdvSperreListe() const override { return glasSperre.join(QStringLiteral("\r\n")); }
    QString BeschEdvSperreListe() const override { return beschSperre.join(QStringLiteral("\r\n")); }
    // Blocking matches only whole entries of the list, ignoring case.
    bool GlasEdvGesperrt(const QString &aEdv) const override { return glasSperre.contains(aEdv, Qt::CaseInsensitive); }
    bool AutoKommission() const override { return autoKommission; }
    double BildschirmResppcX() const override { return resppcX; }
    double BildschirmResppcY() const override { return resppcY; }
    TTracerEinstellungen Tracer() const override { return tracer; }

    double maxPrisma = 20;
    QStringList glasSperre;
    QStringList beschSperre;
    bool autoKommission = false;
    double resppcX = 34.5;
    double resppcY = 34.5;
    TTracerEinstellungen tracer;
};
