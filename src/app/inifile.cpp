/*
 * Reads and writes INI-style settings files line by line, keeping the file's byte-order-mark
 * encoding, or the ANSI encoding when there is none. ReadString reads without a lock and falls
 * back to the default. UpdateString performs a locked read-modify-write: it checks the names,
 * locates or inserts the key with findKey, rewrites the file atomically and then reads it back to
 * confirm the content. Section and key names match case-insensitively after trimming, and values
 * are cut to kMaxValueLength on both paths.
 */
#include "app/inifile.h"

#include "base/atomicfile.h"
#include "base/exceptions.h"
#include "base/sidecarfilelock.h"
#include "base/textcodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <optional>
#include <utility>

namespace {

// The file's lines and, when it starts with one, the encoding its byte-order mark names.
struct IniText
{
    QStringList lines;
    // Empty when the file has no mark; encodeText then writes the lines as ANSI.
    std::optional<QStringConverter::Encoding> bomEncoding;
};

std::optional<QStringConverter::Encoding> bomEncodingOf(const QByteArray &bytes)
{
    // The marks DecodeText reads.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QStringConverter::Utf8;
    if (bytes.startsWith("\xFF\xFE"))
        return QStringConverter::Utf16LE;
    if (bytes.startsWith("\xFE\xFF"))
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

// False when the file exists but cannot be read.
bool readText(const QString &fileName, IniText &text)
{
    QFile f(fileName);
    // A file that cannot be opened counts as empty, and so as readable, only when it does not
    // exist.
    if (!f.open(QIODevice::ReadOnly))
        return !QFileInfo::exists(fileName);
    const QByteArray bytes = f.readAll();
    text.lines = DecodeLines(bytes);
    text.bomEncoding = bomEncodingOf(bytes);
    return true;
}

QByteArray encodeText(const IniText &text)
{
    if (!text.bomEncoding)
        return EncodeAnsiLines(text.lines);
    QStringEncoder encoder(*text.bomEncoding, QStringConverter::Flag::WriteBom);
    // With a mark, the text is written in the same encoding with the mark again, and every line
    // ends with CRLF, the last one included.
    return encoder(text.lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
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
    // Only the first '=' splits the line, so in "a=b=c" the key is "a" and the value is "b=c".
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return false;
    if (line.left(eq).trimmed().compare(key.trimmed(), Qt::CaseInsensitive) != 0)
        return false;
    if (value)
        *value = line.mid(eq + 1).trimmed();
    return true;
}

// The line of the key in the section, or -1; *insertAt is where a new key goes
// (-1 when the section is missing).
qsizetype findKey(const QStringList &lines, const QString &aSection, const QString &aKey, qsizetype *insertAt)
{
    *insertAt = -1;
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString section = sectionOf(lines.at(i));
        if (!section.isNull()) {
            // The next section header ends the search; insertAt then points below the section's
            // last non-empty line.
            if (inSection)
                return -1; // key not in the section: insert below
            inSection = section.compare(aSection.trimmed(), Qt::CaseInsensitive) == 0;
            if (inSection)
                *insertAt = i + 1;
            continue;
        }
        if (!inSection)
            continue;
        if (keyMatches(lines.at(i), aKey))
            return i;
        // Blank lines do not move insertAt: with "[A]", "x=1", "", "[B]", a new key in A goes
        // directly after "x=1", ahead of the blank line.
        if (!lines.at(i).trimmed().isEmpty())
            *insertAt = i + 1;
    }
    return -1;
}

bool hasLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

// Why the names or the value cannot be stored so that they read back, or empty.
QString refusal(const QString &aSection, const QString &aKey, const QString &aValue)
{
    if (hasLineBreak(aSection) || hasLineBreak(aKey) || hasLineBreak(aValue))
        return QStringLiteral("Abschnitt, Schlüssel und Wert dürfen keinen Zeilenumbruch enthalten.");
    if (aSection.trimmed().isEmpty())
        return QStringLiteral("Der Abschnitt darf nicht leer sein.");
    if (aKey.trimmed().isEmpty())
        return QStringLiteral("Der Schlüssel darf nicht leer sein.");
    // An empty value is allowed; only line breaks make a value unusable.
    if (aKey.contains(QLatin1Char('=')))
        return QStringLiteral("Der Schlüssel darf kein \"=\" enthalten.");
    // "[k=v]" would be read as a section line.
    if (aKey.trimmed().startsWith(QLatin1Char('[')))
        return QStringLiteral("Der Schlüssel darf nicht mit \"[\" beginnen.");
    return {};
}

[[noreturn]] void raiseNotStored(const QString &aSection, const QString &aKey, const QString &reason)
{
    throw EInOutError(QStringLiteral("TIniFile.WriteString -> Die Einstellung \"%1\" im Abschnitt [%2] "
                                     "wurde nicht gespeichert. %3")
                          .arg(aKey, aSection, reason));
}

} // namespace

TIniFile::TIniFile(QString fileName) : fFileName(std::move(fileName)) {}

QString TIniFile::ReadString(const QString &aSection, const QString &aKey, const QString &aDefault) const
{
    IniText text;
    // A read failure leaves the lines empty, so an unreadable file yields the default.
    readText(fFileName, text);
    bool inSection = false;
    for (const QString &line : std::as_const(text.lines)) {
        const QString section = sectionOf(line);
        if (!section.isNull()) {
            // A section can occur more than once; keys are searched in every occurrence, and the
            // first match wins.
            inSection = section.compare(aSection.trimmed(), Qt::CaseInsensitive) == 0;
            continue;
        }
        QString value;
        if (inSection && keyMatches(line, aKey, &value))
            return value.left(kMaxValueLength);
    }
    return aDefault;
}

void TIniFile::WriteString(const QString &aSection, const QString &aKey, const QString &aValue) const
{
    // The current value is ignored; the given value is stored as it is.
    UpdateString(aSection, aKey, QString(), [&aValue](const QString &) { return aValue; });
}

QString TIniFile::UpdateString(const QString &aSection, const QString &aKey, const QString &aDefault,
                               const std::function<QString(const QString &)> &aNewValue) const
{
    const QString name = QDir::toNativeSeparators(fFileName);
    // The names are checked with an empty value first, so bad names are refused before any lock is
    // taken.
    QString reason = refusal(aSection, aKey, QString());
    if (!reason.isEmpty())
        raiseNotStored(aSection, aKey, reason);

    // Other processes and workstations write this file too; without the lock one
    // of two simultaneous writes would be lost.
    TSidecarFileLock lock(fFileName);
    if (!lock.Lock(kLockTimeoutMs))
        raiseNotStored(aSection, aKey, lock.FailureText());

    IniText text;
    // An existing file that cannot be read is not overwritten, since its settings would be lost.
    if (!readText(fFileName, text))
        raiseNotStored(aSection, aKey,
                       QStringLiteral("Die Einstellungsdatei \"%1\" kann nicht gelesen werden.").arg(name));
    qsizetype insertAt = -1;
    const qsizetype line = findKey(text.lines, aSection, aKey, &insertAt);
    // A missing key passes aDefault to aNewValue.
    QString current = aDefault;
    if (line >= 0)
        keyMatches(text.lines.at(line), aKey, &current);

    // The callback sees the current value cut to the limit, as ReadString would return it, and its
    // result is cut the same way before it is checked.
    const QString value = aNewValue(current.left(kMaxValueLength)).left(kMaxValueLength);
    reason = refusal(aSection, aKey, value);
    if (!reason.isEmpty())
        raiseNotStored(aSection, aKey, reason);

    const QString newLine = aKey + QLatin1Char('=') + value;
    if (line >= 0) {
        text.lines[line] = newLine;
    } else if (insertAt >= 0) {
        text.lines.insert(insertAt, newLine);
    } else {
        // A new section is separated by one blank line, unless the file is empty or already ends
        // in a blank line.
        if (!text.lines.isEmpty() && !text.lines.last().trimmed().isEmpty())
            text.lines.append(QString());
        text.lines.append(QLatin1Char('[') + aSection + QLatin1Char(']'));
        text.lines.append(newLine);
    }

    const QByteArray bytes = encodeText(text);
    TAtomicFile f(fFileName);
    if (!f.Open() || !f.Write(bytes) || !f.Commit())
        raiseNotStored(aSection, aKey, f.ErrorText());
    // A full disk or a share that drops writes can report success; what counts is
    // what the next reader gets.
    QFile check(fFileName);
    // The whole file is compared byte for byte with what was meant to be written.
    if (!check.open(QIODevice::ReadOnly) || check.readAll() != bytes)
        raiseNotStored(aSection, aKey,
                       QStringLiteral("Die Einstellungsdatei \"%1\" enthält nach dem Schreiben "
                                      "nicht den neuen Inhalt.")
                           .arg(name));
    // The stored value is returned, possibly shortened, so the caller knows what the file now
    // holds.
    return value;
}
