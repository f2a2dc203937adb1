/*
 * Turns the fixed-column text lines of a lens catalogue into record structs. Header lines go
 * through a key table that is built once, and each other record type goes through its own field
 * table via Sf6ReadRecord. Every record type has one overload for QString lines and one for
 * TSf6Line, which Sf6WithColumns hands to a column reader of its choice. Lens price lines get
 * extra handling: the version picks a column offset, and the divisor decides whether cents are
 * kept, matching what TSf6DataHead's VersionNumber and PriceDivisor return. TSf6LensPriceReader,
 * built once from both, reads only the requested prices from a line's bytes in place and falls
 * back to ReadColumns for lines it cannot read that way.
 */
#include "catalogue/sf6records.h"

#include "base/valuetext.h"
#include "catalogue/glaspreis.h"
#include "catalogue/sf6columns.h"
#include "catalogue/sf6festespalten.h"
#include "catalogue/sf6recordfields.h"

#include <QHash>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

using THeadSetter = std::function<void(TSf6DataHead &, const QString &)>;

// The head keys in lower case with what each sets.
const QHash<QString, THeadSetter> &HeadSetters()
{
    // Built on first use, under the language's rule for static locals. Each helper below binds a
    // key to a pointer to a member: text copies the value, date converts it with Sf6Date, and
    // integer converts it with ParseInteger, narrowed to int.
    static const QHash<QString, THeadSetter> setters = [] {
        QHash<QString, THeadSetter> s;
        const auto text = [&s](const char *key, QString TSf6DataHead::*field) {
            s.insert(QString::fromLatin1(key), [field](TSf6DataHead &h, const QString &v) { h.*field = v; });
        };
        const auto date = [&s](const char *key, TDateTime TSf6DataHead::*field) {
            s.insert(QString::fromLatin1(key), [field](TSf6DataHead &h, const QString &v) { h.*field = Sf6Date(v); });
        };
        const auto integer = [&s](const char *key, int TSf6DataHead::*field) {
            s.insert(QString::fromLatin1(key),
                     [field](TSf6DataHead &h, const QString &v) { h.*field = int(ParseInteger(v)); });
        };
        text("version", &TSf6DataHead::Version);
        text("software-id", &TSf6DataHead::SoftwareID);
        text("comment", &TSf6DataHead::Comment);
        text("uid-manufacturer", &TSf6DataHead::uidmanufacturer);
        text("uid-postedit", &TSf6DataHead::uidpostedit);
        date("valid-from", &TSf6DataHead::GueltigAb);
        date("valid-until", &TSf6DataHead::GueltigBis);
        text("country", &TSf6DataHead::Land);
        text("language", &TSf6DataHead::SprachVersion);
        text("manufacturer-code", &TSf6DataHead::HerstellerCode);
        text("manufacturer-subcode", &TSf6DataHead::HerstellerSubCode);
        text("manufacturer-name", &TSf6DataHead::Herstellername);
        text("manufacturer-subname", &TSf6DataHead::HerstellerSubname);
        text("street", &TSf6DataHead::Strasse);
        text("zip-code", &TSf6DataHead::PLZ);
        text("city", &TSf6DataHead::Ort);
        text("po-box-zip-code", &TSf6DataHead::PlzPf);
        text("po-box-text", &TSf6DataHead::Postfach);
        text("phone", &TSf6DataHead::TelefonZentrale);
        text("fax", &TSf6DataHead::FaxZentrale);
        text("phone-order", &TSf6DataHead::TelefonBestellannahme);
        text("fax-order", &TSf6DataHead::FaxBestellannahme);
        text("mail", &TSf6DataHead::HerstellerMailTo);
        text("url", &TSf6DataHead::HerstellerUrl);
        // Any value other than exactly "-" turns the flag on.
        s.insert(QStringLiteral("pricedefinition-cylinder"),
                 [](TSf6DataHead &h, const QString &v) { h.PreisdefinitionCylinderPlus = v != QLatin1String("-"); });
        integer("cylindergroup-base", &TSf6DataHead::ZB);
        integer("cylindergroup-1", &TSf6DataHead::ZG1);
        integer("cylindergroup-2", &TSf6DataHead::ZG2);
        integer("prismgroup-1", &TSf6DataHead::PG1);
        integer("prismgroup-2", &TSf6DataHead::PG2);
        integer("prismgroup-3", &TSf6DataHead::PG3);
        integer("prismgroup-4", &TSf6DataHead::PG4);
        integer("prismgroup-5", &TSf6DataHead::PG5);
        text("currencydescription", &TSf6DataHead::WaehrungVorKomma);
        text("currencydescription-decimals", &TSf6DataHead::WaehrungnachKomma);
        s.insert(QStringLiteral("pricefield-decimals"), [](TSf6DataHead &h, const QString &v) {
            h.PriceFieldDecimals = FromSf6Code<Tgpl6PricefieldDecimals>(int(ParseInteger(v)));
        });
        // The number is padded to two digits, so i = 3 gives the keys "pricefield-03" and
        // "pricefield-description-03", which set slot 3 of each array.
        for (int i = 1; i <= 5; ++i) {
            const QString nr = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
            s.insert(QStringLiteral("pricefield-") + nr, [i](TSf6DataHead &h, const QString &v) {
                h.Preisfeldtyp[i] = FromSf6Code<Tgpl6PreisFeldTyp>(int(ParseInteger(v)));
            });
            s.insert(QStringLiteral("pricefield-description-") + nr,
                     [i](TSf6DataHead &h, const QString &v) { h.PreisfeldBezeichnung[i] = v; });
        }
        integer("characterset", &TSf6DataHead::Zeichensatz);
        text("printpricelist-filename-pdf", &TSf6DataHead::XfdfPdfFilename);
        text("printpricelist-filename-xfdf", &TSf6DataHead::XfdfFilename);
        return s;
    }();
    return setters;
}

} // namespace

