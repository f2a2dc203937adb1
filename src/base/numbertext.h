#pragma once
// The rules of a number field, shared by the number edits and the order entry:
// which typed characters it keeps, when its value is acceptable, how arrow keys and
// the wheel step it. Reading and formatting are ParseDecimal and FormatFixed.

#include <QString>

// A field's text with its selection; with no selection, SelStart is the caret.
struct TNumberInput
{
    QString Text;
    int SelStart = 0;
    int SelLength = 0;
};

// Whether typing aChar into aInput keeps it: digits, "." "," "+" "-" only; no second
// separator and none without decimals; a sign only where none is or over a selected
// leading sign; no more than aDecimals digits after the separator. Editing keys
// (backspace, delete) are not characters and never refused.
bool NumberCharAccepted(const TNumberInput &aInput, QChar aChar, int aDecimals);
// The characters of aChars that typing them one after the other into aInput keeps;
// pasted text goes through this, so it obeys the same rules as typing.
QString FilterNumberChars(const TNumberInput &aInput, const QString &aChars, int aDecimals);

// Within aMinvalue..aMaxvalue (both included) and, with aQuarterSteps, a multiple of 0.25.
bool NumberAcceptable(double aValue, double aMinvalue, double aMaxvalue, bool aQuarterSteps);

// aValue changed by aChange and rounded to aDecimals as the field shows it; a rise is
// then limited to aMaxvalue, a fall to aMinvalue (a value already outside the other
// end stays there).
double SteppedNumber(double aValue, double aChange, int aDecimals, double aMinvalue, double aMaxvalue);
