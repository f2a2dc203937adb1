#pragma once
// Who orders: the shop's customer number and order password at the maker.

#include <QString>

class TOptikerZugang
{
public:
    virtual ~TOptikerZugang() = default;

    virtual QString KdNr() const = 0;
    virtual QString Passwort() const = 0;
};
