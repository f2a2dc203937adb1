#pragma once
// Readable failure output for Qt texts and text lists.

#include <QString>
#include <ostream>

inline void PrintTo(const QString &aText, std::ostream *aOut)
{
    *aOut << '"' << aText.toStdString() << '"';
}
