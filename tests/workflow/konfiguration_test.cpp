/*
 * Checks that TKonfiguration fills its dialog fields from the workstation file LYROrderL.ini, the
 * shared file LYROrderG.ini and the preset file, and writes them back. Each test builds the object
 * from the fixture's IniL, IniG and IniPreset and calls LoadData before reading or changing a
 * field. SaveData is given a TScriptedNoticesAndQuestions that collects its warnings. The
 * table-driven tests loop in one temporary base directory, so a file saved in one pass is still
 * there in the next. Results are checked as raw CRLF lines in the files and through the ini
 * accessors.
 */
#include "workflow/konfiguration.h"

#include "app/directories.h"
#include "app/processobjects.h"
#include "base/exceptions.h"
#include "support/qtprinters.h"
#include "support/scriptednoticesandquestions.h"
#include "support/tempbasedir.h"

#include <QDir>

using KonfigurationTest = TempBaseDirTest;
using Asked = TScriptedNoticesAndQuestions::TAsked;

namespace {

// A workstation file with every section the dialog reads. Keys and values vary in case (order,
// rate, authplain), the Daten path ends in a backslash, ResX uses a decimal comma (37,8) and ResY
// has two decimals (36.25).
const QByteArray AllSettings = "[Verzeichnis]\r\nDaten=Katalog\\\r\norder=\\\\server\\auftraege\r\nLOG=LOG\r\n"
                               "[Mail]\r\nBenutzer=Optik Muster\r\nMailAdresse=info@optik.example\r\n"
                               "SmtpHost=mail.optik.example\r\nSmtpUser=optik\r\nSMTPPort=587\r\nSMTPAuth=authplain\r\n"
                               "SmtpLYRVorgabe=0\r\nSMTPSSL=1\r\nEmpfaenger=bestellung@lyr.example\r\n"
                               "[Tracer]\r\nTyp=10\r\nComport=2\r\nrate=19200\r\nCharLength=7\r\nParity=2\r\n"
                               "StopLength=1\r\nFlowCtrl=3\r\n[Bildschirm]\r\nResX=37,8\r\nResY=36.25\r\n";

} // namespace

TEST_F(KonfigurationTest, LoadsEveryControlFromTheSettings)
{
    WriteFile("LYROrderL.ini", AllSettings);
    // The passwords are set through the accessors, because the files never hold them as plain text
    // (see PasswordsStoredEncryptedOnly).
    IniL().SetMail_SmtpPasswort(QStringLiteral("geheim"));
    IniG().SetOptiker_KdNr(QStringLiteral("D54321"));
    IniG().SetOptiker_Passwort(QStringLiteral("kennwort"));
    TKonfiguration k(IniL(), IniG(), IniPreset());
    k.LoadData();

    // The trailing backslash of the stored Daten value is not part of the loaded field.
    EXPECT_EQ(k.DirDaten, QStringLiteral("Katalog"));
    // The lower-case key order fills DirAuftraege, and the UNC backslashes are kept as stored.
    EXPECT_EQ(k.DirAuftraege, QStringLiteral("\\\\server\\auftraege"));
    EXPECT_EQ(k.SmtpName, QStringLiteral("Optik Muster"));
    EXPECT_EQ(k.SmtpEMail, QStringLiteral("info@optik.example"));
    EXPECT_EQ(k.SmtpHost, QStringLiteral("mail.optik.example"));
    EXPECT_EQ(k.SmtpUser, QStringLiteral("optik"));
    EXPECT_EQ(k.SmtpPasswort, QStringLiteral("geheim"));
    EXPECT_EQ(k.SmtpEmpfaenger, QStringLiteral("bestellung@lyr.example"));
    EXPECT_EQ(k.SmtpPort, 587);
    // A listed name in any case is selected and spelt as listed.
    EXPECT_EQ(k.AuthType, QStringLiteral("AuthPlain"));
    // AuthPlain sits at position 1 of the nine offered authentication names.
    EXPECT_EQ(k.AuthTypeIndex(), 1);
    EXPECT_EQ(k.AuthTypeItems().size(), 9);
    EXPECT_TRUE(k.SSL);
    // With SmtpLYRVorgabe=0 the LYR mail parameters are off and the mail fields stay visible.
    EXPECT_FALSE(k.SmtpLYRMailparameterVerwenden());
    EXPECT_TRUE(k.MailParameterSichtbar());
    EXPECT_EQ(k.OptikerKundennummer, QStringLiteral("D54321"));
    EXPECT_EQ(k.OptikerPasswort, QStringLiteral("kennwort"));
    // With no DFUENetzwerk key, the network list holds only LAN, selected at index 0.
    EXPECT_EQ(k.DfueNetzwerkItems, QStringList{QStringLiteral("LAN")});
    EXPECT_EQ(k.DfueNetzwerkIndex, 0);
    // Typ=10 maps to the Nidek entry, and choosing a tracer enables the serial groups.
    EXPECT_EQ(k.TracerItems().value(k.TracerIndex()), QStringLiteral("Nidek"));
    EXPECT_TRUE(k.SeriellAktiv());
    // Stored serial values become list indexes: Comport=2 gives 2, rate=19200 gives 4,
    // CharLength=7 gives 0, Parity=2 gives 2, StopLength=1 gives 1 and FlowCtrl=3 gives 3.
    EXPECT_EQ(k.PortIndex, 2);
    EXPECT_EQ(k.RateIndex, 4);
    EXPECT_EQ(k.CharLengthIndex, 0);
    EXPECT_EQ(k.ParityIndex, 2);
    EXPECT_EQ(k.StoplengthIndex, 1);
    EXPECT_EQ(k.FlowControlIndex, 3);
    // The comma in ResX=37,8 is read as the decimal separator.
    EXPECT_DOUBLE_EQ(k.PixelProCmX, 37.8);
    // The field has one decimal.
    EXPECT_DOUBLE_EQ(k.PixelProCmY, 36.3);
}

