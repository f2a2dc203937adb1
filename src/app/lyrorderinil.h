#pragma once
// The workstation's settings file "LYROrderL.ini": directories, mail transport,
// tracer port, screen calibration, list layout.

#include "app/lyrorderini.h"

class TLYROrderIniL : public TLYROrderIni
{
public:
    TLYROrderIniL();

    QString Verzeichnis_Daten() const { return ReadDirectory("Verzeichnis", "Daten", QStringLiteral("Data")); }
    void SetVerzeichnis_Daten(const QString &v) const { WriteText("Verzeichnis", "Daten", v); }
    QString Verzeichnis_Order() const { return ReadDirectory("Verzeichnis", "order", QStringLiteral("order")); }
    void SetVerzeichnis_Order(const QString &v) const { WriteText("Verzeichnis", "order", v); }
    QString Verzeichnis_Log() const { return ReadDirectory("Verzeichnis", "LOG", QStringLiteral("LOG")); }
    void SetVerzeichnis_Log(const QString &v) const { WriteText("Verzeichnis", "LOG", v); }
    QString Verzeichnis_Frames() const { return ReadDirectory("Verzeichnis", "Frames", QStringLiteral("Frames")); }
    void SetVerzeichnis_Frames(const QString &v) const { WriteText("Verzeichnis", "Frames", v); }
    QString Verzeichnis_IMP() const { return ReadDirectory("Verzeichnis", "imp"); }
    void SetVerzeichnis_IMP(const QString &v) const { WriteText("Verzeichnis", "imp", v); }

    QString Lv_header1() const { return ReadText("LV", "Header1"); }
    void SetLv_header1(const QString &v) const { WriteText("LV", "Header1", v); }
    // Values of 4 and below read as 200.
    qint64 Splitter_1() const;
    void SetSplitter_1(qint64 v) const { WriteInteger("Splitter", "1", v); }
    bool Splitter_1Stored() const { return !ReadText("Splitter", "1").isEmpty(); }
    // A date in the user's short date format; today when absent.
    QString LastUpdate() const;
    void SetLastUpdate(const QString &v) const { WriteText("LastUpdate", "Download", v); }

    QString Mail_Benutzer() const { return ReadText("Mail", "Benutzer"); }
    void SetMail_Benutzer(const QString &v) const { WriteText("Mail", "Benutzer", v); }
    QString Mail_MailAdresse() const { return ReadText("Mail", "MailAdresse"); }
    void SetMail_MailAdresse(const QString &v) const { WriteText("Mail", "MailAdresse", v); }
    QString Mail_SmtpHost() const { return ReadText("Mail", "SmtpHost"); }
    void SetMail_SmtpHost(const QString &v) const { WriteText("Mail", "SmtpHost", v); }
    QString Mail_SmtpUser() const { return ReadText("Mail", "SmtpUser"); }
    void SetMail_SmtpUser(const QString &v) const { WriteText("Mail", "SmtpUser", v); }
    QString Mail_SmtpPasswort() const { return ReadEncrypted("Mail", "SmtpPasswort"); }
    void SetMail_SmtpPasswort(const QString &v) const { WriteEncrypted("Mail", "SmtpPasswort", v); }
    QString Mail_SmtpAuth() const { return ReadText("Mail", "SMTPAuth", QStringLiteral("smtpAuthLogin")); }
    void SetMail_SmtpAuth(const QString &v) const { WriteText("Mail", "SMTPAuth", v); }
    // Raises EConvertError when the stored text is not an integer.
    qint64 Mail_SMTPPort() const { return ReadStrictInteger("Mail", "SMTPPort", QStringLiteral("25")); }
    void SetMail_SMTPPort(qint64 v) const { WriteInteger("Mail", "SMTPPort", v); }
    QString Mail_Empfaenger() const;
    void SetMail_Empfaenger(const QString &v) const { WriteText("Mail", "Empfaenger", v); }
    bool Mail_SmtpLYRVorgabe() const { return ReadFlag("Mail", "SmtpLYRVorgabe", QStringLiteral("1")); }
    void SetMail_SmtpLYRVorgabe(bool v) const { WriteFlag("Mail", "SmtpLYRVorgabe", v); }
    bool Mail_SSL() const { return ReadFlag("Mail", "SMTPSSL", QStringLiteral("0")); }
    void SetMail_SSL(bool v) const { WriteFlag("Mail", "SMTPSSL", v); }
    // An empty value reads as "LAN".
    QString Mail_DFUENetzwerk() const;
    void SetMail_DFUENetzwerk(const QString &v) const { WriteText("Mail", "DFUENetzwerk", v); }
    // True for a dial-up network: a network name other than "LAN".
    bool UseRas() const;
    // A CA or certificate file to trust for the mail server's TLS certificate.
    QString Mail_TLSCAFile() const { return ReadText("Mail", "TLSCAFile"); }
    void SetMail_TLSCAFile(const QString &v) const { WriteText("Mail", "TLSCAFile", v); }
    // Upgrade the mail connection with STARTTLS; the submission port 587 always does.
    bool Mail_STARTTLS() const { return ReadFlag("Mail", "STARTTLS", QStringLiteral("0")); }
    void SetMail_STARTTLS(bool v) const { WriteFlag("Mail", "STARTTLS", v); }
    // Send in plain text when a server that should upgrade does not offer STARTTLS.
    bool Mail_UnverschluesseltErlaubt() const
    {
        return ReadFlag("Mail", "UnverschluesseltErlaubt", QStringLiteral("0"));
    }
    void SetMail_UnverschluesseltErlaubt(bool v) const { WriteFlag("Mail", "UnverschluesseltErlaubt", v); }

