#pragma once
// The settings a transmission reads, each when it needs it: who orders, which mail
// server takes the order and how the connection is secured.

#include "edifact/optikerzugang.h"

#include <QString>

// One mail server's account as its settings hold it.
struct TMailKonto
{
    QString SmtpHost{};
    qint64 Port = 25;
    QString Absender{};
    QString SmtpUser{};
    QString Passwort{};
    // The name of the authentication method; the maker's server is always logged in
    // to with LOGIN, whatever its preset names.
    QString AuthType{};
    QString Benutzer{};
};

class TDfueEinstellungen : public virtual TOptikerZugang
{
public:
    virtual QString VersionsNr() const = 0;
    // The maker's mail server rather than the shop's own.
    virtual bool VorgabeServerVerwenden() const = 0;
    // The account of the maker's server, and of the shop's own. Raise EConvertError
    // when the port setting is not a number.
    virtual TMailKonto VorgabeKonto() const = 0;
    virtual TMailKonto EigenesKonto() const = 0;
    virtual QString Empfaenger() const = 0;
    // Implicit TLS, as the maker's preset asks for it, and as the workstation does.
    virtual bool VorgabeSsl() const = 0;
    virtual bool EigenesSsl() const = 0;
    virtual bool StartTls() const = 0;
    virtual bool UnverschluesseltErlaubt() const = 0;
    // A CA or certificate file to trust in addition to the system's, as stored.
    virtual QString TlsCaFile() const = 0;
};
