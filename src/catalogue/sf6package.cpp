#include "catalogue/sf6package.h"

#include "base/exceptions.h"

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

QString TSf6Package::BaseCurveMemberName() const
{
    return HasMember(QStringLiteral("BaseCurve.Dat")) ? QStringLiteral("BaseCurve.Dat")
                                                      : QStringLiteral("LensBaseCurves.Dat");
}

TSf6PackageMembers TSf6Package::ReadMembers()
{
    TSf6PackageMembers m;
    m.Head = MemberLines(QStringLiteral("Head.dat"));
    m.LensType = MemberLines(QStringLiteral("LensType.Dat"));
    m.LensGeo = MemberLines(QStringLiteral("LensGeo.Dat"));
    m.LensPrice = MemberLines(QStringLiteral("LensPrice.Dat"));
    m.Options = MemberLines(QStringLiteral("Options.Dat"));
    m.OptionsColor = MemberLines(QStringLiteral("OptionsColor.Dat"));
    m.OptionsPrice = MemberLines(QStringLiteral("OptionsPrice.Dat"));
    m.Combination = MemberLines(QStringLiteral("Combination.Dat"));
    m.LensRange = MemberLines(QStringLiteral("LensRange.Dat"));
    m.BaseCurve = MemberLines(BaseCurveMemberName());
    m.Information = MemberLines(QStringLiteral("Information.Dat"));
    m.OrderOptions = MemberLines(QStringLiteral("OrderOptions.Dat"));
    m.Productgroup = MemberLines(QStringLiteral("Productgroup.Dat"));
    m.CodeSubstitution = MemberLines(QStringLiteral("CodeSubstitution.Dat"));
    m.OrderOptionsNames = MemberLines(QStringLiteral("OrderOptionsNames.Dat"));
    m.OrderOptionsRange = MemberLines(QStringLiteral("OrderOptionsRange.Dat"));
    m.OeCodes = MemberLines(QStringLiteral("OeCodes.Dat"));
    m.Pricelistchanges = MemberLines(QStringLiteral("Pricelistchanges.Dat"));
    return m;
}
