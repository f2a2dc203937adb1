/*
 * Exercises the settings objects IniL(), IniG() and IniPreset() against INI files in a temporary
 * base directory. It covers built-in defaults when no file exists, lenient conversions on read,
 * encrypted and length-capped values, and setters that write straight back to disk. It also covers
 * how configured directories resolve against the base directory, and how NextOrderNumber picks the
 * next free order file number and records it in IniG(). The last test covers how window placement
 * text is parsed and saved.
 */
#include "app/directories.h"
#include "app/processobjects.h"
#include "app/windowplacement.h"
#include "base/exceptions.h"
#include "support/tempbasedir.h"

#include <QDir>

using SettingsTest = TempBaseDirTest;

// With no INI files present, each getter returns its default; the preset's default package path is
// resolved under the base directory.
TEST_F(SettingsTest, DefaultsWithoutFiles)
{
    EXPECT_EQ(DataDir(), Path("Data"));
    EXPECT_EQ(IniL().Mail_SMTPPort(), 25);
    EXPECT_EQ(IniL().Mail_SmtpAuth(), QStringLiteral("smtpAuthLogin"));
    EXPECT_TRUE(IniL().Mail_SmtpLYRVorgabe());
    EXPECT_FALSE(IniL().Mail_SSL());
    EXPECT_EQ(IniL().Mail_DFUENetzwerk(), QStringLiteral("LAN"));
    EXPECT_FALSE(IniL().UseRas());
    EXPECT_DOUBLE_EQ(IniL().BildschirmResppcX(), 34.5);
    EXPECT_DOUBLE_EQ(IniL().BildschirmResppcY(), 34.5);
    EXPECT_EQ(IniG().Vorgabe_AutodeleteAbAlter(), 90);
    EXPECT_EQ(IniG().Vorgabe_LetzteAuftragsNr(), 1000);
    EXPECT_EQ(IniPreset().VorgabeSF6File(), Path("Data/LYR-DE.ZIP"));
    EXPECT_EQ(IniPreset().UpdateUrl_News(), QStringLiteral("News"));
    EXPECT_DOUBLE_EQ(IniPreset().MaxPrisma(), 20);
}

TEST_F(SettingsTest, ConversionsOnRead)
{
    // ResX uses a decimal comma and ResY a point, yet both read as 37.8. Per the expectations
    // below, port 12 reads as 8, splitter 3 reads as 200, network T-Online turns UseRas on, and
    // Formular=10 reads as true.
    WriteFile("LYROrderL.ini",
              "[Bildschirm]\r\nResX=37,8\r\nResY=37.8\r\n[Tracer]\r\nComport=12\r\n[Splitter]\r\n1=3\r\n"
              "[Mail]\r\nDFUENetzwerk=T-Online\r\nSMTPPort=abc\r\n[Formulargenerator]\r\nFormular=10\r\n");
    // The weekday 9 reads as 0, and AutoKommission=2 reads as true.
    WriteFile("LYROrderG.ini", "[Vorgabe]\r\nAutodeleteWochentag=9\r\nAutoKommission=2\r\n");
    EXPECT_DOUBLE_EQ(IniL().BildschirmResppcX(), 37.8);
    EXPECT_DOUBLE_EQ(IniL().BildschirmResppcY(), 37.8);
    EXPECT_EQ(IniL().Tracer_ComPort(), 8);
    EXPECT_EQ(IniL().Splitter_1(), 200);
    EXPECT_TRUE(IniL().UseRas());
    EXPECT_TRUE(IniL().Formulargenerator_Formular());
    EXPECT_EQ(IniG().Vorgabe_AutodeleteWochentag(), 0);
    EXPECT_TRUE(IniG().Vorgabe_AutoKommission());
    // A non-numeric port does not fall back to the default 25; reading it raises EConvertError.
    EXPECT_THROW(IniL().Mail_SMTPPort(), EConvertError);

    // A negative port is stored so that it reads back as 0.
    IniL().SetTracer_ComPort(-1);
    EXPECT_EQ(IniL().Tracer_ComPort(), 0);
    // The file held "ResX=37,8" before; after the setter it holds the value with a decimal point
    // and a CRLF line end.
    IniL().SetBildschirmResppcX(37.8);
    EXPECT_TRUE(ReadFile("LYROrderL.ini").contains("ResX=37.8\r\n"));
}

