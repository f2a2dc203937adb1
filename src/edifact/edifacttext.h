#pragma once
// Values and numbers as they are inserted into the interchange's segments.

#include <QString>

// The value with "?", "'", "+" and ":" released by "?" (as the UNA line announces);
// characters Windows-1252 cannot hold become a released "?", so that the file's
// own replacement character cannot release the character after it.
QString EdifactText(const QString &aValue);
// A value inside a free text (FTX, RFF, FRM): "*" and "<" separate its fields and
// cannot be released, so each becomes a blank; then released like EdifactText.
QString EdifactFreeText(const QString &aValue);

// x times aFactor rounded to the nearest integer, ties to the even neighbour
// (0 when not finite, the nearest end of the 64-bit range beyond it). The
// product is taken exactly, not rounded to a double first, as the receiving
// system expects: 2.3 times 10 lies below 23.
qint64 EdifactRoundInt(double x, int aFactor = 1);
// x times aFactor (exactly) with the fraction cut off; not finite and beyond
// the 64-bit range as EdifactRoundInt.
qint64 EdifactTruncInt(double x, int aFactor = 1);
// n padded on the left with "0" to four characters (after a "-" when negative).
QString EdifactZ4(qint64 n);

// Segment terminators ("'" not released) in one line of the interchange.
int EdifactSegmentTerminators(const QString &aLine);
