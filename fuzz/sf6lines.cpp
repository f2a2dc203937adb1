// Fuzz target: the record lines of an SF6 package, mapped into a catalogue.
//
// Input: text lines; a line "#Member.Dat" starts the lines of that member (Head.dat first). The import
// skips malformed lines and never fails on content, so any exception is a fault.

#include "base/textcodec.h"
#include "catalogue/gpl6dataobject.h"
#include "catalogue/sf6import.h"
#include "fuzzfiles.h"

#include <QHash>

namespace {

using TMemberLines = QStringList TSf6PackageMembers::*;

// Keys are lowercased member file names, and each value selects the field of TSf6PackageMembers
// that collects that member's lines; a header is matched only after it has been trimmed and
// lowercased.
const QHash<QString, TMemberLines> &Members()
{
    // Function-local static, so the table is built once on first use and shared by every fuzz run.
    static const QHash<QString, TMemberLines> members{
        {QStringLiteral("head.dat"), &TSf6PackageMembers::Head},
        {QStringLiteral("lenstype.dat"), &TSf6PackageMembers::LensType},
        {QStringLiteral("lensgeo.dat"), &TSf6PackageMembers::LensGeo},
        {QStringLiteral("lensprice.dat"), &TSf6PackageMembers::LensPrice},
        {QStringLiteral("options.dat"), &TSf6PackageMembers::Options},
        {QStringLiteral("optionscolor.dat"), &TSf6PackageMembers::OptionsColor},
        {QStringLiteral("optionsprice.dat"), &TSf6PackageMembers::OptionsPrice},
        {QStringLiteral("combination.dat"), &TSf6PackageMembers::Combination},
        {QStringLiteral("lensrange.dat"), &TSf6PackageMembers::LensRange},
        {QStringLiteral("basecurve.dat"), &TSf6PackageMembers::BaseCurve},
        {QStringLiteral("information.dat"), &TSf6PackageMembers::Information},
        {QStringLiteral("orderoptions.dat"), &TSf6PackageMembers::OrderOptions},
        {QStringLiteral("productgroup.dat"), &TSf6PackageMembers::Productgroup},
        {QStringLiteral("codesubstitution.dat"), &TSf6PackageMembers::CodeSubstitution},
        {QStringLiteral("orderoptionsnames.dat"), &TSf6PackageMembers::OrderOptionsNames},
        {QStringLiteral("orderoptionsrange.dat"), &TSf6PackageMembers::OrderOptionsRange},
        {QStringLiteral("oecodes.dat"), &TSf6PackageMembers::OeCodes},
        {QStringLiteral("pricelistchanges.dat"), &TSf6PackageMembers::Pricelistchanges},
    };
    return members;
}

} // namespace

// Splits the decoded input into package members by "#" header lines, then hands the whole set to
// ImportSf6.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *aData, std::size_t aSize)
{
    TSf6PackageMembers members;
    // Lines before the first recognised header go to Head, so input without any header feeds Head
    // alone.
    TMemberLines member = &TSf6PackageMembers::Head;
    for (const QString &line : DecodeLines(FuzzBytes(aData, aSize))) {
        if (line.startsWith(QLatin1Char('#'))) {
            // "#  LensGeo.DAT " becomes "lensgeo.dat" here and switches to LensGeo; the header
            // line itself is not stored.
            const auto next = Members().constFind(line.mid(1).trimmed().toLower());
            // A "#" line that names no member is not a header: it falls through and is appended as
            // data to the current member.
            if (next != Members().constEnd()) {
                member = *next;
                continue;
            }
        }
        (members.*member).append(line);
    }
    Tgpl6Dataobject root;
    // No try block surrounds the import, so any exception it raises ends the run.
    ImportSf6(root, std::move(members));
    return 0;
}