TEST_F(SettingsTest, EncryptedValuesAndLongText)
{
    // The expected stored text below was made with the default passphrase, so any passphrase left
    // in the environment is cleared first.
    qunsetenv("LYR_SETTINGS_PASSPHRASE");
    // An empty password is stored as an empty value, not as ciphertext.
    IniG().SetOptiker_Passwort(QString());
    EXPECT_TRUE(ReadFile("LYROrderG.ini").contains("Passwort=\r\n"));
    EXPECT_EQ(IniG().Optiker_Passwort(), QString());
    // A non-empty password reaches the file only in its encrypted base64 form, and the getter
    // decrypts it again.
    IniG().SetOptiker_Passwort("Passw");
    EXPECT_TRUE(ReadFile("LYROrderG.ini").contains("Passwort=dov7lQI=\r\n"));
    EXPECT_EQ(IniG().Optiker_Passwort(), QStringLiteral("Passw"));

    // Text over 254 characters is cut to 254 both when read back and in the file: 300 go in, 254
    // come out.
    IniG().SetOptiker_KdNr(QString(300, 'k'));
    EXPECT_EQ(IniG().Optiker_KdNr(), QString(254, 'k'));
    EXPECT_TRUE(ReadFile("LYROrderG.ini").contains("KdNr=" + QByteArray(254, 'k') + "\r\n"));
}

TEST_F(SettingsTest, ResolveDir)
{
    // An empty value gives the base directory, and "x" gives the process's current directory. The
    // absolute, drive-letter and "./" forms pass through unchanged, and a plain relative name is
    // joined onto the base directory.
    EXPECT_EQ(ResolveDir(""), BaseDir());
    EXPECT_EQ(ResolveDir("x"), QDir::currentPath());
    EXPECT_EQ(ResolveDir("/srv/auftraege"), QStringLiteral("/srv/auftraege"));
    EXPECT_EQ(ResolveDir("Z:\\Auftraege"), QStringLiteral("Z:\\Auftraege"));
    EXPECT_EQ(ResolveDir("./rel"), QStringLiteral("./rel"));
    EXPECT_EQ(ResolveDir("Auftraege"), BaseDir() + "/Auftraege");

    // OrderDir and LogDir drop a trailing slash or backslash from the stored value before
    // resolving it.
    IniL().SetVerzeichnis_Order("Auftraege/");
    EXPECT_EQ(OrderDir(), Path("Auftraege"));
    IniL().SetVerzeichnis_Log("/var/log/lyr\\");
    EXPECT_EQ(LogDir(), QStringLiteral("/var/log/lyr"));
}

TEST_F(SettingsTest, BaseDirDropsTrailingSeparator)
{
    // A trailing "/" on the base directory argument is dropped, so paths joined onto it get no
    // doubled separator.
    SetBaseDirArgument(fDir.path() + "/");
    EXPECT_EQ(BaseDir(), fDir.path());
    EXPECT_EQ(TmpDir(), Path("tmp"));
}

TEST_F(SettingsTest, NextOrderNumberSkipsExistingFiles)
{
    // With the default counter 1000 and files 1001 and 1002 present, the first free number is
    // 1003. It is written back as the new counter, so the next call gives 1004.
    WriteFile("order/1001.nio", "x");
    WriteFile("order/1002.nio", "x");
    EXPECT_EQ(NextOrderNumber(), 1003);
    EXPECT_EQ(IniG().Vorgabe_LetzteAuftragsNr(), 1003);
    EXPECT_EQ(NextOrderNumber(), 1004);
    EXPECT_EQ(OrderFileName(1004), Path("order/1004.nio"));
}

TEST_F(SettingsTest, NextOrderNumberStaysAPositive32BitNumber)
{
    const struct
    {
        const char *counter;
        qint64 expected; // 0: no number, the counter stays
    } cases[] = {
        {"-5", 1},
        {"kaputt", 1},
        {"2147483645", 2147483646},
        {"2147483646", 0}, // the only free number has a file
        {"2147483647", 0},
        {"9223372036854775807", 0},
    };
    // The file for the largest 32-bit value exists, so once the counter reaches 2147483646 no free
    // number remains. A negative or unreadable counter restarts at 1.
    WriteFile("order/2147483647.nio", "x");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.counter);
        // Each case rewrites the counter directly in the file before asking for a number.
        const QByteArray settings = QByteArray("[Vorgabe]\r\nLetzteAuftragsNr=") + c.counter + "\r\n";
        WriteFile("LYROrderG.ini", settings);
        // When no number can be handed out, EnxArgumentOutOfRangeException is thrown and the
        // settings file stays byte for byte as written.
        if (c.expected == 0) {
            EXPECT_THROW(NextOrderNumber(), EnxArgumentOutOfRangeException);
            EXPECT_EQ(ReadFile("LYROrderG.ini"), settings);
        } else {
            EXPECT_EQ(NextOrderNumber(), c.expected);
            EXPECT_EQ(IniG().Vorgabe_LetzteAuftragsNr(), c.expected);
        }
    }
}

