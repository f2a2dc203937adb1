#pragma once
// File-name masks as the Windows tools understood them: "*" and "?", any letter case.

#include <QString>

// True when name matches mask; "*" stands for any run of characters, "?" for one
// character, and the mask "*.*" matches every name (also names without a dot).
bool MatchesWildcard(const QString &mask, const QString &name);
// True when text holds a "*" or a "?".
bool HasWildcard(const QString &text);
