#pragma once
// Reads the members of an SF6 data package (a ZIP of fixed-column text files).

#include "base/nxvclzip.h"
#include "base/shortbytes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// One line of a member's text, viewed in the member's bytes.
class TSf6Line
{
public:
    TSf6Line(QByteArrayView aBytes, bool aUtf8) : fBytes(aBytes), fUtf8(aUtf8) {}

    QByteArrayView Bytes() const { return fBytes; }
    // True when every character is one byte (Windows-1252, or UTF-8 without any
    // character beyond ASCII), so that columns can be read from the bytes.
    bool OneBytePerCharacter() const;
    // The bytes of the first aCharacters characters: equal prefixes are equal texts.
    QByteArrayView Prefix(int aCharacters) const;
    // Whether two prefixes hold the same bytes, compared inline: the import compares the code
    // of every line with the previous line's.
    Q_ALWAYS_INLINE static bool SamePrefix(QByteArrayView a, QByteArrayView b)
    {
        return a.size() == b.size() && SameShortBytes(a.data(), b.data(), a.size());
    }
    QString Text() const;

private:
    QByteArrayView fBytes;
    bool fUtf8;
};

// The inflated text of one member, kept as its bytes: Windows-1252 without a byte-order
// mark, UTF-8 with one (a UTF-16 member is turned into UTF-8 as it is read).
class TSf6Text
{
public:
    TSf6Text() = default;
    // The bytes of a member as stored, with or without a byte-order mark.
    static TSf6Text FromBytes(QByteArray aBytes);
    // Decoded lines, such as a test or a tool builds.
    static TSf6Text FromLines(const QStringList &aLines);

    bool IsEmpty() const { return fBytes.isEmpty(); }
    qsizetype Size() const { return fBytes.size(); }
    // Gives the memory back.
    void Clear() { fBytes = QByteArray(); }
    // The decoded lines, as TNXVCLZip::ExtractTextfileToStrings gives them.
    QStringList Lines() const;

    // The lines, split at CR LF, CR or LF; a final line break adds no empty line.
    class const_iterator
    {
    public:
        const_iterator(const char *aPosition, const char *aEnd, bool aUtf8) : fNext(aPosition), fEnd(aEnd), fUtf8(aUtf8)
        {
            Advance();
        }
        TSf6Line operator*() const { return TSf6Line(fLine, fUtf8); }
        const_iterator &operator++()
        {
            Advance();
            return *this;
        }
        bool operator!=(const const_iterator &o) const { return fLine.data() != o.fLine.data(); }

    private:
        // Inline, and the line's end found in one scan for both break characters: the
        // large members have hundreds of thousands of lines.
        void Advance()
        {
            if (fNext == fEnd) {
                fLine = QByteArrayView(fEnd, qsizetype(0));
                return;
            }
            const char *start = fNext;
            const char *ende = LineBreak(start, fEnd);
            if (ende == fEnd)
                fNext = fEnd;
            else if (*ende == '\r' && ende + 1 < fEnd && ende[1] == '\n')
                fNext = ende + 2;
            else
                fNext = ende + 1;
            fLine = QByteArrayView(start, ende - start);
        }

        // The first CR or LF from aFrom on, aEnd when there is none; sixteen bytes at a time
        // where the processor can.
        static const char *LineBreak(const char *aFrom, const char *aEnd)
        {
            const char *p = aFrom;
#ifdef __SSE2__
            const __m128i lf = _mm_set1_epi8('\n');
            const __m128i cr = _mm_set1_epi8('\r');
            for (; aEnd - p >= 16; p += 16) {
                const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
                const int treffer = _mm_movemask_epi8(
                    _mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr)));
                if (treffer != 0)
                    return p + __builtin_ctz(unsigned(treffer));
            }
#endif
            while (p != aEnd && *p != '\n' && *p != '\r')
                ++p;
            return p;
        }

        const char *fNext;
        const char *fEnd;
        QByteArrayView fLine;
        bool fUtf8;
    };
    const_iterator begin() const
    {
        return const_iterator(fBytes.constData(), End(), fUtf8);
    }
    const_iterator end() const
    {
        return const_iterator(End(), End(), fUtf8);
    }

private:
    const char *End() const
    {
        return fBytes.constData() + fBytes.size();
    }

    QByteArray fBytes;
    bool fUtf8 = false;
};

