/*
 * Gives the settings files typed reading and writing on top of one TIniFile. Each access builds a
 * fresh TIniFile from FileName(), so every read and write goes straight to the file, and no value
 * is cached between calls. The layers run from typed accessors through ReadText/WriteText and
 * ReadRaw/WriteRaw to TIniFile. Integer, flag, decimal, directory and encrypted values are
 * converted to and from text at the top layer. UpdateInteger instead goes through
 * TIniFile::UpdateString, so its parse, compute and format steps all run under the file's lock.
 */
#include "app/lyrorderini.h"

#include "app/directories.h"
#include "app/settingscipher.h"
#include "base/exceptions.h"
#include "base/stringhelpers.h"
#include "base/valuetext.h"

TLYROrderIni::TLYROrderIni(QString bareFileName) : fBareFileName(std::move(bareFileName)) {}

QString TLYROrderIni::FileName() const
{
    // BaseDir() is asked on every call, so a changed base directory takes effect with the next
    // read or write.
    return BaseDir() + QLatin1Char('/') + fBareFileName;
}

TIniFile TLYROrderIni::file() const
{
    // Holds no open handle; each read or write opens, locks and closes the file on its own.
    return TIniFile(FileName());
}

QString TLYROrderIni::EncryptValue(const QString &text)
{
    // The :: qualifier selects the free function; an unqualified name would find this static
    // member and call itself.
    return ::EncryptValue(text);
}

QString TLYROrderIni::DecryptValue(const QString &text)
{
    return ::DecryptValue(text);
}

QString TLYROrderIni::ReadRaw(const QString &aSection, const QString &aKey, const QString &aDefault) const
{
    return file().ReadString(aSection, aKey, aDefault);
}

void TLYROrderIni::WriteRaw(const QString &aSection, const QString &aKey, const QString &aValue) const
{
    file().WriteString(aSection, aKey, aValue);
}

QString TLYROrderIni::ReadText(const char *aSection, const char *aKey, const QString &aDefault) const
{
    // Section and key literals are widened as Latin-1, so the names used by subclasses must be
    // Latin-1 text.
    return ReadRaw(QLatin1String(aSection), QLatin1String(aKey), aDefault);
}

void TLYROrderIni::WriteText(const char *aSection, const char *aKey, const QString &aValue) const
{
    WriteRaw(QLatin1String(aSection), QLatin1String(aKey), aValue);
}

qint64 TLYROrderIni::ReadInteger(const char *aSection, const char *aKey, const QString &aDefault) const
{
    return ParseInteger(ReadText(aSection, aKey, aDefault));
}

void TLYROrderIni::WriteInteger(const char *aSection, const char *aKey, qint64 aValue) const
{
    WriteText(aSection, aKey, QString::number(aValue));
}

qint64 TLYROrderIni::UpdateInteger(const char *aSection, const char *aKey, const QString &aDefault,
                                   const std::function<qint64(qint64)> &aNewValue) const
{
    // The lambda runs inside the lock. A missing key is parsed from aDefault, and the result is
    // stored as decimal text: current "1000", aNewValue returns 1001, and "1001" is written.
    const QString stored = file().UpdateString(QLatin1String(aSection), QLatin1String(aKey), aDefault,
                                               [&aNewValue](const QString &current) {
                                                   return QString::number(aNewValue(ParseInteger(current)));
                                               });
    // The stored text is a plain decimal number well under the length cut, so parsing it gives
    // back exactly the value aNewValue returned.
    return ParseInteger(stored);
}

qint64 TLYROrderIni::ReadStrictInteger(const char *aSection, const char *aKey, const QString &aDefault) const
{
    const QString text = ReadText(aSection, aKey, aDefault);
    bool ok = false;
    // A key that is present with an empty value gives empty text here, which fails the conversion
    // and raises, unlike ReadInteger, which reads it as 0.
    const qint64 v = text.toLongLong(&ok, 10);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text));
    return v;
}

bool TLYROrderIni::ReadFlag(const char *aSection, const char *aKey, const QString &aDefault) const
{
    // Only positive numbers count as set: "2" reads true, while "-1" and "0" read false.
    return ReadInteger(aSection, aKey, aDefault) > 0;
}

bool TLYROrderIni::ReadFirstCharFlag(const char *aSection, const char *aKey, const QString &aDefault) const
{
    // Only the first character decides: "1", "10" and "1abc" read true, while "01" and "yes" read
    // false.
    return ReadText(aSection, aKey, aDefault).startsWith(QLatin1Char('1'));
}

void TLYROrderIni::WriteFlag(const char *aSection, const char *aKey, bool aValue) const
{
    // Writes "1" or "0", which both ReadFlag and ReadFirstCharFlag read back as the same flag.
    WriteText(aSection, aKey, aValue ? QStringLiteral("1") : QStringLiteral("0"));
}

double TLYROrderIni::ReadDecimal(const char *aSection, const char *aKey, const QString &aDefault) const
{
    return ParseDecimal(ReadText(aSection, aKey, aDefault));
}

void TLYROrderIni::WriteDecimal(const char *aSection, const char *aKey, double aValue) const
{
    WriteText(aSection, aKey, FormatGeneral(aValue));
}

QString TLYROrderIni::ReadDirectory(const char *aSection, const char *aKey, const QString &aDefault) const
{
    return StripTrailingBackslash(ReadText(aSection, aKey, aDefault));
}

QString TLYROrderIni::ReadEncrypted(const char *aSection, const char *aKey) const
{
    // No default is passed, so a missing key hands empty text to DecryptValue.
    return DecryptValue(ReadText(aSection, aKey));
}

void TLYROrderIni::WriteEncrypted(const char *aSection, const char *aKey, const QString &aValue) const
{
    WriteText(aSection, aKey, EncryptValue(aValue));
}
