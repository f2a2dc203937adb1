#pragma once
// The maker's preset "LYROrderPreset.dat": catalogue package name, update
// addresses, the maker's mail server, limits and lock lists. Read only.

#include "app/lyrorderini.h"

#include <QStringList>

class TLYROrderIniPreset : public TLYROrderIni
{
public:
    TLYROrderIniPreset();

    // DataDir() + "/" + [Vorgabe] SF6.
    QString VorgabeSF6File() const;
    // BaseDir() + "/" + [Vorgabe] StartBitmap.
    QString VorgabeStartBitmap() const;
    double MaxPrisma() const { return ReadDecimal("minmax", "PrismaMax", QStringLiteral("20")); }

    QString UpdateUrl_Data() const { return ReadText("UpdateUrl", "Data"); }
    QString UpdateUrl_Prog() const { return ReadText("UpdateUrl", "Programm"); }
    QString UpdateUrl_News() const { return ReadText("UpdateUrl", "News", QStringLiteral("News")); }
    QString UpdateUrl_Update() const { return ReadText("UpdateUrl", "Update", QStringLiteral("Update")); }
    QString UpdateUrl_Frames() const { return ReadText("UpdateUrl", "Frames", QStringLiteral("Frames")); }
    // The maker's public key that signs program archives: the Base64 line of an Ed25519
    // key as "openssl pkey -pubout" writes it. Without one no program archive is run.
    QString UpdateSchluessel_Prog() const { return ReadText("UpdateSchluessel", "Programm"); }

    QString Mail_MailAdresse() const { return ReadText("Mail", "MailAdresse"); }
    QString Mail_SmtpHost() const { return ReadText("Mail", "SmtpHost"); }
    QString Mail_SmtpUser() const { return ReadText("Mail", "SmtpUser"); }
    QString Mail_SmtpPasswort() const { return ReadEncrypted("Mail", "SmtpPasswort"); }
    QString Mail_Benutzer() const { return ReadText("Mail", "MailBenutzer"); }
    QString Mail_Empfaenger() const { return ReadText("Mail", "MailEmpfaenger"); }
    QString Mail_SmtpAuth() const { return ReadText("Mail", "SMTPAuth", QStringLiteral("smtpAuthLogin")); }
    qint64 Mail_SMTPPort() const { return ReadStrictInteger("Mail", "SMTPPort", QStringLiteral("25")); }
    bool Mail_SSL() const { return ReadFlag("Mail", "SMTPSSL", QStringLiteral("0")); }

    // Form files: DataDir() + "/" + value.
    QString Formular_Auftrag1() const { return dataFile("A1"); }
    QString Formular_AuftragTracerdaten() const { return dataFile("ATD1"); }
    QString Formular_Einschleichauftrag() const { return dataFile("E1"); }
    QString Formular_PrecalFormfax() const { return dataFile("PFF1"); }
    QString Formular_PrecalStandardform() const { return dataFile("PSF1"); }
    QString Formular_PrecalTracerdaten() const { return dataFile("PTD1"); }
    QString InternetInfo1Url() const { return ReadText("InternetInfoUrl", "1"); }

    // Titles [InternetUrl1] 1, 2, ... up to the first empty one.
    void InternetUrlBezeichnungenToStrings(QStringList &aStrings) const;
    // Address [InternetUrl2] n of the first title equal to aBezeichnung (case ignored).
    QString InternetUrlFromBezeichnung(const QString &aBezeichnung) const;

    // Fills the two lock lists once, sorted without regard to case and without duplicates;
    // later calls do nothing.
    void LoadData();
    bool Loaded() const { return fLoaded; }
    bool GlasEdvGesperrt(const QString &aEdv) const;
    // The lists as one text, entries separated by CR LF.
    QString GlasEdvSperreListe() const { return fGlasEdvSperreListe.join(QLatin1String("\r\n")); }
    QString BeschEdvSperreListe() const { return fBeschEdvSperreListe.join(QLatin1String("\r\n")); }

private:
    QString dataFile(const char *aKey) const;
    QStringList numberedValues(const char *aSection) const;

    bool fLoaded = false;
    QStringList fGlasEdvSperreListe;
    QStringList fBeschEdvSperreListe;
};
