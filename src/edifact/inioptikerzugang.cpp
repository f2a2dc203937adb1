/*
 * Answers both access getters with what IniG() returns, asked anew at every call.
 */
#include "edifact/inioptikerzugang.h"

#include "app/processobjects.h"

QString TIniOptikerZugang::KdNr() const
{
    return IniG().Optiker_KdNr();
}

QString TIniOptikerZugang::Passwort() const
{
    return IniG().Optiker_Passwort();
}
