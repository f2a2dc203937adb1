#pragma once
// A transmission's settings as the maker's preset and the shop's and the
// workstation's settings files hold them, read at every call.

#include "edifact/inioptikerzugang.h"
#include "workflow/dfueeinstellungen.h"

class TIniDfueEinstellungen : public TDfueEinstellungen, public TIniOptikerZugang
{
public:
    QString VersionsNr() const override;
    bool VorgabeServerVerwenden() const override;
    TMailKonto VorgabeKonto() const override;
    TMailKonto EigenesKonto() const override;
    QString Empfaenger() const override;
    bool VorgabeSsl() const override;
    bool EigenesSsl() const override;
    bool StartTls() const override;
    bool UnverschluesseltErlaubt() const override;
    QString TlsCaFile() const override;
};