// Takes the key from columns 1 to 30 in lower case and the value from columns 31 to 280. Lines
// whose key is not in the table are skipped. A repeated key runs its setter again, so the later
// line wins. Fields that no line names keep the values of a default-constructed head.
TSf6DataHead TSf6DataHead::FromLines(const QStringList &aLines)
{
    TSf6DataHead head;
    const auto &setters = HeadSetters();
    for (const QString &line : aLines) {
        const TSf6Columns c(line);
        const auto it = setters.constFind(c.Code(1, 30).toLower());
        if (it != setters.constEnd())
            (*it)(head, c.Code(31, 280));
    }
    return head;
}

qint64 TSf6DataHead::VersionNumberOf(const QString &aVersion)
{
    // Parts beyond the third are ignored, and missing parts count as 0. For example, "3.1" gives 3
    // * 1000000 + 1 * 1000 + 0 = 3001000, and "2.10.3" gives 2010003.
    const QStringList parts = aVersion.split(QLatin1Char('.'));
    qint64 number = 0;
    // A part has three digits; a longer one counts as 999 (or -999), which keeps the
    // order of versions and the sum within 64 bits.
    for (int i = 0; i < 3; ++i)
        number = number * 1000 + std::clamp<qint64>(i < parts.size() ? ParseInteger(parts[i]) : 0, -999, 999);
    return number;
}

qint64 TSf6DataHead::VersionNumber() const
{
    return VersionNumberOf(Version);
}

double TSf6DataHead::PriceDivisor() const
{
    // Any other code gives 100, so a price field holding the digits 12345 becomes 123.45.
    return PriceFieldDecimals == pfdNoDeceimals ? 1.0 : 100.0;
}

