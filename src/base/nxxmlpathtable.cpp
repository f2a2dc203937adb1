#include "base/nxxmlpathtable.h"

bool TnxXMLPathKey::operator==(const TnxXMLPathKey &other) const
{
    // Most paths differ in length, and most that do not are written as the table has them.
    if (path.size() != other.path.size())
        return false;
    if (path == other.path)
        return true;
    // ASCII needs no case folding.
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t a = path[i].unicode(), b = other.path[i].unicode();
        if (a == b)
            continue;
        if (a >= 0x80 || b >= 0x80)
            return path.compare(other.path, Qt::CaseInsensitive) == 0;
        if ((a | 0x20) != (b | 0x20) || (a | 0x20) < u'a' || (a | 0x20) > u'z')
            return false;
    }
    return true;
}

// The end of a path tells the paths apart well enough; hashing all of it costs more than it saves.
size_t qHash(const TnxXMLPathKey &key, size_t seed)
{
    size_t h = (seed ^ 0x9E3779B97F4A7C15ull) + size_t(key.path.size());
    for (const QChar c : key.path.right(16)) {
        const char16_t u = c.unicode();
        h = (h ^ (u < 0x80 ? (u >= u'A' && u <= u'Z' ? u + 32 : u) : c.toCaseFolded().unicode())) * 0x100000001B3ull;
    }
    return h;
}
