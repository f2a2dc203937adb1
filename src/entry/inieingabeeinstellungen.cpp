/*
 * Answers the order entry's settings questions by passing each one on to the maker's preset
 * (IniPreset), the shop's settings (IniG) or the workstation's settings (IniL). Nothing is kept
 * here, so each call reads from those objects again.
 */
#include "entry/inieingabeeinstellungen.h"

#include "app/directories.h"
#include "app/processobjects.h"

namespace {

// The preset's lock lists are read once, at their first use.
const TLYROrderIniPreset &GeladenesPreset()
{
    // LoadData runs before each query of a lock list. MaxPrisma reads the preset without calling
    // it.
    IniPreset().LoadData();
    return IniPreset();
}

} // namespace

double TIniEingabeEinstellungen::MaxPrisma() const
{
    return IniPreset().MaxPrisma();
}

QString TIniEingabeEinstellungen::GlasEdvSperreListe() const
{
    return GeladenesPreset().GlasEdvSperreListe();
}

QString TIniEingabeEinstellungen::BeschEdvSperreListe() const
{
    return GeladenesPreset().BeschEdvSperreListe();
}

bool TIniEingabeEinstellungen::GlasEdvGesperrt(const QString &aEdv) const
{
    return GeladenesPreset().GlasEdvGesperrt(aEdv);
}

bool TIniEingabeEinstellungen::AutoKommission() const
{
    return IniG().Vorgabe_AutoKommission();
}

double TIniEingabeEinstellungen::BildschirmResppcX() const
{
    return IniL().BildschirmResppcX();
}

double TIniEingabeEinstellungen::BildschirmResppcY() const
{
    return IniL().BildschirmResppcY();
}

// Gathers the tracer's connection and serial settings from the workstation's settings. The job
// folder comes from TracerJobDir, not from the same file object.
TTracerEinstellungen TIniEingabeEinstellungen::Tracer() const
{
    const TLYROrderIniL &ini = IniL();
    return {.Typ = ini.TracerTyp(),
            .ComPort = ini.Tracer_ComPort(),
            .Rate = ini.Tracer_rate(),
            .CharLength = ini.Tracer_CharLength(),
            .Parity = ini.Tracer_Parity(),
            .StopLength = ini.Tracer_StopLength(),
            .FlowCtrl = ini.Tracer_FlowCtrl(),
            .Simulation = ini.Tracer_Simulation(),
            .Geraet = ini.Tracer_Geraet(),
            .Jobordner = TracerJobDir()};
}
