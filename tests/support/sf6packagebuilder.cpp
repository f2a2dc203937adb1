/*
 * Sf6Line composes fixed-column text lines, and TSf6PackageBuilder collects them per member name.
 * Each member also carries its encoding, its line end and optional raw bytes. MemberBytes turns
 * one member into the bytes it is stored with, and Write puts every member through it into a ZIP.
 * The builder owns a temporary folder for its default output, which is removed with it.
 */
#include "support/sf6packagebuilder.h"

#include "base/nxzipwriter.h"
#include "base/textcodec.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>

Sf6Line &Sf6Line::Put(int aColumn, const QString &aText)
{
    // Columns are 1-based. Put(31, "10") on an empty line pads it to 32 blanks and writes at
    // indexes 30 and 31; text already there is overwritten, not shifted.
    const qsizetype from = aColumn - 1;
    if (fText.size() < from + aText.size())
        fText = fText.leftJustified(from + aText.size(), QLatin1Char(' '));
    fText.replace(from, aText.size(), aText);
    return *this;
}

Sf6Line &Sf6Line::Put(int aColumn, qint64 aValue, int aWidth)
{
    const QString digits = QString::number(aValue < 0 ? -aValue : aValue);
    // The sign takes one of the aWidth columns: Put(12, -400, 5) zero-pads "400" to "0400" and
    // puts "-" first. A value with more digits than fit is not cut.
    const QString text = aValue < 0 ? QLatin1Char('-') + digits.rightJustified(aWidth - 1, QLatin1Char('0'))
                                    : digits.rightJustified(aWidth, QLatin1Char('0'));
    return Put(aColumn, text);
}

TSf6PackageBuilder::TSf6PackageBuilder() : fDir(std::make_unique<QTemporaryDir>()) {}

TSf6PackageBuilder::~TSf6PackageBuilder() = default;

TSf6PackageBuilder::TMember &TSf6PackageBuilder::Member(const QString &aName)
{
    // std::map's operator[] creates a default member (ANSI, CR LF, final line end) on first use,
    // which is all Empty relies on.
    return fMembers[aName];
}

TSf6PackageBuilder &TSf6PackageBuilder::Add(const QString &aMember, const QString &aLine)
{
    Member(aMember).lines.append(aLine);
    return *this;
}

TSf6PackageBuilder &TSf6PackageBuilder::Add(const QString &aMember, const QStringList &aLines)
{
    Member(aMember).lines.append(aLines);
    return *this;
}

TSf6PackageBuilder &TSf6PackageBuilder::Head(const QString &aKey, const QString &aValue)
{
    return Add(QStringLiteral("Head.dat"), Sf6Line().Put(1, aKey).Put(31, aValue));
}

TSf6PackageBuilder &TSf6PackageBuilder::Empty(const QString &aMember)
{
    Member(aMember);
    return *this;
}

TSf6PackageBuilder &TSf6PackageBuilder::SetEncoding(const QString &aMember, TEncoding aEncoding)
{
    Member(aMember).encoding = aEncoding;
    return *this;
}

TSf6PackageBuilder &TSf6PackageBuilder::SetLineEnd(const QString &aMember, const QString &aLineEnd, bool aFinalLineEnd)
{
    TMember &m = Member(aMember);
    m.lineEnd = aLineEnd;
    m.finalLineEnd = aFinalLineEnd;
    return *this;
}

TSf6PackageBuilder &TSf6PackageBuilder::RawMember(const QString &aMember, const QByteArray &aBytes)
{
    TMember &m = Member(aMember);
    m.raw = true;
    m.rawBytes = aBytes;
    return *this;
}

QByteArray TSf6PackageBuilder::MemberBytes(const QString &aMember) const
{
    const auto it = fMembers.find(aMember);
    if (it == fMembers.end())
        return {};
    const TMember &m = it->second;
    if (m.raw)
        return m.rawBytes;
    QString text = m.lines.join(m.lineEnd);
    // An empty member gets no line end, so it is stored as zero bytes.
    if (m.finalLineEnd && !m.lines.isEmpty())
        text += m.lineEnd;
    switch (m.encoding) {
    case TEncoding::Ansi:
        return EncodeAnsi(text);
    case TEncoding::Utf8Bom:
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case TEncoding::Utf16LeBom: {
        QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
        return encoder(text);
    }
    case TEncoding::Utf16BeBom: {
        QStringEncoder encoder(QStringEncoder::Utf16BE, QStringEncoder::Flag::WriteBom);
        return encoder(text);
    }
    }
    return {};
}

QString TSf6PackageBuilder::Write(const QString &aZipFile) const
{
    QFile::remove(aZipFile);
    TnxZipWriter zip(aZipFile);
    // A fixed time together with the sorted member map makes the same package give the same ZIP
    // bytes.
    const QDateTime fixedTime(QDate(2024, 1, 15), QTime(8, 0));
    for (const auto &[name, member] : fMembers)
        zip.AddBytes(name, MemberBytes(name), fixedTime);
    zip.Commit();
    return aZipFile;
}

QString TSf6PackageBuilder::TempPath(const QString &aFileName) const
{
    return QDir(fDir->path()).filePath(aFileName);
}