    double BildschirmResppcX() const { return ReadDecimal("Bildschirm", "ResX", QStringLiteral("34.5")); }
    void SetBildschirmResppcX(double v) const { WriteDecimal("Bildschirm", "ResX", v); }
    double BildschirmResppcY() const { return ReadDecimal("Bildschirm", "ResY", QStringLiteral("34.5")); }
    void SetBildschirmResppcY(double v) const { WriteDecimal("Bildschirm", "ResY", v); }

    qint64 TracerTyp() const { return ReadInteger("Tracer", "Typ"); }
    void SetTracerTyp(qint64 v) const { WriteInteger("Tracer", "Typ", v); }
    // Clamped to 0..8.
    qint64 Tracer_ComPort() const;
    void SetTracer_ComPort(qint64 v) const { WriteInteger("Tracer", "Comport", v); }
    qint64 Tracer_rate() const { return ReadInteger("Tracer", "rate"); }
    void SetTracer_rate(qint64 v) const { WriteInteger("Tracer", "rate", v); }
    qint64 Tracer_CharLength() const { return ReadInteger("Tracer", "CharLength"); }
    void SetTracer_CharLength(qint64 v) const { WriteInteger("Tracer", "CharLength", v); }
    qint64 Tracer_Parity() const { return ReadInteger("Tracer", "Parity"); }
    void SetTracer_Parity(qint64 v) const { WriteInteger("Tracer", "Parity", v); }
    qint64 Tracer_StopLength() const { return ReadInteger("Tracer", "StopLength"); }
    void SetTracer_StopLength(qint64 v) const { WriteInteger("Tracer", "StopLength", v); }
    qint64 Tracer_FlowCtrl() const { return ReadInteger("Tracer", "FlowCtrl"); }
    void SetTracer_FlowCtrl(qint64 v) const { WriteInteger("Tracer", "FlowCtrl", v); }
    // A recorded shape that a simulated tracer plays back instead of a device; a
    // relative name lies below the base directory. Empty: no simulation.
    QString Tracer_Simulation() const;
    void SetTracer_Simulation(const QString &v) const { WriteText("Tracer", "Simulation", v); }
    // The folder into which the tracer writes its VCA job files (TracerJobDir).
    QString Tracer_Jobordner() const { return ReadDirectory("Tracer", "Jobordner"); }
    void SetTracer_Jobordner(const QString &v) const { WriteText("Tracer", "Jobordner", v); }
    // A serial device (such as /dev/ttyUSB0) in place of the port number.
    QString Tracer_Geraet() const { return ReadText("Tracer", "Geraet"); }
    void SetTracer_Geraet(const QString &v) const { WriteText("Tracer", "Geraet", v); }

    qint64 Eingabe_Eingabereihenfolge() const { return ReadInteger("Eingabe", "Eingabereihenfolge"); }
    void SetEingabe_Eingabereihenfolge(qint64 v) const { WriteInteger("Eingabe", "Eingabereihenfolge", v); }
    bool Formulargenerator_Formular() const { return ReadFirstCharFlag("Formulargenerator", "Formular"); }
    void SetFormulargenerator_Formular(bool v) const { WriteFlag("Formulargenerator", "Formular", v); }
    bool Formulargenerator_Liste() const { return ReadFirstCharFlag("Formulargenerator", "Liste"); }
    void SetFormulargenerator_Liste(bool v) const { WriteFlag("Formulargenerator", "Liste", v); }

    // The maker's order mailbox, used when [Mail] Empfaenger is absent; an
    // installation setting (environment variable LYR_ORDER_MAILBOX).
    static QString DefaultOrderMailbox();
};