TEST_F(KonfigurationTest, SerialValuesReadAndSaved)
{
    // Each case stores one [Tracer] key and names the field it should set through a pointer to
    // member. It then gives the index shown and the line SaveData writes back. Values outside a
    // list are not kept: rate=57600 shows index 3 and saves rate=9600, CharLength=5 saves 8,
    // Parity=3, StopLength=-1 and FlowCtrl=4 drop to 0, and Comport=12 shows 8 and saves
    // Comport=8.
    const struct
    {
        const char *stored; // [Tracer] key=value
        int TKonfiguration::*index;
        int shown;
        const char *saved;
    } cases[] = {
        {"rate=57600", &TKonfiguration::RateIndex, 3, "rate=9600"},
        {"rate=115200", &TKonfiguration::RateIndex, 6, "rate=115200"},
        {"rate=1200", &TKonfiguration::RateIndex, 0, "rate=1200"},
        {"CharLength=7", &TKonfiguration::CharLengthIndex, 0, "CharLength=7"},
        {"CharLength=5", &TKonfiguration::CharLengthIndex, 1, "CharLength=8"},
        {"Parity=1", &TKonfiguration::ParityIndex, 1, "Parity=1"},
        {"Parity=3", &TKonfiguration::ParityIndex, 0, "Parity=0"},
        {"StopLength=2", &TKonfiguration::StoplengthIndex, 2, "StopLength=2"},
        {"StopLength=-1", &TKonfiguration::StoplengthIndex, 0, "StopLength=0"},
        {"FlowCtrl=2", &TKonfiguration::FlowControlIndex, 2, "FlowCtrl=2"},
        {"FlowCtrl=4", &TKonfiguration::FlowControlIndex, 0, "FlowCtrl=0"},
        {"Comport=12", &TKonfiguration::PortIndex, 8, "Comport=8"},
        {"Comport=3", &TKonfiguration::PortIndex, 3, "Comport=3"},
    };
    for (const auto &c : cases) {
        WriteFile("LYROrderL.ini", QByteArray("[Tracer]\r\n") + c.stored + "\r\n");
        // A valid customer number keeps SaveData from recording the customer-number warning.
        WriteFile("LYROrderG.ini", "[Optiker]\r\nKdNr=D12345\r\n");
        TKonfiguration k(IniL(), IniG(), IniPreset());
        k.LoadData();
        // k.*c.index reads whichever index field the case names.
        EXPECT_EQ(k.*c.index, c.shown) << c.stored;
        TScriptedNoticesAndQuestions notices;
        k.SaveData(notices);
        // Matching the line between CRLFs stops a value such as rate=1200 from matching inside a
        // longer line.
        EXPECT_TRUE(ReadFile("LYROrderL.ini").contains(QByteArray("\r\n") + c.saved + "\r\n")) << c.stored;
    }
}