// Every member the import reads, as lines (TSf6PackageMembers) or as text (TSf6PackageTexts);
// an absent member is empty.
template<class T>
struct TSf6Members
{
    T Head;              // "Head.dat"
    T LensType;          // "LensType.Dat"
    T LensGeo;           // "LensGeo.Dat"
    T LensPrice;         // "LensPrice.Dat"
    T Options;           // "Options.Dat"
    T OptionsColor;      // "OptionsColor.Dat"
    T OptionsPrice;      // "OptionsPrice.Dat"
    T Combination;       // "Combination.Dat"
    T LensRange;         // "LensRange.Dat"
    T BaseCurve;         // "BaseCurve.Dat" or "LensBaseCurves.Dat"
    T Information;       // "Information.Dat"
    T OrderOptions;      // "OrderOptions.Dat"
    T Productgroup;      // "Productgroup.Dat"
    T CodeSubstitution;  // "CodeSubstitution.Dat"
    T OrderOptionsNames; // "OrderOptionsNames.Dat"
    T OrderOptionsRange; // "OrderOptionsRange.Dat"
    T OeCodes;           // "OeCodes.Dat", not interpreted
    T Pricelistchanges;  // "Pricelistchanges.Dat"
};
using TSf6PackageMembers = TSf6Members<QStringList>;
using TSf6PackageTexts = TSf6Members<TSf6Text>;

// Calls aVisit(file name, member of a, member of b ...) for every member, in the order
// the import reads them; the base curves are named "BaseCurve.Dat".
template<class Visit, class A, class... B>
void ForEachSf6Member(Visit aVisit, A &a, B &...b)
{
    aVisit(QStringLiteral("Head.dat"), a.Head, b.Head...);
    aVisit(QStringLiteral("LensType.Dat"), a.LensType, b.LensType...);
    aVisit(QStringLiteral("LensGeo.Dat"), a.LensGeo, b.LensGeo...);
    aVisit(QStringLiteral("LensPrice.Dat"), a.LensPrice, b.LensPrice...);
    aVisit(QStringLiteral("Options.Dat"), a.Options, b.Options...);
    aVisit(QStringLiteral("OptionsColor.Dat"), a.OptionsColor, b.OptionsColor...);
    aVisit(QStringLiteral("OptionsPrice.Dat"), a.OptionsPrice, b.OptionsPrice...);
    aVisit(QStringLiteral("Combination.Dat"), a.Combination, b.Combination...);
    aVisit(QStringLiteral("LensRange.Dat"), a.LensRange, b.LensRange...);
    aVisit(QStringLiteral("BaseCurve.Dat"), a.BaseCurve, b.BaseCurve...);
    aVisit(QStringLiteral("Information.Dat"), a.Information, b.Information...);
    aVisit(QStringLiteral("OrderOptions.Dat"), a.OrderOptions, b.OrderOptions...);
    aVisit(QStringLiteral("Productgroup.Dat"), a.Productgroup, b.Productgroup...);
    aVisit(QStringLiteral("CodeSubstitution.Dat"), a.CodeSubstitution, b.CodeSubstitution...);
    aVisit(QStringLiteral("OrderOptionsNames.Dat"), a.OrderOptionsNames, b.OrderOptionsNames...);
    aVisit(QStringLiteral("OrderOptionsRange.Dat"), a.OrderOptionsRange, b.OrderOptionsRange...);
    aVisit(QStringLiteral("OeCodes.Dat"), a.OeCodes, b.OeCodes...);
    aVisit(QStringLiteral("Pricelistchanges.Dat"), a.Pricelistchanges, b.Pricelistchanges...);
}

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
    // As MemberLines, the text undecoded.
    TSf6Text MemberText(const QString &aMemberName);
    // "BaseCurve.Dat", or "LensBaseCurves.Dat" when the package has no "BaseCurve.Dat".
    QString BaseCurveMemberName() const;
    // Every member, read in the order the import reads them.
    TSf6PackageMembers ReadMembers();
    // As ReadMembers, as texts: a fraction of the memory of the lines.
    TSf6PackageTexts ReadTexts();

private:
    TNXVCLZip fZip;
};

// The texts of members given as lines.
TSf6PackageTexts Sf6Texts(const TSf6PackageMembers &aMembers);
