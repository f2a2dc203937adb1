#pragma once
// Builds small SF6 packages in code for tests: lines with values at their columns, zipped.
//
// Example:
//   TSf6PackageBuilder package;
//   package.Head("version", "6.10.3").Head("pricefield-01", "10");
//   package.Add("LensType.Dat", Sf6Line().Put(1, "EG15").Put(7, "Einstärken 1.5").Put(63, 0, 1));
//   package.Add("LensRange.Dat", Sf6Line().Put(1, "EG15").Put(7, "65").Put(12, -400, 5));  // "-0400"
//   const QString zipFile = package.Write();  // a temporary file, removed with the builder
//
// Members are written in Windows-1252 with CR LF after every line unless SetEncoding /
// SetLineEnd say otherwise; RawMember stores bytes as given (damaged or odd members).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <map>
#include <memory>

// One package line; Put overwrites the columns it covers and pads with blanks.
class Sf6Line
{
public:
    Sf6Line() = default;
    // Starts from an existing line.
    explicit Sf6Line(const QString &aText) : fText(aText) {}
    // aText starting at 1-based aColumn.
    Sf6Line &Put(int aColumn, const QString &aText);
    Sf6Line &Put(int aColumn, const char *aText) { return Put(aColumn, QString::fromUtf8(aText)); }
    // aValue right-aligned in aWidth columns with leading zeros, "-" first when negative
    // (Put(12, -400, 5) gives "-0400").
    Sf6Line &Put(int aColumn, qint64 aValue, int aWidth);
    QString Text() const { return fText; }
    operator QString() const { return fText; }

private:
    QString fText;
};

class TSf6PackageBuilder
{
public:
    enum class TEncoding { Ansi, Utf8Bom, Utf16LeBom, Utf16BeBom };

    TSf6PackageBuilder();
    ~TSf6PackageBuilder();

    // Appends a line to a member (the member is created on first use).
    TSf6PackageBuilder &Add(const QString &aMember, const QString &aLine);
    TSf6PackageBuilder &Add(const QString &aMember, const QStringList &aLines);
    // Appends a "Head.dat" line: the key padded to 30 columns, then the value.
    TSf6PackageBuilder &Head(const QString &aKey, const QString &aValue);
    // An empty member (present, no lines).
    TSf6PackageBuilder &Empty(const QString &aMember);
    TSf6PackageBuilder &SetEncoding(const QString &aMember, TEncoding aEncoding);
    // "\r\n" by default; "\n" or "\r" for the other line ends. aFinalLineEnd: whether
    // the last line is followed by one.
    TSf6PackageBuilder &SetLineEnd(const QString &aMember, const QString &aLineEnd, bool aFinalLineEnd = true);
    // A member stored exactly as these bytes.
    TSf6PackageBuilder &RawMember(const QString &aMember, const QByteArray &aBytes);

    // The bytes a member is stored with.
    QByteArray MemberBytes(const QString &aMember) const;
    // Writes the ZIP to aZipFile (replacing it) and returns its path.
    QString Write(const QString &aZipFile) const;
    // Writes the ZIP into the builder's temporary folder as aFileName and returns its path.
    QString Write() const { return Write(TempPath(QStringLiteral("package.zip"))); }
    // A path in the builder's temporary folder (removed with the builder).
    QString TempPath(const QString &aFileName) const;

private:
    struct TMember
    {
        QStringList lines;
        TEncoding encoding = TEncoding::Ansi;
        QString lineEnd = QStringLiteral("\r\n");
        bool finalLineEnd = true;
        bool raw = false;
        QByteArray rawBytes;
    };
    TMember &Member(const QString &aName);

    std::map<QString, TMember> fMembers; // sorted: the same package gives the same ZIP
    std::unique_ptr<QTemporaryDir> fDir;
};
