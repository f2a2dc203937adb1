#pragma once
// Rounding rules of the catalogue and the order entry, and the Boolean text reader.

#include <QString>

// Halves go up (towards plus infinity): 2.5 -> 3, -2.5 -> -2.
double RoundHalfUp(double x);
// Halves go to the even neighbour: 2.5 -> 2, 3.5 -> 4, -0.5 -> -0.
double RoundHalfEven(double x);
// Kind 1: tenths, 2: halves, 3: whole, 4: even, 5: multiples of 5; else x unchanged.
double RoundToKind(int kind, double x);
// "1", "true", "yes", "ja", "wahr" in any case are true; everything else false.
bool StrToBooleanExt(const QString &text);
