#pragma once
// The settings of the news window and the updates, each read when it is needed:
// the maker's addresses and key, the catalogue package, the date of the last visit.

#include <QString>

class TUpdateEinstellungen
{
public:
    virtual ~TUpdateEinstellungen() = default;

    virtual QString NewsUrl() const = 0;
    virtual QString UpdateUrl() const = 0;
    virtual QString DataUrl() const = 0;
    virtual QString ProgUrl() const = 0;
    // The maker's public key that signs program archives.
    virtual QString ProgSchluessel() const = 0;
    // The catalogue package a data update loads.
    virtual QString Sf6Datei() const = 0;
    // The date of the last visit of the news window, as stored; storing it raises
    // EInOutError when it cannot be written.
    virtual QString LastUpdate() const = 0;
    virtual void SetLastUpdate(const QString &aDatum) = 0;
};