namespace {

// The older lens price layout has a four-column diameter, so every later field sits one column earlier.
int LensPriceVersatz(qint64 aVersionNumber)
{
    // A version equal to the constant still counts as the older layout.
    return aVersionNumber > TSf6DataLensPrice::kLastFourColumnDiameterVersion ? 0 : -1;
}

// Sets price field aPreis of a lens price line from its column. Where the column holds
// plain digits (aZiffern, the digits in aDigits) and the divisor is 100, as a package
// writes them, aCents gets the digits and aWert the value only with aPreisZuCents (a
// division per price); otherwise aWert gets the value and aCents nothing.
template<class Columns>
[[gnu::always_inline]] inline void SetLensPricePreis(const TSf6Preisspalten<Columns> &c, const TSf6Preis &aPreis,
                                                     bool aZiffern, qint64 aDigits, bool aPreisZuCents, double &aWert,
                                                     std::optional<qint32> &aCents)
{
    // Example: with digits 12345 and a divisor of 100, aCents becomes 12345, and aWert becomes
    // 123.45 only with aPreisZuCents. With a divisor of 1, aCents is empty and aWert is 12345.0.
    if (aZiffern) {
        // As Decimal reads digits.
        aCents = c.Preisteiler() == 100.0 ? std::optional(qint32(aDigits)) : std::nullopt;
        if (!aCents || aPreisZuCents)
            aWert = double(aDigits) / c.Preisteiler();
    } else {
        // Columns that are not all digits go through the price field's own conversion, which never
        // yields cents here.
        aWert = aPreis(c);
        aCents = std::nullopt;
    }
}

// Reads price field aNr of a lens price line once (see SetLensPricePreis).
template<class Columns>
[[gnu::always_inline]] inline void ReadLensPricePreis(const TSf6Preisspalten<Columns> &c, int aNr, bool aPreisZuCents,
                                                      double &aPreis, std::optional<qint32> &aCents)
{
    // Index maps the price number aNr to its slot in the table of the five price fields.
    const TSf6Preis &preis = kSf6LensPricePreise[TSf6Fields5<double>::Index(aNr)];
    qint64 digits = 0;
    // Digits tells whether the field's columns hold plain digits and, if so, their value.
    const bool ziffern = c.Digits(preis.Von(), preis.Bis(), digits);
    SetLensPricePreis(c, preis, ziffern, digits, aPreisZuCents, aPreis, aCents);
}

// The number in the seven columns from aText on, when each holds a digit: read as one
// 64-bit word with the column before them, which a price column always has, taken as
// a leading zero. Half the instructions of FesteZiffern for the five prices of a line.
[[gnu::always_inline]] inline bool SiebenZiffern(const char *aText, qint64 &aWert)
{
    quint64 wort = 0;
    // memcpy reads the eight bytes from the column before the price through its seventh column
    // without any alignment requirement.
    std::memcpy(&wort, aText - 1, sizeof wort);
    // Reading little-endian puts the first byte lowest on any host. Overwriting that byte with '0'
    // lets the column before pass the check whatever it holds and add nothing to the value.
    wort = (qFromLittleEndian(wort) & ~quint64(0xFF)) | quint64('0');
    // A byte below '0' borrows, one above '9' carries into its top bit; a borrow or a
    // carry into a following byte only comes from a byte already found.
    constexpr quint64 kHoch = 0x8080808080808080;
    // The word itself catches bytes with the top bit set. Adding 0x46 sends ':' (0x3A) to 0x80,
    // and subtracting 0x30 sends '/' below zero.
    if (((wort | (wort + 0x4646464646464646) | (wort - 0x3030303030303030)) & kHoch) != 0)
        return false;
    // The first column is the lowest byte: pairs, then fours, then all eight.
    wort -= 0x3030303030303030;
    // Example: '0' followed by "0012345" gives the bytes 0,0,0,1,2,3,4,5. Pairs give 0,1,23,45,
    // fours give 1 and 2345, and all eight give 1 * 10000 + 2345 = 12345.
    wort = (wort * 10 + (wort >> 8)) & 0x00FF00FF00FF00FF;
    wort = (wort * 100 + (wort >> 16)) & 0x0000FFFF0000FFFF;
    wort = (wort * 10000 + (wort >> 32)) & 0xFFFFFFFF;
    aWert = qint64(wort);
    return true;
}

// A column reader that answers with an integer read already, for a field's own conversion.
struct TGelesenerWert
{
    qint64 wert;
    // Ignores the column range asked for and answers every request with wert, so the field's
    // InRecord applies its conversion to the number read in place.
    qint64 Integer(int, int) const { return wert; }
};

// An integer field of a lens price line whose columns all exist in aZeile: read in
// place where they are digits, else through c.
template<class Feld, class Columns>
[[gnu::always_inline]] inline void ZahlInRecord(TSf6DataLensPrice &r, const Feld &aFeld, const char *aZeile,
                                                const TSf6Preisspalten<Columns> &c)
{
    qint64 wert = 0;
    // Spalte applies the line's offset to the field's first column, and the -1 turns that 1-based
    // column into a byte index. A field over columns 5 to 7 is checked as three bytes.
    if (FesteZiffern(aZeile + c.Spalte(aFeld.lesart.von) - 1, aFeld.lesart.bis - aFeld.lesart.von + 1, wert))
        aFeld.InRecord(r, TGelesenerWert{wert});
    else
        aFeld.InRecord(r, c);
}

template<class Columns>
void ReadLensPrice(TSf6DataLensPrice &r, const Columns &aColumns, qint64 aVersionNumber, double aPriceDivisor)
{
    // The wrapper carries the layout offset and divisor, so every field and price below is read at
    // shifted columns.
    const TSf6Preisspalten c(aColumns, LensPriceVersatz(aVersionNumber), aPriceDivisor);
    Sf6ReadRecord(r, c, kSf6LensPriceFieldsButCode);
    // With aPreisZuCents set, every Preis[i] is written, and Cent[i] is also filled when the
    // divisor is 100 and the columns are plain digits.
    for (int i = 1; i <= 5; ++i)
        ReadLensPricePreis(c, i, true, r.Preis[i], r.Cent[i]);
}

template<class Record, class Fields>
Record RecordFromLine(const QString &aLine, const Fields &aFields)
{
    Record r;
    Sf6ReadRecord(r, TSf6Columns(aLine), aFields);
    return r;
}

template<class Record, class Fields>
Record RecordFromLine(const TSf6Line &aLine, const Fields &aFields)
{
    // Sf6WithColumns runs the read with whatever column type it picks for the line, so one field
    // table serves every line form.
    Record r;
    Sf6WithColumns(aLine, [&](const auto &c) { Sf6ReadRecord(r, c, aFields); });
    return r;
}

} // namespace

