#include "app/inifile.h"

#include "base/textcodec.h"

#include <QFile>
#include <QSaveFile>

namespace {

QStringList readLines(const QString &fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return DecodeLines(f.readAll());
}

// Section name of a "[name]" line, or a null string for other lines.
QString sectionOf(const QString &line)
{
    const QString t = line.trimmed();
    if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')))
        return t.mid(1, t.size() - 2).trimmed();
    return QString();
}

bool keyMatches(const QString &line, const QString &key, QString *value = nullptr)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return false;
    if (line.left(eq).trimmed().compare(key.trimmed(), Qt::CaseInsensitive) != 0)
        return false;
    if (value)
        *value = line.mid(eq + 1).trimmed();
    return true;
}

} // namespace

TIniFile::TIniFile(QString fileName) : fFileName(std::move(fileName)) {}

QString TIniFile::ReadString(const QString &aSection, const QString &aKey, const QString &aDefault) const
{
    bool inSection = false;
    for (const QString &line : readLines(fFileName)) {
        const QString section = sectionOf(line);
        if (!section.isNull()) {
            inSection = section.compare(aSection.trimmed(), Qt::CaseInsensitive) == 0;
            continue;
        }
        QString value;
        if (inSection && keyMatches(line, aKey, &value))
            return value.left(kMaxValueLength);
    }
    return aDefault;
}

bool TIniFile::WriteString(const QString &aSection, const QString &aKey, const QString &aValue) const
{
    QStringList lines = readLines(fFileName);
    const QString newLine = aKey + QLatin1Char('=') + aValue;
    qsizetype sectionStart = -1; // index of the section line
    qsizetype insertAt = -1;     // after the last non-empty line of the section
    bool done = false;
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size() && !done; ++i) {
        const QString section = sectionOf(lines.at(i));
        if (!section.isNull()) {
            if (inSection)
                break; // key not in the section: insert below
            inSection = section.compare(aSection.trimmed(), Qt::CaseInsensitive) == 0;
            if (inSection) {
                sectionStart = i;
                insertAt = i + 1;
            }
            continue;
        }
        if (!inSection)
            continue;
        if (keyMatches(lines.at(i), aKey)) {
            lines[i] = newLine;
            done = true;
        } else if (!lines.at(i).trimmed().isEmpty()) {
            insertAt = i + 1;
        }
    }
    if (!done) {
        if (sectionStart >= 0) {
            lines.insert(insertAt, newLine);
        } else {
            if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
                lines.append(QString());
            lines.append(QLatin1Char('[') + aSection + QLatin1Char(']'));
            lines.append(newLine);
        }
    }
    QSaveFile f(fFileName);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(EncodeAnsiLines(lines));
    return f.commit();
}