TEST_F(KonfigurationTest, CustomerNumberWarnedAboutAndStoredAnyway)
{
    const struct
    {
        const char *kdNr;
        bool warned;
    } cases[] = {
        {"D12345", false}, {"d12345", false}, {"D1234", true}, {"K12345", true}, {"D123456", true}, {"", true},
    };
    // No file is written in this loop, so each pass loads what the previous pass saved. The number
    // is replaced before saving anyway.
    for (const auto &c : cases) {
        TKonfiguration k(IniL(), IniG(), IniPreset());
        k.LoadData();
        k.OptikerKundennummer = QString::fromUtf8(c.kdNr);
        TScriptedNoticesAndQuestions notices;
        k.SaveData(notices);
        // Only D12345 and d12345 pass silently. A shorter or longer number, another letter or an
        // empty one gives exactly one Warning with the KundennummerWarnung text.
        const QList<Asked> expected = c.warned ? QList<Asked>{{TScriptedNoticesAndQuestions::Warning,
                                                               TKonfiguration::KundennummerWarnung()}}
                                               : QList<Asked>{};
        EXPECT_EQ(notices.Asked(), expected) << c.kdNr;
        // The number is stored whether or not the warning was given, even when it is empty.
        EXPECT_EQ(IniG().Optiker_KdNr(), QString::fromUtf8(c.kdNr));
    }
}

TEST_F(KonfigurationTest, OpeningWithoutSavingChangesNoFile)
{
    // Without any settings file none is created; with them, none changes.
    for (bool withFiles : {false, true}) {
        if (withFiles) {
            WriteFile("LYROrderL.ini", AllSettings);
            WriteFile("LYROrderG.ini", "[Diverses]\r\nUsePreset=1\r\n");
            WriteFile("LYROrderPreset.dat", "[Mail]\r\nMailBenutzer=LYR\r\n");
        }
        // The snapshot is taken before the object exists, so anything the constructor, LoadData or
        // the changes below wrote would show in the comparison.
        const QMap<QString, QByteArray> before = Files();
        TKonfiguration k(IniL(), IniG(), IniPreset());
        k.LoadData();
        // These calls change the LYR mail flag, the tracer, the customer number and, through an
        // accepted measurement, both scales. None of them writes a file; only SaveData does.
        k.SetSmtpLYRMailparameterVerwenden(true);
        k.RgTracerClick(0);
        k.OptikerKundennummer = QStringLiteral("K1");
        k.Vermessen([](double &x, double &y) {
            x = y = 40;
            return true;
        });
        EXPECT_EQ(Files(), before) << withFiles;
    }
}

TEST_F(KonfigurationTest, PasswordsStoredEncryptedOnly)
{
    TKonfiguration k(IniL(), IniG(), IniPreset());
    k.LoadData();
    k.SmtpPasswort = QStringLiteral("MailGeheim1");
    k.OptikerPasswort = QStringLiteral("ShopGeheim2");
    k.OptikerKundennummer = QStringLiteral("D12345");
    TScriptedNoticesAndQuestions notices;
    k.SaveData(notices);
    // Neither password appears in any file as plain text. The accessors below still return both,
    // so they are stored in a form the accessors turn back.
    for (const QByteArray &bytes : Files()) {
        EXPECT_FALSE(bytes.contains("MailGeheim1"));
        EXPECT_FALSE(bytes.contains("ShopGeheim2"));
    }
    EXPECT_EQ(IniL().Mail_SmtpPasswort(), QStringLiteral("MailGeheim1"));
    EXPECT_EQ(IniG().Optiker_Passwort(), QStringLiteral("ShopGeheim2"));
}