TSf6DataLensPrice TSf6DataLensPrice::FromLine(const QString &aLine, qint64 aVersionNumber, double aPriceDivisor)
{
    TSf6DataLensPrice r;
    const TSf6Columns c(aLine);
    // The code is read through the unshifted columns, while every other field goes through the
    // offset columns built in ReadLensPrice.
    kSf6LensPriceCode.InRecord(r, c);
    ReadLensPrice(r, c, aVersionNumber, aPriceDivisor);
    return r;
}

TSf6DataLensPrice TSf6DataLensPrice::FromLine(const TSf6Line &aLine, qint64 aVersionNumber, double aPriceDivisor)
{
    TSf6DataLensPrice r;
    Sf6WithColumns(aLine, [&](const auto &c) {
        kSf6LensPriceCode.InRecord(r, c);
        ReadLensPrice(r, c, aVersionNumber, aPriceDivisor);
    });
    return r;
}

// The offset and divisor are worked out once here instead of once per line.
TSf6LensPriceReader::TSf6LensPriceReader(qint64 aVersionNumber, double aPriceDivisor)
    : fVersatz(LensPriceVersatz(aVersionNumber)), fPreisteiler(aPriceDivisor)
{
}

void TSf6LensPriceReader::ReadAllButCode(const TSf6Line &aLine, TSf6DataLensPrice &aRecord,
                                         std::span<TGlaspreisangabe> aPreise)
{
    const QByteArrayView bytes = aLine.Bytes();
    const TSf6ByteColumns columns(bytes);
    const TSf6Preisspalten c(columns, fVersatz, fPreisteiler);
    // Every field read ends by the last price column.
    const TSf6Preis &letzterPreis = kSf6LensPricePreise[std::size(kSf6LensPricePreise) - 1];
    const auto &[dm, sphGruppe, cylGruppe, lieferbereich] = kSf6LensPriceFieldsButCode;
    const int dmVon = c.Spalte(dm.lesart.von);
    const qsizetype dmLaenge = c.Spalte(dm.lesart.bis) - dmVon + 1;
    // The in-place reads below do no bounds checks, so the line must reach the end of the last
    // price column. A diameter wider than kDmSpalten or a line with multi-byte characters, where a
    // byte index is not a column, goes the general way.
    if (bytes.size() < c.Spalte(letzterPreis.Bis()) || dmLaenge > kDmSpalten || !aLine.OneBytePerCharacter()) {
        ReadColumns(aLine, aRecord, aPreise);
        return;
    }
    const char *zeile = bytes.data();
    // Always the five columns from the diameter's first on, which the line has: where
    // the diameter has four, equal five are equal four.
    sf6field::Setze(aRecord, dm.feld, fDm.Wert(zeile + dmVon - 1, [&dmFeld = dm, &c] { return dmFeld.Wert(c); }));
    // The three integer fields lie before the prices, so the length check above also covers them.
    ZahlInRecord(aRecord, sphGruppe, zeile, c);
    ZahlInRecord(aRecord, cylGruppe, zeile, c);
    ZahlInRecord(aRecord, lieferbereich, zeile, c);
    // Only the prices listed in aPreise are read, each chosen by its id.
    for (TGlaspreisangabe &angabe : aPreise) {
        const TSf6Preis &preis = kSf6LensPricePreise[TSf6Fields5<double>::Index(angabe.id)];
        qint64 digits = 0;
        // The check pins the price width to the seven columns that SiebenZiffern reads.
        static_assert(TSf6Preis{1}.Bis() - TSf6Preis{1}.Von() + 1 == 7);
        const bool ziffern = SiebenZiffern(zeile + c.Spalte(preis.Von()) - 1, digits);
        // aPreisZuCents is false, so angabe.preis is left as it was whenever cents are set.
        SetLensPricePreis(c, preis, ziffern, digits, false, angabe.preis, angabe.cents);
    }
}