TEST_F(SettingsTest, NoNumberWhenItCannotBeRecorded)
{
    // A directory in place of LYROrderG.ini makes every write fail. NextOrderNumber then throws
    // EInOutError on each call instead of handing out an unrecorded number, and a plain setter
    // fails the same way.
    ASSERT_TRUE(QDir(fDir.path()).mkdir("LYROrderG.ini"));
    EXPECT_THROW(NextOrderNumber(), EInOutError);
    EXPECT_THROW(NextOrderNumber(), EInOutError);
    EXPECT_THROW(IniG().SetOptiker_KdNr("1"), EInOutError);
}

TEST_F(SettingsTest, PresetListsAndLinks)
{
    // GlasEdvSperre has no entry 3, and the list below ends at X1, so entry 4 is left out.
    WriteFile("LYROrderPreset.dat",
              "[GlasEdvSperre]\r\n1=ABC\r\n2=X1\r\n4=nie\r\n[BeschEdvSperre]\r\n1=HC\r\n"
              "[InternetUrl1]\r\n1=Katalog\r\n2=Preise\r\n[InternetUrl2]\r\n1=http://a\r\n2=http://b\r\n");
    TLYROrderIniPreset &p = IniPreset();
    EXPECT_FALSE(p.GlasEdvGesperrt("abc")); // not loaded yet
    // Lookups see the lists only after LoadData; before it, even "abc" counts as not blocked.
    p.LoadData();
    EXPECT_TRUE(p.Loaded());
    // Matching ignores case but needs the whole entry: "abc" matches ABC, "AB" does not.
    EXPECT_TRUE(p.GlasEdvGesperrt("abc"));
    EXPECT_FALSE(p.GlasEdvGesperrt("AB"));
    EXPECT_EQ(p.GlasEdvSperreListe(), QStringLiteral("ABC\r\nX1"));
    EXPECT_EQ(p.BeschEdvSperreListe(), QStringLiteral("HC"));
    // The titles replace the list's earlier content instead of being appended to it.
    QStringList titles{"alt"};
    p.InternetUrlBezeichnungenToStrings(titles);
    EXPECT_EQ(titles, (QStringList{"Katalog", "Preise"}));
    // A title is found regardless of case and yields the URL under the same key in InternetUrl2;
    // an unknown title yields an empty string.
    EXPECT_EQ(p.InternetUrlFromBezeichnung("PREISE"), QStringLiteral("http://b"));
    EXPECT_EQ(p.InternetUrlFromBezeichnung("fehlt"), QString());
}

TEST_F(SettingsTest, WindowPlacement)
{
    // Without a stored placement the default rectangle is 800 by 600 at 100,100.
    EXPECT_EQ(RestoreWindowPlacement(true), QRect(100, 100, 800, 600));
    // Negative positions become 0. With the flag set, 640 by 480 comes back as 800 by 600.
    // Unreadable text gives an all-zero rectangle.
    EXPECT_EQ(WindowPlacementFromText("-20/-5/640/480", true), QRect(0, 0, 800, 600));
    EXPECT_EQ(WindowPlacementFromText("-20/-5/640/480", false), QRect(0, 0, 640, 480));
    EXPECT_EQ(WindowPlacementFromText("x//", false), QRect(0, 0, 0, 0));
    // Only the placement saved with false is stored; saving with true leaves the earlier text in
    // place.
    SaveWindowPlacement(QRect(10, 20, 1024, 768), false);
    SaveWindowPlacement(QRect(0, 0, 1920, 1080), true);
    EXPECT_EQ(IniG().WindowPlacement(), QStringLiteral("10/20/1024/768"));
}
