#include "catalogue/sf6records.h"

#include "base/valuetext.h"
#include "catalogue/glaspreis.h"
#include "catalogue/sf6columns.h"
#include "catalogue/sf6recordfields.h"

#include <QHash>

#include <algorithm>
#include <functional>

namespace {

using THeadSetter = std::function<void(TSf6DataHead &, const QString &)>;

// The head keys in lower case with what each sets.
const QHash<QString, THeadSetter> &HeadSetters()
{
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
    return PriceFieldDecimals == pfdNoDeceimals ? 1.0 : 100.0;
}

namespace {

// The older lens price layout has a four-column diameter, so every later field sits one column earlier.
int LensPriceVersatz(qint64 aVersionNumber)
{
    return aVersionNumber > TSf6DataLensPrice::kLastFourColumnDiameterVersion ? 0 : -1;
}

// Reads price field aNr of a lens price line once. Where its column holds plain digits
// and the divisor is 100, as a package writes them, aCents gets the digits and aPreis
// the value only with aPreisZuCents (a division per price); otherwise aPreis gets the
// value and aCents nothing.
template<class Columns>
[[gnu::always_inline]] inline void ReadLensPricePreis(const TSf6Preisspalten<Columns> &c, int aNr, bool aPreisZuCents,
                                                      double &aPreis, std::optional<qint32> &aCents)
{
    const TSf6Preis &preis = kSf6LensPricePreise[TSf6Fields5<double>::Index(aNr)];
    qint64 digits = 0;
    if (c.Digits(preis.Von(), preis.Von() + 6, digits)) {
        // As Decimal reads digits.
        aCents = c.Preisteiler() == 100.0 ? std::optional(qint32(digits)) : std::nullopt;
        if (!aCents || aPreisZuCents)
            aPreis = double(digits) / c.Preisteiler();
    } else {
        aPreis = preis(c);
        aCents = std::nullopt;
    }
}

template<class Columns>
void ReadLensPrice(TSf6DataLensPrice &r, const Columns &aColumns, qint64 aVersionNumber, double aPriceDivisor)
{
    const TSf6Preisspalten c(aColumns, LensPriceVersatz(aVersionNumber), aPriceDivisor);
    Sf6ReadRecord(r, c, kSf6LensPriceFieldsButCode);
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
    Record r;
    Sf6WithColumns(aLine, [&](const auto &c) { Sf6ReadRecord(r, c, aFields); });
    return r;
}

} // namespace

TSf6DataLensPrice TSf6DataLensPrice::FromLine(const QString &aLine, qint64 aVersionNumber, double aPriceDivisor)
{
    TSf6DataLensPrice r;
    const TSf6Columns c(aLine);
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

void TSf6DataLensPrice::ReadAllButCode(const TSf6Line &aLine, qint64 aVersionNumber, double aPriceDivisor,
                                       std::span<TGlaspreisangabe> aPreise)
{
    Sf6WithColumns(aLine, [&](const auto &aColumns) {
        const TSf6Preisspalten c(aColumns, LensPriceVersatz(aVersionNumber), aPriceDivisor);
        Sf6ReadRecord(*this, c, kSf6LensPriceFieldsButCode);
        for (TGlaspreisangabe &angabe : aPreise)
            ReadLensPricePreis(c, angabe.id, false, angabe.preis, angabe.cents);
    });
}

TSf6DataoptionsPrice TSf6DataoptionsPrice::FromLine(const QString &aLine, double aPriceDivisor)
{
    TSf6DataoptionsPrice r;
    const TSf6Columns c(aLine);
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
    return carriers.contains(aEdvCode.toUpper());
}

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
