#pragma once
// The shop's customer number and order password as its settings file holds them, read at every call.

#include "edifact/optikerzugang.h"

class TIniOptikerZugang : public virtual TOptikerZugang
{
public:
    QString KdNr() const override;
    QString Passwort() const override;
};
