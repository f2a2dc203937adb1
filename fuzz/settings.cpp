// Fuzz target: reading and writing one value of a settings file.
//
// Input: "section<TAB>key<TAB>value", a NUL byte, then the file as stored. A write may be
// refused with an exception, and then the file keeps its bytes; an accepted write reads
// back as written and leaves every other value of the file as it was.

#include "app/inifile.h"
#include "app/settingscipher.h"
#include "base/textcodec.h"
#include "fuzzfiles.h"

#include <QFile>
#include <QList>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

struct TEintrag
{
    QString section;
    QString key;
};

QByteArray FileBytes(const QString &aPath)
{
    QFile file(aPath);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return file.readAll();
}

// The section and key of every "key=value" line, found the way the file is read.
QList<TEintrag> Eintraege(const QByteArray &aBytes)
{
    QList<TEintrag> eintraege;
    QString section;
    for (const QString &line : DecodeLines(aBytes)) {
        const QString t = line.trimmed();
        if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')))
            section = t.mid(1, t.size() - 2).trimmed();
        else if (line.contains(QLatin1Char('=')))
            eintraege.append({section, line.section(QLatin1Char('='), 0, 0).trimmed()});
    }
    return eintraege;
}

bool Gleich(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

[[noreturn]] void Fehler(const char *aWas, const QString &aSection, const QString &aKey, const QString &aErwartet,
                         const QString &aGelesen)
{
    std::fprintf(stderr, "%s: [%s] %s: expected \"%s\", read \"%s\"\n", aWas, qPrintable(aSection), qPrintable(aKey),
                 qPrintable(aErwartet), qPrintable(aGelesen));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *aData, std::size_t aSize)
{
    const QByteArray input = FuzzBytes(aData, aSize);
    const qsizetype nul = input.indexOf('\0');
    const QStringList felder = DecodeAnsi(nul < 0 ? input : input.left(nul)).split(QLatin1Char('\t'));
    const QString section = felder.value(0);
    const QString key = felder.value(1);
    const QString value = felder.value(2);
    const QByteArray vorher = nul < 0 ? QByteArray() : input.mid(nul + 1);

    // Some values are stored ciphered: garbage must decrypt to something, and text back to itself.
    DecryptValue(value);
    const QString verschluesselt = EncryptValue(value);
    if (DecryptValue(verschluesselt) != value)
        Fehler("cipher round trip", section, key, value, DecryptValue(verschluesselt));

    const QString path = WriteFuzzFile(QStringLiteral("LYROrderG.ini"), vorher);
    const TIniFile ini(path);
    const QString kFehlt(QChar(0xFFFF)); // a non-character: no real value holds it
    const QList<TEintrag> andere = Eintraege(vorher);
    QStringList andereVorher;
    for (const TEintrag &e : andere)
        andereVorher.append(ini.ReadString(e.section, e.key, kFehlt));

    try {
        ini.WriteString(section, key, value);
    } catch (const std::exception &) {
        if (FileBytes(path) != vorher)
            Fehler("refused write changed the file", section, key, value, DecodeAnsi(FileBytes(path)));
        return 0;
    }

    const QString gelesen = ini.ReadString(section, key, kFehlt);
    const int max = TIniFile::kMaxValueLength;
    if (gelesen != value.trimmed().left(max) && gelesen != value.left(max).trimmed())
        Fehler("written value", section, key, value, gelesen);
    for (qsizetype i = 0; i < andere.size(); ++i) {
        const TEintrag &e = andere.at(i);
        if (Gleich(e.section, section) && Gleich(e.key, key))
            continue;
        const QString nachher = ini.ReadString(e.section, e.key, kFehlt);
        if (nachher != andereVorher.at(i))
            Fehler("other value changed", e.section, e.key, andereVorher.at(i), nachher);
    }
    return 0;
}
