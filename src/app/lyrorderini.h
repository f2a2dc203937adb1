#pragma once
// Common ground of the three settings files: typed reading and writing of one
// INI file in the base directory, with the value cipher.

#include "app/inifile.h"

#include <QString>
#include <functional>

class TLYROrderIni
{
public:
    explicit TLYROrderIni(QString bareFileName);
    virtual ~TLYROrderIni() = default;

    // Full path: BaseDir() + "/" + the file's name, evaluated at every call.
    QString FileName() const;

    static QString EncryptValue(const QString &text);
    static QString DecryptValue(const QString &text);

    // Raw access by section and key, as stored (used by the support tool).
    // Writes raise EInOutError when the value cannot be stored (TIniFile::WriteString);
    // so do the typed setters below.
    QString ReadRaw(const QString &aSection, const QString &aKey, const QString &aDefault = {}) const;
    void WriteRaw(const QString &aSection, const QString &aKey, const QString &aValue) const;

protected:
    QString ReadText(const char *aSection, const char *aKey, const QString &aDefault = {}) const;
    void WriteText(const char *aSection, const char *aKey, const QString &aValue) const;
    // Integer reading: empty, "0" or not an integer give 0.
    qint64 ReadInteger(const char *aSection, const char *aKey, const QString &aDefault = {}) const;
    void WriteInteger(const char *aSection, const char *aKey, qint64 aValue) const;
    // Read-modify-write that no other process can come between: aNewValue gets the
    // value as ReadInteger reads it and returns the one to store, which is returned.
    qint64 UpdateInteger(const char *aSection, const char *aKey, const QString &aDefault,
                         const std::function<qint64(qint64)> &aNewValue) const;
    // Strict integer: text that is not an integer raises EConvertError.
    qint64 ReadStrictInteger(const char *aSection, const char *aKey, const QString &aDefault) const;
    bool ReadFlag(const char *aSection, const char *aKey, const QString &aDefault = {}) const;
    bool ReadFirstCharFlag(const char *aSection, const char *aKey, const QString &aDefault = {}) const;
    void WriteFlag(const char *aSection, const char *aKey, bool aValue) const;
    double ReadDecimal(const char *aSection, const char *aKey, const QString &aDefault = {}) const;
    void WriteDecimal(const char *aSection, const char *aKey, double aValue) const;
    // Directory values lose one trailing "\" or "/".
    QString ReadDirectory(const char *aSection, const char *aKey, const QString &aDefault = {}) const;
    QString ReadEncrypted(const char *aSection, const char *aKey) const;
    void WriteEncrypted(const char *aSection, const char *aKey, const QString &aValue) const;

private:
    TIniFile file() const;
    QString fBareFileName;
};
