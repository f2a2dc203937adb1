#pragma once
// Reads the members of an SF6 data package (a ZIP of fixed-column text files) into lines.

#include "base/nxvclzip.h"

#include <QString>
#include <QStringList>

// The line lists of every member the import reads; an absent member gives an empty list.
struct TSf6PackageMembers
{
    QStringList Head;              // "Head.dat"
    QStringList LensType;          // "LensType.Dat"
    QStringList LensGeo;           // "LensGeo.Dat"
    QStringList LensPrice;         // "LensPrice.Dat"
    QStringList Options;           // "Options.Dat"
    QStringList OptionsColor;      // "OptionsColor.Dat"
    QStringList OptionsPrice;      // "OptionsPrice.Dat"
    QStringList Combination;       // "Combination.Dat"
    QStringList LensRange;         // "LensRange.Dat"
    QStringList BaseCurve;         // "BaseCurve.Dat" or "LensBaseCurves.Dat"
    QStringList Information;       // "Information.Dat"
    QStringList OrderOptions;      // "OrderOptions.Dat"
    QStringList Productgroup;      // "Productgroup.Dat"
    QStringList CodeSubstitution;  // "CodeSubstitution.Dat"
    QStringList OrderOptionsNames; // "OrderOptionsNames.Dat"
    QStringList OrderOptionsRange; // "OrderOptionsRange.Dat"
    QStringList OeCodes;           // "OeCodes.Dat", not interpreted
    QStringList Pricelistchanges;  // "Pricelistchanges.Dat"
};

class TSf6Package
{
public:
    // Opens the package. A missing or empty file, one that is not a ZIP and a damaged
    // one raise EnxException, so that the caller can keep the catalogue it has; the
    // message names the reason and the file.
    void Open(const QString &aFileName);

    // True when a member of that file name exists (any letter case, any folder).
    bool HasMember(const QString &aMemberName) const;
    // The decoded lines of the top-level member of that name (any letter case);
    // empty when there is none. A damaged member, and one beyond 256 MB, raise
    // EnxException naming the member and the file.
    QStringList MemberLines(const QString &aMemberName);
    // "BaseCurve.Dat", or "LensBaseCurves.Dat" when the package has no "BaseCurve.Dat".
    QString BaseCurveMemberName() const;
    // Every member, read in the order the import reads them.
    TSf6PackageMembers ReadMembers();

private:
    TNXVCLZip fZip;
};
