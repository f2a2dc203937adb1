/*
 * Tests TIniFile against files written byte for byte. Reading is case-insensitive and returns
 * trimmed values, defaults for anything missing, and values cut to 254 characters. Writing changes
 * only the one key's line, keeps the file's encoding and creates a missing file. Unwritable
 * targets and names that would not read back raise EInOutError and leave the file unchanged.
 * UpdateString reads and writes under one lock.
 */
#include "app/inifile.h"

#include "base/exceptions.h"
#include "support/testfiles.h"

#include <QDir>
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
    // The value is trimmed. An empty value is returned as empty, not as the default. Keys of
    // another section are not found.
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
    // Only the first "=" separates key and value. 300 characters are read back as 254. Bytes
    // without a byte-order mark are read as Windows-1252.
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
    // The existing line takes the caller's spelling of the key. A new key goes after the section's
    // last key, before its blank line. A new section is appended after a blank line.
    ini.WriteString("MAIL", "smtphost", "neu");
    ini.WriteString("Mail", "Neu", "ä");
    ini.WriteString("Vorgabe", "x", "1");
    EXPECT_EQ(ReadFileBytes(path()),
              QByteArray("; Kopf\r\n[Mail]\r\nsmtphost=neu\r\n; mitte\r\nPort=25\r\nNeu=\xE4\r\n\r\n"
                         "[Tracer]\r\nTyp=1\r\n\r\n[Vorgabe]\r\nx=1\r\n"));
}

TEST_F(IniFileTest, CreatesMissingFileAndReportsAFileThatCannotBeWritten)
{
    TIniFile ini(path());
    ini.WriteString("Vorgabe", "LetzteAuftragsNr", "1001");
    EXPECT_EQ(ReadFileBytes(path()), QByteArray("[Vorgabe]\r\nLetzteAuftragsNr=1001\r\n"));

    TIniFile missingDir(dir.filePath("nicht/da.ini"));
    // A write into a missing folder throws, and reading still gives the default.
    EXPECT_THROW(missingDir.WriteString("A", "b", "c"), EInOutError);
    EXPECT_EQ(missingDir.ReadString("A", "b", "d"), QStringLiteral("d"));
    // A folder where the file should be cannot be written, not even by root.
    ASSERT_TRUE(QDir(dir.path()).mkdir("ordner.ini"));
    EXPECT_THROW(TIniFile(dir.filePath("ordner.ini")).WriteString("A", "b", "c"), EInOutError);
    // The failed write leaves the folder in place.
    EXPECT_TRUE(QFileInfo(dir.filePath("ordner.ini")).isDir());
}

namespace {

QByteArray utf16le(const QString &text)
{
    // UTF-16 little-endian with byte-order mark, built by hand: low byte, then high byte of each
    // character.
    QByteArray bytes("\xFF\xFE");
    for (const QChar c : text)
        bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return bytes;
}

} // namespace

