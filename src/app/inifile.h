#pragma once
// One INI file, read and written the way the program's settings need: every
// read goes to the file, every write replaces the value in place at once.

#include <QString>

class TIniFile
{
public:
    explicit TIniFile(QString fileName);

    const QString &FileName() const { return fFileName; }

    // The text after the first "=", blanks trimmed, cut to 254 characters;
    // aDefault when the file, section or key is missing. Names ignore case.
    QString ReadString(const QString &aSection, const QString &aKey, const QString &aDefault) const;
    // Creates file, section and key as needed; other lines stay unchanged. The
    // file is replaced atomically; a file that cannot be written is left as it was.
    bool WriteString(const QString &aSection, const QString &aKey, const QString &aValue) const;

    static constexpr int kMaxValueLength = 254;

private:
    QString fFileName;
};
