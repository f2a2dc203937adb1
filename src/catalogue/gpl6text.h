#pragma once
// Order of the catalogue's display lists: the system's collation, letter case ignored.

#include <QString>

int CompareTextCollated(const QString &a, const QString &b);
