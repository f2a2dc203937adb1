#include "catalogue/sf6package.h"

#include "base/exceptions.h"
#include "base/textcodec.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Why a file that exists could not be opened as a ZIP archive. libzip calls a
// cut-off archive "not a zip archive" as well; the signature at its start tells
// a damaged archive from a file of another kind.
QString OpenFailure(const QString &aFileName)
{
    QFile file(aFileName);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("Datei kann nicht gelesen werden (%1): %2").arg(file.errorString(), aFileName);
    if (file.read(2) == "PK")
        return QStringLiteral("ZIP-Archiv ist abgeschnitten oder beschädigt: ") + aFileName;
    return QStringLiteral("Datei ist kein ZIP-Archiv: ") + aFileName;
}

} // namespace

void TSf6Package::Open(const QString &aFileName)
{
    const QString context = QStringLiteral("TSf6Package.Open");
    const QFileInfo info(aFileName);
    // The ZIP layer reads a missing or empty file as an empty archive; for a
    // catalogue that would silently be a package without products.
    if (!info.isFile())
        RaiseError(context, QStringLiteral("Datei nicht gefunden: ") + aFileName);
    if (info.size() == 0)
        RaiseError(context, QStringLiteral("Datei ist leer: ") + aFileName);
    try {
        fZip.SetZipName(aFileName);
    } catch (const EnxException &) {
        RaiseError(context, OpenFailure(aFileName));
    }
}

bool TSf6Package::HasMember(const QString &aMemberName) const
{
    return fZip.FileExists(aMemberName);
}

QStringList TSf6Package::MemberLines(const QString &aMemberName)
{
    QStringList lines;
    fZip.ExtractTextfileToStrings(aMemberName, lines);
    return lines;
}

TSf6Text TSf6Package::MemberText(const QString &aMemberName)
{
    QList<QByteArray> members = fZip.ExtractFiles(aMemberName, QStringLiteral("TNXVCLZip.ExtractTextfileToStrings"));
    if (members.size() == 1)
        return TSf6Text::FromBytes(std::move(members.front()));
    // Several members of one name (in different letter cases) follow each other.
    QStringList lines;
    for (const QByteArray &member : std::as_const(members))
        lines += DecodeLines(member);
    return TSf6Text::FromLines(lines);
}

QString TSf6Package::BaseCurveMemberName() const
{
    return HasMember(QStringLiteral("BaseCurve.Dat")) ? QStringLiteral("BaseCurve.Dat")
                                                      : QStringLiteral("LensBaseCurves.Dat");
}

TSf6PackageMembers TSf6Package::ReadMembers()
{
    TSf6PackageMembers m;
    ForEachSf6Member(
        [this](const QString &aName, QStringList &aLines) {
            aLines = MemberLines(aName == QLatin1String("BaseCurve.Dat") ? BaseCurveMemberName() : aName);
        },
        m);
    return m;
}

TSf6PackageTexts TSf6Package::ReadTexts()
{
    TSf6PackageTexts t;
    ForEachSf6Member(
        [this](const QString &aName, TSf6Text &aText) {
            aText = MemberText(aName == QLatin1String("BaseCurve.Dat") ? BaseCurveMemberName() : aName);
        },
        t);
    return t;
}

TSf6PackageTexts Sf6Texts(const TSf6PackageMembers &aMembers)
{
    TSf6PackageTexts t;
    ForEachSf6Member([](const QString &, TSf6Text &aText,
                        const QStringList &aLines) { aText = TSf6Text::FromLines(aLines); },
                     t, aMembers);
    return t;
}

TSf6Text TSf6Text::FromBytes(QByteArray aBytes)
{
    TSf6Text text;
    if (aBytes.startsWith("\xEF\xBB\xBF")) {
        text.fBytes = std::move(aBytes);
        text.fBytes.remove(0, 3);
        text.fUtf8 = true;
    } else if (aBytes.startsWith("\xFF\xFE") || aBytes.startsWith("\xFE\xFF")) {
        // Rare enough to go through the decoded lines.
        return FromLines(DecodeLines(aBytes));
    } else {
        text.fBytes = std::move(aBytes);
    }
    return text;
}

TSf6Text TSf6Text::FromLines(const QStringList &aLines)
{
    TSf6Text text;
    text.fUtf8 = true;
    for (const QString &line : aLines) {
        text.fBytes += line.toUtf8();
        text.fBytes += '\n';
    }
    return text;
}

QStringList TSf6Text::Lines() const
{
    QStringList lines;
    for (const TSf6Line line : *this)
        lines.append(line.Text());
    return lines;
}

bool TSf6Line::OneBytePerCharacter() const
{
    if (!fUtf8)
        return true;
    for (const char c : fBytes)
        if (uchar(c) >= 0x80)
            return false;
    return true;
}

QByteArrayView TSf6Line::Prefix(int aCharacters) const
{
    if (!fUtf8)
        return fBytes.first(qMin<qsizetype>(aCharacters, fBytes.size()));
    // A character starts at every byte that is not a continuation byte.
    qsizetype i = 0;
    for (int zeichen = 0; i < fBytes.size(); ++i)
        if ((uchar(fBytes[i]) & 0xC0) != 0x80 && zeichen++ == aCharacters)
            break;
    return fBytes.first(i);
}

QString TSf6Line::Text() const
{
    return fUtf8 ? QString::fromUtf8(fBytes) : DecodeAnsi(fBytes);
}