TEST_F(IniFileTest, AWriteChangesItsOwnKeyOnlyAndKeepsTheEncoding)
{
    const QString lodz = QStringLiteral("Optik \u0141\u00F3d\u017A");
    const struct
    {
        const char *name;
        QByteArray before;
        const char *section;
        const char *key;
        QString value;
        QByteArray after;
    } cases[] = {
        {"same key in an earlier section", "[Tracer]\r\nTyp=1\r\n[Mail]\r\nTyp=2\r\n", "Mail", "typ", "3",
         "[Tracer]\r\nTyp=1\r\n[Mail]\r\ntyp=3\r\n"},
        {"same key in a later section", "[Mail]\r\nHost=h\r\n[Tracer]\r\nTyp=1\r\n", "Mail", "Typ", "3",
         "[Mail]\r\nHost=h\r\nTyp=3\r\n[Tracer]\r\nTyp=1\r\n"},
        {"key in the value of another key", "[Mail]\r\nHost=Typ=1\r\n", "Mail", "Typ", "3",
         "[Mail]\r\nHost=Typ=1\r\nTyp=3\r\n"},
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBF[Optiker]\r\nName=" + lodz.toUtf8() + "\r\nKdNr=1\r\n", "Optiker",
         "KdNr", QStringLiteral("Grüß"),
         "\xEF\xBB\xBF[Optiker]\r\nName=" + lodz.toUtf8() + "\r\nKdNr=Gr\xC3\xBC\xC3\x9F\r\n"},
        {"UTF-16 with byte-order mark", utf16le("[Optiker]\r\nName=" + lodz + "\r\n"), "Optiker", "KdNr", "7",
         utf16le("[Optiker]\r\nName=" + lodz + "\r\nKdNr=7\r\n")},
        {"Windows-1252", "[Optiker]\r\nName=M\xFCller\r\n", "Optiker", "Ort", QStringLiteral("Köln"),
         "[Optiker]\r\nName=M\xFCller\r\nOrt=K\xF6ln\r\n"},
        {"longer than 254 characters is stored cut", "", "A", "k", QString(300, 'x'),
         "[A]\r\nk=" + QByteArray(254, 'x') + "\r\n"},
    };
    // For each case: the file bytes must match exactly, the value must read back cut to
    // kMaxValueLength, and no ".lck" file may remain.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WriteFileBytes(path(), c.before);
        TIniFile ini(path());
        ini.WriteString(c.section, c.key, c.value);
        EXPECT_EQ(ReadFileBytes(path()), c.after);
        EXPECT_EQ(ini.ReadString(c.section, c.key, "d"), c.value.left(TIniFile::kMaxValueLength));
        EXPECT_FALSE(QFile::exists(path() + ".lck"));
    }
    // A new TIniFile reads the cut value from disk, so the cut is in the file and not only in
    // memory.
    EXPECT_EQ(TIniFile(path()).ReadString("A", "k", "d"), QString(254, 'x'));
}

TEST_F(IniFileTest, NamesAndValuesThatWouldNotReadBackAreRefused)
{
    const QByteArray before("[A]\r\nk=1\r\n[B]\r\nm=2\r\n");
    const struct
    {
        const char *section;
        const char *key;
        const char *value;
        const char *reason;
    } cases[] = {
        {"A", "k", "x\r\n[B]", "Zeilenumbruch"},     {"A", "k", "x\ry", "Zeilenumbruch"},
        {"A", "k", "x\ny", "Zeilenumbruch"},         {"A", "k\n", "x", "Zeilenumbruch"},
        {"A\r\nB", "k", "x", "Zeilenumbruch"},       {"A", "k=1", "x", "kein \"=\""},
        {"A", "", "x", "Schlüssel darf nicht leer"}, {"A", "  ", "x", "Schlüssel darf nicht leer"},
        {"", "k", "x", "Abschnitt darf nicht leer"}, {"A", "[B", "x]", "nicht mit \"[\""},
    };
    // Each case must throw with "nicht gespeichert" and its reason, and leave the file's bytes
    // unchanged.
    for (const auto &c : cases) {
        SCOPED_TRACE((QByteArray(c.section) + "|" + c.key + "|" + c.value).toStdString());
        WriteFileBytes(path(), before);
        try {
            TIniFile(path()).WriteString(c.section, c.key, c.value);
            ADD_FAILURE() << "not refused";
        } catch (const EInOutError &e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("nicht gespeichert"))) << e.what();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.reason))) << e.what();
        }
        EXPECT_EQ(ReadFileBytes(path()), before);
    }
}

TEST_F(IniFileTest, UpdateReadsAndWritesUnderOneLock)
{
    TIniFile ini(path());
    QStringList seen;
    // twice records each current value it is given and returns it doubled.
    const auto twice = [&seen](const QString &current) {
        seen << current;
        return QString::number(current.toInt() * 2);
    };
    // With no value stored, the default "21" is passed in and 42 comes out. The second call sees
    // 42 and gives 84.
    EXPECT_EQ(ini.UpdateString("Z", "n", "21", twice), QStringLiteral("42"));
    EXPECT_EQ(ini.UpdateString("Z", "n", "21", twice), QStringLiteral("84"));
    EXPECT_EQ(seen, (QStringList{"21", "42"}));
    EXPECT_EQ(ReadFileBytes(path()), QByteArray("[Z]\r\nn=84\r\n"));

    // A failure while the new value is worked out writes nothing and frees the lock.
    EXPECT_THROW(ini.UpdateString("Z", "n", "", [](const QString &) -> QString { throw EInOutError("x"); }),
                 EInOutError);
    EXPECT_EQ(ReadFileBytes(path()), QByteArray("[Z]\r\nn=84\r\n"));
    EXPECT_FALSE(QFile::exists(path() + ".lck"));
}
