#pragma once
// Text comparisons of the catalogue: codes without case and trailing blanks,
// display lists in the system's collation without case.

#include <QString>

// The text without its trailing blanks.
QString TrimRightBlanks(const QString &aText);
// Codes are equal when they differ only in letter case and trailing blanks.
bool SameCode(const QString &a, const QString &b);
// The code as the key of a code dictionary: no trailing blanks, upper case.
QString CodeKey(const QString &aCode);
// Order of display lists: the system's collation, letter case ignored.
int CompareTextCollated(const QString &a, const QString &b);
