/*
 * Table tests for the number-editing helpers. NumberCharAccepted decides whether one typed
 * character may enter a field, given its text and selection. FilterNumberChars keeps the pasted
 * characters that typing would keep. NumberAcceptable checks a value's range and, optionally,
 * quarter steps. SteppedNumber adds a change, rounds and clamps. Each case prints its inputs on
 * failure so the failing row can be found.
 */
#include "base/numbertext.h"

#include <gtest/gtest.h>

// One row: the field text, the selection as start and length, the character typed, the decimals
// the field allows and the expected verdict.
struct TypingCase
{
    const char *text;
    int selStart;
    int selLength;
    char typed;
    int decimals;
    bool accepted;
};

TEST(NumberText, TypingRules)
{
    const TypingCase cases[] = {
        // No more decimals than the field has; in front of the separator there is room.
        {"1.25", 4, 0, '3', 2, false},
        {"1.25", 0, 0, '3', 2, true},
        {"1.25", 1, 0, '3', 2, true},
        {"1,2", 3, 0, '5', 1, false},
        {"1.2", 3, 0, '5', 2, true},
        // Typing over selected decimals replaces them.
        {"1.25", 2, 2, '5', 2, true},
        {"1.25", 3, 1, '5', 2, true},
        // One separator, and none without decimals.
        {"1.5", 3, 0, ',', 2, false},
        {"1.5", 1, 1, ',', 2, true},
        {"1.5", 0, 2, '.', 2, true},
        {"15", 2, 0, '.', 0, false},
        {"15", 2, 0, ',', 2, true},
        // A sign only where none is, or over a selected leading sign.
        {"-5", 0, 0, '-', 2, false},
        {"-5", 0, 1, '+', 2, true},
        {"-5", 0, 2, '-', 2, true},
        {"-5", 1, 1, '-', 2, false},
        {"5", 0, 0, '-', 2, true},
        {"", 0, 0, '+', 2, true},
        // Nothing but digits, separators and signs.
        {"", 0, 0, 'a', 2, false},
        {"1", 1, 0, ' ', 2, false},
        {"1", 1, 0, 'e', 2, false},
        {"1", 1, 0, '9', 0, true},
    };
    // Text and selection go in as one brace-initialised value, and the typed char is widened to
    // QLatin1Char.
    for (const auto &c : cases)
        EXPECT_EQ(NumberCharAccepted({QLatin1String(c.text), c.selStart, c.selLength}, QLatin1Char(c.typed),
                                     c.decimals),
                  c.accepted)
            << c.text << " [" << c.selStart << "," << c.selLength << "] " << c.typed;
}

TEST(NumberText, PastedTextKeepsWhatTypingWould)
{
    const struct
    {
        const char *text;
        int selStart;
        int selLength;
        const char *pasted;
        const char *kept;
    } cases[] = {
        {"", 0, 0, "  -1,25 dpt\n", "-1,25"}, {"", 0, 0, "1.2.3", "1.23"}, {"1.2", 3, 0, "345", "3"},
        {"-2.00", 0, 5, "+1.5", "+1.5"},      {"7", 1, 0, "abc", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FilterNumberChars({QLatin1String(c.text), c.selStart, c.selLength}, QLatin1String(c.pasted), 2),
                  QLatin1String(c.kept))
            << c.pasted;
}

TEST(NumberText, Acceptable)
{
    const struct
    {
        double value;
        double min;
        double max;
        bool quarterSteps;
        bool acceptable;
    } cases[] = {
        {1.5, -30, 30, true, true},    {1.33, -30, 30, true, false},  {1.33, -30, 30, false, true},
        {-0.25, -30, 30, true, true},  {0.125, -30, 30, true, false}, {30, -30, 30, true, true},
        {30.25, -30, 30, true, false}, {-31, -30, 30, false, false},  {0, 0, 0, false, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NumberAcceptable(c.value, c.min, c.max, c.quarterSteps), c.acceptable) << c.value;
}

TEST(NumberText, SteppedNumber)
{
    const struct
    {
        double value;
        double change;
        int decimals;
        double min;
        double max;
        double expected;
    } cases[] = {
        {99.6, 0.25, 2, 0, 99.75, 99.75}, {1.0, 0.25, 2, -30, 30, 1.25}, {-29.9, -0.25, 2, -30, 30, -30},
        {40, 0.25, 2, 0, 30, 30},         {40, -0.25, 2, 0, 30, 39.75},  {-5, 1, 2, 0, 30, -4},
        {0.1, 0.2, 2, 0, 1, 0.3},         {89, 0.6, 0, 0, 180, 90},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(SteppedNumber(c.value, c.change, c.decimals, c.min, c.max), c.expected)
            << c.value << " " << c.change;
}
