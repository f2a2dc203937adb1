#include "app/inifile.h"

#include "support/testfiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

class IniFileTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath("t.ini"); }
};

TEST_F(IniFileTest, ReadsCaseInsensitiveWithDefaults)
{
    WriteFileBytes(path(), "; Kommentar\r\n[Mail]\r\nSmtpHost = mail.example \r\nLeer=\r\n[Other]\r\nx=1\r\n");
    TIniFile ini(path());
    EXPECT_EQ(ini.ReadString("mail", "SMTPHOST", "d"), QStringLiteral("mail.example"));
    EXPECT_EQ(ini.ReadString("Mail", "Leer", "d"), QString());
    EXPECT_EQ(ini.ReadString("Mail", "x", "d"), QStringLiteral("d"));
    EXPECT_EQ(ini.ReadString("Fehlt", "x", "d"), QStringLiteral("d"));
    EXPECT_EQ(TIniFile(dir.filePath("none.ini")).ReadString("Mail", "x", "d"), QStringLiteral("d"));
}

TEST_F(IniFileTest, ValueAfterFirstEqualsAndCut)
{
    WriteFileBytes(path(), "[A]\r\nk=a=b\r\nlong=" + QByteArray(300, 'x') + "\r\nu=Gr\xFC\xDF\r\n");
    TIniFile ini(path());
    EXPECT_EQ(ini.ReadString("A", "k", ""), QStringLiteral("a=b"));
    EXPECT_EQ(ini.ReadString("A", "long", ""), QString(254, 'x'));
    EXPECT_EQ(ini.ReadString("A", "u", ""), QStringLiteral("Grüß"));
}

TEST_F(IniFileTest, WritesInPlaceKeepingOtherLines)
{
    WriteFileBytes(path(), "; Kopf\r\n[Mail]\r\nSmtpHost=alt\r\n; mitte\r\nPort=25\r\n\r\n[Tracer]\r\nTyp=1\r\n");
    TIniFile ini(path());
    ASSERT_TRUE(ini.WriteString("MAIL", "smtphost", "neu"));
    ASSERT_TRUE(ini.WriteString("Mail", "Neu", "ä"));
    ASSERT_TRUE(ini.WriteString("Vorgabe", "x", "1"));
    EXPECT_EQ(ReadFileBytes(path()),
              QByteArray("; Kopf\r\n[Mail]\r\nsmtphost=neu\r\n; mitte\r\nPort=25\r\nNeu=\xE4\r\n\r\n"
                         "[Tracer]\r\nTyp=1\r\n\r\n[Vorgabe]\r\nx=1\r\n"));
}

TEST_F(IniFileTest, CreatesMissingFileAndFailsQuietlyWhenUnwritable)
{
    TIniFile ini(path());
    ASSERT_TRUE(ini.WriteString("Vorgabe", "LetzteAuftragsNr", "1001"));
    EXPECT_EQ(ReadFileBytes(path()), QByteArray("[Vorgabe]\r\nLetzteAuftragsNr=1001\r\n"));
    TIniFile missingDir(dir.filePath("nicht/da.ini"));
    EXPECT_FALSE(missingDir.WriteString("A", "b", "c"));
    EXPECT_EQ(missingDir.ReadString("A", "b", "d"), QStringLiteral("d"));
}