TEST_F(KonfigurationTest, SavesEveryControlIntoItsKey)
{
    WriteFile("LYROrderL.ini", AllSettings);
    TKonfiguration k(IniL(), IniG(), IniPreset());
    k.LoadData();
    // The new Daten value is written with its trailing backslash.
    k.DirDaten = QStringLiteral("Daten2\\");
    // SmtpPort takes 465.7 and is saved as SMTPPort=465, with the fraction dropped.
    k.SmtpPort = 465.7;
    k.AuthType = QStringLiteral("XOAUTH");
    k.SSL = false;
    // This saves SmtpLYRVorgabe=1, while the own mail fields Benutzer and Empfaenger are still
    // written unchanged.
    k.SetSmtpLYRMailparameterVerwenden(true);
    k.OptikerKundennummer = QStringLiteral("D12345");
    // ResX is saved as 33.3. The untouched ResY is saved as 36.3, the one-decimal value loaded
    // from 36.25.
    k.PixelProCmX = 33.3;
    TScriptedNoticesAndQuestions notices;
    k.SaveData(notices);

    const QByteArray l = ReadFile("LYROrderL.ini");
    // DFUENetzwerk=LAN is written although AllSettings has no such key, and the unchanged order
    // and Typ keys are written back too.
    for (const char *line : {"Daten=Daten2\\", "SMTPPort=465", "SMTPAuth=XOAUTH", "SMTPSSL=0", "SmtpLYRVorgabe=1",
                             "Benutzer=Optik Muster", "Empfaenger=bestellung@lyr.example", "DFUENetzwerk=LAN", "Typ=10",
                             "ResX=33.3", "ResY=36.3", "order=\\\\server\\auftraege"})
        EXPECT_TRUE(l.contains(QByteArray("\r\n") + line + "\r\n")) << line;
    // Saving also writes UsePreset=0 into the shared file.
    EXPECT_TRUE(ReadFile("LYROrderG.ini").contains("\r\nUsePreset=0\r\n"));
}

TEST_F(KonfigurationTest, MailFieldsFromThePresetOnce)
{
    // The preset uses its own key names, MailBenutzer and MailEmpfaenger, for the sender name and
    // the recipient.
    WriteFile("LYROrderPreset.dat", "[Mail]\r\nMailBenutzer=LYR Optik\r\nMailAdresse=shop@lyr.example\r\n"
                                    "SmtpHost=smtp.lyr.example\r\nSmtpUser=lyr\r\nMailEmpfaenger=order@lyr.example\r\n"
                                    "SMTPAuth=AuthCramMD5\r\nSMTPPort=465\r\n");
    WriteFile("LYROrderL.ini", "[Mail]\r\nBenutzer=alt\r\nSmtpHost=alt.example\r\nSMTPPort=2525\r\n");
    // UsePreset=1 makes LoadData take the mail fields from the preset over the workstation's
    // Benutzer and SmtpHost.
    WriteFile("LYROrderG.ini", "[Diverses]\r\nUsePreset=1\r\n[Optiker]\r\nKdNr=D12345\r\n");
    TKonfiguration k(IniL(), IniG(), IniPreset());
    k.LoadData();
    EXPECT_EQ(k.SmtpName, QStringLiteral("LYR Optik"));
    EXPECT_EQ(k.SmtpEMail, QStringLiteral("shop@lyr.example"));
    EXPECT_EQ(k.SmtpHost, QStringLiteral("smtp.lyr.example"));
    EXPECT_EQ(k.SmtpUser, QStringLiteral("lyr"));
    EXPECT_EQ(k.SmtpEmpfaenger, QStringLiteral("order@lyr.example"));
    EXPECT_EQ(k.AuthType, QStringLiteral("AuthCramMD5"));
    // The port always comes from the workstation's file.
    EXPECT_EQ(k.SmtpPort, 2525);
    TScriptedNoticesAndQuestions notices;
    k.SaveData(notices);

    // After the save UsePreset is 0, so a fresh load reads the workstation file, which now holds
    // the preset's host.
    TKonfiguration again(IniL(), IniG(), IniPreset());
    again.LoadData();
    EXPECT_EQ(again.SmtpHost, QStringLiteral("smtp.lyr.example"));
    EXPECT_FALSE(IniG().UsePreset());
    // The preset's SMTPPort=465 never reaches the workstation file.
    EXPECT_EQ(IniL().Mail_SMTPPort(), 2525);
}