void TSf6LensPriceReader::ReadColumns(const TSf6Line &aLine, TSf6DataLensPrice &aRecord,
                                      std::span<TGlaspreisangabe> aPreise) const
{
    // Gives the same results as the in-place path for any line, reading through the column reader
    // that Sf6WithColumns picks. Prices follow the same rule, with no value written when cents are
    // set.
    Sf6WithColumns(aLine, [&](const auto &aColumns) {
        const TSf6Preisspalten c(aColumns, fVersatz, fPreisteiler);
        Sf6ReadRecord(aRecord, c, kSf6LensPriceFieldsButCode);
        for (TGlaspreisangabe &angabe : aPreise)
            ReadLensPricePreis(c, angabe.id, false, angabe.preis, angabe.cents);
    });
}

TSf6DataoptionsPrice TSf6DataoptionsPrice::FromLine(const QString &aLine, double aPriceDivisor)
{
    TSf6DataoptionsPrice r;
    const TSf6Columns c(aLine);
    // Offset 0 means the options price layout does not depend on the version.
    Sf6ReadRecord(r, TSf6Preisspalten(c, 0, aPriceDivisor), kSf6OptionsPriceFields);
    return r;
}

TSf6DataoptionsPrice TSf6DataoptionsPrice::FromLine(const TSf6Line &aLine, double aPriceDivisor)
{
    TSf6DataoptionsPrice r;
    Sf6WithColumns(aLine, [&](const auto &c) {
        Sf6ReadRecord(r, TSf6Preisspalten(c, 0, aPriceDivisor), kSf6OptionsPriceFields);
    });
    return r;
}

bool TSf6DataOptions::IsPriceCarrierCode(const QString &aEdvCode)
{
    static const QStringList carriers = {
        QStringLiteral("Z1"), QStringLiteral("Z2"), QStringLiteral("Z3"), QStringLiteral("P1"), QStringLiteral("P2"),
        QStringLiteral("P3"), QStringLiteral("P4"), QStringLiteral("P5"), QStringLiteral("P6"),
    };
    // The match ignores case through toUpper, and only these nine codes count.
    return carriers.contains(aEdvCode.toUpper());
}

// This overload and each one after it passes its record type's field table to RecordFromLine. The
// QString form builds TSf6Columns over the text, and the TSf6Line form leaves the choice of column
// reader to Sf6WithColumns.
TSf6DataLensType TSf6DataLensType::FromLine(const QString &aLine)
{
    return RecordFromLine<TSf6DataLensType>(aLine, kSf6LensTypeFields);
}

TSf6DataLensType TSf6DataLensType::FromLine(const TSf6Line &aLine)
{
    return RecordFromLine<TSf6DataLensType>(aLine, kSf6LensTypeFields);
}

TSf6DataLensRange TSf6DataLensRange::FromLine(const QString &aLine)
{
    return RecordFromLine<TSf6DataLensRange>(aLine, kSf6LensRangeFields);
}

TSf6DataLensRange TSf6DataLensRange::FromLine(const TSf6Line &aLine)
{
    return RecordFromLine<TSf6DataLensRange>(aLine, kSf6LensRangeFields);
}

TSf6DataBaseCurve TSf6DataBaseCurve::FromLine(const QString &aLine)
{
    return RecordFromLine<TSf6DataBaseCurve>(aLine, kSf6BaseCurveFields);
}

TSf6DataBaseCurve TSf6DataBaseCurve::FromLine(const TSf6Line &aLine)
{
    return RecordFromLine<TSf6DataBaseCurve>(aLine, kSf6BaseCurveFields);
}

