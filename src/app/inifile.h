#pragma once
// One INI file, read and written the way the program's settings need: every
// read goes to the file, every write replaces the value in place at once.

#include <QString>
#include <functional>

class TIniFile
{
public:
    explicit TIniFile(QString fileName);

    const QString &FileName() const { return fFileName; }

    // The text after the first "=", blanks trimmed, cut to 254 characters;
    // aDefault when the file, section or key is missing. Names ignore case.
    QString ReadString(const QString &aSection, const QString &aKey, const QString &aDefault) const;
    // Creates file, section and key as needed; other lines stay unchanged and the
    // file keeps its encoding (Windows-1252, or the one its byte-order mark names).
    // A value longer than kMaxValueLength is stored cut, so it reads back as stored.
    // Raises EInOutError, leaving the file as it was, when a name or the value cannot
    // be stored (line break, "=" in the key, empty name) or the file cannot be
    // locked, read or written.
    void WriteString(const QString &aSection, const QString &aKey, const QString &aValue) const;
    // Read-modify-write of one value that no other process can come between:
    // aNewValue gets the current value (aDefault when missing) and returns the
    // value to store. Returns the stored value; failures as WriteString.
    QString UpdateString(const QString &aSection, const QString &aKey, const QString &aDefault,
                         const std::function<QString(const QString &)> &aNewValue) const;

    static constexpr int kMaxValueLength = 254;
    // How long a write waits for another process's write to end.
    static constexpr int kLockTimeoutMs = 5 * 1000;

private:
    QString fFileName;
};