TEST_F(KonfigurationTest, TracerChoiceEnablesTheSerialGroups)
{
    // An empty, zero or unknown Typ shows Kein Tracer with the serial groups off. The values 10
    // and 100 name offered tracers and turn the groups on.
    const struct
    {
        const char *typ;
        const char *shown;
        bool aktiv;
    } cases[] = {
        {"", "Kein Tracer", false},   {"0", "Kein Tracer", false},   {"10", "Nidek", true},
        {"100", "Generic OMA", true}, {"999", "Kein Tracer", false}, {"35", "Kein Tracer", false}, // MO1 is not offered
    };
    for (const auto &c : cases) {
        WriteFile("LYROrderL.ini", QByteArray("[Tracer]\r\nTyp=") + c.typ + "\r\n");
        TKonfiguration k(IniL(), IniG(), IniPreset());
        k.LoadData();
        EXPECT_EQ(k.TracerItems().value(k.TracerIndex()), QString::fromUtf8(c.shown)) << c.typ;
        EXPECT_EQ(k.SeriellAktiv(), c.aktiv) << c.typ;
    }

    TKonfiguration k(IniL(), IniG(), IniPreset());
    k.LoadData();
    // Kein Tracer is the first entry, which is why RgTracerClick(0) selects no tracer.
    EXPECT_EQ(k.TracerItems().first(), QStringLiteral("Kein Tracer"));
    EXPECT_FALSE(k.TracerItems().contains(QStringLiteral("Nidek VCA")));
    // Choosing HOYA GT3000 by its position in the list enables the serial groups.
    k.RgTracerClick(int(k.TracerItems().indexOf(QStringLiteral("HOYA GT3000"))));
    EXPECT_TRUE(k.SeriellAktiv());
    k.PortIndex = 4;
    k.RateIndex = 6;
    // Back to no tracer: the groups lock, their choices stay and are saved.
    k.RgTracerClick(0);
    EXPECT_FALSE(k.SeriellAktiv());
    EXPECT_EQ(k.PortIndex, 4);
    TScriptedNoticesAndQuestions notices;
    k.OptikerKundennummer = QStringLiteral("D12345");
    k.SaveData(notices);
    // No tracer saves TracerTyp 0. PortIndex 4 saves ComPort 4, and RateIndex 6 saves 115200, the
    // same value index 6 reads in SerialValuesReadAndSaved.
    EXPECT_EQ(IniL().TracerTyp(), 0);
    EXPECT_EQ(IniL().Tracer_ComPort(), 4);
    EXPECT_EQ(IniL().Tracer_rate(), 115200);
}

// The job folder is saved as typed; a workstation that never had one gets no key.
TEST_F(KonfigurationTest, JobFolderSavedWhenThereIsOne)
{
    // Each case gives the stored Jobordner line, the folder typed before saving and whether the
    // saved file then has a Jobordner key. A stored folder keeps its key even when cleared.
    const struct
    {
        QByteArray gespeichert;
        QString neu;
        bool schluessel;
    } faelle[] = {{"", "", false}, {"", "\\\\server\\jobs", true}, {"Jobordner=Jobs\r\n", "", true}};
    for (const auto &f : faelle) {
        // Typ=200 is a tracer choice under which the job folder field is active.
        WriteFile("LYROrderL.ini", "[Tracer]\r\nTyp=200\r\n" + f.gespeichert);
        TKonfiguration k(IniL(), IniG(), IniPreset());
        k.LoadData();
        EXPECT_TRUE(k.JobordnerAktiv());
        // A stored Jobordner=Jobs loads as Jobs; without the key the field is empty.
        EXPECT_EQ(k.Jobordner, f.gespeichert.isEmpty() ? QString() : QStringLiteral("Jobs"));
        k.Jobordner = f.neu;
        TScriptedNoticesAndQuestions notices;
        k.OptikerKundennummer = QStringLiteral("D12345");
        k.SaveData(notices);
        EXPECT_EQ(ReadFile("LYROrderL.ini").contains("Jobordner="), f.schluessel) << f.neu.toStdString();
        // The accessor returns the typed folder, which is empty when it was cleared.
        EXPECT_EQ(IniL().Tracer_Jobordner(), f.neu);
    }
}

