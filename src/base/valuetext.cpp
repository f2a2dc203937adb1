#include "base/valuetext.h"

#include <charconv>
#include <cmath>
#include <algorithm>
#include <cstdio>
#include <string>

bool IsZeroValue(double x)
{
    return std::isnan(x) || std::fabs(x) < 1e-11;
}

QString FormatFixed(double x, int decimals, bool signedForm, bool emptyWhenZero)
{
    if (emptyWhenZero && IsZeroValue(x))
        return QString();
    if (std::isnan(x) || std::isinf(x))
        x = 0;
    decimals = std::clamp(decimals, 0, 15);
    // Round the decimal value the user sees: the shortest text that reads back as
    // x (1.005 and 9.995 are stored slightly below the half), rounded as a text.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific);
    const std::string s(buf, res.ptr);
    // s: d[.ddd]e[+-]xx
    const auto ePos = s.find('e');
    std::string mant = s.substr(0, 1) + (ePos > 2 ? s.substr(2, ePos - 2) : std::string());
    const int exp10 = std::stoi(s.substr(ePos + 1));
    int intDigits = exp10 + 1;
    int keep = intDigits + decimals; // significant digits to keep
    std::string digits;
    if (keep < 0) {
        digits = "0";
        intDigits = 1;
    } else {
        digits = mant.substr(0, std::min<size_t>(keep, mant.size()));
        while (int(digits.size()) < keep)
            digits += '0';
        const bool roundUp = size_t(keep) < mant.size() && mant[keep] >= '5';
        if (roundUp) {
            int i = int(digits.size()) - 1;
            while (i >= 0 && digits[i] == '9') {
                digits[i] = '0';
                --i;
            }
            if (i >= 0)
                ++digits[i];
            else {
                digits.insert(digits.begin(), '1');
                ++intDigits;
            }
        }
        // pad leading zeros for values below 1
        if (intDigits <= 0) {
            digits.insert(0, std::string(1 - intDigits, '0'));
            intDigits = 1;
        }
    }
    std::string intPart = digits.substr(0, intDigits);
    std::string fracPart = digits.substr(intDigits);
    while (int(fracPart.size()) < decimals)
        fracPart += '0';
    std::string result = intPart;
    if (decimals > 0)
        result += '.' + fracPart;
    const bool isZeroText = result.find_first_not_of("0.") == std::string::npos;
    QString text = QString::fromLatin1(result.c_str());
    if (x < 0 && !isZeroText)
        text.prepend(QLatin1Char('-'));
    else if (signedForm && !isZeroText)
        text.prepend(QLatin1Char('+'));
    return text;
}

QString FormatGeneral(double x)
{
    if (IsZeroValue(x))
        return QStringLiteral("0");
    // "%g" keeps an exponent for very large or small values; that is the general form too.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", x);
    return QString::fromLatin1(buf);
}

namespace {

// Nearly every number in the program's files is a few plain digits, which cannot overflow.
// As ValueTextSimple::Decimal, the value comes back through aValue.
template<class Text>
bool PlainDigits(Text text, qint64 &aValue)
{
    constexpr qsizetype kSafeDigits = 18;
    if (text.isEmpty() || text.size() > kSafeDigits)
        return false;
    qint64 v = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        v = v * 10 + (c - u'0');
    }
    aValue = v;
    return true;
}

} // namespace

qint64 ParseInteger(QStringView text)
{
    if (qint64 digits; PlainDigits(text, digits))
        return digits;
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok, 10);
    return ok ? v : 0;
}

qint64 ParseInteger(QLatin1StringView text)
{
    if (qint64 digits; PlainDigits(text, digits))
        return digits;
    return ParseInteger(QString(text));
}

double ParseDecimal(QStringView text)
{
    if (text.isEmpty())
        return 0;
    // Most numbers are a sign, digits and one point or comma and nothing else: read as they
    // stand; anything else takes the way below, which gives such a number the same value.
    if (double simple; ValueTextSimple::SignedDecimal(text.utf16(), text.utf16() + text.size(), simple, true))
        return simple;
    // Blanks removed and the first "," taken as the point, into a stack buffer:
    // this runs for every number of every order file and catalogue line.
    char buf[64];
    qsizetype n = 0;
    bool commaSeen = false;
    for (const QChar c : text) {
        if (c.isSpace())
            continue;
        char16_t u = c.unicode();
        if (u == u',' && !commaSeen) {
            commaSeen = true;
            u = u'.';
        }
        if (u > 0x7F || n == qsizetype(sizeof buf))
            return 0;
        buf[n++] = char(u);
    }
    const char *begin = buf;
    const char *end = buf + n;
    if (begin != end && *begin == '+')
        ++begin;
    if (double simple; ValueTextSimple::Decimal(begin, end, simple))
        return simple;
    double v = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, v, std::chars_format::general);
    // A second separator makes the text unreadable; so do infinities and NaN.
    if (ec != std::errc() || ptr != end || !std::isfinite(v))
        return 0;
    return v;
}

double ParseDecimalAsText(QLatin1StringView text)
{
    return ParseDecimal(QString(text));
}

QString PrefixIfNotEmpty(const QString &prefix, const QString &text)
{
    return text.isEmpty() ? QString() : prefix + text;
}

QString SuffixIfNotEmpty(const QString &text, const QString &suffix)
{
    return text.isEmpty() ? QString() : text + suffix;
}
