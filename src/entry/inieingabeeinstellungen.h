#pragma once
// The order entry's settings as the maker's preset and the shop's and the
// workstation's settings files hold them, read at every call.

#include "entry/eingabeeinstellungen.h"

class TIniEingabeEinstellungen : public TEingabeEinstellungen
{
public:
    double MaxPrisma() const override;
    QString GlasEdvSperreListe() const override;
    QString BeschEdvSperreListe() const override;
    bool GlasEdvGesperrt(const QString &aEdv) const override;
    bool AutoKommission() const override;
    double BildschirmResppcX() const override;
    double BildschirmResppcY() const override;
    TTracerEinstellungen Tracer() const override;
};
