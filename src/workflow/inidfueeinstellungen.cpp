#include "workflow/inidfueeinstellungen.h"

#include "app/processobjects.h"

namespace {

// The maker's preset and the workstation's settings name an account's values alike.
template<class Ini>
TMailKonto Konto(const Ini &aIni)
{
    // The port comes from Mail_SMTPPort, the sender from Mail_MailAdresse and the display name
    // from Mail_Benutzer.
    return {.SmtpHost = aIni.Mail_SmtpHost(),
            .Port = aIni.Mail_SMTPPort(),
            .Absender = aIni.Mail_MailAdresse(),
            .SmtpUser = aIni.Mail_SmtpUser(),
            .Passwort = aIni.Mail_SmtpPasswort(),
            .AuthType = aIni.Mail_SmtpAuth(),
            .Benutzer = aIni.Mail_Benutzer()};
}

} // namespace

QString TIniDfueEinstellungen::VersionsNr() const
{
    return IniG().Programm_VersionsNr();
}

bool TIniDfueEinstellungen::VorgabeServerVerwenden() const
{
    return IniL().Mail_SmtpLYRVorgabe();
}

TMailKonto TIniDfueEinstellungen::VorgabeKonto() const
{
    // The same template reads the preset here and the workstation's file in EigenesKonto, so both
    // accounts come out in the same form.
    return Konto(IniPreset());
}

TMailKonto TIniDfueEinstellungen::EigenesKonto() const
{
    return Konto(IniL());
}

QString TIniDfueEinstellungen::Empfaenger() const
{
    return IniL().Mail_Empfaenger();
}

bool TIniDfueEinstellungen::VorgabeSsl() const
{
    return IniPreset().Mail_SSL();
}

bool TIniDfueEinstellungen::EigenesSsl() const
{
    return IniL().Mail_SSL();
}

bool TIniDfueEinstellungen::StartTls() const
{
    return IniL().Mail_STARTTLS();
}

bool TIniDfueEinstellungen::UnverschluesseltErlaubt() const
{
    return IniL().Mail_UnverschluesseltErlaubt();
}

QString TIniDfueEinstellungen::TlsCaFile() const
{
    return IniL().Mail_TLSCAFile();
}
