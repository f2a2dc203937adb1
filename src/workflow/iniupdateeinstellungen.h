#pragma once
// The news and update settings as the maker's preset and the workstation's
// settings file hold them, read at every call.

#include "workflow/updateeinstellungen.h"

class TIniUpdateEinstellungen : public TUpdateEinstellungen
{
public:
    QString NewsUrl() const override;
    QString UpdateUrl() const override;
    QString DataUrl() const override;
    QString ProgUrl() const override;
    QString ProgSchluessel() const override;
    QString Sf6Datei() const override;
    QString LastUpdate() const override;
    void SetLastUpdate(const QString &aDatum) override;
};
