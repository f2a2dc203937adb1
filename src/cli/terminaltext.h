#pragma once
// Program texts for the terminal.

#include <QString>

// The message texts end lines with CR LF; a terminal wants LF.
inline QString TerminalText(QString aText)
{
    return aText.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}
