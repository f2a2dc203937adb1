/*
 * Decides, character by character, what a number field accepts. FilterNumberChars replays pasted
 * text through the same check while updating a copy of the text and selection. Either "." or ","
 * counts as the decimal separator.
 */
#include "base/numbertext.h"

#include "base/valuetext.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsSeparator(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char(',');
}

bool IsSign(QChar c)
{
    return c == QLatin1Char('+') || c == QLatin1Char('-');
}

qsizetype SeparatorIndex(const QString &aText)
{
    const auto it = std::find_if(aText.cbegin(), aText.cend(), IsSeparator);
    return it == aText.cend() ? -1 : it - aText.cbegin();
}

} // namespace

bool NumberCharAccepted(const TNumberInput &aInput, QChar aChar, int aDecimals)
{
    const bool digit = aChar >= QLatin1Char('0') && aChar <= QLatin1Char('9');
    if (!digit && !IsSeparator(aChar) && !IsSign(aChar))
        return false;
    const QString &text = aInput.Text;
    const qsizetype sep = SeparatorIndex(text);
    // A sign returns here, so the decimal limit below never applies to it.
    if (IsSign(aChar))
        return text.isEmpty() || !IsSign(text.front()) || (aInput.SelStart == 0 && aInput.SelLength > 0);
    if (IsSeparator(aChar)) {
        if (aDecimals <= 0)
            return false;
        // A separator under the selection will be overwritten, so typing a new one over it is
        // allowed.
        const bool selectionHoldsSeparator = sep >= aInput.SelStart && sep < aInput.SelStart + aInput.SelLength;
        if (sep >= 0 && !selectionHoldsSeparator)
            return false;
    }
    // Selected decimals are replaced by what is typed, so they do not count as taken.
    if (sep >= 0 && aInput.SelStart > sep) {
        // With aDecimals 2, "12,5" and the caret at 4 gives 4 - 2 - 1 - 0 = 1 decimal, so a digit
        // is accepted. "12,50" with the caret at 5 gives 2, so the digit is refused.
        const qsizetype decimalsLeft = text.size() - sep - 1 - aInput.SelLength;
        if (decimalsLeft >= aDecimals)
            return false;
    }
    return true;
}

QString FilterNumberChars(const TNumberInput &aInput, const QString &aChars, int aDecimals)
{
    TNumberInput state = aInput;
    QString kept;
    for (const QChar c : aChars) {
        if (!NumberCharAccepted(state, c, aDecimals))
            continue;
        kept += c;
        // The character replaces the selection and the caret moves past it, as in the field, so
        // each later character is judged against the text it would meet.
        state.Text.replace(state.SelStart, state.SelLength, c);
        ++state.SelStart;
        state.SelLength = 0;
    }
    return kept;
}

bool NumberAcceptable(double aValue, double aMinvalue, double aMaxvalue, bool aQuarterSteps)
{
    if (aValue < aMinvalue || aValue > aMaxvalue)
        return false;
    const double quarters = aValue * 4;
    // The tolerance absorbs binary rounding: 1.75 gives 7 quarters and passes, while 1.3 gives 5.2
    // and fails.
    return !aQuarterSteps || std::fabs(quarters - std::round(quarters)) < 1e-11;
}

double SteppedNumber(double aValue, double aChange, int aDecimals, double aMinvalue, double aMaxvalue)
{
    // The field holds what it shows, so the limits apply to the rounded text's value.
    const double shown = ParseDecimal(FormatFixed(aValue + aChange, aDecimals));
    // Example with 1 decimal and maximum 2: 1.96 raised by 0.05 shows as 2.0, which is within the
    // limit, so 2.0 is returned.
    if (aChange > 0 && shown > aMaxvalue)
        return aMaxvalue;
    if (aChange < 0 && shown < aMinvalue)
        return aMinvalue;
    return shown;
}