TSf6DataLensGeo TSf6DataLensGeo::FromLine(const QString &aLine)
{
    return RecordFromLine<TSf6DataLensGeo>(aLine, kSf6LensGeoFields);
}

TSf6DataLensGeo TSf6DataLensGeo::FromLine(const TSf6Line &aLine)
{
    return RecordFromLine<TSf6DataLensGeo>(aLine, kSf6LensGeoFields);
}

TSf6DataOptions TSf6DataOptions::FromLine(const QString &aLine)
{
    return RecordFromLine<TSf6DataOptions>(aLine, kSf6OptionsFields);
}

TSf6DataOptions TSf6DataOptions::FromLine(const TSf6Line &aLine)
{
    return RecordFromLine<TSf6DataOptions>(aLine, kSf6OptionsFields);
}

TSf6DataoptionsColor TSf6DataoptionsColor::FromLine(const QString &aLine)
{
    return RecordFromLine<TSf6DataoptionsColor>(aLine, kSf6OptionsColorFields);
}

TSf6DataoptionsColor TSf6DataoptionsColor::FromLine(const TSf6Line &aLine)
{
    return RecordFromLine<TSf6DataoptionsColor>(aLine, kSf6OptionsColorFields);
}

TSf6DataCombination TSf6DataCombination::FromLine(const QString &aLine)
{
    return RecordFromLine<TSf6DataCombination>(aLine, kSf6CombinationFields);
}

TSf6DataCombination TSf6DataCombination::FromLine(const TSf6Line &aLine)
{
    return RecordFromLine<TSf6DataCombination>(aLine, kSf6CombinationFields);
}

TSf6DataInformation TSf6DataInformation::FromLine(const QString &aLine)
{
    return RecordFromLine<TSf6DataInformation>(aLine, kSf6InformationFields);
}

TSf6DataInformation TSf6DataInformation::FromLine(const TSf6Line &aLine)
{
    return RecordFromLine<TSf6DataInformation>(aLine, kSf6InformationFields);
}

TSf6DataOrderOptions TSf6DataOrderOptions::FromLine(const QString &aLine)
{
    return RecordFromLine<TSf6DataOrderOptions>(aLine, kSf6OrderOptionsFields);
}

TSf6DataOrderOptions TSf6DataOrderOptions::FromLine(const TSf6Line &aLine)
{
    return RecordFromLine<TSf6DataOrderOptions>(aLine, kSf6OrderOptionsFields);
}

TSf6DataOrderOptionsNames TSf6DataOrderOptionsNames::FromLine(const QString &aLine)
{
    return RecordFromLine<TSf6DataOrderOptionsNames>(aLine, kSf6OrderOptionsNamesFields);
}

TSf6DataOrderOptionsNames TSf6DataOrderOptionsNames::FromLine(const TSf6Line &aLine)
{
    return RecordFromLine<TSf6DataOrderOptionsNames>(aLine, kSf6OrderOptionsNamesFields);
}

TSf6DataOrderOptionsRange TSf6DataOrderOptionsRange::FromLine(const QString &aLine)
{
    return RecordFromLine<TSf6DataOrderOptionsRange>(aLine, kSf6OrderOptionsRangeFields);
}

TSf6DataOrderOptionsRange TSf6DataOrderOptionsRange::FromLine(const TSf6Line &aLine)
{
    return RecordFromLine<TSf6DataOrderOptionsRange>(aLine, kSf6OrderOptionsRangeFields);
}

TSf6DataProductgroup TSf6DataProductgroup::FromLine(const QString &aLine)
{
    return RecordFromLine<TSf6DataProductgroup>(aLine, kSf6ProductgroupFields);
}

TSf6DataProductgroup TSf6DataProductgroup::FromLine(const TSf6Line &aLine)
{
    return RecordFromLine<TSf6DataProductgroup>(aLine, kSf6ProductgroupFields);
}

TSf6DataCodeSubst TSf6DataCodeSubst::FromLine(const QString &aLine)
{
    return RecordFromLine<TSf6DataCodeSubst>(aLine, kSf6CodeSubstFields);
}

TSf6DataCodeSubst TSf6DataCodeSubst::FromLine(const TSf6Line &aLine)
{
    return RecordFromLine<TSf6DataCodeSubst>(aLine, kSf6CodeSubstFields);
}
