/*
 * Pins down the locale-free conversions between numbers and text, and the rounding helpers.
 * Table-driven cases cover fixed and general formatting, integer and decimal parsing, zero
 * handling and rounding by kind, and each failure prints its input. The decimal parser is also
 * compared bit for bit with std::from_chars over a fixed list and 20000 seeded random texts.
 */
#include "base/rounding.h"
#include "base/valuetext.h"

#include <QLocale>
#include <bit>
#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

struct FixedCase
{
    double x;
    int decimals;
    bool signedForm;
    bool emptyWhenZero;
    const char *expected;
};

TEST(ValueText, FormatFixed)
{
    // Halves round away from zero for both signs (0.125 to 0.13, -2.5 to -3). 1.005, whose double
    // lies just below the half, still gives 1.01. A negative that rounds to zero loses its sign,
    // and 1e-12 and NaN count as zero for the empty form.
    const FixedCase cases[] = {
        {0.125, 2, false, false, "0.13"},  {-0.125, 2, false, false, "-0.13"},
        {2.5, 0, false, false, "3"},       {-2.5, 0, false, false, "-3"},
        {1.005, 2, false, false, "1.01"},  {0.004, 2, false, false, "0.00"},
        {0.005, 2, false, false, "0.01"},  {-0.001, 2, false, false, "0.00"},
        {9.995, 2, false, false, "10.00"}, {1234567.5, 1, false, false, "1234567.5"},
        {-5.25, 2, true, false, "-5.25"},  {1.5, 2, true, false, "+1.50"},
        {0, 2, true, false, "0.00"},       {0, 2, false, true, ""},
        {1e-12, 2, false, true, ""},       {std::numeric_limits<double>::quiet_NaN(), 2, false, true, ""},
        {180, 0, false, true, "180"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatFixed(c.x, c.decimals, c.signedForm, c.emptyWhenZero), QLatin1String(c.expected))
            << c.x << " " << c.decimals;
}

TEST(ValueText, NeverThroughTheLocale)
{
    // A German default locale would write a comma, yet the output keeps a point. The default is
    // set back to C so that later tests are unaffected.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FormatFixed(1234.5, 2), QStringLiteral("1234.50"));
    EXPECT_EQ(FormatGeneral(37.8), QStringLiteral("37.8"));
    EXPECT_DOUBLE_EQ(ParseDecimal(QStringLiteral("37.8")), 37.8);
    QLocale::setDefault(QLocale::c());
}

TEST(ValueText, FormatGeneral)
{
    EXPECT_EQ(FormatGeneral(0), QStringLiteral("0"));
    EXPECT_EQ(FormatGeneral(34.5), QStringLiteral("34.5"));
    EXPECT_EQ(FormatGeneral(-2), QStringLiteral("-2"));
    EXPECT_EQ(FormatGeneral(0.1 + 0.2), QStringLiteral("0.3"));
    // Fifteen significant digits are written, so the binary noise of 0.1 + 0.2 and the sixteenth
    // digit of 1/3 disappear.
    EXPECT_EQ(FormatGeneral(1.0 / 3), QStringLiteral("0.333333333333333"));
}

TEST(ValueText, ParseInteger)
{
    // The whole text must be an integer, apart from surrounding spaces and one sign; anything
    // else, "1.5" included, yields 0.
    const std::pair<const char *, qint64> cases[] = {
        {"", 0}, {"0", 0}, {"12", 12}, {"  12  ", 12}, {"-7", -7}, {"+7", 7}, {"1.5", 0}, {"abc", 0}, {"12a", 0},
    };
    for (const auto &[text, expected] : cases) {
        EXPECT_EQ(ParseInteger(QLatin1String(text)), expected) << text;
        EXPECT_EQ(ParseInteger(QString::fromLatin1(text)), expected) << text;
    }
}

// Up to 18 digits take a short way; past it the full conversion, which sees an overflow.
TEST(ValueText, ParseIntegerNearTheLimits)
{
    // The qint64 maximum parses, one more overflows and yields 0, and the minimum parses exactly.
    const std::pair<const char *, qint64> cases[] = {
        {"0012", 12},
        {"999999999999999999", 999999999999999999},
        {"9223372036854775807", 9223372036854775807},
        {"9223372036854775808", 0},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {"1 2", 0},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(ParseInteger(QLatin1String(text)), expected) << text;
}

TEST(ValueText, ParseDecimal)
{
    const std::pair<const char *, double> cases[] = {
        {"", 0},      {"37,8", 37.8}, {"37.8", 37.8}, {" - 1, 25 ", -1.25}, {"+2", 2},
        {"1,2.5", 0}, {"x", 0},       {".5", 0.5},    {"-0,75", -0.75},
    };
    for (const auto &[text, expected] : cases) {
        EXPECT_DOUBLE_EQ(ParseDecimal(QLatin1String(text)), expected) << text;
        EXPECT_DOUBLE_EQ(ParseDecimal(QString::fromLatin1(text)), expected) << text;
    }
}

// Plain decimals take a short way; it must give the very double the full conversion gives,
// down to the last bit and the sign of a zero, also next to where the short way ends.
TEST(ValueText, ParseDecimalGivesTheFullConversionsDouble)
{
    std::mt19937_64 random(7);
    std::vector<std::string> texts{
        "-0.00", "0", "007.50", "999999999999999", "9999999999999999", "0.000000000000001", "1.", "-.5", "+-5", "1e3"};
    for (int i = 0; i < 20000; ++i) {
        const int digits = 1 + int(random() % 17);
        std::string text = random() % 2 ? "-" : "";
        // A point position of 0 or of digits inserts no point, so plain integers are mixed in.
        const int point = int(random() % (digits + 1));
        for (int d = 0; d < digits; ++d) {
            if (d == point && d > 0)
                text += '.';
            text += char('0' + random() % 10);
        }
        texts.push_back(text);
    }
    for (const std::string &text : texts) {
        // from_chars rejects a leading plus, so it is stripped first. A failed or partial
        // conversion stands for 0, which is what ParseDecimal gives for invalid text.
        const std::string_view full = text.starts_with('+') ? std::string_view(text).substr(1) : text;
        double expected = 0;
        const auto [end, error] = std::from_chars(full.data(), full.data() + full.size(), expected);
        if (error != std::errc() || end != full.data() + full.size())
            expected = 0;
        const QLatin1String latin1(text.data(), qsizetype(text.size()));
        for (const double parsed : {ParseDecimal(latin1), ParseDecimal(QString(latin1))})
            EXPECT_EQ(std::bit_cast<quint64>(parsed), std::bit_cast<quint64>(expected)) << text;
    }
}

TEST(ValueText, PrefixAndSuffix)
{
    EXPECT_EQ(PrefixIfNotEmpty("Add ", ""), QString());
    EXPECT_EQ(PrefixIfNotEmpty("Add ", "2.00"), QStringLiteral("Add 2.00"));
    EXPECT_EQ(SuffixIfNotEmpty("", " mm"), QString());
    EXPECT_EQ(SuffixIfNotEmpty("5", " mm"), QStringLiteral("5 mm"));
}

TEST(ValueText, IsZeroValue)
{
    EXPECT_TRUE(IsZeroValue(0));
    EXPECT_TRUE(IsZeroValue(-9e-12));
    EXPECT_TRUE(IsZeroValue(std::nan("")));
    // The zero tolerance lies between 9e-12 and 1e-10 in magnitude, and NaN counts as zero.
    EXPECT_FALSE(IsZeroValue(1e-10));
}

TEST(Rounding, HalvesAndKinds)
{
    // Halves go up toward positive infinity, so -2.5 becomes -2 and -0.5 becomes 0.
    const std::pair<double, double> halfUp[] = {{2.5, 3}, {3.5, 4}, {-2.5, -2}, {-0.5, 0},
                                                {0.5, 1}, {1.4, 1}, {-1.6, -2}};
    for (const auto &[x, expected] : halfUp)
        EXPECT_DOUBLE_EQ(RoundHalfUp(x), expected) << x;
    const std::pair<double, double> halfEven[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-0.5, 0}, {1.6, 2}, {6.25, 6}};
    for (const auto &[x, expected] : halfEven)
        EXPECT_DOUBLE_EQ(RoundHalfEven(x), expected) << x;

    struct KindCase
    {
        int kind;
        double x;
        double expected;
    };
    // Kind 1 rounds to tenths, 2 to halves, 3 to whole numbers, 4 to even numbers (3 to 4, 2.9 to
    // 2) and 5 to multiples of five. Kinds 0 and 6 leave the value unchanged.
    const KindCase kinds[] = {{1, 1.25, 1.3}, {2, 1.25, 1.5}, {2, 1.2, 1.0}, {3, 2.5, 3},       {4, 3, 4},
                              {4, 2.9, 2},    {5, 12.5, 15},  {5, 12.4, 10}, {0, 1.234, 1.234}, {6, 1.234, 1.234}};
    for (const auto &c : kinds)
        EXPECT_NEAR(RoundToKind(c.kind, c.x), c.expected, 1e-9) << c.kind << " " << c.x;
}

TEST(Rounding, StrToBooleanExt)
{
    for (const char *t : {"1", "true", "TRUE", "yes", "JA", "Wahr"})
        EXPECT_TRUE(StrToBooleanExt(QLatin1String(t))) << t;
    // Nothing is trimmed or abbreviated: " ja" and "y" are false, as are 0 and 2.
    for (const char *t : {"0", "2", "", "nein", "y", " ja"})
        EXPECT_FALSE(StrToBooleanExt(QLatin1String(t))) << t;
}
