#include "base/nxxmlpathtable.h"

namespace {
// As XmlNamesEqual, for names of either kind of text.
template<class Text>
bool NamesEqual(Text a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    // ASCII needs no case folding.
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x == y)
            continue;
        if (x >= 0x80 || y >= 0x80)
            return a.compare(b, Qt::CaseInsensitive) == 0;
        if ((x | 0x20) != (y | 0x20) || (x | 0x20) < u'a' || (x | 0x20) > u'z')
            return false;
    }
    return true;
}
} // namespace

bool XmlNamesEqual(QStringView a, QStringView b)
{
    return NamesEqual(a, b);
}

bool XmlNamesEqual(QLatin1StringView a, QStringView b)
{
    return NamesEqual(a, b);
}
