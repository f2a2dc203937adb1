#pragma once
// The shop's customer number and password in memory, for tests that are not about the settings files.

#include "edifact/optikerzugang.h"

struct TOptikerZugangImSpeicher : virtual TOptikerZugang
{
    QString KdNr() const override { return kdNr; }
    QString Passwort() const override { return passwort; }

    QString kdNr;
    QString passwort;
};