TEST_F(KonfigurationTest, NetworkListHoldsTheStoredName)
{
    for (const char *stored : {"", "T-Online"}) {
        WriteFile("LYROrderL.ini", QByteArray("[Mail]\r\nDFUENetzwerk=") + stored + "\r\n");
        TKonfiguration k(IniL(), IniG(), IniPreset());
        k.LoadData();
        // An empty stored name shows as LAN; any other name becomes the single list entry.
        const QString shown = *stored ? QString::fromUtf8(stored) : QStringLiteral("LAN");
        EXPECT_EQ(k.DfueNetzwerkItems, QStringList{shown});
        EXPECT_EQ(k.DfueNetzwerkIndex, 0);
        TScriptedNoticesAndQuestions notices;
        k.OptikerKundennummer = QStringLiteral("D12345");
        k.SaveData(notices);
        // The shown name is what gets saved, so an empty entry becomes DFUENetzwerk=LAN.
        EXPECT_EQ(IniL().Mail_DFUENetzwerk(), shown);
    }
}

TEST_F(KonfigurationTest, MeasurementFillsTheScalesOnOkOnly)
{
    WriteFile("LYROrderL.ini", "[Bildschirm]\r\nResX=34.5\r\nResY=30\r\n");
    TKonfiguration k(IniL(), IniG(), IniPreset());
    k.LoadData();
    double gotX = 0, gotY = 0;
    // Vermessen hands the current scales to the callback by reference. Returning false discards
    // whatever the callback wrote.
    k.Vermessen([&](double &x, double &y) {
        gotX = x;
        gotY = y;
        x = 33.333;
        y = 33.898;
        return false;
    });
    // The callback saw the loaded ResX and ResY, 34.5 and 30.
    EXPECT_EQ(gotX, 34.5);
    EXPECT_EQ(gotY, 30);
    EXPECT_EQ(k.PixelProCmX, 34.5);
    // Returning true takes the written values rounded to one decimal: 33.333 becomes 33.3 and
    // 33.898 becomes 33.9.
    k.Vermessen([](double &x, double &y) {
        x = 33.333;
        y = 33.898;
        return true;
    });
    EXPECT_DOUBLE_EQ(k.PixelProCmX, 33.3);
    EXPECT_DOUBLE_EQ(k.PixelProCmY, 33.9);
}

TEST_F(KonfigurationTest, GarbagePortStopsLoading)
{
    WriteFile("LYROrderL.ini", "[Mail]\r\nSMTPPort=abc\r\n");
    TKonfiguration k(IniL(), IniG(), IniPreset());
    // A port that is not a number makes LoadData throw EConvertError rather than return.
    EXPECT_THROW(k.LoadData(), EConvertError);
}

TEST_F(KonfigurationTest, FailedWriteRaises)
{
    // A folder where the workstation's file belongs cannot be written.
    ASSERT_TRUE(QDir(Path(".")).mkpath(QStringLiteral("LYROrderL.ini")));
    TKonfiguration k(IniL(), IniG(), IniPreset());
    // Loading still succeeds with a folder in the file's place; only SaveData fails, with
    // EInOutError.
    k.LoadData();
    TScriptedNoticesAndQuestions notices;
    EXPECT_THROW(k.SaveData(notices), EInOutError);
}

TEST_F(KonfigurationTest, ChosenFolderRelativeBelowTheBaseDirectory)
{
    // Folders inside the base directory become relative entries without a trailing slash. The base
    // itself, a one-character name, a name starting with a dot and folders outside stay absolute,
    // with .. resolved by QDir::cleanPath.
    const QString base = BaseDir();
    const struct
    {
        QString chosen;
        QString entry;
    } cases[] = {
        {base + "/Data", "Data"},
        {base + "/Kunden/Auftraege/", "Kunden/Auftraege"},
        {base, base},               // empty or "." would name another folder
        {base + "/x", base + "/x"}, // one character names the current directory
        {base + "/.cache", base + "/.cache"},
        {QStringLiteral("/srv/lyr/order"), QStringLiteral("/srv/lyr/order")},
        {base + "/../nachbar", QDir::cleanPath(base + "/../nachbar")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TKonfiguration::GewaehltesVerzeichnis(c.chosen), c.entry) << c.chosen.toStdString();
}
